// The .xlsx reader on the small workbooks of tests/app/xlsx (made by tools/make_xlsx_fixtures.py): sheet
// lists, stored values and the reasons a workbook cannot be read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/XlsxWorkbook.h"
#include "app/XlsxXml.h"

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
   "Plans|More; 12x8; A1 \"name\" A4 698 A5 0.1 A6 (empty) B10 \"Name\" H1 True H2 2"},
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
  // Parts in each encoding a part may be in: ISO-8859-1, UTF-16 (either byte order), US-ASCII with
  // character references, and shared strings in UTF-16; the same texts from each.
  {"encodings.xlsx",        0, "A2 A3 A4", "Latin1|Utf16|Utf16be|Ascii|Shared; 4x1; A2 \"Latin1\" A3 \"Vindé\" A4 \"Læsø\""},
  {"encodings.xlsx",        1, "A2 A3 A4", "Latin1|Utf16|Utf16be|Ascii|Shared; 4x1; A2 \"Utf16\" A3 \"Vindé\" A4 \"Læsø\""},
  {"encodings.xlsx",        2, "A3 A4",    "Latin1|Utf16|Utf16be|Ascii|Shared; 4x1; A3 \"Vindé\" A4 \"Læsø\""},
  {"encodings.xlsx",        3, "A3 A4",    "Latin1|Utf16|Utf16be|Ascii|Shared; 4x1; A3 \"Vindé\" A4 \"Læsø\""},
  {"encodings.xlsx",        4, "A2 A3 A4", "Latin1|Utf16|Utf16be|Ascii|Shared; 4x1; A2 \"Shared\" A3 \"Vindé\" A4 \"Læsø\""},
  // Sheets that are no well-formed XML, the cell (or the row) named where the parser stopped.
  {"character_faults.xlsx", 0, "", "error: part xl/worksheets/nul.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 299) in cell A3 of sheet Nul"},
  {"character_faults.xlsx", 1, "", "error: part xl/worksheets/control.xml is no well-formed XML (reference to invalid character number at line 1, column 303) in cell A3 of sheet Control"},
  {"character_faults.xlsx", 2, "", "error: part xl/worksheets/unit.xml is no well-formed XML (reference to invalid character number at line 1, column 300) in cell A3 of sheet Unit"},
  {"character_faults.xlsx", 3, "", "error: part xl/worksheets/bytes.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 304) in cell A3 of sheet Bytes"},
  {"character_faults.xlsx", 4, "", "error: part xl/worksheets/twice.xml is no well-formed XML (duplicate attribute at line 1, column 293) in row 3 of sheet Twice"},
  {"character_faults.xlsx", 5, "", "error: part xl/worksheets/roots.xml is no well-formed XML (junk after document element at line 1, column 344)"},
  {"character_faults.xlsx", 6, "", "error: part xl/worksheets/cp1252.xml is in the encoding windows-1252, which cannot be read (UTF-8, UTF-16, ISO-8859-1 and US-ASCII can)"},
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
  // Changed bytes that break the XML long before the archive's checksum tells of them: the damage is named.
  {"changed_bytes.xlsx",    0, "", "error: part xl/worksheets/sheet1.xml is damaged: CRC error"},
  {"corrupt.xlsx",          0, "", "error: the file is no .xlsx workbook (not a zip archive)"},
  {"old_format.xls",        0, "", "error: the old .xls format cannot be read; save the workbook as .xlsx"},
  {"not_a_workbook.xlsx",   0, "", "error: the archive holds no workbook part"},
  {"bad_reference.xlsx",    0, "", "error: cell reference A0 is not valid"},
  // A shared string's index of 10 MB is named by its start.
  {"huge_index.xlsx",       0, "", "error: sheet Plans names shared string xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx..., which does not exist"},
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
      {"_x0041_BC", "ABC"},
      {"_x005F_x0041_", "_x0041_"},
      {"caf_x00E9_", "café"},
      {"_xD83D__xDE00_", "😀"},
      {"_x00zz_ and _x41_", "_x00zz_ and _x41_"},
      {"a_x000A_b", "a\nb"},
      // Half of a pair alone keeps its three bytes, which are no UTF-8 (the import refuses them).
      {"_xD83D_x", "\xED\xA0\xBDx"},
      {"_xDE00_", "\xED\xB8\x80"},
      {"_x0001_", "\x01"},
  };
  for (const auto& [stored, text] : escapes) EXPECT_EQ(DecodeXlsxEscapes(stored), text) << stored;
  EXPECT_EQ(DecodeXlsxEscapes("a_x0000_b"), std::string("a\0b", 3));  // NUL too (the import refuses it)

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

