// Biomass conversion plants and fuel synthesis: annual balances, hourly series, shortage flags.
#include <gtest/gtest.h>

#include "HeatFuelFixture.h"

namespace zv {
namespace {

// Every spread in this fixture reads the const.txt profile that SetUp selects, so an annual amount
// in TWh times this constant is the value expected in each hour.
constexpr double kPerTWh = 1000000.0 / kHoursPerYear;  // MW in every hour of 1 TWh/year

// The model is declared before the references m, in and e, so it exists when they are bound to it;
// each test gets a fresh model, and no state passes from one test to the next.
class ConversionPlantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Points seven distribution file names at const.txt, which makes every spread of these steps
    // flat, as the kPerTWh expectations need.
    for (auto* name :
         {&in.Filnavn_Biogas_elec, &in.Filnavn_Biogas_dh, &in.Filnavn_Biogas_prod, &in.Filnavn_Gasi_dh,
          &in.Filnavn_BioPetrol_dh, &in.Filnavn_BioJP_dh, &in.Filnavn_BioDiesel_Elec})
      *name = "const.txt";
  }
  // Biogas methanation of 2 TWh grid gas at efficiency 0.8 with hydrogen share 0.5: 1.25 TWh biogas,
  // computed by the synthesis step as the refresh before a run does.
  void SetMethanation() {
    in.Input_SynMethanSynGridGas = 2;
    in.Input_SynMethan_eff = 0.8;
    in.Input_SynMethan_HydrogenShare = 0.5;
    // Trace: 2 / 0.8 = 2.5 TWh input, of which (1 - 0.5) is biogas, so 1.25. This has to run
    // before CalcBiogasPlant, which takes that biogas off its grid output.
    CalcSynMethanFuels(m);
  }
  std::unique_ptr<Model> model = test::MakeTestModel();
  Model& m = *model;
  InputDataSet& in = m.input;
  EngineState& e = m.engine;
};

// Trace: 3 - 1.25 = 1.75 TWh left for the grid, times upgrade efficiency 0.9 is 1.575 TWh.
// BiogasPlantResult still uses the whole production of 3 TWh.
TEST_F(ConversionPlantsTest, BiogasPlantFeedsTheGridNetOfMethanation) {
  SetMethanation();
  in.input_Biogas_prod = 3;
  in.Input_BiogasUpgradeEff = 0.9;
  in.input_Biogas_elec = 0.1;
  in.input_Biogas_dh1 = 0.2;
  in.input_Biogas_dh3 = -0.2;  // negative hours are clipped to 0
  CalcBiogasPlant(m);
  EXPECT_FALSE(e.WarnBiogasShortage);
  EXPECT_DOUBLE_EQ(e.BiogasGridOutput, (3 - 1.25) * 0.9);
  EXPECT_DOUBLE_EQ(e.BiogasPlantResult, 3 * kPerTWh * 0.9);
  EXPECT_NEAR(e.hourarray_gasgrid_biogas[4000], (3 - 1.25) * kPerTWh * 0.9, 1e-9);
  EXPECT_NEAR(e.hourarray_biogas_el[1], 0.1 * kPerTWh, 1e-9);
  EXPECT_NEAR(e.hourarray_biogas_heat_gr1[1], 0.2 * kPerTWh, 1e-9);
  EXPECT_EQ(e.hourarray_biogas_heat_gr3[1], 0);
}

// Production of 1 TWh against 1.25 TWh for methanation leaves -0.25 TWh. The annual balance keeps
// the negative value, while the hourly grid series is clipped to 0 in every hour.
TEST_F(ConversionPlantsTest, BiogasShortageSetsTheFlagAndClipsTheGridGas) {
  SetMethanation();
  in.input_Biogas_prod = 1;
  in.Input_BiogasUpgradeEff = 1;
  CalcBiogasPlant(m);
  EXPECT_TRUE(e.WarnBiogasShortage);
  EXPECT_DOUBLE_EQ(e.BiogasGridOutput, 1 - 1.25);
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_biogas), 0);
  EXPECT_EQ(MinOfHours(e.hourarray_gasgrid_biogas), 0);

  // The flag describes the latest execution of the step.
  in.input_Biogas_prod = 2;
  // With 2 TWh of production the balance is positive again, so the step clears the flag and does
  // not keep it from the earlier call.
  CalcBiogasPlant(m);
  EXPECT_FALSE(e.WarnBiogasShortage);
}

