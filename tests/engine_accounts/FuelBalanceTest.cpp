// Annual fuel balance: fuel-mix split, hydrogen stores, waste and biofuel substitution and the totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/accounts/AccountsSteps.h"
#include "engine_accounts/AccountsFixture.h"
#include "engine_accounts/FuelYear.h"

namespace zv {
namespace {

using test::Fill;
using test::Mix;
using test::RunStep;
using test::SetFuelYear;

struct SplitCase {
  const char* name;
  std::vector<std::string> switches;  // coal, oil, gas, biomass
  TFuelVector mix;
  double total;
  std::vector<double> expected;
};

class SplitFuelMixCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitFuelMixCases, SpreadsTheWholeTotal) {
  const auto& c = GetParam();
  InputDataSet in;
  in.Input_Button_Coal = c.switches[0];
  in.Input_Button_oil = c.switches[1];
  in.Input_Button_Ngas = c.switches[2];
  in.Input_Button_Biomass = c.switches[3];
  TFuelVector out;
  out[7] = 0.5;  // elements beyond 4 are left alone
  out[9] = c.total;
  SplitFuelMix(in, c.mix, out);
  double sum = 0;
  for (int j = 1; j <= 4; ++j) {
    EXPECT_NEAR(out[j], c.expected[static_cast<std::size_t>(j - 1)], 1e-12) << j;
    sum += out[j];
  }
  EXPECT_NEAR(sum, c.total, 1e-12);
  EXPECT_EQ(out[7], 0.5);
  EXPECT_EQ(out[9], c.total);
}

const std::string F = "Fixed", V = "Variable";
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitFuelMixCases,
    testing::Values(
        // A total below the fixed fuels scales them down; the variable fuels get nothing.
        SplitCase{"BelowFixed", {F, F, V, V}, Mix(2, 6, 5, 5), 4, {1, 3, 0, 0}},
        // Fixed fuels keep their amounts; the rest goes to the variable ones in proportion.
        SplitCase{"Mixed", {F, F, V, V}, Mix(2, 6, 1, 3), 12, {2, 6, 1, 3}},
        SplitCase{"MixedRest", {F, V, V, F}, Mix(2, 1, 3, 1), 11, {2, 2, 6, 1}},
        SplitCase{"AllVariable", {V, V, V, V}, Mix(1, 1, 2, 0), 8, {2, 2, 4, 0}},
        // No shares at all: a quarter each.
        SplitCase{"NoShares", {V, V, V, V}, Mix(0, 0, 0, 0), 8, {2, 2, 2, 2}},
        SplitCase{"NoFixedShares", {F, F, F, F}, Mix(0, 0, 0, 0), 8, {2, 2, 2, 2}},
        // Fixed fuels below the total and no variable fuel: the rest in equal quarters, also to a fuel
        // without a share.
        SplitCase{"FixedBelowTotal", {F, F, F, F}, Mix(0, 0, 4, 0), 8, {1, 1, 5, 1}},
        SplitCase{"ExactlyFixed", {F, F, F, F}, Mix(1, 2, 3, 4), 10, {1, 2, 3, 4}},
        SplitCase{"NoTotal", {F, F, V, V}, Mix(0, 0, 3, 1), 0, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

double Sum(const TFuelVector& v, std::initializer_list<int> elements) {
  double s = 0;
  for (int j : elements) s += v[j];
  return s;
}

TEST(FuelBalance, EveryVectorTotalIsTheSumOfItsFuels) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  RunStep(*m, CalcFuelBalance);
  auto& e = m->engine;
  const std::initializer_list<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
  struct Named {
    const char* name;
    const TFuelVector* vector;
  };
  for (auto [name, v] : {Named{"dhp", &e.output_fuel_dhp},
                         Named{"chp2", &e.output_fuel_chp2},
                         Named{"chp3", &e.output_fuel_chp3},
                         Named{"boiler2", &e.output_fuel_boiler2},
                         Named{"boiler3", &e.output_fuel_boiler3},
                         Named{"pp1", &e.output_fuel_pp1},
                         Named{"pp2", &e.output_fuel_pp2},
                         Named{"pp", &e.output_fuel_pp},
                         Named{"waste", &e.output_fuel_waste},
                         Named{"household", &e.output_fuel_household},
                         Named{"various", &e.output_fuel_various},
                         Named{"industry", &e.output_fuel_industry},
                         Named{"transport", &e.output_fuel_transport},
                         Named{"caes", &e.output_fuel_caes},
                         Named{"biogas", &e.output_fuel_biogas},
                         Named{"gasification", &e.output_fuel_gasification},
                         Named{"biodiesel", &e.output_fuel_biodiesel},
                         Named{"biopetrol", &e.output_fuel_biopetrol},
                         Named{"biojp", &e.output_fuel_biojp},
                         Named{"biocon", &e.output_fuel_biocon},
                         Named{"elt2", &e.output_fuel_elt2},
                         Named{"elt3", &e.output_fuel_elt3},
                         Named{"elt_microchp", &e.output_fuel_elt_microchp},
                         Named{"elt_transport", &e.output_fuel_elt_transport},
                         Named{"caes_elt", &e.output_fuel_caes_elt},
                         Named{"efuel", &e.output_fuel_efuel},
                         Named{"res1", &e.Output_fuel_res1},
                         Named{"res3", &e.Output_fuel_res3},
                         Named{"misc2", &e.output_fuel_misc2},
                         Named{"hydro", &e.output_fuel_hydro},
                         Named{"solar", &e.output_fuel_solar},
                         Named{"nuclear", &e.output_fuel_nuclear},
                         Named{"misc1", &e.output_fuel_misc1}}) {
    EXPECT_NEAR((*v)[9], Sum(*v, all), 1e-9) << name;
  }
  // The fuel totals follow the outputs and efficiencies.
  EXPECT_NEAR(e.output_fuel_dhp[9], AnnualSumTWh(e.hourarray_boiler1_heat) / 0.9, 1e-12);
  EXPECT_NEAR(e.output_fuel_pp2[9], AnnualSumTWh(e.hourarray_pp2_el) / 0.38, 1e-12);
  EXPECT_NEAR(e.output_fuel_nuclear[8], e.stat_nuclear_el[16] / 0.33, 1e-12);
  EXPECT_NEAR(e.output_fuel_transport[3], 0.4 + 0.2, 1e-15);  // natural gas and LPG
  EXPECT_NEAR(e.output_fuel_caes[3], AnnualSumTWh(e.hourarray_turbine_el) * 1.2, 1e-15);
}

TEST(FuelBalance, SectorVectorsAddUpToTheTotal) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  RunStep(*m, CalcFuelBalance);
  auto& e = m->engine;
  for (int i = 1; i <= 9; ++i) {
    double sum = 0;
    for (const TFuelVector* v :
         {&e.output_fuel_dhp,       &e.output_fuel_chp2,    &e.output_fuel_chp3,      &e.output_fuel_boiler2,
          &e.output_fuel_boiler3,   &e.output_fuel_pp,      &e.output_fuel_nuclear,   &e.output_fuel_hydro,
          &e.output_fuel_transport, &e.output_fuel_various, &e.output_fuel_biocon,    &e.output_fuel_efuel,
          &e.output_fuel_caes_elt,  &e.output_fuel_waste,   &e.output_fuel_household, &e.output_fuel_industry,
          &e.Output_fuel_res1,      &e.Output_fuel_res2,    &e.Output_fuel_res3,      &e.Output_fuel_res4,
          &e.Output_fuel_res5,      &e.Output_fuel_res6,    &e.Output_fuel_res7,      &e.output_fuel_misc2,
          &e.output_fuel_solar,     &e.output_fuel_caes})
      sum += (*v)[i];
    EXPECT_NEAR(e.output_fuel_sum[i], sum, 1e-9) << i;
    EXPECT_NEAR(e.output_fuel_sum_corrected[i], e.output_fuel_sum[i] - e.output_fuel_misc1[i], 1e-12) << i;
  }
  EXPECT_NEAR(e.output_fuel_sum[9], Sum(e.output_fuel_sum, {1, 2, 3, 4, 5, 6, 7, 8}), 1e-9);
  // Annual losses are booked on the "various" vector, in proportion to the fuel totals before them.
  const double coalBefore = e.output_fuel_sum[1] - (e.output_fuel_industry[1] - 0.5);
  EXPECT_NEAR(e.output_fuel_industry[1], 0.5 + 0.01 * coalBefore, 1e-12);
  // The oil products add up to the oil total.
  EXPECT_NEAR(e.GasoilDieselTotal + e.PetrolTotal + e.JetFuelTotal + e.FuelOilTotal, e.output_fuel_sum[2],
              1e-12);
  EXPECT_NEAR(e.GasoilDieselTotal, 5 + e.output_fuel_household[2], 1e-15);
  // The net export of 1.7568 TWh is booked as power-plant fuel by the mix of power plant 1.
  const double netExport = AnnualSumTWh(e.hourarray_export) - AnnualSumTWh(e.hourarray_import);
  EXPECT_NEAR(e.output_fuel_misc1[9], netExport / 0.42, 1e-12);
  EXPECT_NEAR(e.output_fuel_misc1[1], 0.5 * netExport / 0.42, 1e-12);
}

TEST(FuelBalance, HydrogenStoresStayWithinTheirCapacityAndLoseOnlyTheirSurplus) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  RunStep(*m, CalcFuelBalance);
  auto& e = m->engine;
  const double c2 = 500, c3 = 1000;  // MWh
  bool full2 = false, full3 = false;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_elt2_h2[h], 0) << h;
    ASSERT_LE(e.hourarray_elt2_h2[h], c2) << h;
    ASSERT_GE(e.hourarray_elt3_h2[h], 0) << h;
    ASSERT_LE(e.hourarray_elt3_h2[h], c3) << h;
    full2 = full2 || e.hourarray_elt2_h2[h] == c2;
    full3 = full3 || e.hourarray_elt3_h2[h] == c3;
  }
  EXPECT_TRUE(full2);
  EXPECT_TRUE(full3);
  // The second pass starts with the content the first ended with.
  EXPECT_EQ(e.FuelBalanceResult1, e.hourarray_elt2_h2[kHoursPerYear]);
  EXPECT_EQ(e.FuelBalanceResult2, e.hourarray_elt3_h2[kHoursPerYear]);
  // Hydrogen used in the group never exceeds what the electrolysers made plus what the store gave up.
  const double used2 = e.output_fuel_chp2[6] + e.output_fuel_boiler2[6];
  const double made2 = AnnualSumTWh(e.hourarray_elt2_fuel);
  EXPECT_GT(used2, 0);
  EXPECT_LE(used2, made2 + (e.FuelBalanceResult1 - e.hourarray_elt2_h2[kHoursPerYear]) / 1e6 + 1e-12);
  EXPECT_LT(used2, made2);  // the store overflows: part of the hydrogen is lost
  // Group 3 also replaces power-plant fuel; the fuel the rock-bed steam replaces is no hydrogen.
  const double used3 = e.output_fuel_chp3[6] + e.output_fuel_boiler3[6] + e.output_fuel_pp1[6];
  EXPECT_GT(used3, 0);
  EXPECT_LE(used3, AnnualSumTWh(e.hourarray_elt3_fuel) + 1e-12);
}

