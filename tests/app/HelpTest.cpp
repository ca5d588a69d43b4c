// The manuals, the ribbon's help button and the web pages: opened through the desktop, or a message.
#include <gtest/gtest.h>

#include <fstream>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/Help.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class RecordingOpener : public DocumentOpener {
 public:
  bool OpenFile(const fs::path& file) override {
    Opened.push_back(file.string());
    return succeeds;
  }
  bool OpenAddress(const std::string& address) override {
    Opened.push_back(address);
    return succeeds;
  }
  std::vector<std::string> Opened;
  bool succeeds = true;
};

enum class Manual { Present, Missing, OtherLetterCase };

struct HelpCase {
  const char* Command;  // an action, or "help button"
  Manual Folder;
  const char* FileName;  // as it lies in the folder
  const char* Message;   // the message shown; empty when the file opens
};

// clang-format off
const HelpCase kCases[] = {
  {"actDocumentation", Manual::Present,         "Documentation.pdf", ""},
  {"actDocumentation", Manual::Missing,         "",                  "File documentation.pdf not found"},
  {"actDocumentation", Manual::OtherLetterCase, "DOCUMENTATION.PDF", ""},
  {"help button",      Manual::Present,         "Documentation.pdf", ""},
  {"help button",      Manual::Missing,         "",                  "File documentation.pdf not found"},
  {"help button",      Manual::OtherLetterCase, "documentation.pdf", ""},
  {"actTorvex",        Manual::Present,         "Torvexguide.pdf",   ""},
  {"actTorvex",        Manual::Missing,         "",                  "File Torvexguide.pdf not found"},
  {"actTorvex",        Manual::OtherLetterCase, "TorvexGuide.PDF",   ""},
  {"actHlpWarning",    Manual::Present,         "warning.pdf",       ""},
  {"actHlpWarning",    Manual::Missing,         "",                  "File warning.pdf not found"},
  {"actHlpWarning",    Manual::OtherLetterCase, "Warning.pdf",       ""},
  {"ActHlpErrorcodes", Manual::Present,         "Errorcodes.pdf",    ""},
  {"ActHlpErrorcodes", Manual::Missing,         "",                  "File errorcodes.pdf not found"},
  {"ActHlpErrorcodes", Manual::OtherLetterCase, "ErrorCodes.pdf",    ""},
};
// clang-format on

class Help : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallCommands(w);
    w.Opener = &opener;
  }
  test::TempFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  RecordingOpener opener;
};

TEST_F(Help, EachManualOpensFromTheHelpFolderInAnyLetterCaseOrSaysItIsMissing) {
  for (const HelpCase& c : kCases) {
    SCOPED_TRACE(std::string(c.Command) + " " + c.FileName);
    fs::remove_all(folder.Path() / "Zorvanelle Help");
    fs::remove_all(folder.Path() / "zorvanelle help");
    opener.Opened.clear();
    program.Messages.Shown.clear();
    fs::path expected;
    if (c.Folder != Manual::Missing) {
      // The folder in the other letter case too, where the file is.
      const fs::path help =
          folder.Path() / (c.Folder == Manual::Present ? "Zorvanelle Help" : "zorvanelle help");
      fs::create_directories(help);
      expected = help / c.FileName;
      std::ofstream(expected) << "%PDF-1.4\n";
    }
    if (std::string(c.Command) == "help button") {
      ASSERT_TRUE(w.Ribbon1HelpButtonClick);
      w.Ribbon1HelpButtonClick();
    } else {
      ASSERT_TRUE(ExecuteAction(w, c.Command));
    }
    if (c.Folder == Manual::Missing) {
      EXPECT_TRUE(opener.Opened.empty());
      EXPECT_EQ(program.Messages.Shown, std::vector<std::string>{c.Message});
    } else {
      EXPECT_EQ(opener.Opened, std::vector<std::string>{expected.string()});
      EXPECT_TRUE(program.Messages.Shown.empty());
    }
  }
}

TEST_F(Help, TheWebPagesOpenTheProjectsAddressesAndAFailureIsReported) {
  for (const char* action : {"actWeb", "actOnlineForum", "actOnlineTraining"}) ExecuteAction(w, action);
  EXPECT_EQ(opener.Opened,
            (std::vector<std::string>{"https://www.zorvanelle.org/", "https://www.zorvanelle.org/forum/",
                                      "https://www.zorvanelle.org/training/"}));
  EXPECT_TRUE(program.Messages.Shown.empty());

  opener.succeeds = false;
  ExecuteAction(w, "actOnlineForum");
  fs::create_directories(folder.Path() / "Zorvanelle Help");
  std::ofstream(folder.Path() / "Zorvanelle Help" / "warning.pdf") << "%PDF-1.4\n";
  ExecuteAction(w, "actHlpWarning");
  EXPECT_EQ(program.Messages.Shown,
            (std::vector<std::string>{
                "Could not open https://www.zorvanelle.org/forum/",
                "Could not open " + (folder.Path() / "Zorvanelle Help" / "warning.pdf").string()}));
}

TEST(HelpTexts, TheAboutBoxAndTheCaptionShowOneVersion) {
  EXPECT_EQ(AboutVersionText(), "Version " + std::string(kProductVersion));
  EXPECT_EQ(ProductBanner(), "Zorvanelle " + std::string(kProductVersion));
}

}  // namespace
}  // namespace zv
