// Individual heating: heat balances of the nine house kinds, household fuels, solar and heat stores
// within their bounds, and the technical regulation of the stores against the electricity balance.
#include <gtest/gtest.h>

#include <cmath>

#include "HeatFuelFixture.h"
#include "dataset/FloatingPoint.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

constexpr double kPi = 3.14159265358979;

// Heat demand with a season and a day; solar heat in daylight, stronger in summer.
double DemandProfile(long h) {
  return 1 + 0.4 * std::cos(2 * kPi * h / kHoursPerYear) + 0.2 * std::sin(2 * kPi * h / 24);
}
double SolarProfile(long h) {
  const double day = std::sin(2 * kPi * ((h % 24) - 6) / 24);
  return day > 0 ? day * (1 - 0.7 * std::cos(2 * kPi * h / kHoursPerYear)) : 0;
}

class IndividualHeatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteDistribution(folder.Path(), "demand.txt", DemandProfile);
    test::WriteDistribution(folder.Path(), "solar.txt", SolarProfile);
    m.distributions.SetFolder(folder.Path());
    in.Filnavn_individual_heatdemand = "demand.txt";
    in.Filnavn_individual_solar = "solar.txt";
    in.Input_Button_IndvHPStorage = "Not active";
    for (long i = 1; i <= 4; ++i) in.input_fuel_Households[i] = i;  // TWh/year of fuel
    in.input_HH_coalboiler_eff = 0.7;
    in.input_HH_oilboiler_eff = 0.8;
    in.input_HH_ngasboiler_eff = 0.9;
    in.input_HH_bioboiler_eff = 0.75;
    in.input_HH_H2CHP_heat = 1;
    in.input_HH_NgasCHP_heat = 1.5;
    in.input_HH_BioCHP_heat = 0.5;
    for (double* eff : {&in.input_HH_H2CHP_eff_th, &in.input_HH_NgasCHP_eff_th, &in.input_HH_BioCHP_eff_th})
      *eff = 0.5;
    for (double* eff : {&in.input_HH_H2CHP_eff_el, &in.input_HH_NgasCHP_eff_el, &in.input_HH_BioCHP_eff_el})
      *eff = 0.4;
    for (double* limit : {&in.input_HH_H2CHP_CapLimit, &in.input_HH_NgasCHP_CapLimit,
                          &in.input_HH_BioCHP_CapLimit, &in.input_HH_HP_CapLimit})
      *limit = 1;
    in.input_HH_HP_heat = 2;
    in.input_HH_HP_COP = 3;
    in.input_HH_EB_heat = 0.8;
    in.input_eff_eltCHPindv_fuel = 0.7;
  }
  // Solar collectors on every kind, with solar shares and solar stores.
  void SetSolar() {
    for (double* amount :
         {&in.input_HH_coalboiler_Solar, &in.input_HH_oilboiler_Solar, &in.input_HH_ngasboiler_Solar,
          &in.input_HH_bioboiler_Solar, &in.input_HH_H2CHP_solar, &in.input_HH_NgasCHP_solar,
          &in.input_HH_BioCHP_solar, &in.input_HH_HP_solar, &in.input_HH_EB_solar})
      *amount = 0.3;
    for (double* share :
         {&in.input_HH_coalboiler_SolarShare, &in.input_HH_oilboiler_SolarShare,
          &in.input_HH_ngasboiler_SolarShare, &in.input_HH_bioboiler_SolarShare,
          &in.input_HH_H2CHP_SolarShare, &in.input_HH_NgasCHP_SolarShare, &in.input_HH_BioCHP_SolarShare,
          &in.input_HH_HP_SolarShare, &in.input_HH_EB_SolarShare})
      *share = 0.5;
    for (double* days : {&in.Input_HH_coalboiler_Storage, &in.Input_HH_oilboiler_Storage,
                         &in.Input_HH_Ngasboiler_Storage, &in.Input_HH_Bioboiler_Storage})
      *days = 0.5;
  }
  // Heat stores of the regulated kinds, in days of average demand.
  void SetHeatStores(double days) {
    for (double* d : {&in.input_HH_H2CHP_storage, &in.input_HH_NgasCHP_storage, &in.input_HH_BioCHP_storage,
                      &in.input_HH_HP_storage, &in.input_HH_EB_storage})
      *d = days;
  }
  // Critical excess by day, power plants in the evening, import at night, nothing in between.
  void SetBalance() {
    test::FillHours(e.hourarray_KEOL, [](long h) { return (h % 24) >= 10 && (h % 24) < 15 ? 300.0 : 0.0; });
    test::FillHours(e.hourarray_pp_el, [](long h) { return (h % 24) >= 17 ? 200.0 : 0.0; });
    test::FillHours(e.hourarray_import, [](long h) { return (h % 24) < 5 ? 50.0 : 0.0; });
    test::FillHours(e.hourarray_export, [](long h) { return (h % 24) >= 10 && (h % 24) < 15 ? 400.0 : 0.0; });
  }

  test::TempFolder folder;
  std::unique_ptr<Model> model = test::MakeTestModel();
  Model& m = *model;
  InputDataSet& in = m.input;
  EngineState& e = m.engine;
};

