// The heating and fuel steps on the start-up data set with the shipped distribution files, with the
// units of these steps switched on: balances, bounds and warnings on realistic profiles.
#include <gtest/gtest.h>

#include <algorithm>

#include "HeatFuelFixture.h"
#include "dataset/FloatingPoint.h"
#include "engine/RunDriver.h"
#include "engine/heat/HeatFuelSeries.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

class DefaultDataSetTest : public ::testing::Test {
 protected:
  // Runs a step as the run driver does: a division by zero or an invalid operation is an error.
  template <class Step>
  void Run(const char* name, Step step) {
    RunCheckedStep(name, [&] { step(m); });
  }

  std::unique_ptr<Model> model = test::MakeDefaultModel();
  Model& m = *model;
  InputDataSet& in = m.input;
  EngineState& e = m.engine;
};

TEST_F(DefaultDataSetTest, HouseholdsOfEveryKindBalanceTheirHeat) {
  for (long i = 1; i <= 4; ++i) in.input_fuel_Households[i] = 3;
  in.input_HH_H2CHP_heat = in.input_HH_NgasCHP_heat = in.input_HH_BioCHP_heat = 1;
  in.input_HH_HP_heat = 4;
  in.input_HH_EB_heat = 1;
  in.input_HH_H2CHP_CapLimit = in.input_HH_NgasCHP_CapLimit = 0.7;
  in.input_HH_HP_CapLimit = in.input_HH_EB_CapLimit = 0.8;
  for (double* solar :
       {&in.input_HH_coalboiler_Solar, &in.input_HH_oilboiler_Solar, &in.input_HH_ngasboiler_Solar,
        &in.input_HH_bioboiler_Solar, &in.input_HH_H2CHP_solar, &in.input_HH_NgasCHP_solar,
        &in.input_HH_BioCHP_solar, &in.input_HH_HP_solar, &in.input_HH_EB_solar})
    *solar = 0.4;
  in.Input_HH_coalboiler_Storage = in.Input_HH_Ngasboiler_Storage = 1;
  in.input_HH_H2CHP_storage = in.input_HH_NgasCHP_storage = in.input_HH_BioCHP_storage = 0.5;
  in.input_HH_HP_storage = in.input_HH_EB_storage = 0.5;
  in.input_cap_eltCHPindv_el = 10000;
  Run("CalcIndividualHeating", CalcIndividualHeating);

  const double effs[] = {in.input_HH_coalboiler_eff, in.input_HH_oilboiler_eff, in.input_HH_ngasboiler_eff,
                         in.input_HH_bioboiler_eff};
  const THourlySeries* demands[] = {&e.hourarray_hh_coalboiler_demand, &e.hourarray_hh_oilboiler_demand,
                                    &e.hourarray_hh_ngasboiler_demand, &e.hourarray_hh_bioboiler_demand};
  const THourlySeries* solars[] = {&e.hourarray_hh_coalboiler_solar, &e.hourarray_hh_oilboiler_solar,
                                   &e.hourarray_hh_ngasboiler_solar, &e.hourarray_hh_bioboiler_solar};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(AnnualSumTWh(*demands[k]), 3 * effs[k], 1e-9);
    EXPECT_NEAR(e.output_fuel_household[k + 1],
                (AnnualSumTWh(*demands[k]) - AnnualSumTWh(*solars[k])) / effs[k], 1e-12);
  }
  EXPECT_GE(MinOfHours(e.hourarray_hh_coalboiler_storage), 0);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_coalboiler_storage), e.HouseholdCoalBoilerSolarStorageCap + 1e-9);
  EXPECT_GT(MaxOfHours(e.hourarray_hh_coalboiler_storage), 0);
  EXPECT_FALSE(e.WarnIndvChpElectrolyser);

  // Critical excess and power plants from the shipped wind profile against a flat demand.
  LoadDistributionFile(m.distributions, m.fmt, "hour_wind_2.txt", e.LoadedDistribution);
  const double average = AverageOfHours(e.LoadedDistribution);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double surplus = 400 * (e.LoadedDistribution[h] / average - 1);
    e.hourarray_KEOL[h] = std::max(0.0, surplus - 200);
    e.hourarray_pp_el[h] = std::max(0.0, -surplus);
  }
  Run("RegulateIndividualHeatPumps", RegulateIndividualHeatPumps);
  struct Store {
    const THourlySeries& content;
    double capacity;
  };
  for (const Store& s : {Store{e.hourarray_hh_h2chp_storage, e.HouseholdH2ChpStorageCap},
                         Store{e.hourarray_hh_ngaschp_storage, e.HouseholdNgasChpStorageCap},
                         Store{e.hourarray_hh_biochp_storage, e.HouseholdBioChpStorageCap},
                         Store{e.hourarray_hh_hp_storage, e.HouseholdHpStorageCap},
                         Store{e.hourarray_hh_eb_storage, e.HouseholdEbStorageCap}}) {
    EXPECT_GT(s.capacity, 0);
    EXPECT_GE(MinOfHours(s.content), 0);
    EXPECT_LE(MaxOfHours(s.content), s.capacity + 1e-9);
  }
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double net = e.hourarray_hh_chp_el_result[h] - e.hourarray_hh_hp_el[h] - e.hourarray_hh_eb_el[h] -
                       e.hourarray_hh_hp_eb_el_result[h];
    ASSERT_NEAR(e.hourarray_hh_net_el[h], net, 1e-9) << h;
  }
}

