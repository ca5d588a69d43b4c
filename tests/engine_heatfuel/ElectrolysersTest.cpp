// Electrolysers with hydrogen stores: base load, needed capacity and its warning, flexible operation
// against critical excess, and the flexible CO2 hydrogenation.
#include <gtest/gtest.h>

#include <cmath>

#include "HeatFuelFixture.h"
#include "dataset/FloatingPoint.h"
#include "support/HydrogenIdentity.h"

namespace zv {
namespace {

constexpr double kPerTWh = 1000000.0 / kHoursPerYear;  // MW in every hour of 1 TWh/year

// Hydrogen demand of the micro-CHP houses with a daily swing (MW): 100 +- 60.
double DailyDemand(long h) {
  return 100.0 + 60.0 * std::sin(h * 2 * 3.14159265358979 / 24);
}

class ElectrolysersTest : public ::testing::Test {
 protected:
  void SetMicroChpDemand() {
    test::FillHours(e.hourarray_hh_h2chp_fuel_a, [](long h) { return 0.75 * DailyDemand(h); });
    test::FillHours(e.hourarray_hh_h2chp_fuel_b, [](long h) { return 0.25 * DailyDemand(h); });
  }
  std::unique_ptr<Model> model = test::MakeTestModel();
  Model& m = *model;
  InputDataSet& in = m.input;
  EngineState& e = m.engine;
};

TEST_F(ElectrolysersTest, WithoutStoreTheLoadFollowsTheDemand) {
  SetMicroChpDemand();
  in.input_eff_eltCHPindv_fuel = 0.8;
  in.input_H2storage_CHPindv_cap = 0;
  CalcMicroChpElectrolyser(m);
  for (long h : {1L, 6L, 18L, 8784L}) EXPECT_NEAR(e.hourarray_hh_h2_el[h], DailyDemand(h) / 0.8, 1e-9) << h;
  EXPECT_NEAR(e.NeededCapIndvChpElectrolyser, MaxOfHours(e.hourarray_hh_h2_el), 0);
  EXPECT_NEAR(e.NeededCapIndvChpElectrolyser, 160 / 0.8, 1e-3);
  EXPECT_DOUBLE_EQ(e.stat_hh_h2_el[16], AnnualSumTWh(e.hourarray_hh_h2_el));
}

TEST_F(ElectrolysersTest, ALargeStoreGivesAFlatLoad) {
  SetMicroChpDemand();
  in.input_eff_eltCHPindv_fuel = 0.8;
  in.input_H2storage_CHPindv_cap = 100;  // GWh, far more than a day's swing
  CalcMicroChpElectrolyser(m);
  const double average =
      AnnualSumTWh(e.hourarray_hh_h2chp_fuel_a) + AnnualSumTWh(e.hourarray_hh_h2chp_fuel_b);
  EXPECT_NEAR(MinOfHours(e.hourarray_hh_h2_el), average * kPerTWh / 0.8, 1e-9);
  EXPECT_NEAR(MaxOfHours(e.hourarray_hh_h2_el), average * kPerTWh / 0.8, 1e-9);
}

TEST_F(ElectrolysersTest, ASmallStoreKeepsTheYearsHydrogenWithinItsContent) {
  SetMicroChpDemand();
  in.input_eff_eltCHPindv_fuel = 0.8;
  in.input_H2storage_CHPindv_cap = 0.2;  // GWh: about half of the daily swing
  CalcMicroChpElectrolyser(m);
  const double hydrogen = AnnualSumTWh(e.hourarray_hh_h2_el) * 0.8 * 1e6;  // MWh produced
  const double demand =
      (AnnualSumTWh(e.hourarray_hh_h2chp_fuel_a) + AnnualSumTWh(e.hourarray_hh_h2chp_fuel_b)) * 1e6;
  EXPECT_LE(std::abs(hydrogen - demand), 200 + 1e-6);  // at most the store's content apart
  EXPECT_GE(MinOfHours(e.hourarray_hh_h2_el), 0);
  EXPECT_LT(e.NeededCapIndvChpElectrolyser, 160 / 0.8);
  EXPECT_GT(e.NeededCapIndvChpElectrolyser, 125 / 0.8);
}

TEST_F(ElectrolysersTest, WithoutDemandThereIsNoLoadAndNoWarning) {
  in.input_eff_eltCHPindv_fuel = 0.8;
  in.input_cap_eltCHPindv_el = 0;
  CalcMicroChpElectrolyser(m);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_h2_el), 0);
  EXPECT_EQ(e.NeededCapIndvChpElectrolyser, 0);
  EXPECT_FALSE(e.WarnIndvChpElectrolyser);
}

