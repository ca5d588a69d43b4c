// Supply series: renewable sources, nuclear, hydro with its reservoir, CSP with its store and its
// regulation, fixed district-heating supply and solar thermal heat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "CoreFixture.h"
#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "engine/core/Chp3MinimumHeat.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

TEST(SupplySeries, RenewableProfileAndCorrectionFactor) {
  struct Case {
    const char* what;
    double scale;  // the file's values are the profile times this
    double factor;
    double atHalf, atZero, atOne;  // MW at profile 0.5, 0 and 1, capacity 200
  } cases[] = {
      {"relative profile unchanged", 1, 0, 100, 0, 200},
      {"profile in MW divided by its maximum", 250, 0, 100, 0, 200},
      {"factor lifts part load", 1, 0.5, 0.5 / 0.75 * 200, 0, 200},
      {"negative factor lowers it", 1, -0.5, 0.5 / 1.25 * 200, 0, 200},
      {"factor 1 keeps an hour without output at 0", 1, 1, 200, 0, 200},
  };
  for (const auto& c : cases) {
    test::CoreFixture f;
    f.WriteProfile("res.txt", [&](int h) { return c.scale * (h % 3 == 0 ? 0.0 : h % 3 == 1 ? 0.5 : 1.0); });
    f.in().Filnavn_pv = "res.txt";
    f.in().input_RES3_capacity = 200;
    f.in().input_RES3_factor = c.factor;
    CalcRes3Production(f.m());
    EXPECT_NEAR(f.e().hourarray_RES3[1], c.atHalf, 1e-9) << c.what;
    EXPECT_EQ(f.e().hourarray_RES3[3], c.atZero) << c.what;
    EXPECT_NEAR(f.e().hourarray_RES3[2], c.atOne, 1e-9) << c.what;
    EXPECT_NEAR(f.e().Prod_RES3, 200 * 0.5 * kHoursPerYear / 1e6, 1e-9) << c.what;  // before the factor
  }
}

TEST(SupplySeries, SourcesWithoutCapacityReadNoFile) {
  test::CoreFixture f;
  f.in().Filnavn_pv = f.in().Filnavn_RES4 = f.in().Filnavn_RES5 = "missing.txt";
  f.in().Filnavn_RES6 = f.in().Filnavn_RES7 = f.in().filnavn_nuclear = f.in().filnavn_GeoPower =
      "missing.txt";
  for (auto step : {CalcRes3Production, CalcRes4Production, CalcRes5Production, CalcRes6Production,
                    CalcRes7Production, CalcNuclearAndGeoPower})
    EXPECT_NO_THROW(step(f.m()));
  EXPECT_EQ(MaxOfHours(f.e().hourarray_RES5), 0);
  // RES1 and RES2 as well: without capacity no profile can show.
  f.in().input_RES1_capacity = 0;
  f.in().Filnavn_wave = "missing.txt";
  EXPECT_NO_THROW(CalcRes1Res2Production(f.m()));
  EXPECT_EQ(MaxOfHours(f.e().hourarray_RES1), 0);
  EXPECT_EQ(f.e().Prod_RES1, 0);
  f.in().input_RES1_capacity = 100;
  EXPECT_THROW(CalcRes1Res2Production(f.m()), FileNotFoundError);
}

TEST(SupplySeries, NuclearFactorIsAPlainMultiplier) {
  test::CoreFixture f;
  f.in().input_nuclear_cap = 1000;
  f.in().input_Nuclear_factor = 0.8;
  f.in().input_GeoPower_cap = 50;
  CalcNuclearAndGeoPower(f.m());
  EXPECT_EQ(f.e().hourarray_nuclear_el[100], 800);
  EXPECT_EQ(f.e().hourarray_nuclear_geo_el[100], 850);
  EXPECT_NEAR(f.e().NuclearResult, 800 * kHoursPerYear / 1e6, 1e-9);
}

