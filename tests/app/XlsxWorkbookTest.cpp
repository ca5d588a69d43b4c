// The .xlsx reader on the small workbooks of tests/app/xlsx (made by tools/make_xlsx_fixtures.py): sheet
// lists, stored values and the reasons a workbook cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/XlsxWorkbook.h"
#include "app/XmlScanner.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

fs::path Fixture(const std::string& name) {
  return fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx" / name;
}

std::string CellText(const XlsxCell* cell) {
  if (cell == nullptr) return "(empty)";
  switch (cell->Kind) {
    case XlsxValueKind::Text:
      return "\"" + std::string(cell->Text()) + "\"";
    case XlsxValueKind::NoCachedValue:
      return "(no value)";
    default:
      return std::string(cell->Text());
  }
}

// What `read` gives, or "error: " and the reason the text could not be read.
std::string OrError(const std::function<std::string()>& read) {
  try {
    return read();
  } catch (const XlsxError& error) {
    return std::string("error: ") + error.what();
  }
}

// What a reader sees of a workbook, in one line: the visible sheets, the used size of one sheet and
// some of its cells; or the reason it cannot be read.
std::string Describe(const std::string& file, std::size_t sheet, const std::string& refs,
                     const XlsxLimits& limits) {
  return OrError([&] {
    const XlsxWorkbook workbook(Fixture(file), limits);
    std::string text;
    for (std::size_t i = 0; i < workbook.SheetCount(); ++i)
      text += (i > 0 ? "|" : "") + workbook.SheetName(i);
    const XlsxSheet read = workbook.ReadSheet(sheet);
    text += "; " + std::to_string(read.LastRow) + "x" + std::to_string(read.LastColumn) + ";";
    std::istringstream words(refs);
    std::string ref;
    while (words >> ref) {
      const XlsxReference at = ParseXlsxReference(ref);
      text += " " + ref + " " + CellText(read.At(at.Row, at.Column));
    }
    return text;
  });
}

struct ReaderCase {
  const char* File;
  std::size_t Sheet;
  const char* Refs;
  const char* Expected;  // a trailing "*" compares only what stands before it
  XlsxLimits Limits = {};
};

constexpr XlsxLimits kSmallParts{.MaxPartBytes = 1u << 20};
constexpr XlsxLimits kFewEntries{.MaxEntries = 16};
constexpr XlsxLimits kSmallFile{.MaxFileBytes = 1000};
constexpr XlsxLimits kLittleUnpacked{.MaxUnpackedBytes = 2u << 20};

// clang-format off
const ReaderCase kReaderCases[] = {
  // Shared strings, stored numbers (never the shown text), a boolean and a formula's computed value.
  {"shared_strings.xlsx",   0, "A1 A4 A5 A6 B10 H1 H2",
   "Plans|More; 12x8; A1 \"name\" A4 698 A5 0.1 A6 (empty) B10 \"Name\" H1 TRUE H2 2"},
  // Rich-text runs joined, a formula's string, "_xHHHH_" escapes (and the escaped underscore).
  {"rich_and_formulas.xlsx", 0, "A3 A4 A5 A6",
   "Texts; 6x1; A3 \"Wind power\" A4 \"abc\" A5 \"a\x01" "b\" A6 \"_x0041_\""},
  {"inline_strings.xlsx",   0, "A1 A4 A5",       "Inline; 5x1; A1 \"name\" A4 \"café\" A5 \"€ and Ж\""},
  // Hidden, very hidden and chart sheets are left out.
  {"hidden_sheets.xlsx",    1, "A2",             "Shown|Last; 3x1; A2 \"After\""},
  // The workbook's order, whatever the parts are called; absolute, relative and climbing targets.
  {"absolute_targets.xlsx", 0, "A1",             "Second|First|Third; 1x1; A1 \"two\""},
  {"absolute_targets.xlsx", 2, "A1",             "Second|First|Third; 1x1; A1 \"three\""},
  {"prefixed_names.xlsx",   0, "A1 A2 A3",       "Prefixed; 3x1; A1 \"name\" A2 \"Prefixed\" A3 42"},
  // A range from C5; a row and cells without references follow their neighbours.
  {"offset_range.xlsx",     0, "A8 C5 C8 C9 E6", "Offset; 9x5; A8 (empty) C5 \"name\" C8 \"c8\" C9 9 E6 \"Second\""},
  {"no_cached_value.xlsx",  0, "A3 A4",          "Formulas; 4x1; A3 \"ok\" A4 (no value)"},
  {"line_break.xlsx",       0, "A3 B3",          "Breaks; 3x2; A3 \"first\nsecond\" B3 \"a\rb\""},
  {"oversized_part.xlsx",   0, "A1",             "Big; 1x1; A1 \"name\""},
  // What cannot be read, and why.
  {"oversized_part.xlsx",   0, "", "error: part xl/worksheets/sheet1.xml is larger than 1 MB", kSmallParts},
  {"size_lie.xlsx",         0, "", "error: part xl/worksheets/sheet1.xml *", kSmallParts},
  {"many_entries.xlsx",     0, "", "error: the archive holds more than 16 files", kFewEntries},
  // A sheet list longer than the archive may hold parts, though every sheet names the same part.
  {"many_data_sets.xlsx",   0, "", "error: the workbook lists more than 16 sheets", kFewEntries},
  // Each part within its limit, the parts together not (the sheet is 3 MB).
  {"oversized_part.xlsx",   0, "", "error: the workbook's parts unpack to more than 2 MB", kLittleUnpacked},
  {"shared_strings.xlsx",   0, "", "error: the workbook is larger than 1000 bytes", kSmallFile},
  {"damaged_part.xlsx",     0, "", "error: part xl/worksheets/sheet1.xml is damaged: *"},
  {"corrupt.xlsx",          0, "", "error: the file is no .xlsx workbook (not a zip archive)"},
  {"old_format.xls",        0, "", "error: the old .xls format cannot be read; save the workbook as .xlsx"},
  {"not_a_workbook.xlsx",   0, "", "error: the archive holds no workbook part"},
  {"bad_reference.xlsx",    0, "", "error: cell reference A0 is not valid"},
  {"no_such_file.xlsx",     0, "", "error: No such file or directory"},
};
// clang-format on