// The warning appears exactly when the needed capacity exceeds the input; raising the input to the
// needed capacity, as the run driver does, removes it.
TEST_F(ElectrolysersTest, WarningExactlyWhenTheNeededCapacityExceedsTheInput) {
  SetMicroChpDemand();
  in.input_eff_eltCHPindv_fuel = 0.8;
  in.input_H2storage_CHPindv_cap = 0;
  in.input_cap_eltCHPindv_el = 150;
  CalcMicroChpElectrolyser(m);
  EXPECT_TRUE(e.WarnIndvChpElectrolyser);
  in.input_cap_eltCHPindv_el = e.NeededCapIndvChpElectrolyser;
  CalcMicroChpElectrolyser(m);
  EXPECT_FALSE(e.WarnIndvChpElectrolyser);
  in.input_cap_eltCHPindv_el = 1000;
  CalcMicroChpElectrolyser(m);
  EXPECT_FALSE(e.WarnIndvChpElectrolyser);
}

TEST_F(ElectrolysersTest, TransportElectrolyserSuppliesEveryHydrogenUser) {
  in.Filnavn_transport_H2 = "const.txt";
  in.Filnavn_Industry_Hydrogen = "const.txt";
  in.input_fuel_Transport[6] = 1;
  in.input_fuel_CSHP[6] = 0.5;
  in.Input_NH3Output = 1;
  in.Input_H2NH3Eff = 0.5;
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_CO2HydroHydrogenRatio = 0.25;
  m.derived.Eff_ELTsum_fuel = 0.5;
  in.input_H2storage_trans_cap = 0;
  in.input_cap_ELTtrans_el = 100;
  CalcTransportHydrogen(m);
  const double demand = (1 + 0.5 + 0.5 + 0.25) * kPerTWh;
  EXPECT_NEAR(e.hourarray_transport_h2_demand[3], demand, 1e-9);
  EXPECT_NEAR(e.hourarray_transport_h2_el[3], demand / 0.5, 1e-9);
  EXPECT_NEAR(e.NeededCapTransportElectrolyser, demand / 0.5, 1e-9);
  EXPECT_TRUE(e.WarnTransportElectrolyser);
  in.input_cap_ELTtrans_el = e.NeededCapTransportElectrolyser;
  CalcTransportHydrogen(m);
  EXPECT_FALSE(e.WarnTransportElectrolyser);
}

class FlexibleElectrolyserTest : public ElectrolysersTest {
 protected:
  // Critical excess in the first half of each day, condensing power plants in the second half.
  void SetBalance(double excess, double plants) {
    test::FillHours(e.hourarray_KEOL, [=](long h) { return (h % 24) < 12 ? excess : 0.0; });
    test::FillHours(e.hourarray_pp_el, [=](long h) { return (h % 24) < 12 ? 0.0 : plants; });
  }
  void SetFlatDemand() {
    e.hourarray_hh_h2chp_fuel_a.Fill(80);
    e.hourarray_hh_h2chp_fuel_b.Fill(0);
    in.input_eff_eltCHPindv_fuel = 0.8;  // 100 MW base load
    in.input_cap_eltCHPindv_el = 150;
  }
};

// An electrolyser of efficiency 0 makes no hydrogen: it takes no electricity and asks for no capacity
// (it once stood for one of efficiency 0.00001, which took 17,847,013 MW for 0.5 TWh/year of houses' heat;
// the run is refused, see UnitEfficienciesTest), with a store (its demand unmet, below 0) and without; the
// page summaries that run these steps show no such figure either.
TEST_F(FlexibleElectrolyserTest, AnEfficiencyOf0MakesNoHydrogenAndTakesNoElectricity) {
  for (double storeGWh : {0.0, 20.0}) {
    SCOPED_TRACE(storeGWh);
    SetMicroChpDemand();
    in.input_eff_eltCHPindv_fuel = 0;
    in.input_H2storage_CHPindv_cap = storeGWh;
    in.input_cap_eltCHPindv_el = 100;
    SetBalance(50, 50);
    RegulateMicroChpElectrolyser(m);
    EXPECT_EQ(in.input_eff_eltCHPindv_fuel, 0);
    EXPECT_EQ(MaxOfHours(e.hourarray_hh_h2_el), 0);
    EXPECT_EQ(MinOfHours(e.hourarray_hh_h2_el), 0);
    EXPECT_EQ(e.NeededCapIndvChpElectrolyser, 0);
    EXPECT_FALSE(e.WarnIndvChpElectrolyser);
    EXPECT_TRUE(test::HydrogenIsMadeAsItIsUsedAndStored(m));
  }
}

