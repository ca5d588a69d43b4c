// Benchmarks of the spreadsheet import on a workbook of 100 data sets, one per column, each with the 2,100
// lines of the shipped start data set: listing its data sets (goal: 300 ms), and the whole import of the
// last one, from the window's opening to the loaded data set (goal: 400 ms). The workbook is written at
// start as a spreadsheet program saves it: texts in the shared strings, numbers as stored values.
#include <benchmark/benchmark.h>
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

void WriteWorkbook(const fs::path& file, const std::vector<std::string>& lines) {
  const std::map<std::string, std::string> parts = WorkbookParts(lines);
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

}  // namespace

BENCHMARK_MAIN();