// Trace: a DH3 share of 0.1 of 10 TWh gives 1 TWh of heat, and 0.05 gives 0.5 TWh of electricity.
// Steam takes 0.2 x 10 / 0.5 = 4 TWh of biomass, leaving 6 TWh for gas at 0.7, which is 4.2 TWh,
// or 3.78 TWh after upgrading.
TEST_F(ConversionPlantsTest, GasificationBalanceAndShortage) {
  in.Input_GasiBiomassInput = 10;
  in.Input_GasiDH3Share = 0.1;
  in.Input_GasiElecShare = 0.05;
  in.Input_GasiSteamShare = 0.2;
  in.Input_GasiSteamEff = 0.5;  // 4 TWh biomass for steam
  in.Input_GasiColdgasEff = 0.7;
  in.Input_GasiUpgradeEff = 0.9;
  CalcGasificationPlant(m);
  EXPECT_DOUBLE_EQ(e.GasiDH3Output, 1);
  EXPECT_DOUBLE_EQ(e.GasiElDemand, 0.5);
  EXPECT_DOUBLE_EQ(e.SyngasOutput, 0.7 * 6);
  EXPECT_DOUBLE_EQ(e.GasiAveCap, 0.7 * 6 * kPerTWh);
  EXPECT_DOUBLE_EQ(e.SyngasGridOutput, 0.7 * 6 * 0.9);
  EXPECT_NEAR(e.hourarray_gasification_heat_gr3[10], kPerTWh, 1e-9);
  EXPECT_FALSE(e.WarnSyngasShortage);

  in.Input_SynHydroSynGridGas = 5;  // needs 5 TWh gasification gas at efficiency 1 and no hydrogen
  in.Input_SynHydro_eff = 1;
  CalcSynHydroFuels(m);
  // CalcSynHydroFuels must run first: the gasification step compares its 4.2 TWh of gas with the 5
  // TWh this route takes, flags the shortage and keeps the negative grid balance (4.2 - 5) x 0.9.
  CalcGasificationPlant(m);
  EXPECT_TRUE(e.WarnSyngasShortage);
  EXPECT_NEAR(e.SyngasGridOutput, (4.2 - 5) * 0.9, 1e-12);
}

// One input set per case, with the biomass and food expected from it; the test runs each case
// through both the petrol and the jet-fuel plant.
struct BioPetrolCase {
  double input, eff, steamShare, steamEff, foodShare;
  double biomass, food;
};

class BioPetrolTest : public ConversionPlantsTest, public ::testing::WithParamInterface<BioPetrolCase> {};

TEST_P(BioPetrolTest, BiomassAndFoodOutputs) {
  const auto c = GetParam();
  // Conditional lvalues write the same values into the petrol or jet fields, so the two plants are
  // held to the same arithmetic. A food value of 3 per unit makes the expected food value 3 x
  // food.
  for (bool jet : {false, true}) {
    (jet ? in.Input_BioJPInput : in.Input_BioPetrolInput) = c.input;
    (jet ? in.Input_BioJPEff : in.Input_BioPetrolEff) = c.eff;
    (jet ? in.Input_BioJPSteamShare : in.Input_BioPetrolSteamShare) = c.steamShare;
    (jet ? in.Input_BioJPSteamEff : in.Input_BioPetrolSteamEff) = c.steamEff;
    (jet ? in.Input_BioJPFoodShare : in.Input_BioPetrolFoodShare) = c.foodShare;
    (jet ? in.Input_BioJPFoodValue : in.Input_BioPetrolFoodValue) = 3;
    (jet ? in.Input_BioJPElecShare : in.Input_BioPetrolElecShare) = 0.1;
    jet ? CalcBioJetFuelPlant(m) : CalcBioPetrolPlant(m);
    const double biomass = jet ? e.BioJPBiomassOutput : e.BioPetrolBiomassOutput;
    EXPECT_DOUBLE_EQ(biomass, c.biomass) << jet;
    EXPECT_DOUBLE_EQ(jet ? e.BioJPFoodOutput : e.BioPetrolFoodOutput, c.food) << jet;
    EXPECT_DOUBLE_EQ(jet ? e.BioJPFoodValueOutput : e.BioPetrolFoodValueOutput, 3 * c.food) << jet;
    EXPECT_DOUBLE_EQ(jet ? e.Output_BioJP_Transport : e.Output_BioPetrol_Transport, c.input) << jet;
    EXPECT_NEAR(jet ? e.hourarray_biojet_el[5] : e.hourarray_biopetrol_el[5], 0.1 * c.biomass * kPerTWh,
                1e-9);
  }
}