TEST_F(IndividualHeatingTest, WithoutSolarAndStoresEveryKindCoversItsDemand) {
  CalcIndividualHeating(m);
  RegulateIndividualHeatPumps(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_NEAR(e.hourarray_hh_balance_heat[h], 0, 1e-9) << h;
    ASSERT_EQ(e.hourarray_hh_h2chp_boiler[h], 0) << h;  // a capacity limit of 1 needs no boiler
    ASSERT_NEAR(e.hourarray_hh_ngaschp_heat[h], e.hourarray_hh_ngaschp_demand[h], 1e-9) << h;
    ASSERT_NEAR(e.hourarray_hh_hp_heat[h], e.hourarray_hh_hp_demand[h], 1e-9) << h;
    ASSERT_EQ(e.hourarray_hh_hp_eb_el_result[h], 0) << h;
  }
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_hh_heat_demand), 1 * 0.7 + 2 * 0.8 + 3 * 0.9 + 4 * 0.75 + 3 + 2 + 0.8,
              1e-9);
  EXPECT_DOUBLE_EQ(e.stat_hh_heat_demand[16], AnnualSumTWh(e.hourarray_hh_heat_demand));
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_hh_hp_el), 2.0 / 3, 1e-9);
  // Micro-CHP electricity minus heat-pump and electric-boiler use.
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_hh_net_el), (1 + 1.5 + 0.5) / 0.5 * 0.4 - 2.0 / 3 - 0.8, 1e-9);
}

TEST_F(IndividualHeatingTest, HouseholdFuelIsDemandLessSolarOverEfficiency) {
  SetSolar();
  CalcIndividualHeating(m);
  struct Kind {
    long element;
    double eff;
    const THourlySeries &demand, &solar, &storage, &heat;
    double capacity;
  };
  const Kind kinds[] = {
      {1, 0.7, e.hourarray_hh_coalboiler_demand, e.hourarray_hh_coalboiler_solar,
       e.hourarray_hh_coalboiler_storage, e.hourarray_hh_coalboiler_heat,
       e.HouseholdCoalBoilerSolarStorageCap},
      {2, 0.8, e.hourarray_hh_oilboiler_demand, e.hourarray_hh_oilboiler_solar,
       e.hourarray_hh_oilboiler_storage, e.hourarray_hh_oilboiler_heat, e.HouseholdOilBoilerSolarStorageCap},
      {3, 0.9, e.hourarray_hh_ngasboiler_demand, e.hourarray_hh_ngasboiler_solar,
       e.hourarray_hh_ngasboiler_storage, e.hourarray_hh_ngasboiler_heat,
       e.HouseholdNgasBoilerSolarStorageCap},
      {4, 0.75, e.hourarray_hh_bioboiler_demand, e.hourarray_hh_bioboiler_solar,
       e.hourarray_hh_bioboiler_storage, e.hourarray_hh_bioboiler_heat, e.HouseholdBioBoilerSolarStorageCap},
  };
  for (const Kind& k : kinds) {
    const double expected = (AnnualSumTWh(k.demand) - AnnualSumTWh(k.solar)) / k.eff;
    EXPECT_NEAR(e.output_fuel_household[k.element], expected, 1e-12) << k.element;
    EXPECT_GT(AnnualSumTWh(k.solar), 0.1);
    EXPECT_NEAR(k.capacity, AverageOfHours(k.demand) * 0.5 * 0.5 * 24, 1e-9);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_LE(k.solar[h], 0.5 * k.demand[h] + 1e-9) << h;
      ASSERT_NEAR(k.heat[h], k.demand[h] - k.solar[h], 1e-9) << h;
      ASSERT_GE(k.storage[h], 0) << h;
      ASSERT_LE(k.storage[h], k.capacity + 1e-9) << h;
    }
  }
  for (long h : {1L, 4000L, 8784L})
    EXPECT_NEAR(e.hourarray_hh_ngasboiler_fuel[h], e.hourarray_hh_ngasboiler_heat[h] / 0.9, 1e-12);
}

