// Benchmarks of the spreadsheet import on a workbook of 100 data sets, one per column, each with the 2,100
// lines of the shipped start data set (6 MB of sheet XML): listing its data sets (goal: 40 ms; also with
// every sheet parsed whole, as the listing did before it stopped below the header rows), and the whole
// import of the last one, from the window's opening to the loaded data set (goal: 400 ms). The workbook is
// written at start as a spreadsheet program saves it: texts in the shared strings, numbers as stored
// values. And two workbooks of a few KB that name one long shared string from every cell the listing
// reads (2,200 cells; 1 MB and 40 MB strings): listing and importing them stays within 100 ms and 50 MB
// with 1 MB, within a few hundred MB and a few seconds with 40 MB (the counter "peak MB" is the process's
// resident high-water mark after the run: run one benchmark at a time to read it for that one).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zip.h>

#include <filesystem>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/Commands.h"
#include "app/ExcelImport.h"
#include "app/IniFile.h"
#include "dataset/CodePage.h"
#include "dataset/TextFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDataSets = 100;
constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr const char* kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

std::string ColumnName(int column) {
  std::string name;
  for (; column > 0; column = (column - 1) / 26)
    name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
  return name;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// The parts of the workbook: one sheet with "name" in row 1, "Set001" .. "Set100" in row 2 and the data
// set's lines below.
std::map<std::string, std::string> WorkbookParts(const std::vector<std::string>& lines) {
  const std::regex number(R"(-?\d+(\.\d+)?([eE][-+]?\d+)?)");
  std::map<std::string, int> sharedIndex;
  std::string shared;
  const auto sharedOf = [&](const std::string& text) {
    const auto [it, added] = sharedIndex.emplace(text, static_cast<int>(sharedIndex.size()));
    if (added) shared += "<si><t xml:space=\"preserve\">" + Escaped(text) + "</t></si>";
    return it->second;
  };
  std::string rows;
  const int lastRow = static_cast<int>(lines.size()) + 2;
  for (int row = 1; row <= lastRow; ++row) {
    rows += "<row r=\"" + std::to_string(row) + "\">";
    for (int column = 1; column <= kDataSets; ++column) {
      std::string text = row == 1   ? "name"
                         : row == 2 ? "Set" + std::to_string(1000 + column).substr(1)
                                    : zv::Windows1252ToUtf8(lines[static_cast<std::size_t>(row - 3)]);
      if (text.empty()) continue;
      const std::string ref = ColumnName(column) + std::to_string(row);
      if (row > 2 && std::regex_match(text, number))
        rows += "<c r=\"" + ref + "\"><v>" + text + "</v></c>";
      else
        rows += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string(sharedOf(text)) + "</v></c>";
    }
    rows += "</row>";
  }
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  return {
      {"_rels/.rels",
       head +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" +
           std::string(kRel) + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
      {"xl/workbook.xml",
       head + "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRel +
           "\"><sheets><sheet name=\"Data sets\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
      {"xl/_rels/workbook.xml.rels",
       head +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" +
           kRel +
           "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"" +
           kRel +
           "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
           "</Relationships>"},
      {"xl/worksheets/sheet1.xml",
       head + "<worksheet xmlns=\"" + kMain + "\"><sheetData>" + rows + "</sheetData></worksheet>"},
      {"xl/sharedStrings.xml", head + "<sst xmlns=\"" + kMain + "\">" + shared + "</sst>"},
  };
}

void WriteParts(const fs::path& file, const std::map<std::string, std::string>& parts) {
  int error = 0;
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) throw std::runtime_error("cannot create " + file.string());
  for (const auto& [name, text] : parts) {
    zip_source_t* source = zip_source_buffer(zip, text.data(), text.size(), 0);
    if (source == nullptr || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
      throw std::runtime_error("cannot add " + name);
  }
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + file.string());
}

void WriteWorkbook(const fs::path& file, const std::vector<std::string>& lines) {
  WriteParts(file, WorkbookParts(lines));
}

// A program folder with the big workbook in it, the workbook kept as the last one listed.
class BigWorkbook {
 public:
  BigWorkbook() {
    const fs::path startData = folder_.DataSets() / "Startdata.txt";
    WriteWorkbook(Book(), zv::ReadTextLines(startData));
    zv::IniFile ini = zv::IniFile::Load(folder_.Path() / "zorvanelle.ini");
    ini.WriteString(zv::kExcelImportSection, zv::kLastWorkbookKey, Book().string());
    ini.Save();
  }
  fs::path Book() const { return folder_.Path() / "data sets.xlsx"; }
  const zv::test::ProgramFolder& Folder() const { return folder_; }

 private:
  zv::test::ProgramFolder folder_;
};

void BM_ListWorkbookOf100DataSets(benchmark::State& state) {
  BigWorkbook big;
  state.counters["workbook KB"] = static_cast<double>(fs::file_size(big.Book())) / 1024.0;
  for (auto _ : state) {
    const zv::XlsxWorkbook workbook(big.Book());
    const std::vector<zv::WorkbookDataSet> found = zv::ListWorkbookDataSets(workbook);
    if (found.size() != kDataSets) state.SkipWithError("not every data set was listed");
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_ListWorkbookOf100DataSets)->Unit(benchmark::kMillisecond);

// The same listing with every sheet parsed to its end: what expat costs for 6 MB of sheet XML.
void BM_ListWorkbookOf100DataSetsFromWholeSheets(benchmark::State& state) {
  BigWorkbook big;
  for (auto _ : state) {
    const zv::XlsxWorkbook workbook(big.Book());
    const std::vector<zv::WorkbookDataSet> found =
        zv::ListWorkbookDataSets(workbook, zv::XlsxSheetExtent::Whole);
    if (found.size() != kDataSets) state.SkipWithError("not every data set was listed");
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_ListWorkbookOf100DataSetsFromWholeSheets)->Unit(benchmark::kMillisecond);

// "Import from excel" opened (the workbook listed again), the last data set picked and imported, the
// window closed and the written data set loaded.
void BM_ImportAndLoadTheLastDataSet(benchmark::State& state) {
  BigWorkbook big;
  zv::test::StartedProgram program(big.Folder().Path());
  zv::TZorvaMainMenu& w = program.w();
  zv::InstallCommands(w);
  program.Start();
  const fs::path output = big.Folder().DataSets() / "Set100.txt";
  w.ExcelImport.Dialogs.AskYesNo = [](const std::string&) { return true; };
  w.ExcelImport.Dialogs.ShowWindow = [&w] {
    zv::forms::ComboBox& names = w.m.form.comboBox("cbDateSetsInExcelFile");
    names.UserSelect(static_cast<int>(names.Items.size()) - 1);
    w.m.form.button("buImportandSave").Click();
  };
  for (auto _ : state) {
    zv::ExecuteAction(w, "actImportFromExcel");
    if (w.FileName != output.string() || !program.Messages.Shown.empty()) state.SkipWithError("not imported");
  }
}
BENCHMARK(BM_ImportAndLoadTheLastDataSet)->Unit(benchmark::kMillisecond);

// The resident high-water mark of the process in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// One sheet whose rows 1 to 11 of columns A to GR all name shared string 0 (`bytes` long); row 1 names
// "name" in column A, so the listing finds one data set whose name and lines are the long text.
void WriteEchoWorkbook(const fs::path& file, std::size_t bytes) {
  std::string rows;
  for (int row = 1; row <= 11; ++row) {
    rows += "<row r=\"" + std::to_string(row) + "\">";
    for (int column = 1; column <= 200; ++column)
      rows += "<c r=\"" + ColumnName(column) + std::to_string(row) + "\" t=\"s\"><v>" +
              (row == 1 && column == 1 ? "1" : "0") + "</v></c>";
    rows += "</row>";
  }
  std::map<std::string, std::string> parts = WorkbookParts({});
  const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
  parts["xl/worksheets/sheet1.xml"] =
      head + "<worksheet xmlns=\"" + kMain + "\"><sheetData>" + rows + "</sheetData></worksheet>";
  parts["xl/sharedStrings.xml"] = head + "<sst xmlns=\"" + kMain + "\"><si><t>" + std::string(bytes, 'x') +
                                  "</t></si><si><t>name</t></si></sst>";
  WriteParts(file, parts);
}

// The window's listing of such a workbook (a message names the cell of the name) and the import of column
// A (ten lines of the long text: 10 MB of lines taken with 1 MB, refused without a copy with 40 MB).
void BM_ListAndImportAnEchoedString(benchmark::State& state) {
  const zv::test::ProgramFolder folder;
  const fs::path book = folder.Path() / "echo.xlsx";
  WriteEchoWorkbook(book, static_cast<std::size_t>(state.range(0)) << 20);
  state.counters["workbook KB"] = static_cast<double>(fs::file_size(book)) / 1024.0;
  for (auto _ : state) {
    const zv::XlsxWorkbook workbook(book);
    try {
      zv::ListWorkbookDataSets(workbook);
      state.SkipWithError("a name of megabytes was listed");
    } catch (const zv::ZorvaError&) {
    }
    const zv::XlsxSheet column = workbook.ReadSheet(0, zv::XlsxCellRange{1, zv::kXlsxMaxRows, 1, 1});
    try {  // ten lines: taken when they fit a line of a data set, refused else
      benchmark::DoNotOptimize(zv::DataSetLinesOf(column, zv::WorkbookDataSet{0, 1, 1, "x"}).size());
    } catch (const zv::ZorvaError&) {
    }
  }
  state.counters["peak MB"] = PeakMegabytes();
}
BENCHMARK(BM_ListAndImportAnEchoedString)->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