void SetHydro(InputDataSet& in) {
  in.input_hydro_watersupply = 5;  // TWh/year
  in.input_hydro_storage = 2000;   // GWh
  in.input_hydro_cap = 1200;       // MW
  in.input_hydro_eff = 0.9;
}

TEST(SupplySeries, HydroReservoirBalancesItsWater) {
  test::CoreFixture f;
  SetHydro(f.in());
  CalcHydroPower(f.m());
  const auto& e = f.e();
  const double storeMax = 2000 * 1000;
  double inflow = 0, released = 0, lost = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_hydro_storage[h], 0);
    ASSERT_LE(e.hourarray_hydro_storage[h], storeMax);
    ASSERT_LE(e.hourarray_hydro_el[h], 1200);
    inflow += e.hourarray_hydro_water_supply[h];
    released += e.hourarray_hydro_el[h] / 0.9;
    lost += e.hourarray_hydro_water_loss[h];
  }
  const double change = e.hourarray_hydro_storage[kHoursPerYear] - e.HydroStorageStart;
  EXPECT_NEAR(inflow, released + lost + change, 1e-6 * inflow);
  EXPECT_NEAR(e.HydroResult1, AnnualSumTWh(e.hourarray_hydro_el), 1e-12);
  EXPECT_NEAR(e.HydroResult2, change / 1000, 1e-9);
}

TEST(SupplySeries, HydroWithFixedLevelsEndsNearItsTarget) {
  test::CoreFixture f;
  SetHydro(f.in());
  f.in().input_HydroPowerStorageYearBegin = 0.2;
  f.in().input_HydroPowerStorageYearEnd = 0.6;
  CalcHydroPower(f.m());
  const double target = 2000 * 0.6 * 1000;
  const double freeError = std::fabs(f.e().hourarray_hydro_storage[kHoursPerYear] - target);
  f.m().form.button("HydroPowerContentButton").Caption = "On";
  CalcHydroPower(f.m());
  EXPECT_EQ(f.e().HydroStorageStart, 2000 * 0.2 * 1000);
  const double fixedError = std::fabs(f.e().hourarray_hydro_storage[kHoursPerYear] - target);
  EXPECT_LT(fixedError, freeError);
  EXPECT_LT(fixedError, 0.01 * target);
}

// The warning that a hydro year ended far from its fixed level: given exactly where the year ends more
// than 1 % of the reservoir from the target, its words with where the year ended and the target.
void ExpectYearEndWarning(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  const double size = in.input_hydro_storage * 1000;  // MWh
  const double ends = e.hourarray_hydro_storage[kHoursPerYear];
  const double target = in.input_HydroPowerStorageYearEnd * size;
  const bool far = std::fabs(ends - target) > 0.01 * size;
  EXPECT_EQ(e.WarnHydroYearEndLevel, far) << ends << " MWh against " << target;
  EXPECT_NEAR(e.HydroYearEndReached, ends / size, 1e-12);
  EXPECT_EQ(e.HydroYearEndTarget, in.input_HydroPowerStorageYearEnd);
  EXPECT_EQ(e.WarningText.find(" (9) " + HydroYearEndLevelWords(m)) != std::string::npos, far);
}