TEST_F(IndividualHeatingTest, ZeroEfficienciesGiveNoFuelAndNoElectricity) {
  in.input_HH_NgasCHP_eff_th = 0;
  in.input_HH_bioboiler_eff = 0;
  in.input_HH_HP_COP = 0;
  in.input_HH_HP_CapLimit = 0.8;
  e.hourarray_hh_ngaschp_fuel_a.Fill(123);  // left from a run of another data set
  e.hourarray_hh_ngaschp_el.Fill(123);
  e.hourarray_hh_biochp_fuel_b.Fill(123);
  in.input_HH_BioCHP_CapLimit = 0.5;  // the biomass houses need their boiler
  e.hourarray_hh_hp_el.Fill(123);
  CalcIndividualHeating(m);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_ngaschp_fuel_a), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_ngaschp_el), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_biochp_fuel_b), 0);
  EXPECT_GT(MaxOfHours(e.hourarray_hh_biochp_boiler), 0);
  // Heat pumps without a COP use only their electric top-up.
  EXPECT_TRUE(e.hourarray_hh_hp_el == e.hourarray_hh_hp_eb_el_result);
  EXPECT_GT(MaxOfHours(e.hourarray_hh_hp_el), 0);
}

TEST_F(IndividualHeatingTest, WithoutSolarShareBoilerAndChpHousesGetNoSolarHeat) {
  SetSolar();
  in.input_HH_coalboiler_SolarShare = 0;
  in.input_HH_H2CHP_SolarShare = 0;
  in.input_HH_HP_SolarShare = 0;
  in.input_HH_HP_storage = 0;
  CalcIndividualHeating(m);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_coalboiler_solar), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_h2chp_solar), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_hp_solar), 0);  // no store for what exceeds the share
  EXPECT_GT(MaxOfHours(e.hourarray_hh_oilboiler_solar), 0);
}

TEST_F(IndividualHeatingTest, MicroChpElectrolyserFollowsTheHydrogenHouses) {
  in.input_H2storage_CHPindv_cap = 0;
  CalcIndividualHeating(m);
  for (long h : {1L, 3000L})
    EXPECT_NEAR(e.hourarray_hh_h2_el[h],
                (e.hourarray_hh_h2chp_fuel_a[h] + e.hourarray_hh_h2chp_fuel_b[h]) / 0.7, 1e-9);
  EXPECT_TRUE(e.WarnIndvChpElectrolyser);  // no electrolyser capacity entered
}

TEST_F(IndividualHeatingTest, RegulatedStoresStayWithinTheirBounds) {
  SetSolar();
  SetHeatStores(0.3);
  in.input_HH_H2CHP_CapLimit = 0.6;
  in.input_HH_HP_CapLimit = 0.7;
  in.input_HH_EB_CapLimit = 0.3;  // small electric boilers: their store must not go below empty
  CalcIndividualHeating(m);
  SetBalance();
  RegulateIndividualHeatPumps(m);
  struct Store {
    const char* name;
    const THourlySeries& content;
    double capacity;
  };
  const Store stores[] = {{"h2chp", e.hourarray_hh_h2chp_storage, e.HouseholdH2ChpStorageCap},
                          {"ngaschp", e.hourarray_hh_ngaschp_storage, e.HouseholdNgasChpStorageCap},
                          {"biochp", e.hourarray_hh_biochp_storage, e.HouseholdBioChpStorageCap},
                          {"hp", e.hourarray_hh_hp_storage, e.HouseholdHpStorageCap},
                          {"eb", e.hourarray_hh_eb_storage, e.HouseholdEbStorageCap}};
  for (const Store& s : stores) {
    EXPECT_GT(s.capacity, 0) << s.name;
    EXPECT_GT(MaxOfHours(s.content), 0) << s.name;
    EXPECT_GE(MinOfHours(s.content), 0) << s.name;
    EXPECT_LE(MaxOfHours(s.content), s.capacity + 1e-9) << s.name;
  }
  EXPECT_GE(MinOfHours(e.hourarray_hh_eb_el), 0);
  EXPECT_GE(MinOfHours(e.hourarray_hh_hp_el), 0);
  EXPECT_DOUBLE_EQ(e.HouseholdHeatStorageStart,
                   e.HouseholdH2ChpStorageStart + e.HouseholdNgasChpStorageStart +
                       e.HouseholdBioChpStorageStart + e.HouseholdHpStorageStart + e.HouseholdEbStorageStart);
  EXPECT_DOUBLE_EQ(e.stat_hh_storage_heat[16], AnnualSumTWh(e.hourarray_hh_storage_heat));
}

