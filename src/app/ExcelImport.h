// The spreadsheet import: the window "Import from Excel" lists the data sets of a workbook (one per
// column of a visible worksheet, under a cell "name" in its first ten rows), writes the chosen one as a
// data-set file into a chosen folder and loads it when the window closes. The workbook is read from the
// .xlsx file itself; the window's dialogs are hooks (ExcelImportDialogs), so all of it runs headless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainWindow.h"
#include "app/XlsxWorkbook.h"

namespace zv {

// The ini file's section and keys.
constexpr std::string_view kExcelImportSection = "ExcelImport";
constexpr std::string_view kLastWorkbookKey = "LastUsedExcelDataFile";
constexpr std::string_view kLastOutputFolderKey = "LastUsedSaveDataSetFilePath";

// The window and the panel it borrows from the hidden main page tsImportFromExcel.
constexpr std::string_view kImportWindowCaption = "Import from Excel";
constexpr int kImportWindowWidth = 800;                              // px
constexpr int kImportWindowHeight = 350;                             // px
constexpr std::string_view kImportPanelSheet = "Import From Excel";  // the page its controls name
constexpr std::string_view kImportPanel = "paImportFromExcel";
constexpr std::string_view kSelectDatasetPrompt = "(Select dataset)";

// The workbook layout: a header cell "name" (any letter case) in the first rows of a column, the data
// set's name below it and the file's lines below that; only the first columns are looked at.
constexpr std::uint32_t kHeaderRows = 10;
constexpr std::uint32_t kDataSetColumns = 200;

// What the import takes from a workbook, whatever the workbook holds: a data set's name becomes a file
// name, a cell below it a line of the data-set file, and the window lists a bounded number of names. The
// lines of a data set together are no larger than a data-set file may be to be read (16 MB).
constexpr std::size_t kMaxDataSetNameBytes = 255;        // a file name's length, ".txt" included
constexpr std::size_t kMaxDataSetLineBytes = 1u << 20;   // a line of a data-set file
constexpr std::size_t kMaxDataSetFileBytes = 16u << 20;  // the lines of one data set together
constexpr std::size_t kMaxListedDataSets = 10'000;

// The window's messages, as the users know them.
constexpr std::string_view kNoDatasetFound = "No dataset found";
constexpr std::string_view kOutputFileNotSelected = "Output file not selected";
constexpr std::string_view kOutputDirectoryMissing = "Output directory doses not exist";
constexpr std::string_view kExcelFileNotSelected = "Excel file not selected";
constexpr std::string_view kWorkbookNotFound = "File not found:";  // followed directly by the path
constexpr std::string_view kCannotReadWorkbook = "Cannot read workbook: ";
constexpr std::string_view kConversionAborted =
    "Conversion aborted, please check consistency of dataset in excel-sheet";
constexpr std::string_view kDataSetNotInWorkbook = "Dataset not found in excel file: ";
constexpr std::string_view kImportSettingsNotSaved = "The import settings could not be saved: ";

// A data set of a workbook: the sheet (among the visible ones), the column and the row of its name.
struct WorkbookDataSet {
  std::size_t Sheet = 0;
  std::uint32_t Column = 0;
  std::uint32_t NameRow = 0;
  std::string Name;  // Windows-1252, as the window shows it
};

// The data sets of one sheet, by column. A column has one when a cell of its first ten rows holds the
// text "name" in any letter case (a number or "name " is no header); the cell below holds the name.
// `sheet` needs rows 1 to 11 of columns 1 to 200. Raises ZorvaError naming the cell for a name whose file
// name ("NAME.txt", in UTF-8 as the file system keeps it) would be longer than a file name can be, and for
// a name that holds a character XML forbids or bytes that are no UTF-8.
std::vector<WorkbookDataSet> DataSetsOfSheet(const XlsxSheet& sheet, std::size_t index);

// Every data set of a workbook, in sheet and then column order; a name found twice is listed twice.
// Raises XlsxError when the workbook holds more than kMaxListedDataSets. Each sheet is read down to its
// header rows only; the whole sheets (`XlsxSheetExtent::Whole`) give the same list, more slowly, and
// check the rest of each sheet too.
std::vector<WorkbookDataSet> ListWorkbookDataSets(const XlsxWorkbook& workbook,
                                                  XlsxSheetExtent extent = XlsxSheetExtent::UpToLastRowKept);

// The file lines of a data set: the cells below its name down to the sheet's last used row, empty cells
// as empty lines, texts in Windows-1252. Raises ZorvaError (kConversionAborted) for a cell whose text
// holds a line break (it would split into two lines and shift every line after it) or a formula without
// a computed value, and for a data set without any line; and, naming the cell, for a cell longer than a
// line of a data-set file can be, for lines longer together than kMaxDataSetFileBytes, and for a cell
// whose text holds a character XML forbids or bytes that are no UTF-8 (never a "?" in their place).
std::vector<std::string> DataSetLinesOf(const XlsxSheet& sheet, const WorkbookDataSet& dataSet);

// A data set's name as a plain file name: folder separators and control characters become "_", blanks
// at the ends go; "." and ".." give an empty name. So a name from a cell never leaves the chosen folder.
std::string PlainFileName(std::string_view name);

// Attaches the command "Import from excel" and the panel's events.
void InstallExcelImport(TZorvaMainMenu& w);

// "Import from excel": opens the window (the last workbook listed again, the last output folder), shows
// it modally, and when it closes loads the data set this import wrote, if any, and shows the Supply and
// then the Demand page.
void actImportFromExcelExecute(TZorvaMainMenu& w);

// Lists the data sets of the workbook into the name list, after the workbook dialog when asked (a
// cancelled dialog changes nothing).
void ListExcelDatasets(TZorvaMainMenu& w, bool withDialog);

// The panel's events.
void buSelectexcelFileClick(TZorvaMainMenu& w);
void cbDateSetsInExcelFileClick(TZorvaMainMenu& w);
void buSaveDatasetFilePathClick(TZorvaMainMenu& w);
void buImportandSaveClick(TZorvaMainMenu& w);

}  // namespace zv
