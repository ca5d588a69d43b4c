// No unit makes energy from no fuel: a run in which a fuel-burning unit of efficiency 0 makes something
// is refused, naming the unit and its key; a CHP plant of electric efficiency 0 is no plant and makes
// nothing, its minimum included.
#include <gtest/gtest.h>

#include <string>

#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// The message of the run's refusal, or "" when it ran to its end.
std::string RefusalOf(Model& m) {
  try {
    RunSimulation(m);
  } catch (const ZorvaError& error) {
    return error.what();
  }
  return "";
}

std::unique_ptr<Model> StartupModel(const char* regulation) {
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = regulation;
  return m;
}

// The start-up data set's power plant 1 (3.66 TWh) and boiler 2 (1.16 TWh) with efficiency 0: before,
// they made their output from no fuel (fuel 47.81 -> 39.68 TWh, CO2 9.185 -> 7.533 Mt, and no word).
TEST(UnitEfficiencies, TheStartupDataSetsPowerPlantOrBoilerOfEfficiency0RefusesTheRun) {
  {
    auto m = StartupModel("No");
    m->input.input_eff_pp_el = 0;
    EXPECT_EQ(RefusalOf(*m), "Power plant PP1 makes electricity, but input_eff_pp_el= is 0");
  }
  {
    auto m = StartupModel("No");
    m->input.input_eff_boiler2_th = 0;
    EXPECT_EQ(RefusalOf(*m), "District heating group 2 boiler makes heat, but input_eff_boiler2_th= is 0");
  }
}

// "0 = no CHP in the group": a CHP3 of electric efficiency 0 makes neither heat nor electricity in any
// hour, its 300 MW minimum included (the market made 2.64 TWh/year of it with no fuel), under every
// technical strategy and in the market; the CHP2 of electric efficiency 0 likewise. The runs go on.
TEST(UnitEfficiencies, ACombinedHeatAndPowerPlantOfElectricEfficiency0MakesNothing) {
  struct Case {
    const char* regulation;
    int strategy;
  };
  for (const Case& c :
       {Case{"No", 1}, Case{"No", 2}, Case{"No", 3}, Case{"No", 4}, Case{"Yes", 1}, Case{"New", 1}}) {
    for (int group : {2, 3}) {
      SCOPED_TRACE(std::string(c.regulation) + ", strategy " + std::to_string(c.strategy) + ", CHP" +
                   std::to_string(group));
      auto m = StartupModel(c.regulation);
      m->input.input_regulation = c.strategy;
      (group == 2 ? m->input.input_eff_chp2_el : m->input.input_eff_chp3_el) = 0;
      ASSERT_EQ(RefusalOf(*m), "");
      const auto& e = m->engine;
      const THourlySeries& heat = group == 2 ? e.hourarray_chp2_heat : e.hourarray_chp3_heat;
      const THourlySeries& el = group == 2 ? e.hourarray_chp2_el : e.hourarray_chp3_el;
      EXPECT_EQ(MaxOfHours(heat), 0);
      EXPECT_EQ(MinOfHours(heat), 0);
      EXPECT_EQ(MaxOfHours(el), 0);
      EXPECT_EQ(MinOfHours(el), 0);
      EXPECT_EQ((group == 2 ? e.output_fuel_chp2 : e.output_fuel_chp3)[9], 0);
      // The other group's CHP still runs, its electricity and fuel counted.
      const THourlySeries& otherEl = group == 2 ? e.hourarray_chp3_el : e.hourarray_chp2_el;
      EXPECT_GT(AnnualSumTWh(otherEl), 0);
      EXPECT_GT((group == 2 ? e.output_fuel_chp3 : e.output_fuel_chp2)[9], 0);
      for (int h = 1; h <= kHoursPerYear; ++h) ASSERT_EQ(e.hourarray_chp_el[h], otherEl[h]) << "hour " << h;
    }
  }
}