// Electric-boiler houses with far more solar heat than demand in summer and a store of one day. Their store
// counts the solar heat it takes as used when it arrives, beyond the hour's demand too. Where no regulation
// of the store follows (the market), the hour counts solar heat up to its demand and the store keeps the
// rest as heat for the next hours that lack it: the electricity is never below 0, the store's content is
// the same, and over the year the electricity is as before but for the heat the store holds at its end.
TEST_F(IndividualHeatingTest, ElectricBoilerHousesKeepSolarHeatBeyondTheDemandInTheirStore) {
  in.input_HH_EB_solar = 2;
  in.input_HH_EB_SolarShare = 0.5;
  in.input_HH_EB_storage = 1;
  in.Input_Button_Price = "No";
  CalcIndividualHeating(m);
  const THourlySeries counted = e.hourarray_hh_eb_el;  // what the technical regulation starts from
  const THourlySeries content = e.hourarray_hh_eb_storage;
  ASSERT_LT(MinOfHours(counted), -1);
  in.Input_Button_Price = "New";
  CalcIndividualHeating(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double demand = e.hourarray_hh_eb_demand[h];
    ASSERT_GE(e.hourarray_hh_eb_el[h], 0) << h;
    ASSERT_LE(e.hourarray_hh_eb_solar[h], demand) << h;
    ASSERT_NEAR(e.hourarray_hh_eb_el[h] + e.hourarray_hh_eb_solar[h], demand, 1e-9) << h;
    ASSERT_EQ(e.hourarray_hh_eb_storage[h], content[h]) << h;
    ASSERT_NEAR(e.hourarray_hh_net_el[h] + e.hourarray_hh_eb_el[h],
                e.hourarray_hh_chp_el_result[h] - e.hourarray_hh_hp_el[h], 1e-9)
        << h;
  }
  const double more = AnnualSumTWh(e.hourarray_hh_eb_el) - AnnualSumTWh(counted);  // TWh
  EXPECT_GE(more, -1e-12);
  EXPECT_LE(more, content[kHoursPerYear] / 1e6 + 1e-12);
}

// Per hour the micro-CHP houses' heat comes from the unit, the boiler, solar heat and the store:
// unit + boiler + solar - (store now - store before) = demand.
TEST_F(IndividualHeatingTest, RegulatedMicroChpHousesKeepTheirHeatBalance) {
  SetHeatStores(0.3);
  in.input_HH_H2CHP_CapLimit = 0.6;
  in.input_HH_NgasCHP_CapLimit = 0.9;
  CalcIndividualHeating(m);
  SetBalance();
  RegulateIndividualHeatPumps(m);
  struct Kind {
    const THourlySeries &demand, &heat, &boiler, &storage;
    double start;
  };
  const Kind kinds[] = {
      {e.hourarray_hh_h2chp_demand, e.hourarray_hh_h2chp_heat, e.hourarray_hh_h2chp_boiler,
       e.hourarray_hh_h2chp_storage, e.HouseholdH2ChpStorageStart},
      {e.hourarray_hh_ngaschp_demand, e.hourarray_hh_ngaschp_heat, e.hourarray_hh_ngaschp_boiler,
       e.hourarray_hh_ngaschp_storage, e.HouseholdNgasChpStorageStart}};
  for (const Kind& k : kinds) {
    double before = k.start;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double supplied = k.heat[h] + k.boiler[h] - (k.storage[h] - before);
      ASSERT_NEAR(supplied, k.demand[h], 1e-9) << h;
      before = k.storage[h];
    }
  }
  EXPECT_NEAR(e.hourarray_hh_h2chp_fuel_a[20], e.hourarray_hh_h2chp_heat[20] / 0.5, 1e-12);
}