// Electrofuels, ammonia, industry and transport hydrogen from the transport electrolyser: the warning
// appears exactly when the needed capacity exceeds the input, and the run driver's raise removes it.
TEST_F(DefaultDataSetTest, TransportElectrolyserWarningFollowsTheNeededCapacity) {
  in.input_fuel_Transport[6] = 1;
  in.input_fuel_CSHP[6] = 0.5;
  in.Input_CO2HydroSynGridGas = 2;
  in.Input_CO2HydroLiqFuel = 1;
  in.Input_SynHydroSynGridGas = 1;
  in.Input_NH3Output = 0.5;
  in.input_H2storage_trans_cap = 20;
  m.derived.Eff_ELTsum_fuel = in.input_eff_ELTtrans_fuel;
  in.input_cap_ELTtrans_el = 100;
  Run("CalcTransportHydrogen", CalcTransportHydrogen);
  EXPECT_GT(e.NeededCapTransportElectrolyser, 100);
  EXPECT_TRUE(e.WarnTransportElectrolyser);
  const double demand = AnnualSumTWh(e.hourarray_transport_h2_demand);
  EXPECT_NEAR(demand, 1 + 0.5 + e.CO2HydroHydrogen + e.SynHydroHydrogenOutput + e.NH3H2_dem, 1e-9);
  // The store shifts hydrogen over the year but produces what is used, within its content.
  const double produced = AnnualSumTWh(e.hourarray_transport_h2_el) * m.derived.Eff_ELTsum_fuel;
  EXPECT_LE(std::abs(produced - demand), 20.0 / 1000 + 1e-9);
  EXPECT_GE(MinOfHours(e.hourarray_transport_h2_el), 0);

  in.input_cap_ELTtrans_el = e.NeededCapTransportElectrolyser;
  Run("CalcTransportHydrogen", CalcTransportHydrogen);
  EXPECT_FALSE(e.WarnTransportElectrolyser);
}

TEST_F(DefaultDataSetTest, ConversionPlantsOnTheStartUpSharesHaveNoShortage) {
  in.Input_GasiBiomassInput = 5;
  in.input_Biogas_prod = 3;
  in.Input_BioPetrolInput = 1;
  in.Input_BioJPInput = 1;
  in.Input_BioDieselInput = 1;
  in.Input_SynHydroSynGridGas = 1;
  in.Input_SynMethanSynGridGas = 1;
  Run("CalcSynHydroFuels", CalcSynHydroFuels);
  Run("CalcSynMethanFuels", CalcSynMethanFuels);
  Run("CalcBiogasPlant", CalcBiogasPlant);
  Run("CalcGasificationPlant", CalcGasificationPlant);
  Run("CalcBioDieselPlant", CalcBioDieselPlant);
  Run("CalcBioPetrolPlant", CalcBioPetrolPlant);
  Run("CalcBioJetFuelPlant", CalcBioJetFuelPlant);
  EXPECT_FALSE(e.WarnBiogasShortage);
  EXPECT_FALSE(e.WarnSyngasShortage);
  const double methanation = 1 / in.Input_SynMethan_eff * (1 - in.Input_SynMethan_HydrogenShare);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_gasgrid_biogas), 3 - methanation, 1e-9);
  EXPECT_NEAR(e.BioPetrolBiomassOutput, 1 / ((1 - 0.12 / 1.25) * 0.4), 1e-12);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_biopetrol_heat_gr3), e.BioPetrolDH3Output, 1e-9);
}

