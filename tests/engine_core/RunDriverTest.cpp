// The run driver: thresholds by regulation mode, heat pumps acting as electric boilers, passes of the
// electrofuel iteration, the PP/PP2 split, restored inputs on success and failure, and results that
// depend on the data set alone.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "engine/core/ReportedSeries.h"
#include "engine/market/MarketPassReuse.h"
#include "support/HourlyInvariants.h"
#include "support/HydrogenIdentity.h"

namespace zv {
namespace {

std::vector<std::string> DataSetText(const InputDataSet& ds) {
  InputDataSet copy = ds;
  return DataSetFileLines(WriteInputDataLines(copy, NumberFormat{}), false);
}

void SetFuelPrices(InputDataSet& in) {
  for (long i = 1; i <= 4; ++i) in.input_fuel_price[i] = 10.0 * static_cast<double>(i);
  in.input_CO2_price = 20;
  in.input_VC_pp = 5;
  in.input_VC_boiler_dh = 1;
  in.input_VC_chp_dh = 2;
  in.input_VC_hp_dh = 1;
  in.input_fuel_PP[1] = 10;
  in.input_fuel_chp2[3] = 5;
  in.input_fuel_chp3[3] = 5;
  in.input_fuel_Boiler2[3] = 5;
  in.input_fuel_Boiler3[4] = 5;
}

TEST(RunDriver, ThresholdsFollowTheRegulationMode) {
  for (const char* mode : {"No", "Yes", "xyz", "New"}) {
    test::CoreFixture f;
    SetFuelPrices(f.in());
    f.in().Input_Button_Price = mode;
    f.in().input_imp_reg_fac = 123;  // a stored threshold never reaches a step
    RunSimulation(f.m());
    const auto& e = f.e();
    const auto& used = e.InputsAtRunEnd;
    if (std::string(mode) == "Yes") {
      EXPECT_GT(e.PP_production_price, 0);
      EXPECT_NE(e.PP_production_price, 9999);
      EXPECT_EQ(used.input_imp_reg_fac, e.PP_production_price);
      EXPECT_EQ(used.input_exp_pp_reg_fac, e.PP_production_price);
      EXPECT_EQ(e.Chp2RegulationPrice, e.CHP2HP2_price);
      EXPECT_EQ(e.Chp3RegulationPrice, e.CHP3HP3_price);
      EXPECT_EQ(e.Chp2BoilerRegulationPrice, e.CHP2B2_price);
      EXPECT_EQ(e.Chp3BoilerRegulationPrice, e.CHP3B3_price);
      EXPECT_EQ(e.Hp2RegulationPrice, e.B2HP2_price);
      EXPECT_EQ(e.Hp3RegulationPrice, e.B3HP3_price);
    } else {
      EXPECT_EQ(used.input_imp_reg_fac, 0) << mode;
      EXPECT_EQ(used.input_exp_pp_reg_fac, 9999) << mode;
      for (double threshold : {e.Chp2RegulationPrice, e.Chp3RegulationPrice, e.Chp2BoilerRegulationPrice,
                               e.Chp3BoilerRegulationPrice, e.Hp2RegulationPrice, e.Hp3RegulationPrice})
        EXPECT_EQ(threshold, 9999) << mode;
    }
    EXPECT_EQ(used.input_exp_chp_reg_fac, 9999) << mode;
    EXPECT_EQ(used.input_exp_hp_reg_fac, 9999) << mode;
    EXPECT_EQ(f.in().input_imp_reg_fac, 123) << mode;  // the data set is as before the run
  }
}

TEST(RunDriver, HeatPumpsWithACopOfOneAreElectricBoilers) {
  struct Case {
    double cop, boilerCap, capDuringRun;
  } cases[] = {{1, 250, 0}, {1.0000001, 0, 250}, {3, 0, 250}};
  for (const auto& c : cases) {
    test::CoreFixture f;
    f.in().input_cap_hp2_el = 250;
    f.in().input_eff_hp2_cop = c.cop;
    RunSimulation(f.m());
    EXPECT_EQ(f.e().ElBoilerCapGr2, c.boilerCap) << c.cop;
    EXPECT_EQ(f.e().InputsAtRunEnd.input_cap_hp2_el, c.capDuringRun) << c.cop;
    if (c.cop == 1) {
      EXPECT_EQ(f.m().derived.ThermalCapHp2, 0);
    }
    EXPECT_EQ(f.in().input_cap_hp2_el, 250) << c.cop;
  }
}

TEST(RunDriver, PowerPlantsStayWithinTheirCapacitiesAfterTheSplit) {
  test::CoreFixture f;
  f.in().input_cap_pp_el = 1500;
  f.in().input_cap_pp2_el = 500;
  f.in().input_eff_pp2_el = 0.4;
  RunSimulation(f.m());
  const auto& e = f.e();
  EXPECT_EQ(f.in().input_cap_pp_el, 1500);
  double pp2Total = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_LE(e.hourarray_pp_el[h], 1500) << h;
    ASSERT_GE(e.hourarray_pp2_el[h], 0) << h;
    ASSERT_LE(e.hourarray_pp2_el[h], 500) << h;
    ASSERT_EQ(e.hourarray_pp_total_el[h], e.hourarray_pp_el[h] + e.hourarray_pp2_el[h]);
    pp2Total += e.hourarray_pp2_el[h];
  }
  EXPECT_GT(pp2Total, 0);  // the default demand peaks above 1500 MW
  EXPECT_EQ(e.stat_pp2_el[14], MaxOfHours(e.hourarray_pp2_el));
}

// PP output above its own capacity moves to PP2 on top of what PP2 makes; no production is lost.
TEST(RunDriver, SplitMovesTheExcessOfPpOntoPp2) {
  test::CoreFixture f;
  auto& e = f.e();
  e.hourarray_pp_el[1] = 1700;  // 200 MW above PP's capacity
  e.hourarray_pp2_el[1] = 100;
  e.hourarray_pp_el[2] = 1200;
  e.hourarray_pp2_el[2] = 50;
  SplitPowerPlants(f.m(), 1500);
  EXPECT_EQ(e.hourarray_pp_el[1], 1500);
  EXPECT_EQ(e.hourarray_pp2_el[1], 300);
  EXPECT_EQ(e.hourarray_pp_el[2], 1200);
  EXPECT_EQ(e.hourarray_pp2_el[2], 50);
  EXPECT_EQ(e.stat_pp2_el[14], 300);
}

struct PassCase {
  const char* what;
  const char* mode;
  double liquidTarget, gridGasTarget, maxCapacity;
  int passes;
  bool warned;
};

TEST(RunDriver, ElectrofuelIterationPasses) {
  const PassCase cases[] = {
      {"constant electrofuel production", "Reg1", 1, 1, 0, 1, false},
      {"no targets: every pass alike", "Reg2", 0, 0, 0, 25, false},
      {"liquid fuel from a scaled start", "Reg2", 1, 0, 57.38, 2, false},
      {"grid gas from a scaled start", "Reg2", 0, 1, 40.3, 2, false},
      {"liquid fuel, then grid gas", "Reg2", 1, 1, 57.38, 2, false},
      {"a target that cannot be met", "Reg2", -1, 0, 0, 25, true},
  };
  for (const auto& c : cases) {
    test::CoreFixture f;
    f.in().ElectrofuelRegulation = c.mode;
    f.in().Input_CO2HydroLiqFuel = c.liquidTarget;
    f.in().Input_CO2HydroSynGridGas = c.gridGasTarget;
    f.in().Input_CO2HydroMaxCapacity = c.maxCapacity;
    RunSimulation(f.m());
    const auto& e = f.e();
    EXPECT_EQ(e.ElectrofuelPasses, c.passes) << c.what;
    EXPECT_EQ(e.WarnElectrofuelTarget, c.warned) << c.what;
    EXPECT_EQ(e.WarningText.find("(7) Electrofuel target not reached") != std::string::npos, c.warned)
        << c.what;
    EXPECT_EQ(f.m().form.button("Button52").Caption, std::string(c.mode)) << c.what;
    if (!c.warned) {
      EXPECT_NEAR(e.InputsAtRunEnd.Input_CO2HydroLiqFuel, c.liquidTarget, 1e-12) << c.what;
      EXPECT_NEAR(e.InputsAtRunEnd.Input_CO2HydroSynGridGas, c.gridGasTarget, 1e-12) << c.what;
    }
    EXPECT_EQ(f.in().Input_CO2HydroLiqFuel, c.liquidTarget) << c.what;  // restored after the run
    EXPECT_FALSE(f.m().form.Get<forms::Timer>("Timer1").Active) << c.what;
  }
}

TEST(RunDriver, StatusShowsTheElapsedTimeAfterTheRun) {
  test::CoreFixture f;
  RunSimulation(f.m());
  const auto& panel = f.m().form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
  EXPECT_EQ(panel.rfind("Calculation Time  =  ", 0), 0u) << panel;
  EXPECT_EQ(FormatElapsedTime(0), "0:00:00");
  EXPECT_EQ(FormatElapsedTime(3725.6), "1:02:05");
}

// Every reported series and record, and the scalars a report reads most, of two runs.
void ExpectSameResults(const EngineState& a, const EngineState& b) {
  for (const auto& row : ReportedSeriesTable()) {
    ASSERT_TRUE(a.*row.Series == b.*row.Series) << row.Name;
    if (row.Stats) {
      ASSERT_TRUE(a.*row.Stats == b.*row.Stats) << row.Name;
    }
  }
  EXPECT_EQ(a.WarningText, b.WarningText);
  EXPECT_EQ(a.PP_production_price, b.PP_production_price);
  EXPECT_EQ(a.HydroResult1, b.HydroResult1);
  EXPECT_EQ(a.DesalinationMinCap, b.DesalinationMinCap);
}

void MakeDifferent(InputDataSet& in) {
  in.input_Cooling_Chillers_demand = 2;  // chiller electricity that the next run must not inherit
  in.input_RES1_capacity = 6000;
  in.input_hydro_cap = 300;
  in.input_hydro_watersupply = 2;
  in.input_hydro_storage = 500;
  in.input_hydro_eff = 0.9;
  in.FreshWaterDemand = 0.5;
  in.input_FreshWaterStorageCapacity = 10;
  in.input_flexible_day_TWh = 1;
  in.Input_NH3Output = 1;
  in.Input_SynMethanSynGridGas = 1;
}

TEST(RunDriver, ResultsDependOnTheDataSetAlone) {
  test::CoreFixture fresh;
  RunSimulation(fresh.m());

  test::CoreFixture reused;
  const InputDataSet original = reused.in();
  MakeDifferent(reused.in());
  RunSimulation(reused.m());
  reused.in() = original;
  RunSimulation(reused.m());
  ExpectSameResults(fresh.e(), reused.e());

  RunSimulation(reused.m());  // and again: the same
  ExpectSameResults(fresh.e(), reused.e());
}

TEST(RunDriver, ARichDataSetGivesTheSameResultsTwice) {
  test::CoreFixture first;
  MakeDifferent(first.in());
  RunSimulation(first.m());
  test::CoreFixture second;
  MakeDifferent(second.in());
  RunSimulation(second.m());
  RunSimulation(second.m());
  ExpectSameResults(first.e(), second.e());
  EXPECT_GT(first.e().stat_eldemand_cooling[16], 0);
}

TEST(RunDriver, AFailingStepLeavesTheDataSetAsItWas) {
  test::CoreFixture f;
  f.in().input_cap_pp2_el = 500;
  f.in().input_imp_reg_fac = 77;
  f.in().input_eff_hp2_cop = 1;
  f.in().input_cap_hp2_el = 40;
  // An overflow in the stabilisation requirement, first met by the dispatch of the technical branch,
  // while the run holds both power-plant capacities in input_cap_pp_el.
  f.in().input_stabilisation_share_TransmissionLine = 1e306;
  const auto before = DataSetText(f.in());
  try {
    RunSimulation(f.m());
    FAIL() << "the run did not fail";
  } catch (const FloatingPointError& error) {
    EXPECT_STREQ(error.what(), "Floating point overflow in the power plant dispatch");
  }
  EXPECT_EQ(f.in().input_cap_pp_el, 4000);
  EXPECT_EQ(f.in().input_cap_hp2_el, 40);
  EXPECT_EQ(DataSetText(f.in()), before);
  EXPECT_FALSE(f.m().form.Get<forms::Timer>("Timer1").Active);
  EXPECT_EQ(f.m().form.button("Button52").Caption, "Reg1");
}

// A market run whose price response is absurd fails in the step that met it, and says which in the
// planner's words.
TEST(RunDriver, AnAbsurdPriceResponseEndsTheRunNamingTheStep) {
  test::CoreFixture f;
  f.in().Input_Button_Price = "New";
  f.in().input_depend_fac = -1e308;
  try {
    RunSimulation(f.m());
    FAIL() << "the run did not fail";
  } catch (const FloatingPointError& error) {
    EXPECT_STREQ(error.what(), "Invalid floating point operation in the market-economic simulation");
  }
}

TEST(RunDriver, AMissingDistributionFileEndsTheRun) {
  test::CoreFixture f;
  f.in().Filnavn_dh = "no such file.txt";
  const auto before = DataSetText(f.in());
  EXPECT_THROW(RunSimulation(f.m()), FileNotFoundError);
  EXPECT_EQ(DataSetText(f.in()), before);
}

// A distribution whose amounts and capacities are all 0 spreads nothing: a data set may name a file it
// does not ship, and the run gives exactly what it gives with the file there.
struct UnneededFileCase {
  const char* name;
  std::string InputDataSet::*file;
  void (*setUp)(InputDataSet&);  // makes the file's amounts 0 where the start-up data set has some
};

void NoSetUp(InputDataSet&) {}

const UnneededFileCase kUnneededFiles[] = {
    {"TransportHydrogen", &InputDataSet::Filnavn_transport_H2, NoSetUp},
    {"IndustryHydrogen", &InputDataSet::Filnavn_Industry_Hydrogen, NoSetUp},
    {"AddedElectricity", &InputDataSet::Filnavn_add_el, NoSetUp},
    {"BiogasElectricity", &InputDataSet::Filnavn_Biogas_elec, NoSetUp},
    {"BiogasHeat", &InputDataSet::Filnavn_Biogas_dh, NoSetUp},
    {"BiogasProduction", &InputDataSet::Filnavn_Biogas_prod, NoSetUp},
    {"Gasification", &InputDataSet::Filnavn_Gasi_dh, NoSetUp},
    {"BioPetrol", &InputDataSet::Filnavn_BioPetrol_dh, NoSetUp},
    {"BioJetFuel", &InputDataSet::Filnavn_BioJP_dh, NoSetUp},
    {"BioDiesel", &InputDataSet::Filnavn_BioDiesel_Elec, NoSetUp},
    {"FreshWater", &InputDataSet::Filnavn_Freshwater, NoSetUp},
    {"HydroInflow", &InputDataSet::filnavn_hydro_water, NoSetUp},
    {"HouseholdHeat", &InputDataSet::Filnavn_individual_heatdemand, NoSetUp},
    {"HouseholdSolar", &InputDataSet::Filnavn_individual_solar, NoSetUp},
    {"Res1WithoutCapacity", &InputDataSet::Filnavn_wave,
     [](InputDataSet& in) { in.input_RES1_capacity = 0; }},
    {"DistrictHeatingWithoutDemand", &InputDataSet::Filnavn_dh,
     [](InputDataSet& in) { in.input_dh_ann_gr2 = in.input_dh_ann_gr3 = 0; }},
};

TEST(RunDriver, AFileThatNoAmountNeedsIsNotRead) {
  for (const UnneededFileCase& c : kUnneededFiles) {
    auto shipped = test::MakeDefaultModel();
    c.setUp(shipped->input);
    RunSimulation(*shipped);
    auto missing = test::MakeDefaultModel();
    c.setUp(missing->input);
    missing->input.*c.file = "no such file.txt";
    ASSERT_NO_THROW(RunSimulation(*missing)) << c.name;
    EXPECT_EQ(EngineSeriesFingerprint(*missing), EngineSeriesFingerprint(*shipped)) << c.name;
  }
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Critical excess from much wind behind a narrow line, which the electrofuel plants can take up; the
// transport electrolyser has a hydrogen store.
void SetElectrofuelFixture(InputDataSet& in, double liquidTarget, double gridGasTarget) {
  in.input_RES1_capacity = 4000;
  in.input_max_imp_exp = 500;
  in.ElectrofuelRegulation = "Reg2";
  in.Input_CO2HydroLiqFuel = liquidTarget;
  in.Input_CO2HydroSynGridGas = gridGasTarget;
  in.Input_CO2HydroMaxCapacity = 500;
  in.input_cap_ELTtrans_el = 2000;
  in.input_H2storage_trans_cap = 20;  // GWh
}

TEST(RunDriver, ElectrofuelIterationMeetsItsTargetsFromCriticalExcess) {
  struct Case {
    double liquid, gridGas;
  } cases[] = {{2, 0}, {6, 0}, {2, 2}, {1, 0.5}};  // the last grid gas takes a second pass
  for (const auto& c : cases) {
    test::CoreFixture f;
    SetElectrofuelFixture(f.in(), c.liquid, c.gridGas);
    RunSimulation(f.m());
    const auto& e = f.e();
    const auto& end = e.InputsAtRunEnd;
    EXPECT_FALSE(e.WarnElectrofuelTarget) << c.liquid << "/" << c.gridGas;
    EXPECT_LE(e.ElectrofuelPasses, 25);
    // The base after the last update and the extra of the last pass meet the target.
    const double extra = AnnualSumTWh(e.hourarray_co2hydro_liqfuel_extra);
    EXPECT_GT(extra, 0);
    EXPECT_NEAR(end.Input_CO2HydroLiqFuel + extra, c.liquid, 2e-4 * c.liquid) << c.liquid << "/" << c.gridGas;
    EXPECT_GE(end.Input_CO2HydroLiqFuel, 0.000181);
    EXPECT_LE(end.Input_CO2HydroLiqFuel, c.liquid);
    // The liquid shift that a second grid-gas pass puts back brings its hydrogen demand with it.
    EXPECT_TRUE(test::HydrogenIsMadeAsItIsUsedAndStored(f.m())) << c.liquid << "/" << c.gridGas;
    EXPECT_TRUE(test::HydrogenStoresWithinTheirSizes(f.m())) << c.liquid << "/" << c.gridGas;
    if (c.gridGas != 0) {
      // The grid gas meets its target too (one that does so in its first pass keeps its base: no secant
      // through nothing).
      EXPECT_NEAR(end.Input_CO2HydroSynGridGas + AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift), c.gridGas,
                  2e-4 * c.gridGas);
    }
  }
}

// "Reg2" in the market, which shifts no fuel to excess, makes its targets as "Reg1" does; in the technical
// regulation a floor case that cuts the extra cuts the liquid fuel of every hour with it, so that each
// hour holds the fuel its plant's electricity makes and the year the fuel the balance counts.
TEST(RunDriver, ElectrofuelIterationMeetsItsTargetsInTheMarketAndEveryHourHoldsWhatItsPlantMakes) {
  struct Case {
    const char* what;
    double liquid, gridGas, maxCapacity;  // TWh/year, TWh/year, t CO2/hour
    const char* price;
  } cases[] = {
      {"market, grid gas", 0, 2, 150, "New"},
      {"market, both", 1, 1, 60, "New"},
      {"technical, liquid fuel at the floor", 2, 0, 1500, "No"},
  };
  for (const Case& c : cases) {
    test::CoreFixture f;
    auto& in = f.in();
    SetElectrofuelFixture(in, c.liquid, c.gridGas);
    in.Input_CO2HydroMaxCapacity = c.maxCapacity;
    in.Input_Button_Price = c.price;
    in.input_regulation = 3;
    in.input_RES1_capacity = 10000;  // MW
    in.input_cap_ELTtrans_el = 5000;
    RunSimulation(f.m());
    const auto& e = f.e();
    const double gas = AnnualSumTWh(e.hourarray_co2hydro_gridgas) + AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift);
    const double liquid = AnnualSumTWh(e.hourarray_co2hydro_liqfuel);
    EXPECT_NEAR(gas, c.gridGas, 1e-4 * c.gridGas + 1e-12) << c.what;
    EXPECT_NEAR(liquid, c.liquid, 1e-4 * c.liquid + 1e-12) << c.what;
    EXPECT_NEAR(-e.output_fuel_efuel[3], gas, 1e-9) << c.what;
    EXPECT_FALSE(e.WarnElectrofuelTarget) << c.what;
    const double E = in.Input_CO2HydroSequestrationElecEff;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double made = (e.hourarray_co2hydro_gridgas[h] + e.hourarray_co2hydro_gridgas_shift[h]) * E *
                              in.Input_CO2HydroSequestrationCO2Eff +
                          e.hourarray_co2hydro_liqfuel[h] * E * in.Input_LiqCO2HydroSequestrationCO2Eff;
      ASSERT_NEAR(made, e.hourarray_co2hydro_el[h], 1e-6) << c.what << ", hour " << h;
    }
  }
}

TEST(RunDriver, ExtraBeyondTheTargetIsCutAtTheFloor) {
  test::CoreFixture f;
  SetElectrofuelFixture(f.in(), 0.5, 0);
  f.in().input_RES1_capacity = 8000;  // more excess than the target needs
  RunSimulation(f.m());
  const auto& e = f.e();
  EXPECT_EQ(e.InputsAtRunEnd.Input_CO2HydroLiqFuel, 0.000181);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_co2hydro_liqfuel_extra), 0.5 - 0.000181, 1e-9);
  EXPECT_FALSE(e.WarnElectrofuelTarget);
  // The electrolyser load the cut takes off takes its hydrogen demand with it.
  EXPECT_TRUE(test::HydrogenIsMadeAsItIsUsedAndStored(f.m()));
  EXPECT_TRUE(test::HydrogenStoresWithinTheirSizes(f.m()));
}

}  // namespace
}  // namespace zv