TEST(XlsxWorkbook, ReadsSheetsAndStoredValuesOrSaysWhyNot) {
  for (const ReaderCase& c : kReaderCases) {
    const std::string got = Describe(c.File, c.Sheet, c.Refs, c.Limits);
    std::string expected = c.Expected;
    if (expected.back() == '*') {
      expected.pop_back();
      EXPECT_EQ(got.substr(0, expected.size()), expected) << c.File;
    } else {
      EXPECT_EQ(got, expected) << c.File;
    }
  }
}

TEST(XlsxWorkbook, KeepsOnlyTheCellsAskedForButMeasuresTheWholeSheet) {
  const XlsxWorkbook workbook(Fixture("shared_strings.xlsx"));
  const XlsxSheet top = workbook.ReadSheet(0, XlsxCellRange{1, 2, 1, 200});
  EXPECT_EQ(top.LastRow, 12u);
  EXPECT_EQ(top.LastColumn, 8u);
  ASSERT_NE(top.At(2, 1), nullptr);
  EXPECT_EQ(top.At(2, 1)->Text(), "Alpha");
  EXPECT_EQ(top.At(3, 1), nullptr);
  for (const XlsxCell& cell : top.Cells) EXPECT_LE(cell.Row, 2u);
  EXPECT_THROW(workbook.ReadSheet(2), std::out_of_range);
}

// A workbook of 8 KB whose 2,200 listed cells all name one shared string of 1.5 MB: each cell refers to
// the text, none copies it (a copy each made 3.3 GB of it), and the text lives as long as the sheet.
TEST(XlsxWorkbook, CellsReferToTheirSharedStringWithoutCopyingIt) {
  XlsxSheet sheet;
  {
    const XlsxWorkbook workbook(Fixture("echoed_strings.xlsx"));
    sheet = workbook.ReadSheet(0, XlsxCellRange{1, 11, 1, 200});
  }
  ASSERT_EQ(sheet.Cells.size(), 2200u);
  const std::string_view first = sheet.At(2, 1)->Text();
  EXPECT_EQ(first.size(), 3u << 19);
  EXPECT_EQ(first.find_first_not_of('x'), std::string_view::npos);
  for (const XlsxCell& cell : sheet.Cells) {
    if (cell.Row == 1) continue;
    EXPECT_EQ(cell.Text().data(), first.data()) << XlsxReferenceText(cell.Row, cell.Column);
    EXPECT_TRUE(cell.OwnText.empty());
  }
  EXPECT_EQ(sheet.At(1, 200)->Text(), "name");
}

// A cell written 300,000 times over keeps its last value, and the reader never holds much more than the
// places the sheet fills.
TEST(XlsxWorkbook, ACellWrittenOverAndOverIsHeldOnce) {
  const XlsxWorkbook workbook(Fixture("rewritten_cell.xlsx"));
  const XlsxSheet sheet = workbook.ReadSheet(0);
  ASSERT_EQ(sheet.Cells.size(), 1u);
  EXPECT_EQ(sheet.Cells[0].Text(), "300000");
  EXPECT_LE(sheet.Cells.capacity(), 1u << 17);
}

