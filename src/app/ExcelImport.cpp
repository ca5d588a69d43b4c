// The spreadsheet import's window, listing and import.
#include "app/ExcelImport.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/FilesTheProgramReads.h"
#include "app/IniFile.h"
#include "app/Navigation.h"
#include "dataset/CodePage.h"
#include "dataset/DataSetStorage.h"
#include "dataset/Errors.h"
#include "dataset/MessageText.h"
#include "dataset/TextFile.h"

namespace zv {

namespace fs = std::filesystem;

namespace {

// A header cell "name" and the name below it lie in the first eleven rows.
constexpr XlsxCellRange kListingCells{1, kHeaderRows + 1, 1, kDataSetColumns};

forms::Form& FormOf(TZorvaMainMenu& w) {
  return w.m.form;
}

forms::ComboBox& NameList(TZorvaMainMenu& w) {
  return FormOf(w).comboBox("cbDateSetsInExcelFile");
}

forms::Edit& OutputFile(TZorvaMainMenu& w) {
  return FormOf(w).edit("edSaveAs");
}

forms::Label& ListedWorkbookLabel(TZorvaMainMenu& w) {
  return FormOf(w).label("laSelectedExcelfile2");
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

// The header "name" in any letter case (no copy of a long text: a cell may hold megabytes).
bool IsHeaderText(std::string_view text) {
  return text.size() == 4 && LowerAscii(text) == "name";
}

std::string Megabytes(std::size_t bytes) {
  return std::to_string(bytes >> 20) + " MB";
}

// Paths are the file system's bytes (UTF-8); the window's texts are held as ModelTextOf holds a typed
// text (Windows-1252 where the code page holds the characters, else UTF-8) and shown by the one rule, by
// which they are paths again.
std::string ModelTextOfPath(const fs::path& path) {
  return ModelTextOf(ToUtf8FromUnknown(path.string()));
}

fs::path PathOfModelText(std::string_view text) {
  return fs::path(ToUtf8FromUnknown(text));
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool IsFolder(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// The data set's file name: the name as a plain file name and ".txt"; empty when the name leaves no file
// name.
std::string DataSetFileName(std::string_view name) {
  const std::string file = PlainFileName(name);
  return file.empty() ? std::string() : file + ".txt";
}

// The data set's file in `folder`: the folder, a separator and its file name; empty when the name leaves
// no file name.
std::string OutputPathText(const fs::path& folder, std::string_view name) {
  const std::string file = DataSetFileName(name);
  if (file.empty()) return {};
  return ModelTextOfPath(folder / "") + file;
}

// Whether a name from a cell (UTF-8) gives a file name ("NAME.txt" as the file system keeps it) of at
// most kMaxDataSetNameBytes. Measured before a copy is made of a long text: a cell may hold megabytes,
// and every character left once the blanks at the ends are gone takes a byte of the file name at least.
bool FitsFileName(std::string_view name) {
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  constexpr std::size_t kLongestUtf8Character = 4;  // bytes
  if (name.size() > kLongestUtf8Character * kMaxDataSetNameBytes) return false;
  return ToUtf8FromUnknown(DataSetFileName(ModelTextOf(name))).size() <= kMaxDataSetNameBytes;
}

// "U+0001" for a character of the first plane.
std::string CodePointText(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(c >> shift) & 0xF];
  return text;
}

// What one pass over a cell's text finds.
struct TextScan {
  bool Ascii = true;       // plain ASCII, which the code page holds as it stands
  bool LineBreak = false;  // a CR or an LF
  // The first character XML forbids: a control character other than tab and the line ends (NUL
  // included), half of a UTF-16 pair in its three bytes, U+FFFE, U+FFFF.
  std::optional<char32_t> Forbidden;
  bool NoUtf8 = false;  // else: bytes that are no UTF-8
};

TextScan ScanText(std::string_view text) {
  TextScan scan;
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  for (std::size_t at = 0; at < text.size(); ++at) {
    const unsigned char lead = byte(at);
    if (lead >= 0x20 && lead < 0x80) continue;
    if (lead == '\r' || lead == '\n') {
      scan.LineBreak = true;
    } else if (lead < 0x20) {
      if (lead != '\t' && !scan.Forbidden) scan.Forbidden = lead;
    } else {
      scan.Ascii = false;
      // ED A0..BF xx is half of a pair (no lead byte stands there otherwise); EF BF BE and EF BF BF are
      // U+FFFE and U+FFFF.
      if (!scan.Forbidden && at + 2 < text.size() && (byte(at + 2) & 0xC0) == 0x80 &&
          ((lead == 0xED && byte(at + 1) >= 0xA0 && byte(at + 1) <= 0xBF) ||
           (lead == 0xEF && byte(at + 1) == 0xBF && byte(at + 2) >= 0xBE)))
        scan.Forbidden = static_cast<char32_t>(((lead & 0x0F) << 12) | ((byte(at + 1) & 0x3F) << 6) |
                                               (byte(at + 2) & 0x3F));
    }
  }
  scan.NoUtf8 = !scan.Ascii && !scan.Forbidden && !IsValidUtf8(text);
  return scan;
}

// A cell's text as the import takes it, in the code page: a text that holds a character XML forbids, or
// bytes that are no UTF-8, is refused naming the cell (the parser lets none through, but an "_xHHHH_"
// escape can make one), so nothing is put in its place.
std::string TakenText(std::string_view text, const TextScan& scan, const XlsxSheet& sheet, std::uint32_t row,
                      std::uint32_t column) {
  const auto cell = [&] {
    return "Cell " + XlsxReferenceText(row, column) + " of sheet " + QuotedText(sheet.Name);
  };
  if (scan.Forbidden)
    throw ZorvaError(cell() + " holds a character that XML forbids (" + CodePointText(*scan.Forbidden) + ")");
  if (scan.NoUtf8) throw ZorvaError(cell() + " holds bytes that are no UTF-8 text");
  return scan.Ascii ? std::string(text) : ModelTextOf(text);
}

// A pipe, device or socket where the workbook should be: it is no file to read (and reading a pipe would
// wait for a writer).
bool IsSpecialFile(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  return !path.empty() && !ec && fs::exists(status) && !fs::is_regular_file(status) &&
         !fs::is_directory(status);
}

fs::path DataFolder(const TZorvaMainMenu& w) {
  return w.DataSetFolder();
}

IniFile LoadIni(const TZorvaMainMenu& w) {
  return IniFile::Load(IniFilePathOf(w.ProgramFile));
}

// Keeps a choice for the next opening of the window. A program folder without write access must not
// stop an import: the failure is reported and the work goes on. A path with a line break has no place in
// a line of the ini file and is not kept.
void KeepSetting(TZorvaMainMenu& w, std::string_view key, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos) return;
  try {
    IniFile ini = LoadIni(w);
    ini.WriteString(kExcelImportSection, key, value);
    ini.Save();
  } catch (const std::exception& error) {
    FormOf(w).ShowMessage(std::string(kImportSettingsNotSaved) + error.what());
  }
}

// Reads the workbook; an unreadable one is reported ("Cannot read workbook: " and the reason) and gives
// nothing.
std::optional<XlsxWorkbook> OpenWorkbook(TZorvaMainMenu& w, const fs::path& file) {
  try {
    return std::make_optional<XlsxWorkbook>(file);
  } catch (const XlsxError& error) {
    FormOf(w).ShowMessage(std::string(kCannotReadWorkbook) + error.what());
    return std::nullopt;
  }
}

// The window's opening steps: labels, dialogs' folders, output path and name list reset, then the last
// workbook listed again.
void OpenImportWindow(TZorvaMainMenu& w) {
  ExcelImportState& s = w.ExcelImport;
  ListedWorkbookLabel(w).Caption.clear();
  s.ListedWorkbook.clear();
  const IniFile ini = LoadIni(w);
  const fs::path book = ini.ReadString(kExcelImportSection, kLastWorkbookKey, DataFolder(w).string());
  const bool haveBook = IsFile(book);
  s.WorkbookFolder = haveBook ? book.parent_path() : DataFolder(w);
  s.WorkbookFile = haveBook ? book : fs::path();
  fs::path folder = ini.ReadString(kExcelImportSection, kLastOutputFolderKey, DataFolder(w).string());
  if (!IsFolder(folder)) folder = DataFolder(w);
  s.OutputFolder = folder;
  OutputFile(w).SetText("");
  s.IsExamExcelFileFlag = true;
  forms::ComboBox& names = NameList(w);
  names.ItemIndex = -1;
  names.Text = kSelectDatasetPrompt;
  if (haveBook) ListExcelDatasets(w, false);
  FormOf(w).label("laSaveDatasetFilePath").Caption = ModelTextOfPath(s.OutputFolder);
}

// The window's closing steps: the data set this import wrote is loaded (nothing else: an old file of the
// same name is no import), then the Supply and the Demand page are shown.
void CloseImportWindow(TZorvaMainMenu& w, bool load) {
  const std::optional<fs::path> written = std::exchange(w.ExcelImport.Written, std::nullopt);
  if (load && written) LoadInputFile(w, *written);
  ShowMainSheet(w, "TabSheet2");
  ShowMainSheet(w, "Inputpage");
}

}  // namespace

std::vector<WorkbookDataSet> DataSetsOfSheet(const XlsxSheet& sheet, std::size_t index) {
  std::vector<WorkbookDataSet> found;
  const std::uint32_t columns = std::min(sheet.LastColumn, kDataSetColumns);
  for (std::uint32_t column = 1; column <= columns; ++column) {
    for (std::uint32_t row = 1; row <= kHeaderRows; ++row) {
      const XlsxCell* header = sheet.At(row, column);
      if (header == nullptr || header->Kind != XlsxValueKind::Text || !IsHeaderText(header->Text())) continue;
      const XlsxCell* name = sheet.At(row + 1, column);
      const std::string_view text = name != nullptr ? name->Text() : std::string_view();
      if (!FitsFileName(text))
        throw ZorvaError("The name in cell " + XlsxReferenceText(row + 1, column) + " of sheet " +
                         QuotedText(sheet.Name) + " is longer than a file name can be (" +
                         std::to_string(kMaxDataSetNameBytes) + " bytes)");
      found.push_back({index, column, row + 1, TakenText(text, ScanText(text), sheet, row + 1, column)});
      break;
    }
  }
  return found;
}

std::vector<WorkbookDataSet> ListWorkbookDataSets(const XlsxWorkbook& workbook, XlsxSheetExtent extent) {
  std::vector<WorkbookDataSet> all;
  for (std::size_t i = 0; i < workbook.SheetCount(); ++i) {
    const std::vector<WorkbookDataSet> found =
        DataSetsOfSheet(workbook.ReadSheet(i, kListingCells, extent), i);
    if (found.size() > kMaxListedDataSets - all.size())
      throw XlsxError("the workbook holds more than " + std::to_string(kMaxListedDataSets) + " data sets");
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

std::vector<std::string> DataSetLinesOf(const XlsxSheet& sheet, const WorkbookDataSet& dataSet) {
  std::vector<std::string> lines;
  std::size_t total = 0;
  for (std::uint32_t row = dataSet.NameRow + 1; row <= sheet.LastRow; ++row) {
    const XlsxCell* cell = sheet.At(row, dataSet.Column);
    const std::string_view text = cell != nullptr ? cell->Text() : std::string_view();
    // Measured before anything is made of it: a cell may name a shared string of many megabytes.
    if (text.size() > kMaxDataSetLineBytes)
      throw ZorvaError("Cell " + XlsxReferenceText(row, dataSet.Column) + " of sheet " +
                       QuotedText(sheet.Name) + " is longer than a line of a data set can be (" +
                       Megabytes(kMaxDataSetLineBytes) + ")");
    total += text.size() + 2;  // and its line end
    if (total > kMaxDataSetFileBytes)
      throw ZorvaError("The data set " + QuotedName(dataSet.Name) + " of sheet " +
                       QuotedText(sheet.Name) + " is larger than a data-set file can be (" +
                       Megabytes(kMaxDataSetFileBytes) + ")");
    const TextScan scan = ScanText(text);
    if (cell != nullptr && (cell->Kind == XlsxValueKind::NoCachedValue || scan.LineBreak))
      throw ZorvaError(std::string(kConversionAborted));
    lines.push_back(TakenText(text, scan, sheet, row, dataSet.Column));
  }
  if (lines.empty()) throw ZorvaError(std::string(kConversionAborted));
  return lines;
}

std::string PlainFileName(std::string_view name) {
  std::string file;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    file += (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) ? '_' : c;
  }
  file = TrimBlanks(file);
  if (file == "." || file == "..") return {};
  return file;
}

void InstallExcelImport(TZorvaMainMenu& w) {
  w.Commands.SetHandler("actImportFromExcel", [&w] { actImportFromExcelExecute(w); });
  forms::Form& form = FormOf(w);
  form.button("buSelectexcelFile").OnClick = [&w](forms::Button&) { buSelectexcelFileClick(w); };
  NameList(w).OnClick = [&w](forms::ComboBox&) { cbDateSetsInExcelFileClick(w); };
  form.button("buSaveDatasetFilePath").OnClick = [&w](forms::Button&) { buSaveDatasetFilePathClick(w); };
  form.button("buImportandSave").OnClick = [&w](forms::Button&) { buImportandSaveClick(w); };
}

void actImportFromExcelExecute(TZorvaMainMenu& w) {
  ExcelImportState& s = w.ExcelImport;
  s.Written.reset();
  try {
    OpenImportWindow(w);
    if (s.Dialogs.ShowWindow) s.Dialogs.ShowWindow();
  } catch (...) {
    CloseImportWindow(w, false);
    throw;
  }
  CloseImportWindow(w, true);
}

void ListExcelDatasets(TZorvaMainMenu& w, bool withDialog) {
  ExcelImportState& s = w.ExcelImport;
  if (withDialog) {
    const auto chosen =
        s.Dialogs.ChooseWorkbook ? s.Dialogs.ChooseWorkbook(s.WorkbookFolder, s.WorkbookFile) : std::nullopt;
    if (!chosen) return;  // cancelled: the list and the workbook stay as they were
    s.WorkbookFile = TrimBlanks(chosen->string());
    s.WorkbookFolder = s.WorkbookFile.parent_path();
  }
  s.IsExamExcelFileFlag = true;
  NameList(w).Items.clear();
  ListedWorkbookLabel(w).Caption.clear();
  s.ListedWorkbook.clear();
  const fs::path book = s.WorkbookFile;
  if (IsSpecialFile(book)) return FormOf(w).ShowMessage(NotRegularFileError(book.string()).what());
  if (!IsFile(book)) {
    FormOf(w).ShowMessage(std::string(kNoDatasetFound));
    return;
  }
  KeepSetting(w, kLastWorkbookKey, book.string());
  const std::optional<XlsxWorkbook> workbook = OpenWorkbook(w, book);
  if (!workbook) return;
  std::vector<WorkbookDataSet> found;
  try {
    found = ListWorkbookDataSets(*workbook);
  } catch (const XlsxError& error) {
    FormOf(w).ShowMessage(std::string(kCannotReadWorkbook) + error.what());
    return;
  } catch (const ZorvaError& error) {
    FormOf(w).ShowMessage(error.what());  // a name no file can have
    return;
  }
  ListedWorkbookLabel(w).Caption = ModelTextOfPath(book);
  s.ListedWorkbook = book;
  for (const WorkbookDataSet& dataSet : found) NameList(w).Items.push_back(dataSet.Name);
  s.IsExamExcelFileFlag = false;
}

void buSelectexcelFileClick(TZorvaMainMenu& w) {
  ListExcelDatasets(w, true);
}

void cbDateSetsInExcelFileClick(TZorvaMainMenu& w) {
  if (w.ExcelImport.IsExamExcelFileFlag) return;
  const forms::ComboBox& names = NameList(w);
  if (names.ItemIndex < 0 || names.ItemIndex >= static_cast<int>(names.Items.size())) return;
  OutputFile(w).SetText(
      OutputPathText(w.ExcelImport.OutputFolder, names.Items[static_cast<std::size_t>(names.ItemIndex)]));
}

void buSaveDatasetFilePathClick(TZorvaMainMenu& w) {
  ExcelImportState& s = w.ExcelImport;
  const auto chosen = s.Dialogs.ChooseFolder ? s.Dialogs.ChooseFolder(s.OutputFolder) : std::nullopt;
  if (!chosen) return;  // cancelled: the folder and the output path stay as they were
  s.OutputFolder = *chosen;
  FormOf(w).label("laSaveDatasetFilePath").Caption = ModelTextOfPath(s.OutputFolder / "");
  OutputFile(w).SetText(OutputPathText(s.OutputFolder, NameList(w).Text));
}

void buImportandSaveClick(TZorvaMainMenu& w) {
  ExcelImportState& s = w.ExcelImport;
  forms::Form& form = FormOf(w);

  const std::string outputText = OutputFile(w).Text();
  if (outputText.empty()) return form.ShowMessage(std::string(kOutputFileNotSelected));
  const fs::path output = PathOfModelText(outputText);
  if (!IsFolder(output.parent_path())) return form.ShowMessage(std::string(kOutputDirectoryMissing));
  // A file that is no data set would be written and never loaded; a file a run reads would be lost.
  try {
    CheckDataSetFileName(output);
    CheckWindowOutput(w, WindowOutput::ImportedDataSet, output);
  } catch (const ZorvaError& error) {
    return form.ShowMessage(error.what());
  }
  if (ListedWorkbookLabel(w).Caption.empty() || s.ListedWorkbook.empty())
    return form.ShowMessage(std::string(kExcelFileNotSelected));
  if (IsSpecialFile(s.ListedWorkbook))
    return form.ShowMessage(NotRegularFileError(s.ListedWorkbook.string()).what());
  if (!IsFile(s.ListedWorkbook))
    return form.ShowMessage(std::string(kWorkbookNotFound) + QuotedName(s.ListedWorkbook.string()));
  const std::optional<XlsxWorkbook> workbook = OpenWorkbook(w, s.ListedWorkbook);
  if (!workbook) return;
  KeepSetting(w, kLastOutputFolderKey, output.parent_path().string());

  // The first data set of that name, in sheet and then column order; names match in any letter case.
  const std::string wanted = LowerAscii(NameList(w).Text);
  std::vector<std::string> lines;
  bool found = false;
  try {
    // The header rows first (each sheet read down to them only); only the column found is read whole.
    for (std::size_t i = 0; i < workbook->SheetCount() && !found; ++i) {
      const XlsxSheet headers = workbook->ReadSheet(i, kListingCells, XlsxSheetExtent::UpToLastRowKept);
      for (const WorkbookDataSet& dataSet : DataSetsOfSheet(headers, i)) {
        if (LowerAscii(dataSet.Name) != wanted) continue;
        found = true;
        const XlsxCellRange column{1, kXlsxMaxRows, dataSet.Column, dataSet.Column};
        lines = DataSetLinesOf(workbook->ReadSheet(i, column), dataSet);
        break;
      }
    }
  } catch (const XlsxError& error) {
    return form.ShowMessage(std::string(kCannotReadWorkbook) + error.what());
  } catch (const ZorvaError& error) {
    return form.ShowMessage(error.what());  // a data set the file cannot hold line by line
  }
  if (!found)
    return form.ShowMessage(std::string(kDataSetNotInWorkbook) +
                            QuotedName(NameList(w).Text));

  std::error_code ec;
  if (fs::exists(output, ec) && !(s.Dialogs.AskYesNo && s.Dialogs.AskYesNo(OverwriteQuestion(output))))
    return;
  // Written whole or not at all; an error ends the import with the window open and nothing loaded.
  WriteTextLines(output, lines);
  s.Written = output;
  if (s.Dialogs.CloseWindow) s.Dialogs.CloseWindow();
}

}  // namespace zv
