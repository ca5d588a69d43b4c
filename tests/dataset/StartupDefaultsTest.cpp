// The start-up defaults: data set values, unit family, run options and the controls they set.
#include <gtest/gtest.h>

#include "support/DefaultModel.h"

namespace zv {
namespace {

// MakeDefaultModel applies the start-up defaults to the input data set, and this test pins a
// sample of the resulting scalars, texts and array entries, including the fuel-price sets and
// TS_input.
TEST(StartupDefaults, GiveTheStartdataValues) {
  auto m = MakeDefaultModel();
  const InputDataSet& in = m->input;
  EXPECT_EQ(in.DataSetName, "Startdata");
  EXPECT_EQ(in.CostDataState, "NoCostData");
  EXPECT_FALSE(in.CostDataSaveMode);
  EXPECT_EQ(in.ElectrofuelRegulation, "Reg1");
  EXPECT_EQ(in.Input_el_demand_Twh, 20);
  EXPECT_EQ(in.input_hydro_eff, 0.33);
  EXPECT_EQ(in.input_GeoPower_eff, 0);
  EXPECT_EQ(in.input_fuel_CO2[3], 56.7);
  EXPECT_EQ(in.input_fuel_CO2[8], 59.64);
  EXPECT_EQ(in.input_fuel_CO2[9], 32.5);
  EXPECT_EQ(in.input_keol_reg, "0");
  EXPECT_EQ(in.Input_Button_Price, "No");
  EXPECT_EQ(in.Button_WasteVar, "1.Coal/2.Biomass");
  EXPECT_EQ(in.CaesTurbineCapLimitFile, "const.txt");
  EXPECT_EQ(in.CaesPumpCapLimitFile, "const.txt");
  EXPECT_FALSE(in.ExcessHeatToSolarStorage);
  // The renewable sources take their profiles from files whose names do not match the source names.
  EXPECT_EQ(in.NameRES1, "Wind");
  EXPECT_EQ(in.Filnavn_wave, "hour_wind_1.txt");
  EXPECT_EQ(in.NameRES2, "Photo Voltaic");
  EXPECT_EQ(in.Filnavn_wind, "Hour_solar_prod1.txt");
  EXPECT_EQ(in.NameRES3, "Offshore Wind");
  EXPECT_EQ(in.Filnavn_pv, "hour_wind_2.txt");
  // These arrays are checked from index 1, so prices run over items 1 to 12 and TS_input over
  // items 1 to 11; index 0 is never checked.
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(in.input_fuel_price[i], 0);
    EXPECT_EQ(in.FuelPriceBasic[i], 0);
    EXPECT_EQ(in.input_fuel_price_alt1[i], 0);
    EXPECT_EQ(in.input_fuel_price_alt2[i], 0);
  }
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(in.TS_input[i], 0);
}

TEST(StartupDefaults, SetTheMegawattUnitFamily) {
  auto m = MakeDefaultModel();
  const InputDataSet& in = m->input;
  EXPECT_EQ(in.EnergyUnit, "TWh/year");
  EXPECT_EQ(in.CapacityUnit, "MW");
  EXPECT_EQ(in.MonetaryUnit, "DKK");
  EXPECT_EQ(in.EmissionUnit, "Mt");
  EXPECT_EQ(in.CapacityPrefix, "M");
  EXPECT_EQ(in.StorageUnit, "GWh");
  EXPECT_EQ(in.WaterFlowUnit, "1000 m3 fresh water/hour");
  EXPECT_EQ(in.WaterVolumeUnit, "Mm3");
  EXPECT_EQ(in.MassFlowUnit, "t/hour");
  EXPECT_EQ(in.VehicleUnit, "1000-Units");
}

TEST(StartupDefaults, SetTheRunOptionsAndOutputControls) {
  auto m = MakeDefaultModel();
  const RunOptions& run = m->run;
  // Every report column flag is on except the one at index 2; for example, flags 0, 1 and 3 are
  // true and flag 2 is false.
  for (int i = 0; i < kReportColumnFlagCount; ++i) EXPECT_EQ(run.ReportColumnFlags[i], i != 2) << i;
  EXPECT_EQ(run.GraphDHGroup, "All groups");
  EXPECT_EQ(run.GraphKind, "Electricity");
  EXPECT_EQ(run.GraphMonthName, "January");
  EXPECT_EQ(run.GraphPeriodName, "Week");
  EXPECT_EQ(run.GraphHour, 1);
  // 168 hours is 7 days of 24 hours, the length that goes with GraphPeriodName "Week".
  EXPECT_EQ(run.GraphPeriodHours, 168);
  EXPECT_EQ(run.StorageDiagramMode, "Balance");
  EXPECT_EQ(run.SerialMode, "Off");
  EXPECT_EQ(run.SerialCount, 11);
  EXPECT_EQ(run.SerialInput, "No input");
  EXPECT_EQ(run.SerialOutput, "CEEP");
  EXPECT_TRUE(run.PrintExtraPage);
  EXPECT_FALSE(run.PrintNuclearFlag);
  EXPECT_FALSE(run.TransportHelpVisible);

  const forms::Form& form = m->form;
  EXPECT_EQ(form.button("Buttonhour").Caption, "No");
  EXPECT_EQ(form.edit("EditStartHour").Text(), "1");
  // 8784 is 366 days of 24 hours; the hour-range edits hold 1 to 8784 even though both stay
  // hidden.
  EXPECT_EQ(form.edit("EditEndHour").Text(), "8784");
  EXPECT_FALSE(form.edit("EditStartHour").Visible);
  EXPECT_FALSE(form.edit("EditEndHour").Visible);
  EXPECT_EQ(form.button("Button_antal").Caption, "11");
  EXPECT_EQ(form.button("Button_serie_input").Caption, "No input");
  EXPECT_EQ(form.comboBox("ComboBoxSerialCalc").Text, "CEEP");
  EXPECT_EQ(form.label("Label_input_unit").Caption, "");
  EXPECT_EQ(form.label("Label_serie_output").Caption, "TWh/year");
  EXPECT_EQ(form.button("ButtonExcessHeatToSolarStorage").Caption, "No");
  EXPECT_EQ(form.button("HydroPowerContentButton").Caption, "Off");
  EXPECT_TRUE(form.radioButton("radio_tech_optimisation").Checked());
  EXPECT_FALSE(form.radioButton("radio_market_optimisation").Checked());
  // Each control named by TransportKmControlNames must be found on the form and must start hidden,
  // which matches TransportHelpVisible being false.
  for (std::string_view name : TransportKmControlNames()) EXPECT_FALSE(form.Find(name)->Visible) << name;
}

TEST(StartupDefaults, WasteFuelFollowsTheSwitchCaption) {
  // MakeModel is called without the defaults, so the form's controls can be set up before
  // SetDefaultInputData runs.
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->form.button("ButtonWaste").Caption = "Average";
  // Button_WasteVar is taken from the ButtonWaste caption rather than from a fixed text, so
  // "Average" on the button gives "Average" in the data set.
  SetDefaultInputData(m->input, m->run, m->form);
  EXPECT_EQ(m->input.Button_WasteVar, "Average");
}

// SetDefaultInputData fires the technical-optimisation radio's OnClick exactly once and sets
// Input_Button_Price to "No" after it, so anything the handler writes there is overwritten; doing
// these steps in the other order would leave the handler's value.
TEST(StartupDefaults, TechnicalModeClickHandlerRunsThenPriceButtonIsNo) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  int clicks = 0;
  m->form.radioButton("radio_tech_optimisation").OnClick = [&](forms::RadioButton&) {
    ++clicks;
    m->input.Input_Button_Price = "set by the handler";
  };
  SetDefaultInputData(m->input, m->run, m->form);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(m->input.Input_Button_Price, "No");
}

TEST(StartupDefaults, ShowTheHomePage) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& pages = m->form.Get<forms::PageControl>("pageCtrlMain");
  pages.Pages = {"Hoveddata", "Demand", "Supply"};
  // Page 2 is made active first, so the test shows that the defaults move the main page control
  // back to page 0 rather than leaving it where it was.
  pages.SetActivePageIndex(2);
  SetDefaultInputData(m->input, m->run, m->form);
  EXPECT_EQ(pages.ActivePageIndex(), 0);
}

}  // namespace
}  // namespace zv