// With both the heat-pump and the electric-boiler stores regulated, the heat pumps' electric top-up
// stays in the household electricity.
TEST_F(IndividualHeatingTest, NetElectricityKeepsTheHeatPumpTopUp) {
  SetHeatStores(0.3);
  in.input_HH_HP_CapLimit = 0.6;
  in.input_HH_EB_CapLimit = 1;
  CalcIndividualHeating(m);
  SetBalance();
  RegulateIndividualHeatPumps(m);
  EXPECT_GT(AnnualSumTWh(e.hourarray_hh_hp_eb_el_result), 0);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double expected = e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] +
                            e.hourarray_hh_biochp_el[h] - e.hourarray_hh_hp_el[h] - e.hourarray_hh_eb_el[h] -
                            e.hourarray_hh_hp_eb_el_result[h];
    ASSERT_NEAR(e.hourarray_hh_net_el[h], expected, 1e-9) << h;
  }
}

TEST_F(IndividualHeatingTest, HeatPumpsReactToExportOnlyWhenAskedTo) {
  in.input_HH_HP_storage = 0.5;
  in.input_HH_HP_CapLimit = 1;
  CalcIndividualHeating(m);
  e.hourarray_KEOL.Fill(0);
  e.hourarray_pp_el.Fill(0);
  e.hourarray_import.Fill(0);
  e.hourarray_export.Fill(0);
  e.hourarray_export[12] = 30;
  const double before = e.hourarray_hh_hp_el[12];
  for (double mode : {1.0, 2.0}) {
    auto copy = test::MakeTestModel();
    Model& c = *copy;
    c.input = in;
    c.distributions.SetFolder(folder.Path());
    CalcIndividualHeating(c);
    c.engine.hourarray_export[12] = 30;
    c.input.Input_HeatPumpRegulation = mode;
    RegulateIndividualHeatPumps(c);
    if (mode == 2) {
      EXPECT_GT(c.engine.hourarray_hh_hp_el[12], before);
    } else {
      EXPECT_NEAR(c.engine.hourarray_hh_hp_el[12], before, 1e-9);
    }
  }
}

TEST_F(IndividualHeatingTest, FlexibleHeatPumpsLimitTheStoresHourlyChange) {
  in.Input_Button_IndvHPStorage = "Active";
  in.input_HH_HP_storage = 0.5;
  in.input_HH_HP_StorageMaxCapLimit = 0.3;
  in.input_HH_HP_StorageMinCapLimit = 0.1;
  CalcIndividualHeating(m);
  SetBalance();
  RegulateIndividualHeatPumps(m);
  double before = e.hourarray_hh_hp_storage[kHoursPerYear];
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double change = e.hourarray_hh_hp_storage[h] - before;
    ASSERT_LE(change, e.hourarray_hh_hp_max_inc[h] + 1e-9) << h;
    ASSERT_GE(change, -e.hourarray_hh_hp_max_dec[h] - 1e-9) << h;
    before = e.hourarray_hh_hp_storage[h];
  }
}

// Heat-pump houses with a store but no demand have a store of size 0: the flexible mode must not
// divide by it.
TEST_F(IndividualHeatingTest, FlexibleHeatPumpsWithoutDemandStayFinite) {
  in.Input_Button_IndvHPStorage = "Active";
  in.input_HH_HP_heat = 0;
  in.input_HH_HP_storage = 0.5;
  CalcIndividualHeating(m);
  SetBalance();
  EXPECT_NO_THROW(RunCheckedStep("RegulateIndividualHeatPumps", [&] { RegulateIndividualHeatPumps(m); }));
  EXPECT_EQ(e.HouseholdHpStorageCap, 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_hp_el), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_hp_max_inc), 0);
}

// The flexible mode's solar store gives the heat above the year's minimum demand, never more than it
// holds.
TEST_F(IndividualHeatingTest, FlexibleSolarStoreNeverGoesBelowEmpty) {
  SetSolar();
  in.Input_Button_IndvHPStorage = "Active";
  in.input_HH_HP_storage = 0.5;
  CalcIndividualHeating(m);
  const double capacity = AverageOfHours(e.hourarray_hh_hp_demand) * 0.5 * 0.5 * 24;  // of the solar share
  EXPECT_GT(MaxOfHours(e.hourarray_hh_hp_storage), 0);
  EXPECT_GE(MinOfHours(e.hourarray_hh_hp_storage), 0);
  EXPECT_LE(MaxOfHours(e.hourarray_hh_hp_storage), capacity + 1e-9);
}

}  // namespace
}  // namespace zv
