// The summaries of the supply, demand and fuel pages: their guarded divisions, switches and the figures
// they show next to the inputs.
#include <gtest/gtest.h>

#include "SummariesFixture.h"
#include "engine/core/DerivedValues.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {
namespace {

// Builds the expected two-decimal caption with a default NumberFormat, so a test can compare a
// caption with a figure taken from the engine or the derived values instead of a written-out
// string.
std::string Text2(double value) {
  return FigureText(2, value, NumberFormat{}, "test");
}

// Without any hydrogen demand the three electrolyser figures are the plain means of their six inputs.
TEST(HydrogenSummary, PlainMeansWithoutHydrogenDemand) {
  // Not busy, and both hydrogen fuel slots are zeroed below, so no hydrogen demand reaches the
  // electrolyser figures and they stay plain means.
  test::SummariesFixture f(false);
  f.Load([](InputDataSet& in) {
    in.input_fuel_Transport[6] = 0;
    in.input_fuel_CSHP[6] = 0;
    in.input_eff_ELTtrans_fuel = 0.6;
    in.input_eff_ELTIndustry_fuel = 0.6;
    in.input_eff_ELTCO2_fuel = 0.6;
    in.input_eff_ELTBiomass_fuel = 0.6;
    in.input_eff_ELTBiogas_fuel = 0.6;
    in.Input_NH3EltEff_fuel = 0.9;
    in.Input_TransElt_DHgr2_Share = 0.3;
  });
  RefreshHydrogenSummary(f.m());
  EXPECT_EQ(f.Caption("H2Demand_sum"), "    0.00");
  // Five efficiencies of 0.6 and the ammonia one of 0.9: (3.0 + 0.9) / 6 = 0.65, which the caption
  // below shows as "    0.65".
  EXPECT_DOUBLE_EQ(f.m().derived.Eff_ELTsum_fuel, (5 * 0.6 + 0.9) / 6);
  EXPECT_EQ(f.Caption("Eff_ELTsum_fuel"), "    0.65");
  // 0.05 is 0.3 / 6, so this holds only while the other five shares of the default data set add to
  // nothing.
  EXPECT_EQ(f.Caption("SumElt_DHgr2_Share"), "    0.05");
}

// All six efficiencies 0 give a mean of 0, which the transport hydrogen step keeps (a run with hydrogen
// to make is refused).
TEST(HydrogenSummary, ZeroEfficienciesGiveZero) {
  test::SummariesFixture f(false);
  f.Load([](InputDataSet& in) {
    // Chained assignments: all six efficiencies, the ammonia one included, become 0.
    in.input_eff_ELTtrans_fuel = in.input_eff_ELTIndustry_fuel = in.input_eff_ELTCO2_fuel = 0;
    in.input_eff_ELTBiomass_fuel = in.input_eff_ELTBiogas_fuel = in.Input_NH3EltEff_fuel = 0;
  });
  RefreshHydrogenSummary(f.m());
  EXPECT_EQ(f.m().derived.Eff_ELTsum_fuel, 0);
  EXPECT_EQ(f.Caption("Eff_ELTsum_fuel"), "    0.00");
  // The transport step reads Eff_ELTsum_fuel; the check after it shows that the zero mean is kept
  // rather than replaced.
  RefreshTransportFuelSummary(f.m());
  EXPECT_EQ(f.m().derived.Eff_ELTsum_fuel, 0);
}

// The three electrofuel rows of the hydrogen page show the neighbouring route's demand.
TEST(HydrogenSummary, ElectrofuelRowsAndTheirDemands) {
  test::SummariesFixture f;
  // Electrofuel first: the hydrogen summary reads the electrofuel hydrogen demands, as the refresh
  // order requires.
  RefreshElectrofuelSummary(f.m());
  RefreshHydrogenSummary(f.m());
  const auto& e = f.e();
  // Each row is paired with another route's engine figure; a change to one pairing fails only its
  // own line.
  EXPECT_EQ(f.Caption("H2Demand_CO2"), Text2(e.SynHydroHydrogenOutput));
  EXPECT_EQ(f.Caption("H2Demand_Biomass"), Text2(e.SynMethanHydrogenOutput));
  EXPECT_EQ(f.Caption("H2Demand_Biogas"), Text2(e.CO2HydroHydrogen));
  EXPECT_EQ(f.Caption("H2Demand_sum"), Text2(HydrogenDemandTotal(f.m())));
  // A total above 4 keeps the equalities above from passing on all-zero figures.
  EXPECT_GT(HydrogenDemandTotal(f.m()), 4);
}

// Without steam the waste distribution is not read at all: even a missing file does no harm.
TEST(WasteSummary, NoSteamReadsNoDistribution) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    // A steam efficiency of 0 means the named file is never opened, so the missing name produces
    // no message.
    in.input_Waste2_eff_steam = 0;
    in.Filnavn_waste = "no such file.txt";
  });
  RefreshWasteSummary(f.m());
  EXPECT_EQ(f.Caption("Waste2_cap_GeoHP"), "       0");
  EXPECT_TRUE(f.messages.Shown.empty());
}

