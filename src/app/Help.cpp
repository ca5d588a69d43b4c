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

// What stands in the box when the desktop's opener is missing.
constexpr std::string_view kNoDesktopOpener =
    "xdg-open, which opens files and web pages with the desktop's programs, is not installed";

// The manual cannot be opened: the box says why and where the file lies, since the manual that explains
// the messages may be the one that does not open.
void CouldNotOpenManual(TZorvaMainMenu& w, OpenFailure failure, const std::filesystem::path& file) {
  if (failure == OpenFailure::NoProgram)
    w.m.form.ShowMessage("Could not open the manual: no program to open PDF files was found (" +
                         std::string(kNoDesktopOpener) +
                         "). Open it by hand with a PDF viewer: " + QuotedName(file.string()));
  else
    w.m.form.ShowMessage(
        "Could not open the manual: the desktop's program for PDF files could not be started. Open it by "
        "hand with a PDF viewer: " +
        QuotedName(file.string()));
}

void CouldNotOpenPage(TZorvaMainMenu& w, OpenFailure failure, const std::string& address) {
  if (failure == OpenFailure::NoProgram)
    w.m.form.ShowMessage("Could not open the web page: no web browser was found (" +
                         std::string(kNoDesktopOpener) +
                         "). Open it by hand in a web browser: " + QuotedName(address));
  else
    w.m.form.ShowMessage(
        "Could not open the web page: the desktop's web browser could not be started. Open it by hand in a "
        "web browser: " +
        QuotedName(address));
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
  const auto failure = w.Opener != nullptr ? w.Opener->OpenFile(*file) : OpenFailure::NotStarted;
  if (failure) CouldNotOpenManual(w, *failure, *file);
}

void OpenWebPage(TZorvaMainMenu& w, const WebPage& page) {
  const std::string address(page.Address);
  const auto failure = w.Opener != nullptr ? w.Opener->OpenAddress(address) : OpenFailure::NotStarted;
  if (failure) CouldNotOpenPage(w, *failure, address);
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
