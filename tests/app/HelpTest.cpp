// The manuals, the ribbon's help button and the web pages: opened through the desktop, or a message.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/Help.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

class RecordingOpener : public DocumentOpener {
 public:
  std::optional<OpenFailure> OpenFile(const fs::path& file) override {
    Opened.push_back(file.string());
    return failure;
  }
  std::optional<OpenFailure> OpenAddress(const std::string& address) override {
    Opened.push_back(address);
    return failure;
  }
  std::vector<std::string> Opened;
  std::optional<OpenFailure> failure;  // nothing: the desktop takes every file and address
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

TEST_F(Help, TheWebPagesOpenTheProjectsAddresses) {
  for (const char* action : {"actWeb", "actOnlineForum", "actOnlineTraining"}) ExecuteAction(w, action);
  EXPECT_EQ(opener.Opened,
            (std::vector<std::string>{"https://www.zorvanelle.org/", "https://www.zorvanelle.org/forum/",
                                      "https://www.zorvanelle.org/training/"}));
  EXPECT_TRUE(program.Messages.Shown.empty());
}

// A manual or a web page the desktop does not open: the box says why and gives the file's path or the
// address to open by hand (the manual that would explain the box is the one that does not open).
TEST_F(Help, WhatTheDesktopDoesNotOpenIsToldWithItsCauseAndWhereItIs) {
  fs::create_directories(folder.Path() / "Zorvanelle Help");
  const fs::path manual = folder.Path() / "Zorvanelle Help" / "warning.pdf";
  std::ofstream(manual) << "%PDF-1.4\n";
  const std::string noOpener =
      "(xdg-open, which opens files and web pages with the desktop's programs, is not installed)";
  struct Case {
    OpenFailure Failure;
    std::string Manual, Page;  // the boxes of "&Warnings" and "&Forum"
  };
  const Case cases[] = {
      {OpenFailure::NoProgram,
       "Could not open the manual: no program to open PDF files was found " + noOpener +
           ". Open it by hand with a PDF viewer: " + manual.string(),
       "Could not open the web page: no web browser was found " + noOpener +
           ". Open it by hand in a web browser: https://www.zorvanelle.org/forum/"},
      {OpenFailure::NotStarted,
       "Could not open the manual: the desktop's program for PDF files could not be started. Open it by "
       "hand with a PDF viewer: " +
           manual.string(),
       "Could not open the web page: the desktop's web browser could not be started. Open it by hand in a "
       "web browser: https://www.zorvanelle.org/forum/"},
  };
  for (const Case& c : cases) {
    program.Messages.Shown.clear();
    opener.failure = c.Failure;
    ExecuteAction(w, "actHlpWarning");
    ExecuteAction(w, "actOnlineForum");
    EXPECT_EQ(program.Messages.Shown, (std::vector<std::string>{c.Manual, c.Page}));
  }
  // Without the window's desktop nothing can be started.
  program.Messages.Shown.clear();
  w.Opener = nullptr;
  ExecuteAction(w, "actHlpWarning");
  ExecuteAction(w, "actOnlineForum");
  EXPECT_EQ(program.Messages.Shown, (std::vector<std::string>{cases[1].Manual, cases[1].Page}));
}

TEST(HelpTexts, TheAboutBoxAndTheCaptionShowOneVersion) {
  EXPECT_EQ(AboutVersionText(), "Version " + std::string(kProductVersion));
  EXPECT_EQ(ProductBanner(), "Zorvanelle " + std::string(kProductVersion));
}

}  // namespace
}  // namespace zv