// Whole runs of the start-up data set with 100 MW of hydro power (efficiency 0.77), 0.5 TWh/year of
// inflow and an 8000 GWh reservoir whose content is fixed at the year's beginning and end, technical and
// market: a year-end level the inflow cannot bring (2 % to 99 %: the inflow reaches 8.25 %), one the
// turbine cannot draw down to (99 % to 2 %: it releases at most 1.14 TWh/year), and one within reach (2 %
// to 5 %). Generation is never below 0 nor above the turbine in any hour (it was -636 MW in every hour of
// the first case: the reservoir filled by taking electricity without a pump); the technical year reaches
// the level as far as the inflow or the turbine allow (it ends where all the inflow is kept, or where the
// turbine ran at its capacity all year); and the run warns where the year ends far from the level (the
// market's bids end all three years below 1 %, the one within reach too).
TEST(SupplySeries, HydroYearEndLevelIsReachedAsFarAsTheWaterAllowsAndWarnsWhereNot) {
  struct Case {
    const char* what;
    double begin, end;  // shares of the reservoir
    bool reachable;
  };
  const double size = 8000 * 1000.0;                   // MWh
  const double inflow = 0.5 * 1000000;                 // MWh/year
  const double turbined = 100 / 0.77 * kHoursPerYear;  // MWh of water a year at the turbine's capacity
  for (const char* regulation : {"No", "New"}) {
    for (const Case& c : {Case{"beyond the inflow", 0.02, 0.99, false},
                          Case{"below what the turbine can draw", 0.99, 0.02, false},
                          Case{"within reach", 0.02, 0.05, true}}) {
      SCOPED_TRACE(std::string(regulation) + ", " + c.what);
      auto m = MakeDefaultModel();
      auto& in = m->input;
      in.Input_Button_Price = regulation;
      in.input_hydro_cap = 100;  // MW
      in.input_hydro_eff = 0.77;
      in.input_hydro_watersupply = 0.5;  // TWh/year
      in.input_hydro_storage = 8000;     // GWh
      in.input_HydroPowerContentButton = 1;
      m->form.button("HydroPowerContentButton").Caption = "On";
      in.input_HydroPowerStorageYearBegin = c.begin;
      in.input_HydroPowerStorageYearEnd = c.end;
      RunSimulation(*m);
      const auto& e = m->engine;
      for (int h = 1; h <= kHoursPerYear; ++h) {
        ASSERT_GE(e.hourarray_hydro_el[h], 0) << "hour " << h;
        ASSERT_LE(e.hourarray_hydro_el[h], 100) << "hour " << h;
      }
      ExpectYearEndWarning(*m);
      if (std::string(regulation) == "No") {
        EXPECT_EQ(e.WarnHydroYearEndLevel, !c.reachable);
        const double ends = e.hourarray_hydro_storage[kHoursPerYear];
        const double start = c.begin * size;
        if (c.reachable)
          EXPECT_NEAR(ends, c.end * size, 1e-6 * size);
        else if (c.end > c.begin)
          EXPECT_NEAR(ends, start + inflow, 1e-6 * size);  // all the inflow kept, nothing released
        else
          EXPECT_NEAR(ends, start + inflow - turbined, 1e-6 * size);  // the turbine at its capacity
      }
    }
  }
}

