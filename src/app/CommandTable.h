// The main window's commands as data: caption, place on the ribbon or in the application menu, action,
// check state and shortcut, one row per action.
#pragma once

#include <cstddef>
#include <string_view>

namespace zv {

// The list an action belongs to: the main action manager (every one of its actions is offered by the
// quick-access toolbar's "More Commands...") or the small action list of the output page's check item.
enum class ActionOwner { ActionManager1, ActionList1 };

// The "&" of a caption marks the letter that runs the command with Alt: on the ribbon, among the
// commands of the tab shown and the application menu's button; in the application menu, among its own
// entries. No letter stands twice within one of these.
struct CommandRow {
  std::string_view Caption;      // on the ribbon (or in "More Commands..."), with its "&" mnemonic
  std::string_view Tab;          // ribbon tab; empty when the action stands on no ribbon group
  std::string_view Group;        // group of that tab
  std::string_view MenuCaption;  // caption in the application menu; empty when the action is not there
  std::string_view Action;       // the action's name
  ActionOwner Owner;
  bool Checkable;  // shows its state as a check mark
  bool CheckedAtStart;
  std::string_view Shortcut;  // key sequence in portable text ("Ctrl+O"); empty for none
};

constexpr std::string_view kHomeTab = "Home";
constexpr std::string_view kToolsTab = "Add-On Tools";
constexpr std::string_view kHelpTab = "Help";
// The ribbon's tabs, left to right.
constexpr std::string_view kRibbonTabs[] = {kHomeTab, kToolsTab, kHelpTab};
// The group of the tools tab that the external tools fill at start-up.
constexpr std::string_view kToolsGroup = "Help Tools";
// The title of the application menu's button (Alt+F opens it) and of its recent list.
constexpr std::string_view kApplicationMenuCaption = "&File";
constexpr std::string_view kRecentListCaption = "Recent Documents";

constexpr auto M1 = ActionOwner::ActionManager1;

// clang-format off
constexpr CommandRow kCommandTable[] = {
  // Caption                Tab         Group      Application menu        Action                 Owner  Check  At start Shortcut
  {"Home",                  kHomeTab,   "General", "",                     "actHome",             M1,    false, false, ""},
  {"Ne&w",                  kHomeTab,   "General", "&New",                 "actFiileNew",         M1,    false, false, ""},
  {"&Open",                 kHomeTab,   "General", "&Open",                "FileOpen1",           M1,    false, false, "Ctrl+O"},
  {"Sa&ve",                 kHomeTab,   "General", "&Save",                "SaveFile",            M1,    false, false, ""},
  {"Sav&e As",              kHomeTab,   "General", "S&ave As",             "actFileSaveAs",       M1,    false, false, ""},
  {"Se&ttings",             kHomeTab,   "General", "",                     "actShowSettings",     M1,    false, false, ""},
  {"S&ettings",             "",         "",        "S&ettings",            "actFileSetting",      M1,    false, false, ""},
  {"&Notes",                kHomeTab,   "General", "",                     "actNotes",            M1,    false, false, ""},
  {"We&b",                  kHomeTab,   "General", "",                     "actWeb",              M1,    false, false, ""},
  {"Run (&Clipboard)",      kHomeTab,   "Run",     "",                     "actClipboard",        M1,    false, false, ""},
  {"&Run (Screen)",         kHomeTab,   "Run",     "",                     "actRunCalc",          M1,    false, false, ""},
  {"&Run (Screen)",         "",         "",        "&Run (Screen)",        "actFilePreviewPrint", M1,    false, false, ""},
  {"R&un (Print)",          kHomeTab,   "Run",     "",                     "actRunPrint",         M1,    false, false, ""},
  {"R&un (Print)",          "",         "",        "R&un (Print)",         "acFilePrint",         M1,    false, false, ""},
  {"Run (Seria&l)",         kHomeTab,   "Run",     "",                     "actOutput",           M1,    false, false, ""},
  {"Treev&iew",             kHomeTab,   "View",    "",                     "actShowTreeview",     M1,    true,  true,  ""},
  {"T&abs",                 kHomeTab,   "View",    "",                     "actShowMenuTabs",     M1,    true,  false, ""},
  {"&Show Hints*",          kHomeTab,   "View",    "",                     "actShowHint",         M1,    true,  false, ""},
  {"S&how Hourly Values",   kHomeTab,   "View",    "",                     "Action1",             ActionOwner::ActionList1, true, false, ""},
  {"F&orum",                kHelpTab,   "Online",  "",                     "actOnlineForum",      M1,    false, false, ""},
  {"T&raining",             kHelpTab,   "Online",  "",                     "actOnlineTraining",   M1,    false, false, ""},
  {"&Documentation",        kHelpTab,   "Manuals", "",                     "actDocumentation",    M1,    false, false, ""},
  {"&Torvex Guide",         kHelpTab,   "Manuals", "",                     "actTorvex",           M1,    false, false, ""},
  {"&Warnings",             kHelpTab,   "Manuals", "",                     "actHlpWarning",       M1,    false, false, ""},
  {"&Error Messages",       kHelpTab,   "Manuals", "",                     "ActHlpErrorcodes",    M1,    false, false, ""},
  {"&About",                kHelpTab,   "About",   "",                     "actHlpAbout",         M1,    false, false, ""},
  {"E&xit",                 "",         "",        "E&xit",                "FileExit1",           M1,    false, false, ""},
  {"Import from excel",     "",         "",        "",                     "actImportFromExcel",  M1,    false, false, ""},
  {"View Input",            "",         "",        "",                     "actEditInput",        M1,    false, false, ""},
  {"Currency",              "",         "",        "",                     "actChangeCurrency",   M1,    false, false, ""},
};
// clang-format on
static_assert(std::size(kCommandTable) == 30);

}  // namespace zv