TEST_F(FlexibleElectrolyserTest, MovesEqualEnergyFromPowerPlantHoursToExcessHours) {
  SetFlatDemand();
  in.input_H2storage_CHPindv_cap = 10;  // GWh, large enough for the daily shift
  SetBalance(200, 30);                  // up to 50 MW more in excess hours, 30 MW less in power-plant hours
  RegulateMicroChpElectrolyser(m);
  EXPECT_NEAR(e.hourarray_hh_h2_el[1], 130, 1e-9);  // excess hour: raised by the scaled 30 MW
  EXPECT_NEAR(e.hourarray_hh_h2_el[13], 70, 1e-9);  // power-plant hour
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_hh_h2_el), 100 * kHoursPerYear / 1e6, 1e-9);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_h2_el), 150);
  const double capacity = 10 * 1000;
  EXPECT_GE(MinOfHours(e.hourarray_hh_h2_storage), 0);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_h2_storage), capacity);
  EXPECT_NEAR(e.MicroChpH2StorageStart, capacity / 2, 1e-6);  // the daily shift returns to the start
  EXPECT_DOUBLE_EQ(e.stat_hh_h2_storage[16], AnnualSumTWh(e.hourarray_hh_h2_storage));
}

TEST_F(FlexibleElectrolyserTest, NothingMovesWithoutExcessOrWithoutPowerPlants) {
  SetFlatDemand();
  in.input_H2storage_CHPindv_cap = 10;
  for (auto [excess, plants] : {std::pair{0.0, 30.0}, std::pair{200.0, 0.0}}) {
    SetBalance(excess, plants);
    RegulateMicroChpElectrolyser(m);
    EXPECT_NEAR(MinOfHours(e.hourarray_hh_h2_el), 100, 1e-9);
    EXPECT_NEAR(MaxOfHours(e.hourarray_hh_h2_el), 100, 1e-9);
  }
}

TEST_F(FlexibleElectrolyserTest, ASmallStoreRefillsWithinTheCapacity) {
  SetFlatDemand();
  in.input_H2storage_CHPindv_cap = 0.1;  // GWh: too small for the shift, the store refills
  SetBalance(200, 30);
  RegulateMicroChpElectrolyser(m);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_h2_el), 150);
  EXPECT_GE(MinOfHours(e.hourarray_hh_h2_storage), 0);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_h2_storage), 100 + 1e-9);
}

TEST_F(FlexibleElectrolyserTest, TransportElectrolyserUsesItsOwnStore) {
  in.Filnavn_transport_H2 = "const.txt";
  in.Filnavn_Industry_Hydrogen = "const.txt";
  in.input_fuel_Transport[6] = 80 / kPerTWh;  // 80 MW of hydrogen
  m.derived.Eff_ELTsum_fuel = 0.8;
  in.input_cap_ELTtrans_el = 150;
  in.input_H2storage_trans_cap = 10;
  SetBalance(200, 30);
  RegulateTransportElectrolyser(m);
  EXPECT_NEAR(e.hourarray_transport_h2_el[1], 130, 1e-6);
  EXPECT_NEAR(e.hourarray_transport_h2_el[13], 70, 1e-6);
  EXPECT_GE(MinOfHours(e.hourarray_transport_h2_storage), 0);
  EXPECT_LE(MaxOfHours(e.hourarray_transport_h2_storage), 10000 + 1e-6);
  EXPECT_NEAR(e.TransportH2StorageStart, 5000, 1e-3);
}

class Co2HydrogenationTest : public ElectrolysersTest {
 protected:
  void SetUp() override {
    in.Input_CO2HydroSynGridGas = 1;
    in.Input_CO2HydroSequestrationCO2Eff = 0.5;
    in.Input_CO2HydroSequestrationElecEff = 0.2;
    in.Input_CO2HydroHydrogenRatio = 1.2;
    in.input_eff_ELTCO2_fuel = 0.6;
    in.Input_CO2HydroMaxCapacity = 2 * 0.5 * kPerTWh;  // twice the average CO2 flow
    in.input_cap_ELTtrans_el = 1000;
    CalcCO2HydrogenationFlows(m);
    SetCO2HydrogenationBaseLoad(m);
    e.hourarray_transport_h2_el.Fill(1.2 * kPerTWh / 0.6);
  }
};

TEST_F(Co2HydrogenationTest, WithoutRoomAboveTheAverageOnlyStatisticsAreRedone) {
  in.Input_CO2HydroMaxCapacity = e.CO2HydroAveCapacity;
  const THourlySeries before = e.hourarray_co2hydro_el;
  RegulateCO2HydrogenationElectrolyser(m);
  EXPECT_TRUE(e.hourarray_co2hydro_el == before);
  EXPECT_DOUBLE_EQ(e.stat_co2hydro_el[16], AnnualSumTWh(e.hourarray_co2hydro_el));
}