// A waste distribution of zeros gives the peak factor 1: the capacity is the steam's average power.
TEST(WasteSummary, ZeroDistributionGivesPeakFactorOne) {
  test::SummariesFixture f;
  f.WriteProfile("zeros.txt", [](int) { return 0.0; });
  f.Load([](InputDataSet& in) {
    in.Filnavn_waste = "zeros.txt";
    in.input_Waste2_Waste = 8.784;
    in.input_Waste2_eff_steam = 0.5;
    in.input_Waste2_cop_GeoHP_steam = 2;
  });
  RefreshWasteSummary(f.m());
  // Worked: 8.784 × 0.5 × 1,000,000 / 8784 = 500, times the heat pump factor 2 gives 1000, with
  // the all-zero profile adding a peak factor of 1.
  EXPECT_DOUBLE_EQ(f.m().derived.Waste2_cap_GeoHP, 8.784 * 0.5 * 1000000 / 8784 * 2);
  EXPECT_EQ(f.Caption("Waste2_cap_GeoHP"), "    1000");
  // 8.784 × 0.5 = 4.392, rounded to two decimals.
  EXPECT_EQ(f.Caption("Waste2_steam_prod"), "    4.39");
}

// A figure of a million or more shows all its digits.
TEST(WasteSummary, LongFiguresAreShownInFull) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) { in.input_Waste1_Waste = 1234567.891; });
  RefreshWasteSummary(f.m());
  // 5 and 2 are MakeBusy's Waste2 and Waste3 amounts, added to the changed Waste1 amount.
  EXPECT_EQ(f.Caption("Sum_Waste"), Text2(1234567.891 + 5 + 2));
  // "1234574.89" has ten characters, wider than the eight the other captions fill, and must not be
  // cut.
  EXPECT_EQ(f.Caption("Sum_Waste").size(), 10u);
}

TEST(BiogasSummary, PrimaryEnergyTextFollowsTheSwitch) {
  test::SummariesFixture f;
  struct Case {
    const char* Switch;
    const char* Text;
  };
  // Order matters: "Other" keeps the previous text, and the previous case is "Biomass", which is
  // why it expects the biomass text.
  for (const Case& c : {Case{"Biogas", "Biogas production is used as Primary Energy Consumption"},
                        Case{"Biomass", "Dry and Wet biomass is used as Primary Energy Consumption"},
                        Case{"Other", "Dry and Wet biomass is used as Primary Energy Consumption"}}) {
    f.Load([&](InputDataSet& in) { in.input_button_BiogasBiomassOutput = c.Switch; });
    RefreshBiogasSummary(f.m());
    EXPECT_EQ(f.Caption("StaticText31"), c.Text) << c.Switch;  // another text keeps the previous one
  }
}