// Expected values: the first case gives biomass 8 and food 0.4. Without steam efficiency the
// biomass is 4 = 2 / 0.5. Without any efficiency the biomass equals the input of 2. A zero food
// share leaves food at 0.
INSTANTIATE_TEST_SUITE_P(Cases, BioPetrolTest,
                         ::testing::Values(BioPetrolCase{2, 0.5, 0.25, 0.5, 0.1, 2 / (0.5 * 0.5),
                                                         0.1 * (8 - 8 * 0.5)},
                                           BioPetrolCase{2, 0.5, 0.25, 0, 0.1, 4,
                                                         0.4},  // no steam biomass without steam efficiency
                                           BioPetrolCase{2, 0, 0.25, 0, 0.1, 2, 0.2},  // no efficiency at all
                                           BioPetrolCase{2, 0.5, 0.25, 0.5, 0, 8, 0}));  // no food share

// Trace: 3 / 0.6 = 5 TWh of dry biomass, 0.02 x 5 = 0.1 TWh of electricity and 0.3 x 5 = 1.5 TWh
// of biomass. A share of 0 must give zeros rather than a division by zero.
TEST_F(ConversionPlantsTest, BioDieselAndCcs) {
  in.Input_BioDieselInput = 3;
  in.Input_BioDieselShare = 0.6;
  in.Input_BioDieselElecShare = 0.02;
  in.Input_BioDieselBiomassShare = 0.3;
  CalcBioDieselPlant(m);
  EXPECT_DOUBLE_EQ(e.BioDieselDryBiomass_output, 5);
  EXPECT_DOUBLE_EQ(e.BioDieselElDemand, 0.1);
  EXPECT_DOUBLE_EQ(e.BioDieselTransportOutput, 3);
  EXPECT_DOUBLE_EQ(e.BioDiesel_Biomass_output, 1.5);
  in.Input_BioDieselShare = 0;
  CalcBioDieselPlant(m);
  EXPECT_EQ(e.BioDieselDryBiomass_output, 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_biodiesel_el), 0);

  in.input_CO2_CCS = 2;
  in.input_CCS_El_PerUnit = 0.25;
  // The CCS electricity is 2 x 0.25 = 0.5 TWh, spread flat over the year.
  CalcCcsElectricity(m);
  EXPECT_DOUBLE_EQ(e.hourarray_ccs_el[8784], 0.5 * kPerTWh);
}

// An all-zero profile spread with a nonzero amount must give 0 in every hour instead of dividing
// by a zero sum.
TEST_F(ConversionPlantsTest, AllZeroDistributionGivesZeroSeries) {
  in.Filnavn_Biogas_elec = "zero.txt";
  in.input_Biogas_elec = 5;
  CalcBiogasPlant(m);
  EXPECT_EQ(MaxOfHours(e.hourarray_biogas_el), 0);
}

// Trace: 2 / 0.5 = 4 TWh of input, of which a 0.25 hydrogen share is 1 TWh and the rest is 3 TWh
// of gasification gas. The liquid line still has an average capacity of 1 TWh per year even though
// its efficiency is 0.
TEST_F(ConversionPlantsTest, SynthesisRoutesAndTheirGridGas) {
  in.Input_SynHydroSynGridGas = 2;
  in.Input_SynHydro_eff = 0.5;  // 4 TWh input
  in.Input_SynHydro_HydrogenShare = 0.25;
  in.Input_LiqHydroLiqFuel = 1;
  in.Input_LiqHydro_eff = 0;  // no liquid line without efficiency
  in.Input_LiqHydro_HydrogenShare = 0.5;
  SetMethanation();
  CalcSynHydroFuels(m);
  EXPECT_DOUBLE_EQ(e.SynHydroHydrogenOutput, 1);
  EXPECT_DOUBLE_EQ(e.SynHydroGasiGasOutput, 3);
  EXPECT_DOUBLE_EQ(e.SynHydroAveCapOutput, 2 * kPerTWh);
  EXPECT_DOUBLE_EQ(e.LiqHydroAveCapOutput, kPerTWh);
  EXPECT_DOUBLE_EQ(e.hourarray_synhydro_gasigas[7], 3 * kPerTWh);
  CalcSynMethanFuels(m);
  EXPECT_DOUBLE_EQ(e.SynMethanHydrogenOutput, 1.25);
  EXPECT_DOUBLE_EQ(e.SynMethanBiogasOutput, 1.25);
  // The grid series totals 4 TWh, which is the 2 TWh of grid gas from the hydrogenation route plus
  // the 2 TWh from methanation.
  EXPECT_DOUBLE_EQ(e.hourarray_gasgrid_synhygas[7], 4 * kPerTWh);
  EXPECT_NEAR(e.stat_gasgrid_synhygas[16], 4, 1e-12);
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_synfuel), 0);
}