// A plant without electricity of its own (r = 0) has nothing to move: it keeps its base load and its
// gas output instead of dividing by zero.
TEST_F(Co2HydrogenationTest, PlantWithoutOwnElectricityKeepsItsBaseLoad) {
  in.Input_CO2HydroSequestrationElecEff = 0;
  SetCO2HydrogenationBaseLoad(m);
  test::FillHours(e.hourarray_KEOL, [](long h) { return (h % 24) < 12 ? 500.0 : 0.0; });
  test::FillHours(e.hourarray_pp_el, [](long h) { return (h % 24) < 12 ? 0.0 : 500.0; });
  const THourlySeries gas = e.hourarray_co2hydro_gridgas;
  const THourlySeries electrolyser = e.hourarray_transport_h2_el;
  EXPECT_NO_THROW(RunCheckedStep("RegulateCO2HydrogenationElectrolyser",
                                 [&] { RegulateCO2HydrogenationElectrolyser(m); }));
  EXPECT_EQ(MaxOfHours(e.hourarray_co2hydro_el), 0);
  EXPECT_TRUE(e.hourarray_co2hydro_gridgas == gas);
  EXPECT_TRUE(e.hourarray_transport_h2_el == electrolyser);
}

// Plant and electrolyser electricity move together: the plant within its maximum capacity, the
// electrolyser by 1/r of the plant's change, the year's energy unchanged and the gas output following
// the plant's load.
TEST_F(Co2HydrogenationTest, PlantAndElectrolyserMoveTogether) {
  test::FillHours(e.hourarray_KEOL, [](long h) { return (h % 24) < 12 ? 500.0 : 0.0; });
  test::FillHours(e.hourarray_pp_el, [](long h) { return (h % 24) < 12 ? 0.0 : 500.0; });
  const double base = e.hourarray_co2hydro_el[1];
  const double r = (0.2 * 0.5) / (1.2 / 0.6);
  const THourlySeries electrolyser = e.hourarray_transport_h2_el;
  const double gas = e.hourarray_co2hydro_gridgas[1];
  RegulateCO2HydrogenationElectrolyserAfterBalance(m);  // on the excess and plants above
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_co2hydro_el), base * kHoursPerYear / 1e6, 1e-12);
  EXPECT_NEAR(MaxOfHours(e.hourarray_co2hydro_el), 2 * base, 1e-9);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double change = e.hourarray_co2hydro_el[h] - base;
    ASSERT_NEAR(e.hourarray_transport_h2_el[h] - electrolyser[h], change / r, 1e-9) << h;
    ASSERT_NEAR(e.hourarray_co2hydro_gridgas[h], gas * e.hourarray_co2hydro_el[h] / base, 1e-9) << h;
  }
}

// The plant's hydrogen moves with its load, so the electrolyser's hydrogen demand moves by what the moved
// electricity makes and its store keeps its content; no load leaves an hour in which the electrolyser runs
// at its capacity to make up demand its store could not meet (there the store lies below 0).
TEST_F(Co2HydrogenationTest, TheHydrogenDemandMovesWithTheLoadAndNoneLeavesAnHourMakingUpDemand) {
  test::FillHours(e.hourarray_KEOL, [](long h) { return (h % 24) < 12 ? 500.0 : 0.0; });
  test::FillHours(e.hourarray_pp_el, [](long h) { return (h % 24) < 12 ? 0.0 : 500.0; });
  m.derived.Eff_ELTsum_fuel = 0.7;
  e.hourarray_transport_h2_demand.Fill(e.hourarray_transport_h2_el[1] * 0.7);
  e.hourarray_transport_h2_storage.Fill(100);
  for (long h = 13; h <= 23; ++h) {  // power-plant hours of the first day, the store 50 MWh short
    e.hourarray_transport_h2_el[h] = in.input_cap_ELTtrans_el;
    e.hourarray_transport_h2_storage[h] = -50;
  }
  const THourlySeries el = e.hourarray_transport_h2_el;
  const THourlySeries demand = e.hourarray_transport_h2_demand;
  const THourlySeries store = e.hourarray_transport_h2_storage;
  RegulateCO2HydrogenationElectrolyserAfterBalance(m);  // on the excess and plants above
  for (long h = 1; h <= kHoursPerYear; ++h)
    ASSERT_NEAR((e.hourarray_transport_h2_el[h] - el[h]) * 0.7,
                e.hourarray_transport_h2_demand[h] - demand[h], 1e-9)
        << h;
  for (long h = 13; h <= 23; ++h) EXPECT_EQ(e.hourarray_transport_h2_el[h], in.input_cap_ELTtrans_el) << h;
  EXPECT_LT(e.hourarray_transport_h2_el[37], el[37]);  // the next day's power-plant hours give load up
  EXPECT_GT(e.hourarray_transport_h2_el[25], el[25]);  // to its hours of excess
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_transport_h2_demand), AnnualSumTWh(demand), 1e-12);
  EXPECT_TRUE(e.hourarray_transport_h2_storage == store);
}

}  // namespace
}  // namespace zv
