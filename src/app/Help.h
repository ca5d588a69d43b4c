// Help: the four manuals in the folder "Zorvanelle Help" next to the program (also the ribbon's help
// button), the project's three web pages, and the texts of the About box. Documents and pages open with
// the desktop's program for them; nothing waits for it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/MainWindow.h"

namespace zv {

inline constexpr std::string_view kHelpFolderName = "Zorvanelle Help";
// The desktop's opener: the program that opens a file or a web address with the program the desktop
// chose for it (xdg-utils).
inline constexpr std::string_view kDesktopOpener = "xdg-open";

// Why the desktop did not open a file or an address.
enum class OpenFailure {
  NoProgram,   // no program to open it was found: the desktop's opener is not installed
  NotStarted,  // the program for it was found but could not be started (or there is no desktop)
};

// Opens a document or a web address with the desktop's program for it, without waiting for it: nothing
// when the desktop took it, else why not.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  virtual std::optional<OpenFailure> OpenFile(const std::filesystem::path& file) = 0;
  virtual std::optional<OpenFailure> OpenAddress(const std::string& address) = 0;
};

struct HelpDocument {
  std::string_view Action;
  std::string_view File;            // in the help folder (found in any letter case)
  std::string_view MissingMessage;  // when no such file is there
};
std::span<const HelpDocument> HelpDocuments();

struct WebPage {
  std::string_view Action;
  std::string_view Address;
};
std::span<const WebPage> WebPages();

// The About box: its lines under the product's name and version.
inline constexpr std::string_view kAboutLines[] = {
    "Hour-by-hour analysis of the energy system",
    "of a country or a region over one year.",
    "Made by the Zorvanelle developers.",
    "www.zorvanelle.org",
};
std::string AboutVersionText();  // "Version 15.1"

// A manual's command: the file is opened when the help folder holds it, else its message is shown. A
// manual the desktop cannot open is told with the cause and the file's path, to open it by hand: the
// manual that would explain the message is the one that does not open.
void OpenHelpDocument(TZorvaMainMenu& w, const HelpDocument& document);
// A web page's command; an address the desktop cannot open is told with the cause and the address.
void OpenWebPage(TZorvaMainMenu& w, const WebPage& page);

// Attaches the manuals' and web pages' commands and the ribbon's help button ("&Documentation").
void InstallHelpCommands(TZorvaMainMenu& w);

}  // namespace zv