TEST(FuelBalance, WithoutHydrogenOnlyRockSteamReplacesFuel) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& e = m->engine;
  Fill(e.hourarray_elt2_fuel, [](long) { return 0.0; });
  Fill(e.hourarray_elt3_fuel, [](long) { return 0.0; });
  RunStep(*m, CalcFuelBalance);
  EXPECT_NEAR(e.output_fuel_chp2[6], 0, 1e-12);
  EXPECT_NEAR(e.output_fuel_boiler2[6], 0, 1e-12);
  // The steam is no hydrogen: it lowers the plants' annual fuel by the fuel it replaced (steam at 0.5).
  EXPECT_NEAR(e.output_fuel_chp3[6], 0, 1e-12);
  EXPECT_NEAR(e.output_fuel_pp1[6], 0, 1e-12);
  EXPECT_NEAR(e.output_fuel_chp3[9],
              AnnualSumTWh(e.hourarray_chp3_heat) / 0.45 - AnnualSumTWh(e.hourarray_rock_out_steam2) * 0.5,
              1e-12);
  EXPECT_NEAR(e.output_fuel_pp1[9],
              AnnualSumTWh(e.hourarray_pp_el) / 0.42 - AnnualSumTWh(e.hourarray_rock_out_steam1) * 0.5, 1e-12);
  EXPECT_EQ(MaxOfHours(e.hourarray_elt2_h2), 0);
}