// The warning follows where the year ends, however the plant ran. A pump (8000 MW of wind, 1000 MW of
// pump) fills a 100 GWh reservoir that its 0.03 TWh/year of inflow could not bring from 10 % to 50 %: the
// technical operation pumps it full and ends at 100 %, far from the level, where the warning said the
// inflow could not fill the reservoir; the market's bids end at 50 %, where it warned all the same. And
// a level within reach that the technical operation misses (100 GWh, 3 TWh/year of inflow, 50 % to 60 %:
// the year ends full) warns, where it did not; the market reaches it.
TEST(SupplySeries, TheHydroYearEndWarningSaysWhereTheYearEndedAndTheTarget) {
  struct Case {
    const char* what;
    const char* regulation;
    void (*setUp)(InputDataSet&);
    std::string words;  // of the warning, or "" for none
  };
  const auto pumped = [](InputDataSet& in) {
    in.input_RES1_capacity = 8000;  // MW
    in.input_stabilisation_share_min = 0.1;
    in.input_hydro_cap = 300;  // MW
    in.input_hydro_eff = 0.85;
    in.input_hydro_watersupply = 0.03;  // TWh/year
    in.input_hydro_storage = 100;       // GWh
    in.input_hydro_pump_cap = 1000;     // MW
    in.input_hydro_pump_eff = 0.8;
    in.input_HydroPowerStorageYearBegin = 0.1;
    in.input_HydroPowerStorageYearEnd = 0.5;
  };
  const auto missed = [](InputDataSet& in) {
    in.input_hydro_cap = 800;  // MW
    in.input_hydro_eff = 0.9;
    in.input_hydro_watersupply = 3;  // TWh/year
    in.input_hydro_storage = 100;    // GWh
    in.input_HydroPowerStorageYearBegin = 0.5;
    in.input_HydroPowerStorageYearEnd = 0.6;
  };
  const Case cases[] = {
      {"pumped full", "No", pumped, "Hydro year-end level not reached (ends at 100.0 %, target 50.0 %)"},
      {"pumped to the level", "New", pumped, ""},
      {"missed within reach", "No", missed,
       "Hydro year-end level not reached (ends at 100.0 %, target 60.0 %)"},
      {"reached", "New", missed, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = c.regulation;
    c.setUp(in);
    in.input_HydroPowerContentButton = 1;
    m->form.button("HydroPowerContentButton").Caption = "On";
    RunSimulation(*m);
    ExpectYearEndWarning(*m);
    const bool warned = !c.words.empty();
    EXPECT_EQ(m->engine.WarnHydroYearEndLevel, warned);
    if (warned) {
      EXPECT_EQ(HydroYearEndLevelWords(*m), c.words);
    }
  }
}

TEST(SupplySeries, HydroWithoutReservoirRunsTheRiver) {
  test::CoreFixture f;
  SetHydro(f.in());
  f.in().input_hydro_storage = 0;
  f.in().input_hydro_cap = 500;
  CalcHydroPower(f.m());
  const auto& e = f.e();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double inflow = e.hourarray_hydro_water_supply[h];
    ASSERT_NEAR(e.hourarray_hydro_el[h], std::min(inflow * 0.9, 500.0), 1e-9) << h;
    ASSERT_NEAR(e.hourarray_hydro_water_loss[h], inflow - e.hourarray_hydro_el[h] / 0.9, 1e-9) << h;
    ASSERT_NEAR(e.hourarray_hydro_storage[h], 0, 1e-9);
  }
}

void SetCsp(InputDataSet& in) {
  in.Input_CSP_Solar = 2;        // TWh/year of solar heat
  in.Input_CSP_Storage_cap = 3;  // GWh
  in.Input_CSP_Power_cap = 300;  // MW
  in.Input_CSP_Power_eff = 0.4;
  in.Input_CSP_Storage_eff = 0.5;  // % of the content lost per hour
  in.Filnavn_CSP = "Hour_solar_prod1.txt";
}

TEST(SupplySeries, CspStoreStaysInBoundsAndBalancesItsHeat) {
  test::CoreFixture f;
  SetCsp(f.in());
  CalcCSPProduction(f.m());
  const auto& e = f.e();
  double solar = 0, heat = 0, loss = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_csp_storage[h], 0);
    ASSERT_LE(e.hourarray_csp_storage[h], 3000);
    ASSERT_LE(e.hourarray_csp_el[h], 300 + 1e-9);
    solar += e.hourarray_csp_solar[h];
    heat += e.hourarray_csp_el[h] / 0.4;
    loss += e.hourarray_csp_loss[h];
  }
  const double end = e.hourarray_csp_storage[kHoursPerYear] * (1 - 0.005);
  EXPECT_NEAR(solar, heat + loss + end - e.CspStorageStart, 1e-6 * solar);

  test::CoreFixture regulated;
  SetCsp(regulated.in());
  RunSimulation(regulated.m());
  const auto& r = regulated.e();
  double soldHeat = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(r.hourarray_csp_storage[h], 0);
    ASSERT_LE(r.hourarray_csp_storage[h], 3000 + 1e-6);
    ASSERT_GE(r.hourarray_csp_el[h], 0);
    ASSERT_LE(r.hourarray_csp_el[h], 300 + 1e-9);
    soldHeat += r.hourarray_csp_el[h] / 0.4;
  }
  EXPECT_LE(soldHeat, AnnualSumTWh(r.hourarray_csp_solar) * 1e6 * (1 + 1e-12));
  EXPECT_GT(soldHeat, 0);
  EXPECT_EQ(r.CspStorageStart, 0);
}

