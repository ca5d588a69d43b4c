// The distribution pickers: the chosen file's name, the check read, the steps after a pick and a cancel.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "PagesTestSupport.h"
#include "dataset/DataSetWriter.h"
#include "pages/Pickers.h"

namespace zv {
namespace {

using test::WiredPages;
using Trace = std::vector<std::string>;

// A picker model whose dialog returns `chosen` (nothing: cancelled) and records the folder it opened in.
struct PickerPages {
  // The adjust callback runs while pages is built, before Chosen is set, because pages is declared
  // first. It only installs the hook, and the hook reads Chosen each time a button asks for a
  // file, which happens after construction.
  explicit PickerPages(std::optional<std::filesystem::path> chosen)
      : pages('.',
              [this](PageHooks& hooks) {
                // Each call records the folder the dialog would open in and returns a copy of
                // Chosen. Every click therefore gets the same answer, and Folders shows how many
                // times the dialog opened.
                hooks.ChooseDistributionFile = [this](const std::filesystem::path& folder) {
                  Folders.push_back(folder);
                  return Chosen;
                };
              }),
        Chosen(std::move(chosen)) {}
  // The hook captures this, so the object cannot be copied or moved once the hook is in place;
  // WiredPages deletes its copy operations, and that blocks copying here too.
  WiredPages pages;
  std::optional<std::filesystem::path> Chosen;
  std::vector<std::filesystem::path> Folders;
};

// The set proves no button serves two rows. The pointer comparison proves that PickerOf returns
// the table's own row for each button, not an equal copy.
TEST(Pickers, FortyThreePickersEachWithItsButtonCaptionAndVariable) {
  ASSERT_EQ(PickerRows().size(), 43u);
  WiredPages p;
  std::set<std::string_view> buttons;
  for (const PickerRow& row : PickerRows()) {
    EXPECT_TRUE(buttons.insert(row.Button).second) << row.Button;
    EXPECT_EQ(p.model().form.button(row.Button).Caption, row.ButtonCaption) << row.Button;
    EXPECT_NO_THROW(p.model().form.label(row.CaptionControl)) << row.CaptionControl;
    EXPECT_EQ(PickerOf(row.Button), &row);
  }
  // A file-name label also finds its picker row. A label that no picker writes, such as
  // Hour_file_pv, gives nullptr.
  EXPECT_EQ(PickerOf("Hour_file_wind")->Button, "Button7");
  EXPECT_EQ(PickerOf("Hour_file_wave")->Button, "Button9");
  EXPECT_EQ(PickerOf("Hour_file_pv"), nullptr);
}

// A cancelled dialog still opens once, in the distributions folder. Only the click handler itself
// is traced: no graph reset and no calculation follow.
TEST(Pickers, ACancelledDialogChangesNothing) {
  PickerPages p(std::nullopt);
  const std::string before = p.pages.model().input.Filnavn_wind;
  p.pages.model().run.GraphState = GraphValidity::Current;
  p.pages.model().form.button("Button7").Click();
  EXPECT_EQ(p.Folders, std::vector<std::filesystem::path>{p.pages.model().folders.Distributions()});
  EXPECT_EQ(p.pages.model().input.Filnavn_wind, before);
  EXPECT_EQ(p.pages.model().run.GraphState, GraphValidity::Current);
  EXPECT_EQ(p.pages.Trace, Trace{"Button7Click"});
}

TEST(Pickers, APickStoresTheNameChecksTheFileAndRunsItsSteps) {
  PickerPages p("/somewhere/else/Hour_wind_1.txt");
  Model& m = p.pages.model();
  m.run.GraphState = GraphValidity::Current;
  m.input.input_hydro_watersupply = 10;
  m.form.edit("Hydro_watersupply").SetText("10");
  // Clears whatever the setup above recorded, so the expected trace holds only the steps of this
  // one click.
  p.pages.Trace.clear();
  m.form.button("Button13").Click();
  // Only the bare file name is stored; the directory of the picked path is dropped.
  EXPECT_EQ(m.input.filnavn_hydro_water, "Hour_wind_1.txt");
  EXPECT_EQ(m.form.label("Hour_file_Hydro_water").Caption, "Hour_wind_1.txt");
  EXPECT_EQ(m.run.GraphState, GraphValidity::Stale);
  EXPECT_EQ(p.pages.Trace,
            (Trace{"Button13Click", "ResetResultGraph", "CalcHydroPower", "RefreshCentralPowerSummary"}));
  // The file is looked up by that name in the distributions folder, not at the picked path, and no
  // message is shown here.
  EXPECT_TRUE(p.pages.Messages.Shown.empty());
  // The water supply is spread over the picked profile.
  EXPECT_NE(m.engine.hourarray_hydro_water_supply[1] + m.engine.hourarray_hydro_water_supply[8784], 0);
}

// A file missing from the distributions folder is reported with its full path in that folder, and
// the bare name is still stored. After a missing file, RefreshAllAfterPick takes the place of the
// calculation step.
TEST(Pickers, AFileMissingFromTheDistributionsFolderIsReportedAndItsNameKept) {
  PickerPages p("/somewhere/else/not-there.txt");
  Model& m = p.pages.model();
  m.form.button("Button5").Click();
  EXPECT_EQ(m.input.Filnavn_waste, "not-there.txt");
  ASSERT_EQ(p.pages.Messages.Shown.size(), 1u);
  EXPECT_EQ(p.pages.Messages.Shown[0],
            "File not found: " + (m.folders.Distributions() / "not-there.txt").string());
  // Every summary shows the data set as it now stands, as a load does, the figures of the file emptied.
  EXPECT_EQ(p.pages.Trace, (Trace{"Button5Click", "ResetResultGraph", "RefreshAllAfterPick"}));
}

// Clicking a file-name label runs a button's click handler, as the first traced name shows. The
// trace is not cleared between the two clicks, so front() still names the wave click.
TEST(Pickers, TheFileNameTextsOfWindAndWaveOpenTheirPickers) {
  PickerPages p("hour_wind_2.txt");
  Model& m = p.pages.model();
  m.form.label("Hour_file_wave").Click();
  EXPECT_EQ(m.input.Filnavn_wave, "hour_wind_2.txt");
  EXPECT_EQ(p.pages.Trace.front(), "Button8Click");
  m.form.label("Hour_file_wind").Click();
  EXPECT_EQ(m.input.Filnavn_wind, "hour_wind_2.txt");
}

TEST(Pickers, TheStorageToolsLimitFilesAreNotPartOfTheDataSetFile) {
  PickerPages p("capacity-limits.txt");  // not in the folder: reported, but the name is taken
  Model& m = p.pages.model();
  m.form.button("Button24").Click();
  m.form.button("Button25").Click();
  EXPECT_EQ(m.input.CaesTurbineCapLimitFile, "capacity-limits.txt");
  EXPECT_EQ(m.input.CaesPumpCapLimitFile, "capacity-limits.txt");
  // The writer is given a copy, so whatever it does to its argument leaves m.input as it was.
  InputDataSet copy = m.input;
  for (const std::string& line : DataSetFileLines(WriteInputDataLines(copy, m.fmt), false))
    EXPECT_EQ(line.find("capacity-limits.txt"), std::string::npos) << line;
}

}  // namespace
}  // namespace zv