// Rock-bed steam above the plants' fuel in some hours, no group-3 electrolyser and no hydrogen store: the
// steam replaces at most each hour's fuel, and nothing reaches the store.
TEST(FuelBalance, RockSteamAboveAPlantsFuelReplacesOnlyThatFuelAndFillsNoStore) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_H2storage_gr3_cap = 0;
  Fill(e.hourarray_elt3_fuel, [](long) { return 0.0; });
  // Power plant 1 burns 100 / 0.42 MW of fuel in every hour; every tenth hour it gets 2000 MW of steam,
  // worth 1000 MW of fuel.
  Fill(e.hourarray_pp_el, [](long) { return 100.0; });
  Fill(e.hourarray_rock_out_steam1, [](long h) { return h % 10 == 0 ? 2000.0 : 0.0; });
  Fill(e.hourarray_rock_out_steam2, [](long) { return 0.0; });
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(MaxOfHours(e.hourarray_elt3_h2), 0);
  EXPECT_EQ(e.FuelBalanceResult2, 0);
  // The steam hours burn no fuel, the others all of it; the steam replaces exactly the fuel of its hours,
  // which leaves the plant's annual fuel (and is no hydrogen).
  const double fuelPerHour = 100 / 0.42;  // MW
  const double steamHours = kHoursPerYear / 10;
  EXPECT_NEAR(e.output_fuel_pp1[6], 0, 1e-12);
  EXPECT_NEAR(e.output_fuel_pp1[9], (kHoursPerYear - steamHours) * fuelPerHour / 1e6, 1e-12);
  // Neither steam nor hydrogen reaches CHP3 and boiler 3.
  EXPECT_NEAR(e.output_fuel_chp3[6], 0, 1e-12);
  EXPECT_NEAR(e.output_fuel_boiler3[6], 0, 1e-12);
}