// A CHP plant of thermal efficiency 0 whose thermal capacity is entered by hand: the market converts
// its CHP electricity to heat by the efficiencies, so such a plant makes electricity only, its fuel counted
// from it, and the run goes on.
TEST(UnitEfficiencies, AMarketChpOfThermalEfficiency0MakesNoHeatWithAnEnteredCapacity) {
  auto m = StartupModel("New");
  m->input.Input_chp_thermal_cap_button = "Manual";
  m->input.input_eff_chp2_th = 0;
  m->input.input_eff_chp3_th = 0;
  ASSERT_EQ(RefusalOf(*m), "");
  const auto& e = m->engine;
  EXPECT_EQ(MaxOfHours(e.hourarray_chp2_heat), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_chp3_heat), 0);
  EXPECT_GT(AnnualSumTWh(e.hourarray_chp3_el), 0);  // the CHP3 minimum
  EXPECT_NEAR(e.output_fuel_chp3[9], AnnualSumTWh(e.hourarray_chp3_el) / m->input.input_eff_chp3_el, 1e-9);
}

// Every unit whose fuel is its output divided by its efficiency, with efficiency 0: made to run, the run
// is refused with its name and key; made not to run, the run goes on. The district-heating boilers and
// the power plants in technical and market runs, the conversion plants' steam and the electrofuel lines
// (set by the data set alone) in a technical one, the electrolysers in either.
struct UnitCase {
  const char* unit;
  const char* regulation;
  void (*zeroEfficiency)(InputDataSet&);
  void (*runs)(InputDataSet&);     // the unit makes something
  void (*runsNot)(InputDataSet&);  // the unit makes nothing
  const char* message;
};