TEST_F(ConversionPlantsTest, LiquidFuelDemand) {
  in.Input_SynDiesel = 1;
  in.Input_SynDiesel_eff = 0.5;
  in.Input_SynJP = 1;
  in.Input_SynJP_eff = 0;  // term 0
  in.Input_SynPetrol = 0.6;
  in.Input_SynPetrol_eff = 0.6;
  in.input_fuel_chp3[7] = 0.25;
  in.input_fuel_PP2[7] = 0.5;
  in.input_fuel_PP2[6] = 9;  // hydrogen is not electrofuel
  CalcLiquidFuelDemand(m);
  // Diesel gives 1 / 0.5 = 2 and petrol 0.6 / 0.6 = 1, while jet fuel with efficiency 0 adds
  // nothing. Only the fuel index 7 entries of chp3 and PP2 are added, so the 9 at index 6 stays
  // out.
  EXPECT_DOUBLE_EQ(e.LiqFuelDemand, 2 + 1 + 0.25 + 0.5);
}

TEST_F(ConversionPlantsTest, Co2HydrogenationAndAmmoniaFlows) {
  in.Input_CO2HydroSynGridGas = 2;
  in.Input_CO2HydroLiqFuel = 1;
  in.Input_CO2HydroSequestrationCO2Eff = 0.3;
  in.Input_LiqCO2HydroSequestrationCO2Eff = 0.4;
  in.Input_CO2HydroSequestrationElecEff = 0.5;
  in.Input_CO2HydroHydrogenRatio = 1.2;
  in.Input_LiqCO2HydroHydrogenRatio = 1.5;
  CalcCO2HydrogenationFlows(m);
  // Trace: CO2 is 2 x 0.3 + 1 x 0.4 = 1.0, electricity is 0.5 x 1.0 = 0.5, and hydrogen is 2 x 1.2
  // + 1 x 1.5 = 3.9.
  EXPECT_DOUBLE_EQ(e.CO2HydroCO2, 1.0);
  EXPECT_DOUBLE_EQ(e.CO2HydroSequestrationElecDemand, 0.5);
  EXPECT_DOUBLE_EQ(e.CO2HydroHydrogen, 3.9);
  EXPECT_DOUBLE_EQ(e.CO2HydroAveCapacity, kPerTWh);
  EXPECT_DOUBLE_EQ(e.hourarray_co2hydro_el[1], 0.5 * kPerTWh);
  EXPECT_DOUBLE_EQ(e.hourarray_co2hydro_liqfuel[1], kPerTWh);
  // The base load carries the electricity of both lines, as the annual demand does.
  SetCO2HydrogenationBaseLoad(m);
  EXPECT_DOUBLE_EQ(e.hourarray_co2hydro_gridgas[99], 2 * kPerTWh);
  EXPECT_DOUBLE_EQ(e.hourarray_co2hydro_el[99], 2 * kPerTWh * 0.5 * 0.3 + kPerTWh * 0.5 * 0.4);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_co2hydro_el), e.CO2HydroSequestrationElecDemand, 1e-12);
  EXPECT_DOUBLE_EQ(e.stat_co2hydro_el[16], AnnualSumTWh(e.hourarray_co2hydro_el));

  in.Input_NH3Output = 2;
  in.Input_H2NH3Eff = 1.1;
  in.Input_N2NH3Eff = 0.2;
  in.Input_ElecN2Eff = 0.5;
  CalcAmmoniaFlows(m);
  // Trace: hydrogen is 2 x 1.1 = 2.2, nitrogen is 2 x 0.2 = 0.4, and electricity is 0.4 x 0.5 =
  // 0.2.
  EXPECT_DOUBLE_EQ(e.NH3H2_dem, 2.2);
  EXPECT_DOUBLE_EQ(e.N2HydroN2, 0.4);
  EXPECT_DOUBLE_EQ(e.NH3ElecDem, 0.2);
  EXPECT_DOUBLE_EQ(e.hourarray_nh3hydro_hydrogen[1], 2.2 * kPerTWh);
  SetAmmoniaBaseLoad(m);
  EXPECT_DOUBLE_EQ(e.hourarray_nh3hydro_el[1], 2 * kPerTWh * 0.2 * 0.5);
  EXPECT_DOUBLE_EQ(e.hourarray_nh3hydro_ammonia[1], 2 * kPerTWh);
  EXPECT_DOUBLE_EQ(e.stat_nh3hydro_el[16], AnnualSumTWh(e.hourarray_nh3hydro_el));
}

}  // namespace
}  // namespace zv