TEST(RenewableHeatSummary, CapacityFactorsAndDistrictHeatingDemand) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    in.input_RES2_capacity = 0;
    in.input_dh_ann_gr1 = 10;
    in.input_dh_ann_loss_gr1 = 0.2;
  });
  RefreshRenewableHeatSummary(f.m());
  // A zero capacity gives 0.00 rather than a division by zero.
  EXPECT_EQ(f.Caption("CapFac2"), "    0.00");
  const double res1 = AnnualSumTWh(f.e().hourarray_RES1);
  // 0.008784 × 9000 = 79.056, the annual figure of the full capacity over all 8784 hours, against
  // which the profile's sum is the factor.
  EXPECT_EQ(f.Caption("CapFac1"), Text2(res1 / (0.008784 * 9000)));
  // Group 1's net demand: 10 × (1 − 0.2) = 8.
  EXPECT_EQ(f.Caption("sum_dh_demand_gr1"), "    8.00");
  // MakeBusy's group 3 CHP heat 3 minus its own use 1.
  EXPECT_EQ(f.Caption("cshp_th_net_gr3"), "    2.00");
  // The first term is group 1's 8 from above; the other two terms come from the start-up data
  // set's other groups.
  EXPECT_DOUBLE_EQ(f.m().summaries.sum_dh_demand, 8 + 10 * 0.85 + 10 * 0.9);
}

TEST(IndividualHeatingSummary, HeatPumpElectricitySignsAndStorageLimits) {
  test::SummariesFixture f;
  RefreshIndividualHeatingSummary(f.m());
  RefreshElectricityDemandSummary(f.m());
  const double hp = AnnualSumTWh(f.e().hourarray_hh_hp_el);
  ASSERT_GT(hp, 0);
  // The same heat pump electricity is shown negative on the heating page and positive on the
  // electricity page.
  EXPECT_EQ(f.Caption("HH_HP_el"), Text2(-hp));
  EXPECT_EQ(f.Caption("Demand_el_hp"), Text2(hp));
  // 10 is the household fuel slot 3 that MakeBusy sets.
  EXPECT_DOUBLE_EQ(f.m().derived.HH_Ngasboiler_heat, 10 * 0.9);
  // Only "Active" shows the four storage controls; each value gets its own refresh after its load.
  for (const char* storage : {"No", "Active"}) {
    f.Load([&](InputDataSet& in) { in.Input_Button_IndvHPStorage = storage; });
    RefreshIndividualHeatingSummary(f.m());
    for (const char* name : {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit", "Label766", "Label768"})
      EXPECT_EQ(f.m().form.Find(name)->Visible, std::string(storage) == "Active") << name;
  }
}

TEST(ElectricityDemandSummary, NegativeDemandWarningWinsOverTheElectrolyserCheck) {
  test::SummariesFixture f;
  RefreshElectricityDemandSummary(f.m());
  EXPECT_EQ(f.Caption("laWarning"), "");  // the electrolyser check finds nothing to warn of
  // A share this large makes the subtracted heating exceed the demand in some hours.
  f.Load([](InputDataSet& in) { in.Input_El_demand_elec_heating_share = 1000; });
  RefreshElectricityDemandSummary(f.m());
  EXPECT_EQ(f.Caption("laWarning"),
            " (6) Negative Eldemand in hours when subtracting cooling and/or heating");
}

TEST(ElectricityDemandSummary, TotalAddsTheDemandsOfEveryPage) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const auto& in = f.in();
  const auto& sf = f.m().summaries;
  // HH_HP_el is negative, so subtracting it adds the heat pump electricity to the total.
  const double expected = AnnualSumTWh(f.e().hourarray_eldemand) + in.input_transport_TWh +
                          in.input_transport_TWh_V2G + in.input_flexible_day_TWh +
                          in.input_flexible_week_TWh + in.input_flexible_4weeks_TWh + in.input_AddExport_TWh +
                          in.input_HH_EB_heat + sf.Cooling_sum_eldemand - sf.HH_HP_el;
  EXPECT_DOUBLE_EQ(sf.sum_eldemand, expected);
  EXPECT_EQ(f.Caption("sum_eldemand"), Text2(expected));
  EXPECT_EQ(f.Caption("StaticText33"), "    2.00");
}

TEST(ElectrofuelSummary, ARouteWithoutEfficiencyAndNoAmmoniaContributeNothing) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    in.Input_SynHydro_eff = 0;
    in.Input_LiqHydro_eff = 0;
    in.Input_NH3Output = 0;
  });
  RefreshElectrofuelSummary(f.m());
  // A route without efficiency produces nothing, and with no ammonia output all five ammonia
  // captions read zero.
  EXPECT_EQ(f.Caption("SynHydroHydrogenOutput"), "    0.00");
  EXPECT_EQ(f.Caption("SynHydroGasiGasOutput"), "    0.00");
  for (const char* ammonia : {"N2HydroN2", "N2HydroHydrogen", "NH3ElecDem", "NH3DHProd", "NH3AveCap"})
    EXPECT_EQ(f.Caption(ammonia), "    0.00") << ammonia;
  EXPECT_NE(f.Caption("SynMethanHydrogenOutput"), "    0.00");
  EXPECT_EQ(f.Caption("Label1260"), f.Caption("CO2HydroCO2"));
}