// Group 3 with waste biofuel in "1.Coal/2.Biomass" mode: the waste biofuel takes CHP3 coal, boiler-3 coal,
// CHP3 biomass and then boiler-3 biomass. Each stage of that order is reached by one case.
TEST(FuelBalance, WasteBiofuelReplacesCoalThenBiomassByExactlyWhatEachUnitLoses) {
  for (int stage = 0; stage < 5; ++stage) {
    auto m = test::FreshModel();
    SetFuelYear(*m);
    auto& in = m->input;
    auto& e = m->engine;
    in.Button_WasteVar = "1.Coal/2.Biomass";
    in.input_fuel_chp3[7] = 0;
    in.input_fuel_Boiler3[7] = 0;
    // CHP3 and boiler 3 from their heat only, with no hydrogen or steam.
    Fill(e.hourarray_elt3_fuel, [](long) { return 0.0; });
    Fill(e.hourarray_rock_out_steam2, [](long) { return 0.0; });
    Fill(e.hourarray_chp3_heat, [](long) { return 450.0; });
    Fill(e.hourarray_boiler3_heat, [](long) { return 45.0; });

    // The split before the substitution, as SplitFuelMix gives it.
    TFuelVector chp, boiler;
    chp[9] = AnnualSumTWh(e.hourarray_chp3_heat) / 0.45;
    boiler[9] = AnnualSumTWh(e.hourarray_boiler3_heat) / 0.9;
    SplitFuelMix(in, in.input_fuel_chp3, chp);
    SplitFuelMix(in, in.input_fuel_Boiler3, boiler);
    ASSERT_GT(boiler[4], 0);
    const double amounts[] = {chp[1], boiler[1], chp[4], boiler[4]};
    double wasteBiofuel = 0;
    for (int k = 0; k < stage && k < 4; ++k) wasteBiofuel += amounts[k];
    wasteBiofuel += stage < 4 ? 0.5 * amounts[stage] : 1;  // the last case has more than all four
    in.input_Waste3_Waste = 2;
    in.input_Waste3_Eff_biofuelCHP = wasteBiofuel / 2;

    RunStep(*m, CalcFuelBalance);
    const auto& chpAfter = e.output_fuel_chp3;
    const auto& boilerAfter = e.output_fuel_boiler3;
    const double chpLost = (chp[1] - chpAfter[1]) + (chp[4] - chpAfter[4]);
    const double boilerLost = (boiler[1] - boilerAfter[1]) + (boiler[4] - boilerAfter[4]);
    EXPECT_NEAR(chpAfter[7], chpLost, 1e-12) << stage;
    EXPECT_NEAR(boilerAfter[7], boilerLost, 1e-12) << stage;
    EXPECT_NEAR(chpLost + boilerLost,
                std::min(e.Waste3_biofuelCHP_prod, chp[1] + boiler[1] + chp[4] + boiler[4]), 1e-12)
        << stage;
    // Oil and gas are untouched; the units' totals are unchanged.
    EXPECT_NEAR(chpAfter[2], chp[2], 1e-12);
    EXPECT_NEAR(boilerAfter[3], boiler[3], 1e-12);
    EXPECT_NEAR(chpAfter[9], chp[9], 1e-12);
    EXPECT_NEAR(boilerAfter[9], boiler[9], 1e-12);
    // Each amount is touched only once the ones before it are gone.
    const double left[] = {chpAfter[1], boilerAfter[1], chpAfter[4], boilerAfter[4]};
    for (int k = 0; k < 4; ++k) {
      if (k < stage) {
        EXPECT_EQ(left[k], 0) << stage << " " << k;
      } else if (k > stage) {
        EXPECT_NEAR(left[k], amounts[k], 1e-12) << stage << " " << k;
      }
    }
  }
}