// The regulation sells the stored heat where the import need is highest; every overflow takes a stretch of
// hours up again. No heat may be lost in that: in every hour, and so over the year, the solar heat equals
// the heat sold (electricity / efficiency) plus the loss (spill included) plus what the store gained. The
// store series holds each hour's content before its loss, so the content it leaves is that minus the loss.
TEST(SupplySeries, CspRegulationBalancesItsHeatInEveryHour) {
  struct Case {
    const char* what;
    double storeGWh;
    double lossPercent;
  } cases[] = {
      {"start-up store loss", 1.5, 0.5},
      {"store without loss", 1.5, 0},
      {"small store that spills", 0.2, 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::CoreFixture f;
    SetCsp(f.in());
    f.in().Input_CSP_Storage_cap = c.storeGWh;
    f.in().Input_CSP_Power_cap = 250;
    f.in().Input_CSP_Storage_eff = c.lossPercent;
    CalcCSPProduction(f.m());
    // Import in the evening and at night, export around noon: the need that the regulation follows.
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const int hourOfDay = (h - 1) % 24 + 1;
      f.e().hourarray_import[h] = hourOfDay >= 17 || hourOfDay <= 5 ? 300.0 + 10 * (hourOfDay % 7) : 0.0;
      f.e().hourarray_export[h] = hourOfDay >= 10 && hourOfDay <= 15 ? 200.0 : 0.0;
    }
    RegulateCSPStorage(f.m());
    const auto& e = f.e();
    const double keep = 1 - c.lossPercent / 100;
    double left = e.CspStorageStart;  // MWh the hour before left in the store
    double solar = 0, sold = 0, lost = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double after = e.hourarray_csp_storage[h] * keep;
      ASSERT_NEAR(e.hourarray_csp_solar[h],
                  e.hourarray_csp_el[h] / 0.4 + e.hourarray_csp_loss[h] + after - left, 1e-6)
          << "hour " << h;
      ASSERT_LE(e.hourarray_csp_storage[h], c.storeGWh * 1000 + 1e-6) << h;
      ASSERT_GE(e.hourarray_csp_loss[h], 0) << h;
      left = after;
      solar += e.hourarray_csp_solar[h];
      sold += e.hourarray_csp_el[h] / 0.4;
      lost += e.hourarray_csp_loss[h];
    }
    EXPECT_NEAR(solar, sold + lost + left - e.CspStorageStart, 1e-9 * solar);
    EXPECT_GT(sold, 0.5 * solar);
  }
}

TEST(SupplySeries, CspRegulationEndsWhenTheNeedNeverVaries) {
  test::CoreFixture f;
  SetCsp(f.in());
  f.in().Input_CSP_Storage_cap = 0;  // every hour with sun overflows the store
  CalcCSPProduction(f.m());
  f.e().hourarray_import.Fill(0);
  f.e().hourarray_export.Fill(0);
  RegulateCSPStorage(f.m());
  // No import need in any hour: nothing is sold, the heat spills.
  EXPECT_EQ(MaxOfHours(f.e().hourarray_csp_el), 0);
  EXPECT_NEAR(AnnualSumTWh(f.e().hourarray_csp_loss), AnnualSumTWh(f.e().hourarray_csp_solar), 1e-9);
}

TEST(SupplySeries, CspWithoutTurbineMakesNoElectricity) {
  test::CoreFixture f;
  SetCsp(f.in());
  f.in().Input_CSP_Power_eff = 0;
  CalcCSPProduction(f.m());
  f.e().hourarray_import.Fill(500);
  RegulateCSPStorage(f.m());
  EXPECT_EQ(MaxOfHours(f.e().hourarray_csp_el), 0);
  EXPECT_GT(AnnualSumTWh(f.e().hourarray_csp_loss), 0);
}

