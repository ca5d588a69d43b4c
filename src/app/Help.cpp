// The manuals, the web pages and the About box's texts.
#include "app/Help.h"

#include <iterator>

#include "dataset/MessageText.h"
#include "dataset/ProgramFolders.h"

namespace zv {

namespace {

// The messages name the file as they always have, in their own letter case.
// clang-format off
constexpr HelpDocument kDocuments[] = {
  {"actDocumentation", "Documentation.pdf", "File documentation.pdf not found"},
  {"actTorvex",        "Torvexguide.pdf",   "File Torvexguide.pdf not found"},
  {"actHlpWarning",    "warning.pdf",       "File warning.pdf not found"},
  {"ActHlpErrorcodes", "Errorcodes.pdf",    "File errorcodes.pdf not found"},
};

constexpr WebPage kWebPages[] = {
  {"actWeb",            "https://www.zorvanelle.org/"},
  {"actOnlineForum",    "https://www.zorvanelle.org/forum/"},
  {"actOnlineTraining", "https://www.zorvanelle.org/training/"},
};
// clang-format on

void CouldNotOpen(TZorvaMainMenu& w, const std::string& what) {
  w.m.form.ShowMessage(std::string(kCouldNotOpen) + QuotedName(what));
}

}  // namespace

std::span<const HelpDocument> HelpDocuments() {
  return kDocuments;
}

std::span<const WebPage> WebPages() {
  return kWebPages;
}

std::string AboutVersionText() {
  return "Version " + std::string(kProductVersion);
}

void OpenHelpDocument(TZorvaMainMenu& w, const HelpDocument& document) {
  const auto file =
      FindInFolder(w.ProgramFolder(), std::string(kHelpFolderName) + "/" + std::string(document.File));
  if (!file) {
    w.m.form.ShowMessage(std::string(document.MissingMessage));
    return;
  }
  if (w.Opener == nullptr || !w.Opener->OpenFile(*file)) CouldNotOpen(w, file->string());
}

void OpenWebPage(TZorvaMainMenu& w, const WebPage& page) {
  const std::string address(page.Address);
  if (w.Opener == nullptr || !w.Opener->OpenAddress(address)) CouldNotOpen(w, address);
}

void InstallHelpCommands(TZorvaMainMenu& w) {
  for (const HelpDocument& document : kDocuments)
    w.Commands.SetHandler(document.Action, [&w, &document] { OpenHelpDocument(w, document); });
  for (const WebPage& page : kWebPages)
    w.Commands.SetHandler(page.Action, [&w, &page] { OpenWebPage(w, page); });
  // The ribbon's help button is "&Documentation".
  w.Ribbon1HelpButtonClick = [&w] { w.Commands.Execute("actDocumentation"); };
}

}  // namespace zv