// What the XML parser hands a reader: tags with their "r" attribute, texts in brackets (the pieces of
// one text joined); or the error.
class Recorder : public XmlEvents {
 public:
  std::string Tokens;

  void Start(std::string_view local, const XmlAttributes& attributes) override {
    names_.emplace_back(local);
    const std::optional<std::string_view> r = attributes.Find("r");
    Tokens += "<" + std::string(local) + (r ? " r=" + std::string(*r) : "") + ">";
    inText_ = false;
  }
  void End() override {
    Tokens += "</" + names_.back() + ">";
    names_.pop_back();
    inText_ = false;
  }
  void Text(std::string_view text) override {
    if (inText_)
      Tokens.pop_back();
    else
      Tokens += "[";
    Tokens += text;
    Tokens += "]";
    inText_ = true;
  }

 private:
  std::vector<std::string> names_;
  bool inText_ = false;
};

std::string Parse(std::string_view xml, std::size_t piece) {
  return OrError([&] {
    Recorder recorder;
    ParseXmlText(xml, "x.xml", recorder, piece);
    return recorder.Tokens;
  });
}

// ASCII and Latin-1 text as UTF-16 with its byte-order mark.
std::string Utf16(std::string_view latin1, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char c : latin1) {
    out += bigEndian ? '\0' : c;
    out += bigEndian ? c : '\0';
  }
  return out;
}