TEST(FuelBalance, AverageWasteModeReplacesInProportionAndBiofuelReplacesAtMostTheOil) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_fuel_chp2[7] = 1000;  // far above the oil of CHP2
  in.input_Waste2_Eff_biofuelCHP = 0;
  RunStep(*m, CalcFuelBalance);
  TFuelVector chp;
  chp[9] = e.output_fuel_chp2[9] - e.output_fuel_chp2[6];  // fuel left after hydrogen, before the split
  SplitFuelMix(in, in.input_fuel_chp2, chp);
  EXPECT_EQ(e.output_fuel_chp2[2], 0);
  EXPECT_NEAR(e.output_fuel_chp2[7], chp[2], 1e-12);
}

TEST(FuelBalance, WasteBiofuelEqualToTheFuelItReplacesLeavesNoFossilFuel) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_fuel_dhp[7] = 0;
  const double dhpFuel = AnnualSumTWh(e.hourarray_boiler1_heat) / 0.9;
  in.input_Waste1_Eff_biofuelCHP = dhpFuel / in.input_Waste1_Waste;
  RunStep(*m, CalcFuelBalance);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(e.output_fuel_dhp[j], 0) << j;
  EXPECT_NEAR(e.output_fuel_dhp[7], dhpFuel, 1e-12);
}

TEST(FuelBalance, BiogasPlantCountsItsInputOnlyByTheSwitch) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_BiogasSolidBiomassInput = 1;
  in.Input_BiogasWetBiomassInput = 3;
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(e.output_fuel_biogas[4], 2);
  in.input_button_BiogasBiomassOutput = "Biomass";
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(e.output_fuel_biogas[4], 4);
  // Another text counts neither input, whatever an earlier call left.
  in.input_button_BiogasBiomassOutput = "Average";
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(e.output_fuel_biogas[4], 0);
  EXPECT_NEAR(e.output_fuel_biogas[9], -1.2 - 0.3, 1e-15);
}

TEST(FuelBalance, ZeroEfficienciesAndAnEmptyPowerPlantMixNeverDivide) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_eff_chp2_th = 0;
  in.input_eff_chp2_el = 0;
  in.input_eff_dhp_th = 0;
  in.input_nuclear_eff = 0;
  in.input_GeoPower_eff = 0;
  in.input_fuel_PP = Mix(0, 0, 0, 0);
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(e.output_fuel_chp2[9] - e.output_fuel_chp2[7], 0);
  EXPECT_EQ(e.output_fuel_dhp[9], 0);
  EXPECT_EQ(e.output_fuel_nuclear[8], e.stat_nuclear_el[16]);
  // Electrolyser hydrogen finds no CHP2 fuel and goes to the boilers or the store.
  EXPECT_EQ(e.output_fuel_chp2[6], 0);
  // The exchange correction without a power-plant mix stays in the total only.
  EXPECT_NE(e.output_fuel_misc1[9], 0);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(e.output_fuel_misc1[j], 0);
}

TEST(FuelBalance, TwoCallsGiveTheSameBalance) {
  auto m = test::FreshModel();
  SetFuelYear(*m);
  RunStep(*m, CalcFuelBalance);
  const auto first = m->engine.output_fuel_sum;
  const auto firstH2 = m->engine.hourarray_elt3_h2;
  RunStep(*m, CalcFuelBalance);
  EXPECT_EQ(m->engine.output_fuel_sum, first);
  EXPECT_EQ(m->engine.hourarray_elt3_h2, firstH2);
}

}  // namespace
}  // namespace zv