TEST(SupplySeries, FixedDistrictHeatingSupply) {
  test::CoreFixture f;
  auto& in = f.in();
  in.input_Waste2_Waste = 2;
  in.input_Waste3_Waste = 1;
  in.input_Waste1_Eff_el = 0.2;
  in.input_cshp_th_gr2 = 1;
  in.input_cshp_th_own_gr2 = 0.25;
  in.input_geo_th_gr3 = 0.5;
  in.input_RSC_Waste = 1;
  in.input_Waste1_Waste = 1;
  RefreshDerivedValues(f.m());
  CalcFixedDHSupply(f.m());
  const auto& e = f.e();
  EXPECT_NEAR(e.stat_waste_heat_gr2[16], 2 * 0.8, 1e-9);
  EXPECT_NEAR(e.stat_waste_heat_gr3[16], 1 * 0.8 + 1 * 0.2, 1e-9);  // waste and gas-to-liquid heat
  EXPECT_NEAR(e.stat_fixed_dh_supply_gr2[16], 2 * 0.8 + 0.75, 1e-9);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_waste_el_gr1), 0.2, 1e-9);
  for (int h = 1; h <= kHoursPerYear; ++h)
    ASSERT_DOUBLE_EQ(e.hourarray_fixed_dh_supply[h], e.hourarray_cshp_heat_gr1[h] +
                                                         e.hourarray_fixed_dh_supply_gr2[h] +
                                                         e.hourarray_fixed_dh_supply_gr3[h]);
  EXPECT_EQ(e.hourarray_rsc_heat_saved, e.hourarray_rsc_heat);
}