TEST_F(DefaultDataSetTest, DistrictHeatingGroupsWithTripleTariff) {
  in.input_regulation = 4;
  in.input_cap_hp2_el = 50;
  CalcThermalCapacities(m);
  LoadDistributionFile(m.distributions, m.fmt, in.Filnavn_dh, e.LoadedDistribution);
  SpreadAnnualAmount(in.input_dh_ann_gr2, e.LoadedDistribution, e.hourarray_dh_demand_gr2);
  SpreadAnnualAmount(in.input_dh_ann_gr3, e.LoadedDistribution, e.hourarray_dh_demand_gr3);
  Run("CalcChp2InitialProduction", CalcChp2InitialProduction);
  Run("CalcChp3InitialProduction", CalcChp3InitialProduction);
  Run("CalcHp2InitialProduction", CalcHp2InitialProduction);
  Run("CalcHp3InitialProduction", CalcHp3InitialProduction);
  Run("CalcChpAndHeatPumpElectricity", CalcChpAndHeatPumpElectricity);
  Run("CalcBoilerGroup2", CalcBoilerGroup2);
  Run("CalcBoilerGroup3", CalcBoilerGroup3);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double covered = e.hourarray_chp2_heat[h] + e.hourarray_hp2_heat[h] + e.hourarray_boiler2_heat[h];
    ASSERT_NEAR(covered, e.hourarray_dh_demand_gr2[h], 1e-9) << h;  // ample boilers cover the rest
    ASSERT_GE(e.hourarray_chp3_heat[h] + e.hourarray_hp3_heat[h] + e.hourarray_boiler3_heat[h],
              e.hourarray_dh_demand_gr3[h] - 1e-9);
  }
  // Every whole week keeps the CHP2 electricity made from its heat.
  const double k2 = in.input_cap_chp2_el / m.derived.ThermalCapChp2;
  for (int w = 1; w <= 52; ++w) {
    const long s = (w - 1) * 168 + 1;
    ASSERT_NEAR(SumOfHourRange(e.hourarray_chp2_el, s, s + 167),
                k2 * SumOfHourRange(e.hourarray_chp2_heat, s, s + 167), 1e-6)
        << w;
  }
  EXPECT_LE(MaxOfHours(e.hourarray_chp2_el), in.input_cap_chp2_el + 1e-9);
}

// In a whole run the driver raises a too small electrolyser to the capacity needed, so the warning is
// gone at the end; a large enough electrolyser is left as entered. The data set keeps its input.
TEST_F(DefaultDataSetTest, RunRaisesTooSmallElectrolysersToTheNeededCapacity) {
  in.input_fuel_Transport[6] = 1;
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_NH3Output = 0.5;
  in.input_H2storage_trans_cap = 5;
  in.input_HH_H2CHP_heat = 1;
  in.input_HH_H2CHP_CapLimit = 1;
  in.input_H2storage_CHPindv_cap = 1;
  for (double capacity : {10.0, 100000.0}) {
    in.input_cap_ELTtrans_el = capacity;
    in.input_cap_eltCHPindv_el = capacity;
    RunSimulation(m);
    EXPECT_EQ(in.input_cap_ELTtrans_el, capacity);
    EXPECT_FALSE(e.WarnTransportElectrolyser) << capacity;
    EXPECT_FALSE(e.WarnIndvChpElectrolyser) << capacity;
    EXPECT_GT(e.NeededCapTransportElectrolyser, 10);
    EXPECT_GT(e.NeededCapIndvChpElectrolyser, 10);
    const bool raised = capacity < 100;
    EXPECT_EQ(e.InputsAtRunEnd.input_cap_ELTtrans_el, raised ? e.NeededCapTransportElectrolyser : capacity);
    EXPECT_EQ(e.InputsAtRunEnd.input_cap_eltCHPindv_el, raised ? e.NeededCapIndvChpElectrolyser : capacity);
    EXPECT_LE(MaxOfHours(e.hourarray_transport_h2_el), e.InputsAtRunEnd.input_cap_ELTtrans_el + 1e-9);
  }
}