// clang-format off
const UnitCase kUnits[] = {
    {"boiler 1", "No",
     [](InputDataSet& in) { in.input_eff_dhp_th = 0; },
     [](InputDataSet& in) { in.input_dh_ann_gr1 = 1; },
     [](InputDataSet&) {},
     "District heating group 1 boiler makes heat, but input_eff_dhp_th= is 0"},
    {"boiler 1", "New",
     [](InputDataSet& in) { in.input_eff_dhp_th = 0; },
     [](InputDataSet& in) { in.input_dh_ann_gr1 = 1; },
     [](InputDataSet&) {},
     "District heating group 1 boiler makes heat, but input_eff_dhp_th= is 0"},
    {"boiler 2", "No",
     [](InputDataSet& in) { in.input_eff_boiler2_th = 0; },
     [](InputDataSet&) {},
     [](InputDataSet& in) { in.input_dh_ann_gr2 = 0; },
     "District heating group 2 boiler makes heat, but input_eff_boiler2_th= is 0"},
    {"boiler 2", "New",
     [](InputDataSet& in) { in.input_eff_boiler2_th = 0; },
     [](InputDataSet&) {},
     [](InputDataSet& in) { in.input_dh_ann_gr2 = 0; },
     "District heating group 2 boiler makes heat, but input_eff_boiler2_th= is 0"},
    {"boiler 3", "No",
     [](InputDataSet& in) { in.input_eff_boiler3_th = 0; },
     [](InputDataSet& in) { in.input_cap_chp3_el = 500; },
     [](InputDataSet& in) { in.input_dh_ann_gr3 = 0; },
     "District heating group 3 boiler makes heat, but input_eff_boiler3_th= is 0"},
    {"boiler 3", "New",
     [](InputDataSet& in) { in.input_eff_boiler3_th = 0; },
     [](InputDataSet& in) { in.input_cap_chp3_el = 500; },
     [](InputDataSet& in) { in.input_dh_ann_gr3 = 0; },
     "District heating group 3 boiler makes heat, but input_eff_boiler3_th= is 0"},
    // A thermal capacity entered by hand lets a CHP of thermal efficiency 0 make heat (the start-up data
    // set's CHP2 made 9.65 TWh/year, its fuel only its electricity / 0.4); derived, it makes none.
    {"CHP2 heat", "No",
     [](InputDataSet& in) { in.input_eff_chp2_th = 0; },
     [](InputDataSet& in) { in.Input_chp_thermal_cap_button = "Manual"; },  // 1,500 MW of heat
     [](InputDataSet&) {},
     "District heating group 2 CHP makes heat, but input_eff_chp2_th= is 0"},
    {"CHP3 heat", "No",
     [](InputDataSet& in) { in.input_eff_chp3_th = 0; },
     [](InputDataSet& in) { in.Input_chp_thermal_cap_button = "Manual"; },
     [](InputDataSet&) {},
     "District heating group 3 CHP makes heat, but input_eff_chp3_th= is 0"},
    {"power plant 1", "No",
     [](InputDataSet& in) { in.input_eff_pp_el = 0; },
     [](InputDataSet&) {},
     [](InputDataSet& in) { in.input_cap_pp_el = 0; },  // power plant 2 takes its production
     "Power plant PP1 makes electricity, but input_eff_pp_el= is 0"},
    {"power plant 1", "New",
     [](InputDataSet& in) { in.input_eff_pp_el = 0; },
     [](InputDataSet&) {},
     [](InputDataSet& in) {
       in.input_cap_pp_el = 0;
       in.input_cap_pp2_el = 4000;
     },
     "Power plant PP1 makes electricity, but input_eff_pp_el= is 0"},
    {"power plant 2", "No",
     [](InputDataSet& in) { in.input_eff_pp2_el = 0; },
     [](InputDataSet& in) {
       in.input_cap_pp_el = 1000;  // the production above it goes to power plant 2
       in.input_cap_pp2_el = 3000;
     },
     [](InputDataSet& in) { in.input_cap_pp2_el = 3000; },
     "Power plant PP2 makes electricity, but input_eff_pp2_el= is 0"},
    {"power plant 2", "New",
     [](InputDataSet& in) { in.input_eff_pp2_el = 0; },
     [](InputDataSet& in) {
       in.input_cap_pp_el = 1000;
       in.input_cap_pp2_el = 3000;
     },
     [](InputDataSet& in) { in.input_cap_pp2_el = 3000; },
     "Power plant PP2 makes electricity, but input_eff_pp2_el= is 0"},
    {"gasification steam", "No",
     [](InputDataSet& in) { in.Input_GasiSteamEff = 0; },
     [](InputDataSet& in) { in.Input_GasiBiomassInput = 2; },
     [](InputDataSet& in) {
       in.Input_GasiBiomassInput = 2;
       in.Input_GasiSteamShare = 0;
     },
     "Gasification plant makes steam, but Input_GasiSteamEff= is 0"},
    {"bio petrol steam", "No",
     [](InputDataSet& in) { in.Input_BioPetrolSteamEff = 0; },
     [](InputDataSet& in) { in.Input_BioPetrolInput = 1; },
     [](InputDataSet& in) {
       in.Input_BioPetrolInput = 1;
       in.Input_BioPetrolSteamShare = 0;
     },
     "Bio petrol plant makes steam, but Input_BioPetrolSteamEff= is 0"},
    {"bio jet fuel steam", "No",
     [](InputDataSet& in) { in.Input_BioJPSteamEff = 0; },
     [](InputDataSet& in) { in.Input_BioJPInput = 1; },
     [](InputDataSet& in) {
       in.Input_BioJPInput = 1;
       in.Input_BioJPSteamShare = 0;
     },
     "Bio jet fuel plant makes steam, but Input_BioJPSteamEff= is 0"},
    {"bio diesel", "No",
     [](InputDataSet& in) { in.Input_BioDieselShare = 0; },
     [](InputDataSet& in) { in.Input_BioDieselInput = 1; },
     [](InputDataSet&) {},
     "Bio diesel plant makes bio diesel, but Input_BioDieselShare= is 0"},
    {"syngas hydrogenation, grid gas", "No",
     [](InputDataSet& in) { in.Input_SynHydro_eff = 0; },
     [](InputDataSet& in) { in.Input_SynHydroSynGridGas = 1; },
     [](InputDataSet& in) { in.Input_LiqHydroLiqFuel = 1; },  // the other line runs
     "Hydrogenation of syngas makes grid gas, but Input_SynHydro_eff= is 0"},
    {"syngas hydrogenation, liquid fuel", "No",
     [](InputDataSet& in) { in.Input_LiqHydro_eff = 0; },
     [](InputDataSet& in) { in.Input_LiqHydroLiqFuel = 1; },
     [](InputDataSet& in) { in.Input_SynHydroSynGridGas = 1; },
     "Hydrogenation of syngas makes liquid fuel, but Input_LiqHydro_eff= is 0"},
    {"biogas methanation, grid gas", "No",
     [](InputDataSet& in) { in.Input_SynMethan_eff = 0; },
     [](InputDataSet& in) { in.Input_SynMethanSynGridGas = 1; },
     [](InputDataSet&) {},
     "Methanation of biogas makes grid gas, but Input_SynMethan_eff= is 0"},
    {"biogas methanation, liquid fuel", "No",  // the start-up data set's efficiency is 0
     [](InputDataSet&) {},
     [](InputDataSet& in) { in.Input_LiqMethanLiqFuel = 1; },
     [](InputDataSet& in) {
       in.Input_SynMethanSynGridGas = 1;
       in.Input_LiqMethan_eff = 0;
     },
     "Methanation of biogas makes liquid fuel, but Input_LiqMethan_eff= is 0"},
    {"synthetic jet fuel", "No",
     [](InputDataSet& in) { in.Input_SynJP_eff = 0; },
     [](InputDataSet& in) { in.Input_SynJP = 1; },
     [](InputDataSet& in) { in.Input_SynDiesel = 1; },
     "Liquid fuel synthesis makes jet fuel, but Input_SynJP_eff= is 0"},
    {"synthetic diesel", "No",
     [](InputDataSet& in) { in.Input_SynDiesel_eff = 0; },
     [](InputDataSet& in) { in.Input_SynDiesel = 1; },
     [](InputDataSet& in) { in.Input_SynPetrol = 1; },
     "Liquid fuel synthesis makes diesel, but Input_SynDiesel_eff= is 0"},
    {"synthetic petrol", "No",
     [](InputDataSet& in) { in.Input_SynPetrol_eff = 0; },
     [](InputDataSet& in) { in.Input_SynPetrol = 1; },
     [](InputDataSet& in) { in.Input_SynJP = 1; },
     "Liquid fuel synthesis makes petrol, but Input_SynPetrol_eff= is 0"},
    {"ammonia", "New",  // its hydrogen use, MWh per MWh of ammonia
     [](InputDataSet& in) { in.Input_H2NH3Eff = 0; },
     [](InputDataSet& in) { in.Input_NH3Output = 0.3; },
     [](InputDataSet&) {},
     "Ammonia synthesis makes ammonia, but Input_H2NH3Eff= is 0"},
    // The electrolysers, whose electricity is their hydrogen / efficiency. The micro-CHP houses' own: with
    // 0.5 TWh/year of hydrogen-CHP heat it made 100,000 TWh/year of electricity at an efficiency of 0 (a
    // stand-in of 0.00001), with 0.73 1.37 TWh/year.
    {"micro-CHP electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_eltCHPindv_fuel = 0; },
     [](InputDataSet& in) { in.input_HH_H2CHP_heat = 0.5; },
     [](InputDataSet&) {},
     "Electrolyser for micro CHP makes hydrogen, but input_eff_eltCHPindv_fuel= is 0"},
    {"micro-CHP electrolyser", "New",
     [](InputDataSet& in) { in.input_eff_eltCHPindv_fuel = 0; },
     [](InputDataSet& in) { in.input_HH_H2CHP_heat = 0.5; },
     [](InputDataSet&) {},
     "Electrolyser for micro CHP makes hydrogen, but input_eff_eltCHPindv_fuel= is 0"},
    // The electrolyser of the hydrogen demands works at their hydrogen-weighted mean efficiency: a 0 beside
    // a demand of efficiency 0.73 lowers the mean and runs; a mean of 0 is refused.
    {"transport electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_ELTtrans_fuel = 0; },
     [](InputDataSet& in) { in.input_fuel_Transport[6] = 1; },
     [](InputDataSet& in) {
       in.input_fuel_Transport[6] = 1;
       in.input_fuel_CSHP[6] = 1;
     },
     "Electrolyser for transport makes hydrogen, but input_eff_ELTtrans_fuel= is 0"},
    {"transport electrolyser", "New",
     [](InputDataSet& in) { in.input_eff_ELTtrans_fuel = 0; },
     [](InputDataSet& in) { in.input_fuel_Transport[6] = 1; },
     [](InputDataSet& in) {
       in.input_fuel_Transport[6] = 1;
       in.input_fuel_CSHP[6] = 1;
     },
     "Electrolyser for transport makes hydrogen, but input_eff_ELTtrans_fuel= is 0"},
    {"industry electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_ELTIndustry_fuel = 0; },
     [](InputDataSet& in) { in.input_fuel_CSHP[6] = 1; },
     [](InputDataSet&) {},
     "Electrolyser for industry makes hydrogen, but input_eff_ELTIndustry_fuel= is 0"},
    {"CO2 hydrogenation electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_ELTCO2_fuel = 0; },
     [](InputDataSet& in) { in.Input_CO2HydroSynGridGas = 0.5; },
     [](InputDataSet&) {},
     "Electrolyser for electrofuel (CO2) makes hydrogen, but input_eff_ELTCO2_fuel= is 0"},
    {"syngas hydrogenation electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_ELTBiomass_fuel = 0; },
     [](InputDataSet& in) { in.Input_SynHydroSynGridGas = 1; },
     [](InputDataSet&) {},
     "Electrolyser for electrofuel (biomass) makes hydrogen, but input_eff_ELTBiomass_fuel= is 0"},
    {"biogas methanation electrolyser", "No",
     [](InputDataSet& in) { in.input_eff_ELTBiogas_fuel = 0; },
     [](InputDataSet& in) { in.Input_SynMethanSynGridGas = 1; },
     [](InputDataSet&) {},
     "Electrolyser for electrofuel (biogas) makes hydrogen, but input_eff_ELTBiogas_fuel= is 0"},
    {"ammonia electrolyser", "New",
     [](InputDataSet& in) { in.Input_NH3EltEff_fuel = 0; },
     [](InputDataSet& in) { in.Input_NH3Output = 0.3; },
     [](InputDataSet& in) {
       in.Input_NH3Output = 0.3;
       in.input_fuel_Transport[6] = 1;
     },
     "Electrolyser for ammonia makes hydrogen, but Input_NH3EltEff_fuel= is 0"},
};
// clang-format on

TEST(UnitEfficiencies, EveryUnitOfEfficiency0RefusesTheRunWhereItRunsAndOnlyThere) {
  for (const UnitCase& c : kUnits) {
    SCOPED_TRACE(std::string(c.unit) + ", " + c.regulation);
    auto running = StartupModel(c.regulation);
    c.zeroEfficiency(running->input);
    c.runs(running->input);
    EXPECT_EQ(RefusalOf(*running), c.message);

    auto idle = StartupModel(c.regulation);
    c.zeroEfficiency(idle->input);
    c.runsNot(idle->input);
    EXPECT_EQ(RefusalOf(*idle), "");
  }
}

}  // namespace
}  // namespace zv