// Solar heat beyond half the demand of groups 2 and 3 fills their solar stores (20 GWh, 0.1 % lost an
// hour); group 2 has 5 TWh/year of waste heat and 1 TWh/year of industrial heat, group 3 1 TWh/year of
// industrial heat and 2 TWh/year of gas-to-liquid heat, enough to pass the summer's demand. Either way
// the store gives back no more than the hour lacks beside the solar heat and the whole fixed supply.
// Without the excess-heat switch the store takes solar heat only and the fixed supply stays as it is
// (the store used to give back up to half the demand beside the whole fixed supply, into a surplus where
// the fixed supply covered the rest). With it, the store takes the fixed supply only beyond the demand (a
// real surplus, never the gas-to-liquid heat); the heat it takes comes off the industrial heat first, then
// the waste heat, so no source and no column that subtracts the waste heat goes below 0; group 3's fixed
// supply without the gas-to-liquid heat follows. In group 3 the heat of the CHP minimum (375 MW) counts
// beside the fixed supply: the store gave heat into the minimum's surplus before. (The switch used to cut the
// fixed supply to half the demand and give back up to the demand less the solar heat beside the whole fixed
// supply.)
TEST(SupplySeries, SolarThermalStoreAndShare) {
  constexpr double kTolerance = 1e-6;  // MW or MWh
  for (bool excessToStore : {false, true}) {
    SCOPED_TRACE(excessToStore ? "with the switch" : "without the switch");
    test::CoreFixture f;
    auto& in = f.in();
    in.input_solar_ann_gr2 = 2;
    in.input_solar_ann_gr3 = 2;
    in.input_solar_storage_gr2 = 20;  // GWh
    in.input_solar_storage_gr3 = 20;
    in.input_solar_share_gr2 = 0.5;
    in.input_solar_share_gr3 = 0.5;
    in.input_solar_loss_gr2 = 0.1;  // % an hour
    in.input_solar_loss_gr3 = 0.1;
    in.input_Waste2_Waste = 6.25;  // TWh/year of fuel, 5 of heat
    in.input_cshp_th_gr2 = 1;
    in.input_cshp_th_gr3 = 1;
    in.input_RSC_Waste = 10;  // TWh/year of fuel, 2 of heat
    in.ExcessHeatToSolarStorage = excessToStore;
    RefreshDerivedValues(f.m());
    CalcDistrictHeatingDemand(f.m());
    CalcFixedDHSupply(f.m());
    const auto& e = f.e();
    const THourlySeries fixedBefore[] = {e.hourarray_fixed_dh_supply_gr2, e.hourarray_fixed_dh_supply_gr3};
    const THourlySeries wasteBefore[] = {e.hourarray_waste_heat_gr2, e.hourarray_waste_heat_gr3};
    CalcSolarThermalDH(f.m());
    for (int g = 0; g < 2; ++g) {
      SCOPED_TRACE(g == 0 ? "group 2" : "group 3");
      const THourlySeries& demand = g == 0 ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3;
      const THourlySeries& solar = g == 0 ? e.hourarray_solar2_heat : e.hourarray_solar3_heat;
      const THourlySeries& store = g == 0 ? e.hourarray_sol2_storage : e.hourarray_sol3_storage;
      const THourlySeries& fixed = g == 0 ? e.hourarray_fixed_dh_supply_gr2 : e.hourarray_fixed_dh_supply_gr3;
      const THourlySeries& waste = g == 0 ? e.hourarray_waste_heat_gr2 : e.hourarray_waste_heat_gr3;
      const THourlySeries& noWaste =
          g == 0 ? e.hourarray_fixed_dh_nowaste_gr2 : e.hourarray_fixed_dh_nowaste_gr3;
      // MW of group 3's CHP minimum, made in every hour: it covers the hour as the fixed supply does.
      const double mustRun = g == 1 ? std::max(Chp3MinimumHeat(f.m(), false), 0.0) : 0.0;
      if (g == 1) {
        EXPECT_GT(mustRun, 0);
      }
      int fixedStored = 0, fixedSurplusKept = 0, givenBack = 0;
      for (int h = 1; h <= kHoursPerYear; ++h) {
        const double D = demand[h], s = solar[h], F = fixed[h], F0 = fixedBefore[g][h];
        const double covered = s + F + mustRun;  // MW the hour gets before boilers and CHP above the minimum
        ASSERT_GE(store[h], 0) << h;
        ASSERT_LE(store[h], 20000 + 1e-9) << h;
        ASSERT_LE(s, D * 0.5 + kTolerance) << h;
        const double before = h > 1 ? store[h - 1] * (1 - 0.001) : 0;  // MWh after the last hour's loss
        if (store[h] < before - kTolerance) {
          ++givenBack;
          ASSERT_LE(covered, D + kTolerance) << h;  // no more than the hour lacks
        }
        if (!excessToStore) {
          ASSERT_EQ(F, F0) << h;
          ASSERT_EQ(waste[h], wasteBefore[g][h]) << h;
          continue;
        }
        ASSERT_GE(waste[h], -kTolerance) << h;
        ASSERT_GE(F - waste[h], -kTolerance) << h;  // report column 26 or 40
        // The heat taken off the fixed supply comes off the waste heat only beyond the other sources.
        ASSERT_NEAR(wasteBefore[g][h] - waste[h], std::max(F0 - F - noWaste[h], 0.0), kTolerance) << h;
        if (g == 1) {
          ASSERT_GE(F, e.hourarray_rsc_heat[h] - kTolerance) << h;
          ASSERT_NEAR(e.hourarray_fixed_dh_base_gr3[h] + e.hourarray_rsc_heat[h], F, kTolerance) << h;
        }
        if (F < F0 - kTolerance) {
          ++fixedStored;
          ASSERT_GE(covered, D - kTolerance) << h;  // only a real surplus goes into the store
        }
        if (covered > D + kTolerance) ++fixedSurplusKept;  // the store was full: the surplus stays
      }
      EXPECT_GT(givenBack, 0);
      if (excessToStore) {
        EXPECT_GT(fixedStored, 0);
        EXPECT_GT(fixedSurplusKept, 0);
      }
    }
    for (int h = 1; h <= kHoursPerYear; ++h)
      ASSERT_DOUBLE_EQ(e.hourarray_solar_heat[h],
                       e.hourarray_solar1_heat[h] + e.hourarray_solar2_heat[h] + e.hourarray_solar3_heat[h]);
  }
}

}  // namespace
}  // namespace zv