// A group-2 heat pump entered with COP 1 runs as an electric boiler. Without price thresholds it still
// takes boiler heat, instead of vanishing with the capacity the run driver moved.
TEST_F(DefaultDataSetTest, HeatPumpOfCopOneStillRunsWithoutPriceThresholds) {
  in.input_eff_hp2_cop = 1;
  in.input_cap_hp2_el = 100;
  for (const char* mode : {"No", "Other"}) {
    in.Input_Button_Price = mode;
    RunSimulation(m);
    EXPECT_EQ(e.ElBoilerCapGr2, 100) << mode;
    EXPECT_GT(AnnualSumTWh(e.hourarray_hp2_heat), 0) << mode;
    EXPECT_LE(MaxOfHours(e.hourarray_hp2_el), 100) << mode;
    for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_EQ(e.hourarray_hp2_el[h], e.hourarray_hp2_heat[h]) << h;
  }
}

// A whole technical run with wind enough for critical excess, hydrogen users and household stores:
// the regulated stores stay within their bounds and the electrolysers within their capacity.
TEST_F(DefaultDataSetTest, WholeRunKeepsTheRegulatedStoresWithinTheirBounds) {
  in.input_RES1_capacity = 8000;
  in.input_fuel_Transport[6] = 1;
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_CO2HydroMaxCapacity = 200;
  in.Input_NH3Output = 0.5;
  in.input_H2storage_trans_cap = 5;
  in.input_HH_H2CHP_heat = 1;
  in.input_HH_H2CHP_CapLimit = 1;
  in.input_HH_H2CHP_storage = 0.5;
  in.input_H2storage_CHPindv_cap = 1;
  in.input_HH_HP_heat = 3;
  in.input_HH_HP_storage = 0.5;
  in.input_HH_EB_heat = 1;
  in.input_HH_EB_storage = 0.5;
  for (const char* mode : {"Reg1", "Reg2"}) {
    in.ElectrofuelRegulation = mode;
    RunSimulation(m);
    EXPECT_GT(AnnualSumTWh(e.hourarray_KEOL), 0) << mode;  // the regulation has excess to work with
    struct Store {
      const char* name;
      const THourlySeries& content;
      double capacity;  // MWh
    };
    for (const Store& s :
         {Store{"transport H2", e.hourarray_transport_h2_storage, 5000},
          Store{"micro-CHP H2", e.hourarray_hh_h2_storage, 1000},
          Store{"H2 micro-CHP heat", e.hourarray_hh_h2chp_storage, e.HouseholdH2ChpStorageCap},
          Store{"heat pumps", e.hourarray_hh_hp_storage, e.HouseholdHpStorageCap},
          Store{"electric boilers", e.hourarray_hh_eb_storage, e.HouseholdEbStorageCap}}) {
      EXPECT_GE(MinOfHours(s.content), -1e-6) << mode << " " << s.name;
      EXPECT_LE(MaxOfHours(s.content), s.capacity + 1e-6) << mode << " " << s.name;
    }
    EXPECT_LE(MaxOfHours(e.hourarray_transport_h2_el), e.InputsAtRunEnd.input_cap_ELTtrans_el + 1e-6) << mode;
    EXPECT_LE(MaxOfHours(e.hourarray_hh_h2_el), e.InputsAtRunEnd.input_cap_eltCHPindv_el + 1e-6) << mode;
  }
}

}  // namespace
}  // namespace zv