TEST(TransportFuelSummary, KilometresIncludeBiomassOnlyInTheTotal) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    for (double* km : {&in.input_km_diesel, &in.input_km_petrol, &in.input_km_ngas, &in.input_km_LPG,
                       &in.input_km_h2, &in.input_km_ev, &in.input_km_v2g, &in.Input_km_NH3})
      *km = 0;
    in.input_fuel_Transport[4] = 2;
    in.input_km_biomass = 100;
  });
  RefreshTransportFuelSummary(f.m());
  // Only biomass keeps a nonzero distance: 2 × 100 = 200, counted in the total while the diesel
  // figure stays 0.
  EXPECT_EQ(f.Caption("Total_km_output"), "     200");
  EXPECT_EQ(f.Caption("Diesel_Km_output"), "       0");
  // The diesel total counts the waste biofuel once: 20 + synthetic 1 + waste 0.2 (+ biodiesel).
  EXPECT_EQ(f.Caption("Output_Waste_Biofuel"), "    0.20");
  EXPECT_EQ(f.Caption("Output_TotalDiesel_Transport"), Text2(20 + 1 + 0.2 + f.e().BioDieselTransportOutput));
  EXPECT_EQ(f.m().derived.Output_SynDiesel_Transport, 1);
}

TEST(CcsSummary, CapturedCarbonAsCapacity) {
  test::SummariesFixture f;
  RefreshCcsSummary(f.m());
  // 8.784 million / 8784 hours = 1000 per hour.
  EXPECT_EQ(f.Caption("CCS_Capaity_CO2"), "    1000");
  EXPECT_EQ(f.Caption("CCS_Capaity_Min"), "     100");
  // 8.784 × 0.1 = 0.8784, rounded to 0.88.
  EXPECT_EQ(f.Caption("CCS_Eldemand"), "    0.88");
}

TEST(CentralPowerSummary, ThermalCapacitiesAndHydroStorage) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) { in.input_HydroPowerStorageYearBegin = 0.25; });
  RefreshCentralPowerSummary(f.m());
  const auto& dv = f.m().derived;
  EXPECT_EQ(f.Caption("StaticText5"), FigureText(0, dv.ThermalCapHp3, NumberFormat{}, "x"));
  // A quarter of MakeBusy's hydro storage of 1000 gives 250, with no decimals.
  EXPECT_EQ(f.Caption("StaticText35"), "     250");
  EXPECT_EQ(f.Caption("Label84"), Text2(f.in().input_cap_pp_el));
}

}  // namespace
}  // namespace zv
