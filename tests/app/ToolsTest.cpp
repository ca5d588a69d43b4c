// The external tools: discovery in the tools folder and the start of a tool by its button's number.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "AppTestSupport.h"
#include "app/Tools.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Records what it is asked to start; answers with `succeeds`.
class RecordingStarter : public ProcessStarter {
 public:
  bool Start(const fs::path& program, const fs::path& workingFolder) override {
    Started.push_back(program);
    Folders.push_back(workingFolder);
    return succeeds;
  }
  std::vector<fs::path> Started;
  std::vector<fs::path> Folders;
  bool succeeds = true;
};

class Tools : public ::testing::Test {
 protected:
  fs::path ToolsFolder() const { return folder.Path() / "Zorvanelle Tools"; }
  fs::path AddFile(const std::string& name, fs::perms perms = fs::perms::owner_all) {
    fs::create_directories(ToolsFolder());
    const fs::path path = ToolsFolder() / name;
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, perms);
    return path;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const ExternalTool& tool : w.ExeToolsList) names.push_back(tool.Name);
    return names;
  }

  test::TempFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  RecordingStarter starter;
};

TEST_F(Tools, ExecutableFilesAreListedByNameIgnoringCaseAndTheProgramsOwnAreLeftOut) {
  AddFile("b-tool");
  AddFile("A tool; \"quoted\" & more");
  AddFile("zorvanelle_setup");
  AddFile("ZORVANELLE-Update.sh");
  AddFile("readme.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_directories(ToolsFolder() / "a folder");
  fs::permissions(ToolsFolder() / "a folder", fs::perms::owner_all);
  // A link to a program elsewhere is that program; a link to a folder or to nothing is no tool.
  const fs::path elsewhere = folder.Path() / "elsewhere";
  std::ofstream(elsewhere) << "#!/bin/sh\n";
  fs::permissions(elsewhere, fs::perms::owner_all);
  fs::create_symlink(elsewhere, ToolsFolder() / "Linked");
  fs::create_directory_symlink(ToolsFolder() / "a folder", ToolsFolder() / "folder link");
  fs::create_symlink(folder.Path() / "gone", ToolsFolder() / "dangling");
  AddFile("b-tool.png", fs::perms::owner_read);

  CA(w);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A tool; \"quoted\" & more", "b-tool", "Linked"}));
  EXPECT_EQ(w.ExeToolsList[1].Path, ToolsFolder() / "b-tool");
  EXPECT_EQ(w.ExeToolsList[1].Icon, ToolsFolder() / "b-tool.png");
  EXPECT_TRUE(w.ExeToolsList[0].Icon.empty());
  EXPECT_EQ(w.ExeToolsList[2].Path, ToolsFolder() / "Linked");
}

TEST_F(Tools, AMissingOrEmptyFolderGivesNoToolsAndTheRestOfTheCreationRuns) {
  CA(w);
  EXPECT_TRUE(w.ExeToolsList.empty());
  EXPECT_FALSE(program.m().form.Get<forms::TreeView>("TreeView1").Nodes.empty());
  fs::create_directories(ToolsFolder());
  BuildToolsMenu(w);
  EXPECT_TRUE(w.ExeToolsList.empty());
  EXPECT_TRUE(program.Messages.Shown.empty());
}

TEST_F(Tools, EveryToolStartsByItsOwnNumberWithoutALimitAndNothingWaits) {
  for (int i = 0; i < 18; ++i) AddFile("tool" + std::string(i < 10 ? "0" : "") + std::to_string(i));
  BuildToolsMenu(w);
  ASSERT_EQ(w.ExeToolsList.size(), 18u);
  w.Starter = &starter;
  for (std::size_t j = 0; j < w.ExeToolsList.size(); ++j) actToolsMainActionExecute(w, j);
  ASSERT_EQ(starter.Started.size(), 18u);
  for (std::size_t j = 0; j < 18; ++j) EXPECT_EQ(starter.Started[j], w.ExeToolsList[j].Path) << j;
  EXPECT_EQ(starter.Folders[0], fs::current_path());
  EXPECT_TRUE(program.Messages.Shown.empty());
}

TEST_F(Tools, AToolThatCannotBeStartedSaysSo) {
  AddFile("gone-later");
  BuildToolsMenu(w);
  starter.succeeds = false;
  w.Starter = &starter;
  actToolsMainActionExecute(w, 0);
  w.Starter = nullptr;  // no desktop to start it with
  actToolsMainActionExecute(w, 0);
  EXPECT_EQ(program.Messages.Shown,
            (std::vector<std::string>{"Error starting Tool!", "Error starting Tool!"}));
}

// Waits up to 20 s for a file that a started program writes.
bool Appears(const fs::path& file) {
  for (int i = 0; i < 2000 && !(fs::exists(file) && fs::file_size(file) > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return fs::exists(file) && fs::file_size(file) > 0;
}

// A name that is no valid UTF-8 is the file's own bytes: the tool is listed and starts by them, in the
// process's current folder. A program that is gone or may not be executed does not start.
TEST_F(Tools, AToolStartsByItsNameBytesAndOneThatCannotRunSaysSo) {
  const fs::path mark = folder.Path() / "ran";
  const fs::path tool = AddFile("Lastprofil \xE9t\xE9 \xFF");
  std::ofstream(tool) << "#!/bin/sh\npwd > '" << mark.string() << "'\n";
  const fs::path notExecutable = AddFile("not-executable");
  BuildToolsMenu(w);
  ASSERT_EQ(w.ExeToolsList.size(), 2u);
  EXPECT_EQ(w.ExeToolsList[0].Path, tool);

  struct Real : ProcessStarter {
    bool Start(const fs::path& program, const fs::path& workingFolder) override {
      return StartDetachedProgram(program, workingFolder);
    }
  } real;
  w.Starter = &real;
  actToolsMainActionExecute(w, 0);
  EXPECT_TRUE(Appears(mark));
  EXPECT_TRUE(program.Messages.Shown.empty());

  fs::permissions(notExecutable, fs::perms::owner_read | fs::perms::owner_write);
  actToolsMainActionExecute(w, 1);
  fs::remove(tool);
  actToolsMainActionExecute(w, 0);
  EXPECT_EQ(program.Messages.Shown,
            (std::vector<std::string>{"Error starting Tool!", "Error starting Tool!"}));
  std::ifstream in(mark);
  std::string ranIn;
  std::getline(in, ranIn);
  EXPECT_EQ(fs::path(ranIn), fs::current_path());
}

}  // namespace
}  // namespace zv