TEST(XlsxWorkbook, DecodesEscapesAndCellReferences) {
  const std::pair<const char*, const char*> escapes[] = {
      {"_x0041_BC", "ABC"},    {"_x005F_x0041_", "_x0041_"},  {"caf_x00E9_", "café"},
      {"_xD83D__xDE00_", "😀"}, {"_xD83D_x", "\xEF\xBF\xBDx"}, {"_x00zz_ and _x41_", "_x00zz_ and _x41_"},
      {"a_x000A_b", "a\nb"},
  };
  for (const auto& [stored, text] : escapes) EXPECT_EQ(DecodeXlsxEscapes(stored), text) << stored;

  const auto at = [](const char* ref) {
    const XlsxReference r = ParseXlsxReference(ref);
    return std::to_string(r.Row) + "," + std::to_string(r.Column);
  };
  EXPECT_EQ(at("A1"), "1,1");
  EXPECT_EQ(at("C5"), "5,3");
  EXPECT_EQ(at("AA10"), "10,27");
  EXPECT_EQ(at("XFD1048576"), "1048576,16384");
  for (const char* bad : {"", "A", "1", "A0", "A01", "XFE1", "A1048577", "A1B", "$A$1", "ABCDE1"})
    EXPECT_THROW(ParseXlsxReference(bad), XlsxError) << bad;
  for (const char* ref : {"A1", "C5", "Z9", "AA10", "AZ1", "BA2", "GR11", "XFD1048576"}) {
    const XlsxReference r = ParseXlsxReference(ref);
    EXPECT_EQ(XlsxReferenceText(r.Row, r.Column), ref);
  }
}

// The sheets' XML reader: tags with their "r" attribute, texts in brackets; or the error.
std::string Scan(std::string_view xml) {
  return OrError([&] {
    XmlScanner scanner(xml, "x.xml");
    std::string tokens;
    for (auto token = scanner.Next(); token != XmlScanner::Token::End; token = scanner.Next()) {
      if (token == XmlScanner::Token::StartTag) {
        bool found = false;
        const std::string r = scanner.Attribute("r", &found);
        tokens += "<" + std::string(scanner.LocalName()) + (found ? " r=" + r : "") + ">";
      } else if (token == XmlScanner::Token::EndTag) {
        tokens += "</" + std::string(scanner.LocalName()) + ">";
      } else {
        tokens += "[";
        scanner.AppendText(tokens);
        tokens += "]";
      }
    }
    return tokens;
  });
}

TEST(XmlScanner, ReadsTagsAndTextsOrRefusesWhatIsNoWellFormedXml) {
  const std::pair<const char*, const char*> cases[] = {
      {"<?xml version='1.0'?><x:c r='B2' s=\"1\"><x:v>1</x:v><f/></x:c>", "<c r=B2><v>[1]</v><f></f></c>"},
      {"\xEF\xBB\xBF<a><!-- <b> --><t>a &lt;&amp;&gt; &#65;&#x20AC;&quot;&apos;</t></a>",
       "<a><t>[a <&> A€\"']</t></a>"},
      {"<t><![CDATA[<row> &amp;]]></t>", "<t>[<row> &amp;]</t>"},
      {"<t>a\r\nb\rc&#13;</t>", "<t>[a\nb\nc\r]</t>"},
      {"<c r=\"&#65;1\" />", "<c r=A1></c>"},
      {"<a><b></a></b>",
       "error: part x.xml is no well-formed XML (the end tag a closes no open element at byte 6)"},
      {"<a><b>", "error: part x.xml is no well-formed XML (the text ends inside element b at byte 6)"},
      {"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
       "error: part x.xml is no well-formed XML (a document type at byte 0)"},
      {"<a>&e;</a>", "error: part x.xml is no well-formed XML (the unknown entity &e; at byte 6)"},
      {"<a>&#0;</a>",
       "error: part x.xml is no well-formed XML (a character reference that names no character at byte 7)"},
      {"<a b=c/>", "error: part x.xml is no well-formed XML (an attribute without quotes at byte 0)"},
      {"<a b='c/>", "error: part x.xml is no well-formed XML (an unclosed attribute at byte 0)"},
      {"<a><!-- </a>", "error: part x.xml is no well-formed XML (an unclosed comment at byte 3)"},
      {"<a b='1' c=\"2\"/><c r='x'/>", "<a></a><c r=x></c>"},
  };
  for (const auto& [xml, expected] : cases) EXPECT_EQ(Scan(xml), expected) << xml;

  // Elements nested deeper than any workbook part nests them.
  std::string deep;
  for (std::size_t i = 0; i <= kMaxXmlDepth; ++i) deep += "<a>";
  EXPECT_EQ(Scan(deep),
            "error: part x.xml is no well-formed XML (elements nested deeper than 256 levels at byte " +
                std::to_string(3 * kMaxXmlDepth) + ")");
  EXPECT_EQ(Scan(deep.substr(3) + "<a/>").substr(0, 6), "error:");  // unclosed, but not too deep
}

TEST(XmlScanner, FindsAnAttributeByItsLocalNameOrOnlyWithAPrefix) {
  XmlScanner scanner("<sheet id='plain' sheetId='2' r:id='rId7' name='a &amp; b'/>", "x.xml");
  ASSERT_EQ(scanner.Next(), XmlScanner::Token::StartTag);
  bool found = false;
  EXPECT_EQ(scanner.Attribute("id"), "plain");
  EXPECT_EQ(scanner.Attribute("id", &found, true), "rId7");
  EXPECT_TRUE(found);
  EXPECT_EQ(scanner.Attribute("name"), "a & b");
  EXPECT_EQ(scanner.Attribute("state", &found), "");
  EXPECT_FALSE(found);
  EXPECT_EQ(scanner.Attribute("sheetId", &found, true), "");
  EXPECT_FALSE(found);
}

}  // namespace
}  // namespace zv
