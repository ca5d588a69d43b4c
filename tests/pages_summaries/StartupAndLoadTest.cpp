// The refreshers as the program runs them: at start-up and after a load through the file command, which
// the window and the batch modes share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/FileCommands.h"
#include "dataset/TextFile.h"
#include "forms/Chart.h"
#include "pages/Refreshers.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// A copy of the shipped data set with the value line after `key` replaced, for each key given.
fs::path ChangedDataSet(const test::ProgramFolder& folder, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> lines = ReadTextLines(folder.DataSets() / "Startdata.txt");
  for (const auto& [key, value] : values) {
    bool found = false;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
      if (lines[i] == key) lines[i + 1] = value, found = true;
    EXPECT_TRUE(found) << key;
  }
  const fs::path path = folder.DataSets() / name;
  WriteTextLines(path, lines);
  return path;
}

TEST(StartupAndLoad, ThePagesShowTheDataSetAfterStartupAndAfterEveryLoad) {
  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  program.Start();
  Model& m = program.m();
  // Start-up shows the default data set's figures: the cost totals and the cooling charts are drawn.
  EXPECT_EQ(m.form.label("CCS_Capaity_CO2").Caption, "       0");
  EXPECT_NE(m.form.label("Label657").Caption, "");
  EXPECT_NE(m.form.label("sum_eldemand").Caption, "");
  EXPECT_EQ(m.form.Get<forms::Chart>("Chart4").series("AreaSeries5").Points.size(), 8784u);

  // A data set with carbon capture and electric cooling: after the load every page shows it, the
  // electricity total included (it adds the cooling electricity of the loaded data set).
  const fs::path cooling =
      ChangedDataSet(folder, "cooling.txt", {{"input_CO2_CCS=", "8.784"}, {"Input_Cooling_el_demand=", "3"}});
  ASSERT_TRUE(LoadInputFile(program.w(), cooling));
  EXPECT_EQ(m.form.label("CCS_Capaity_CO2").Caption, "    1000");
  EXPECT_EQ(m.form.label("Cooling_sum_eldemand").Caption.substr(0, 8), "    3.00");
  const std::string afterLoad = m.form.label("sum_eldemand").Caption;
  RefreshElectricityDemandSummary(m);
  EXPECT_EQ(m.form.label("sum_eldemand").Caption, afterLoad);
  EXPECT_TRUE(program.Messages.Shown.empty());
}

// A data set naming a distribution file that is not there still loads: the missing file is reported
// once, and the pages that do not need it show the loaded data set.
TEST(StartupAndLoad, AMissingDistributionIsReportedAndTheLoadGoesOn) {
  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  program.Start();
  const fs::path path = ChangedDataSet(
      folder, "missing.txt", {{"Filnavn_prices=", "no such prices.txt"}, {"input_CO2_CCS=", "8.784"}});
  ASSERT_TRUE(LoadInputFile(program.w(), path));
  EXPECT_EQ(program.m().input.DataSetName, "missing.txt");
  ASSERT_EQ(program.Messages.Shown.size(), 1u);
  EXPECT_TRUE(program.Messages.Shown[0].ends_with("no such prices.txt"));
  EXPECT_EQ(program.m().form.label("CCS_Capaity_CO2").Caption, "    1000");
}

}  // namespace
}  // namespace zv