const std::string kLatin1Declaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// clang-format off
const std::pair<std::string, std::string> kXmlCases[] = {
  // Prefixes left out of names; entities, character references, a byte-order mark, comments, CDATA.
  {"<?xml version='1.0'?><x:c xmlns:x='u' r='B2' s=\"1\"><x:v>1</x:v><f/></x:c>", "<c r=B2><v>[1]</v><f></f></c>"},
  {"\xEF\xBB\xBF<a><!-- <b> --><t>a &lt;&amp;&gt; &#65;&#x20AC;&quot;&apos;</t></a>",
   "<a><t>[a <&> A\xE2\x82\xAC\"']</t></a>"},
  {"<t><![CDATA[<row> &amp;]]></t>", "<t>[<row> &amp;]</t>"},
  // Line ends as XML reads them, in texts and in CDATA alike; a character reference keeps its CR.
  {"<t>a\r\nb\rc&#13;</t>", "<t>[a\nb\nc\r]</t>"},
  {"<t><![CDATA[Se\r\nt\r]]></t>", "<t>[Se\nt\n]</t>"},
  // Blanks, tabs and line ends in an attribute become blanks; a character reference stays what it names.
  {"<c r=\"A\t1\r\n2 &#9;3\" />", "<c r=A 1 2 \t3></c>"},
  // The encodings a part may be in, read as declared; texts come as UTF-8.
  {kLatin1Declaration + "<t r='\xE9'>Vind\xE9</t>", "<t r=\xC3\xA9>[Vind\xC3\xA9]</t>"},
  {Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><t r='\xE9'>Vind\xE9</t>", false), "<t r=\xC3\xA9>[Vind\xC3\xA9]</t>"},
  {Utf16("<t>Vind\xE9</t>", true), "<t>[Vind\xC3\xA9]</t>"},
  {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><t>Vind&#233;</t>", "<t>[Vind\xC3\xA9]</t>"},
  // Another encoding is refused by its name.
  {"<?xml version=\"1.0\" encoding=\"windows-1252\"?><t>Vind\xE9</t>",
   "error: part x.xml is in the encoding windows-1252, which cannot be read (UTF-8, UTF-16, ISO-8859-1 and US-ASCII can)"},
  // Characters XML forbids and bytes that are no UTF-8 (in a UTF-8 part, or beyond ASCII in an ASCII one).
  {std::string("<t>a\0b</t>", 10), "error: part x.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 5)"},
  {"<t>a&#1;b</t>", "error: part x.xml is no well-formed XML (reference to invalid character number at line 1, column 5)"},
  {"<t>a&#x1F;b</t>", "error: part x.xml is no well-formed XML (reference to invalid character number at line 1, column 5)"},
  {"<t>a&#xFFFE;</t>", "error: part x.xml is no well-formed XML (reference to invalid character number at line 1, column 5)"},
  {"<t>\n Vind\xE9</t>", "error: part x.xml is no well-formed XML (not well-formed (invalid token) at line 2, column 6)"},
  {"<t>\xED\xA0\xBD</t>", "error: part x.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 4)"},
  {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?><t>Vind\xE9</t>",
   "error: part x.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 49)"},
  // A document type is refused before anything in it is read; so no entity of its own is ever expanded
  // and no external one read.
  {"<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>",
   "error: part x.xml is no well-formed XML (a document type at line 1, column 13)"},
  {"<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"/etc/passwd\"><a/>",
   "error: part x.xml is no well-formed XML (a document type at line 2, column 33)"},
  {"<a>&e;</a>", "error: part x.xml is no well-formed XML (undefined entity at line 1, column 4)"},
  // One root element; each attribute once; tags that nest and close.
  {"<a/><b/>", "error: part x.xml is no well-formed XML (junk after document element at line 1, column 5)"},
  {"<a b='1' b='2'/>", "error: part x.xml is no well-formed XML (duplicate attribute at line 1, column 10)"},
  {"<a>\n<b>\n</a></b>", "error: part x.xml is no well-formed XML (mismatched tag at line 3, column 3)"},
  {"<a><b>", "error: part x.xml is no well-formed XML (no element found at line 1, column 7)"},
  {"", "error: part x.xml is no well-formed XML (no element found at line 1, column 1)"},
  {"<a b=c/>", "error: part x.xml is no well-formed XML (not well-formed (invalid token) at line 1, column 6)"},
  {"<a><!-- </a>", "error: part x.xml is no well-formed XML (unclosed token at line 1, column 4)"},
  {"<a b='1' c=\"2\"><c r='x'/></a>", "<a><c r=x></c></a>"},
};
// clang-format on

// Each case read whole, in pieces of a few bytes and byte by byte: the pieces change nothing.
TEST(XmlPartParser, ReadsPartsAsXmlHasThemOrSaysWhyNot) {
  for (const auto& [xml, expected] : kXmlCases) {
    for (const std::size_t piece : {std::size_t{1} << 16, std::size_t{7}, std::size_t{1}})
      EXPECT_EQ(Parse(xml, piece), expected) << xml << " in pieces of " << piece;
  }

  // Elements nested deeper than any workbook part nests them.
  std::string deep;
  for (std::size_t i = 0; i < kMaxXmlDepth; ++i) deep += "<a>";
  EXPECT_EQ(Parse(deep + "<a/>", 7),
            "error: part x.xml is no well-formed XML (elements nested deeper than 256 levels at "
            "line 1, column " +
                std::to_string(3 * kMaxXmlDepth + 1) + ")");
  EXPECT_EQ(Parse(deep, 7), "error: part x.xml is no well-formed XML (no element found at line 1, column " +
                                std::to_string(3 * kMaxXmlDepth + 1) + ")");  // unclosed, but not too deep
}

// Parts changed at random (bytes replaced by ones that matter to XML, cut out or repeated) read the
// same, or fail with the same message, whole, in pieces of a few bytes and byte by byte.
TEST(XmlPartParser, DamagedPartsReadTheSameInAnyPieces) {
  const std::string sample =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
      "<worksheet xmlns=\"m\" xmlns:r=\"r\"><dimension ref=\"A1:B3\"/><sheetData>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>Vind\xC3\xA9 &amp; "
      "&#x20AC;</t></is></c></row><!-- a comment --><row r=\"2\"><c r=\"A2\"><f>B1*2</f><v>1E-05</v></c>"
      "<c r=\"B2\" t=\"str\"><v><![CDATA[a\r\nb <c>]]></v></c></row><?pi data?>"
      "<row r=\"3\" spans=\"1:2\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r='B3' t=\"e\"><v>#DIV/0!</v></c></row>"
      "</sheetData></worksheet>";
  constexpr char kBytes[] = "<>&;#\"'/!?[]=: \r\n\t\0ax9\xC3\xA9\xE2\x82\xFF";
  const std::string_view alphabet(kBytes, sizeof kBytes - 1);
  std::uint32_t state = 12345;
  const auto next = [&state](std::size_t below) {
    state = state * 1103515245u + 12345u;
    return static_cast<std::size_t>((state >> 8) % below);
  };
  int failed = 0;
  for (int round = 0; round < 400; ++round) {
    std::string xml = sample;
    for (std::size_t change = 1 + next(3); change > 0 && !xml.empty(); --change) {
      const std::size_t at = next(xml.size());
      switch (next(3)) {
        case 0:
          xml[at] = alphabet[next(alphabet.size())];
          break;
        case 1:
          xml.erase(at, 1 + next(8));
          break;
        default:
          xml.insert(at, xml.substr(at, 1 + next(16)));
          break;
      }
    }
    const std::string whole = Parse(xml, 1u << 16);
    EXPECT_EQ(Parse(xml, 5), whole) << xml;
    EXPECT_EQ(Parse(xml, 1), whole) << xml;
    failed += whole.starts_with("error: ") ? 1 : 0;
  }
  EXPECT_GT(failed, 100);  // most changes break the part
}

TEST(XmlPartParser, FindsAnAttributeByItsLocalNameOrOnlyWithAPrefix) {
  struct Attributes : XmlEvents {
    void Start(std::string_view, const XmlAttributes& a) override {
      EXPECT_EQ(a.Find("id"), "plain");
      EXPECT_EQ(a.Find("id", true), "rId7");
      EXPECT_EQ(a.Value("name"), "a & b");
      EXPECT_EQ(a.Find("state"), std::nullopt);
      EXPECT_EQ(a.Value("state"), "");
      EXPECT_EQ(a.Find("sheetId", true), std::nullopt);
      ++Starts;
    }
    void End() override {}
    void Text(std::string_view) override {}
    int Starts = 0;
  } events;
  ParseXmlText("<sheet id='plain' sheetId='2' r:id='rId7' name='a &amp; b'/>", "x.xml", events);
  EXPECT_EQ(events.Starts, 1);
}

// A token longer than a piece (an attribute of megabytes) is read again from its start at each piece:
// the parser asks for pieces as long as what waits, so that reading stays linear.
TEST(XmlPartParser, AsksForPiecesAsLongAsTheTokenThatWaits) {
  struct Count : XmlEvents {
    void Start(std::string_view, const XmlAttributes& a) override { Length = a.Value("b").size(); }
    void End() override {}
    void Text(std::string_view) override {}
    std::size_t Length = 0;
  } events;
  const std::string xml = "<a b='" + std::string(std::size_t{3} << 20, 'x') + "'/>";
  constexpr std::size_t kPiece = 1u << 16;
  XmlPartParser parser("x.xml", events);
  std::size_t at = 0;
  int pieces = 0;
  while (at < xml.size()) {
    const std::size_t size = std::min(parser.NextPieceSize(kPiece), xml.size() - at);
    EXPECT_GE(size, std::min(at, xml.size() - at));  // all of the waiting tag, or the rest
    std::memcpy(parser.Buffer(size), xml.data() + at, size);
    at += size;
    parser.Parse(size, at == xml.size());
    ++pieces;
  }
  EXPECT_EQ(events.Length, std::size_t{3} << 20);
  EXPECT_LE(pieces, 8);
}

}  // namespace
}  // namespace zv
