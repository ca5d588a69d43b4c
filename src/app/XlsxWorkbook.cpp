// The .xlsx reader: the archive through libzip, its XML parts through the pull reader XmlScanner.
#include "app/XlsxWorkbook.h"

#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "app/SharedLibrary.h"
#include "app/XmlScanner.h"
#include "dataset/CodePage.h"

namespace zv {

namespace {

constexpr std::size_t kReadChunk = 1u << 15;  // bytes per read from an archive entry
constexpr std::size_t kMaxPartName = 0xFFFF;  // a zip archive's longest file name

// libzip, loaded when the first workbook is opened: the batch program never reads one, and a process that
// does not load libzip does not load the libraries it needs either (their loading and relocation cost a
// batch process several milliseconds at every start).
// The functions of libzip the reader calls, each by its name.
// clang-format off
#define ZV_ZIP_FUNCTIONS(X)                                                                          \
  X(zip_discard) X(zip_error_fini) X(zip_error_init_with_code) X(zip_error_strerror) X(zip_fclose) \
  X(zip_file_strerror) X(zip_fopen_index) X(zip_fread) X(zip_get_num_entries) X(zip_name_locate)   \
  X(zip_open) X(zip_stat_index) X(zip_strerror)
// clang-format on

struct ZipLibrary {
#define ZV_ZIP_MEMBER(name) decltype(&::name) name;
  ZV_ZIP_FUNCTIONS(ZV_ZIP_MEMBER)
#undef ZV_ZIP_MEMBER
};

ZipLibrary LoadZipLibrary() {
  std::string reason;
  void* handle = OpenSharedLibrary(ZV_LIBZIP_SONAME, &reason);
  if (handle == nullptr)
    throw XlsxError("the library " ZV_LIBZIP_SONAME " that reads workbooks cannot be loaded: " + reason);
  ZipLibrary library{};
  const auto load = [handle](auto& function, const char* name) {
    void* address = SharedLibraryFunction(handle, name);
    if (address == nullptr)
      throw XlsxError(std::string("the library " ZV_LIBZIP_SONAME " that reads workbooks has no ") + name);
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(address);
  };
#define ZV_ZIP_LOAD(name) load(library.name, #name);
  ZV_ZIP_FUNCTIONS(ZV_ZIP_LOAD)
#undef ZV_ZIP_LOAD
  return library;  // the library stays loaded for the rest of the process
}

// Loaded once; a failed load is tried again at the next workbook.
const ZipLibrary& Libzip() {
  static const ZipLibrary library = LoadZipLibrary();
  return library;
}

// A limit as the reason names it: whole megabytes, else bytes.
std::string SizeText(std::uintmax_t bytes) {
  constexpr std::uintmax_t kMegabyte = 1u << 20;
  if (bytes % kMegabyte == 0) return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + " bytes";
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The code unit of an escape "_xHHHH_" starting at `at`, or nothing.
std::optional<char32_t> EscapeAt(std::string_view text, std::size_t at) {
  if (at + 7 > text.size() || text[at] != '_' || text[at + 1] != 'x' || text[at + 6] != '_')
    return std::nullopt;
  unsigned value = 0;
  const char* first = text.data() + at + 2;
  const auto [end, ec] = std::from_chars(first, first + 4, value, 16);
  if (ec != std::errc() || end != first + 4) return std::nullopt;
  return static_cast<char32_t>(value);
}

// Unsigned decimal text (a row number, a shared string's index) within [1, max] or [0, max].
std::optional<std::uint32_t> ParseIndex(std::string_view text, std::uint32_t max) {
  std::uint32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || value > max)
    return std::nullopt;
  return value;
}

// The folder of a part with its trailing "/" ("xl/" for "xl/workbook.xml", "" at the root).
std::string FolderOf(std::string_view part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(part.substr(0, slash + 1));
}

// A relationship's target as a part name: absolute ("/xl/worksheets/sheet1.xml") from the archive's root,
// relative ("worksheets/sheet1.xml", "../x.xml") from the source part's folder.
// A target longer than any name in an archive names no part (and is not split into its many segments).
std::string ResolveTarget(std::string_view sourceFolder, std::string_view target) {
  std::string joined = !target.empty() && target.front() == '/'
                           ? std::string(target.substr(1))
                           : std::string(sourceFolder) + std::string(target);
  if (joined.size() > kMaxPartName) return {};
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    std::size_t end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string segment = joined.substr(start, end - start);
    if (segment == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!segment.empty() && segment != ".") {
      parts.push_back(segment);
    }
    start = end + 1;
  }
  std::string part;
  for (const std::string& segment : parts) part += (part.empty() ? "" : "/") + segment;
  return part;
}

// The relationships part of a part ("xl/_rels/workbook.xml.rels" for "xl/workbook.xml").
std::string RelationshipsOf(std::string_view part) {
  const std::string folder = FolderOf(part);
  return folder + "_rels/" + std::string(part.substr(folder.size())) + ".rels";
}

struct Relationship {
  std::string Type;
  std::string Part;
};

// Walks a part's elements with the local names of the elements open above and at the current tag, so a
// reader can tell where it stands: {"workbook", "sheets", "sheet"} at a sheet of the workbook's list.
class ElementPath {
 public:
  ElementPath(std::string_view xml, const std::string& part) : xml_(xml, part) {}

  // The next token; the path follows the start and end tags.
  XmlScanner::Token Next() {
    if (popAfter_) {
      path_.pop_back();
      popAfter_ = false;
    }
    const XmlScanner::Token token = xml_.Next();
    if (token == XmlScanner::Token::StartTag) path_.push_back(xml_.LocalName());
    if (token == XmlScanner::Token::EndTag) popAfter_ = true;  // the ended element is still named
    return token;
  }

  bool At(std::initializer_list<std::string_view> path) const {
    return path_.size() == path.size() && std::equal(path.begin(), path.end(), path_.begin());
  }

  const XmlScanner& Xml() const { return xml_; }

 private:
  XmlScanner xml_;
  std::vector<std::string_view> path_;  // at most kMaxXmlDepth long
  bool popAfter_ = false;
};

bool LooksLikeOldWorkbook(const std::filesystem::path& file) {
  // The compound-document signature of the spreadsheet program's older binary format.
  constexpr unsigned char kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::ifstream in(file, std::ios::binary);
  unsigned char head[sizeof kSignature] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  return in.gcount() == static_cast<std::streamsize>(sizeof head) &&
         std::memcmp(head, kSignature, sizeof head) == 0;
}

std::string ZipErrorText(int code) {
  zip_error_t error;
  Libzip().zip_error_init_with_code(&error, code);
  std::string text = Libzip().zip_error_strerror(&error);
  Libzip().zip_error_fini(&error);
  return text;
}

}  // namespace

struct XlsxWorkbook::Archive {
  zip_t* Zip = nullptr;
  XlsxLimits Limits;
  std::uintmax_t Unpacked = 0;  // bytes of all parts read so far

  ~Archive() {
    if (Zip != nullptr) Libzip().zip_discard(Zip);
  }

  // The unpacked bytes of a part, or nothing when the archive has no such part. Part names match
  // ignoring letter case, as the package format has them. The size is counted while reading.
  std::optional<std::string> Read(const std::string& part) {
    const zip_int64_t index = Libzip().zip_name_locate(Zip, part.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        Libzip().zip_fopen_index(Zip, static_cast<zip_uint64_t>(index), 0), Libzip().zip_fclose);
    if (file == nullptr)
      throw XlsxError("part " + part + " cannot be unpacked: " + Libzip().zip_strerror(Zip));
    // The size the archive states serves only to reserve memory (never more than the limit allows); the
    // limit is checked on the bytes that actually come.
    std::string bytes;
    zip_stat_t stat;
    if (Libzip().zip_stat_index(Zip, static_cast<zip_uint64_t>(index), 0, &stat) == 0 &&
        (stat.valid & ZIP_STAT_SIZE) != 0)
      bytes.reserve(static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, Limits.MaxPartBytes)));
    char chunk[kReadChunk];
    for (;;) {
      const zip_int64_t got = Libzip().zip_fread(file.get(), chunk, sizeof chunk);
      if (got < 0) throw XlsxError("part " + part + " is damaged: " + Libzip().zip_file_strerror(file.get()));
      if (got == 0) break;
      if (static_cast<std::size_t>(got) > Limits.MaxPartBytes - bytes.size())
        throw XlsxError("part " + part + " is larger than " + SizeText(Limits.MaxPartBytes));
      if (static_cast<std::uintmax_t>(got) > Limits.MaxUnpackedBytes - Unpacked)
        throw XlsxError("the workbook's parts unpack to more than " + SizeText(Limits.MaxUnpackedBytes));
      Unpacked += static_cast<std::uintmax_t>(got);
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }

  std::map<std::string, Relationship> Relationships(const std::string& part) {
    std::map<std::string, Relationship> found;
    const std::string relsPart = RelationshipsOf(part);
    const std::optional<std::string> bytes = Read(relsPart);
    if (!bytes) return found;
    const std::string folder = FolderOf(part);
    ElementPath xml(*bytes, relsPart);
    for (auto token = xml.Next(); token != XmlScanner::Token::End; token = xml.Next()) {
      if (token != XmlScanner::Token::StartTag || !xml.At({"Relationships", "Relationship"})) continue;
      const XmlScanner& rel = xml.Xml();
      if (rel.Attribute("TargetMode") == "External") continue;
      found[rel.Attribute("Id")] =
          Relationship{rel.Attribute("Type"), ResolveTarget(folder, rel.Attribute("Target"))};
    }
    return found;
  }
};

namespace {

// The shared strings part: each item's plain text or its rich-text runs joined; phonetic hints (<rPh>) are
// no part of the cell's text. The texts take no more room than the part.
std::shared_ptr<const XlsxSharedStrings> ReadSharedStrings(std::string_view bytes, const std::string& part) {
  auto strings = std::make_shared<XlsxSharedStrings>();
  strings->Texts.reserve(bytes.size());  // the texts are never longer than their XML
  ElementPath xml(bytes, part);
  std::string& texts = strings->Texts;
  std::size_t runStart = 0;  // where the text of the current <t> begins in `texts`
  bool inText = false;
  for (auto token = xml.Next(); token != XmlScanner::Token::End; token = xml.Next()) {
    const bool text = xml.At({"sst", "si", "t"}) || xml.At({"sst", "si", "r", "t"});
    if (token == XmlScanner::Token::StartTag) {
      inText = text;
      runStart = texts.size();
    } else if (token == XmlScanner::Token::Text) {
      if (inText) xml.Xml().AppendText(texts);  // in place: a long text is not copied on its way
    } else if (text) {
      if (texts.find("_x", runStart) != std::string::npos) {
        const std::string decoded = DecodeXlsxEscapes(std::string_view(texts).substr(runStart));
        texts.resize(runStart);
        texts += decoded;
      }
      inText = false;
    } else if (xml.At({"sst", "si"})) {
      if (texts.size() > UINT32_MAX) throw XlsxError("the shared strings part " + part + " is too large");
      strings->Ends.push_back(static_cast<std::uint32_t>(texts.size()));
    }
  }
  return strings;
}

}  // namespace

XlsxWorkbook::XlsxWorkbook(const std::filesystem::path& file, const XlsxLimits& limits)
    : archive_(std::make_unique<Archive>()) {
  archive_->Limits = limits;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) throw XlsxError(ec.message());
  if (size > limits.MaxFileBytes)
    throw XlsxError("the workbook is larger than " + SizeText(limits.MaxFileBytes));
  int code = 0;
  archive_->Zip = Libzip().zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (archive_->Zip == nullptr) {
    if (code == ZIP_ER_NOZIP && LooksLikeOldWorkbook(file))
      throw XlsxError("the old .xls format cannot be read; save the workbook as .xlsx");
    if (code == ZIP_ER_NOZIP) throw XlsxError("the file is no .xlsx workbook (not a zip archive)");
    throw XlsxError("the archive is damaged: " + ZipErrorText(code));
  }
  const zip_int64_t entries = Libzip().zip_get_num_entries(archive_->Zip, 0);
  if (entries < 0 || static_cast<std::uint64_t>(entries) > limits.MaxEntries)
    throw XlsxError("the archive holds more than " + std::to_string(limits.MaxEntries) + " files");

  // The workbook part: named by the package's relationships, or where every program puts it.
  std::string workbookPart = "xl/workbook.xml";
  for (const auto& [id, rel] : archive_->Relationships(""))
    if (EndsWith(rel.Type, "/officeDocument")) workbookPart = rel.Part;
  const std::optional<std::string> bytes = archive_->Read(workbookPart);
  if (!bytes) throw XlsxError("the archive holds no workbook part");
  const std::map<std::string, Relationship> rels = archive_->Relationships(workbookPart);

  // The sheets in the order the workbook lists them; only visible worksheets (a chart sheet has no cells).
  ElementPath xml(*bytes, workbookPart);
  for (auto token = xml.Next(); token != XmlScanner::Token::End; token = xml.Next()) {
    if (token != XmlScanner::Token::StartTag || !xml.At({"workbook", "sheets", "sheet"})) continue;
    const XmlScanner& sheet = xml.Xml();
    const std::string state = sheet.Attribute("state");
    if (state == "hidden" || state == "veryHidden") continue;
    const std::string name = sheet.Attribute("name");
    const auto rel = rels.find(sheet.Attribute("id", nullptr, true));
    if (rel == rels.end()) throw XlsxError("sheet " + name + " names no part of the workbook");
    if (!EndsWith(rel->second.Type, "/worksheet")) continue;
    // Each sheet has a part of its own: a list longer than the archive can hold parts would only read
    // the same parts again and again.
    if (sheets_.size() == limits.MaxEntries)
      throw XlsxError("the workbook lists more than " + std::to_string(limits.MaxEntries) + " sheets");
    sheets_.push_back(SheetPart{name, rel->second.Part});
  }

  sharedStrings_ = std::make_shared<const XlsxSharedStrings>();
  for (const auto& [id, rel] : rels) {
    if (!EndsWith(rel.Type, "/sharedStrings")) continue;
    const std::optional<std::string> strings = archive_->Read(rel.Part);
    if (!strings) throw XlsxError("the shared strings part " + rel.Part + " is missing");
    sharedStrings_ = ReadSharedStrings(*strings, rel.Part);
    break;
  }
}

XlsxWorkbook::~XlsxWorkbook() = default;

namespace {

// Where a sheet's reader stands: the elements that matter on the way down to a cell's text.
enum class In : std::uint8_t {
  Document,
  Worksheet,
  SheetData,
  Row,
  Cell,
  Value,
  InlineString,
  Run,
  Text,
  Other
};

In Inside(In parent, std::string_view local) {
  switch (parent) {
    case In::Document:
      return local == "worksheet" ? In::Worksheet : In::Other;
    case In::Worksheet:
      return local == "sheetData" ? In::SheetData : In::Other;
    case In::SheetData:
      return local == "row" ? In::Row : In::Other;
    case In::Row:
      return local == "c" ? In::Cell : In::Other;
    case In::Cell:
      return local == "v" ? In::Value : local == "is" ? In::InlineString : In::Other;
    case In::InlineString:
      return local == "t"   ? In::Text
             : local == "r" ? In::Run
                            : In::Other;  // phonetic hints (rPh) are no text
    case In::Run:
      return local == "t" ? In::Text : In::Other;
    default:
      return In::Other;
  }
}

// A cell while its element is read; the buffers keep their memory from cell to cell.
struct CellReading {
  std::string Reference;
  std::string Type;
  bool HasValue = false;    // <v>
  bool HasFormula = false;  // <f>
  bool HasInline = false;   // <is>
  std::string Stored;       // the text of <v>
  std::string Inline;       // the text of <is>, runs joined
  std::string Run;          // the text of the current <t>
};

}  // namespace

XlsxSheet XlsxWorkbook::ReadSheet(std::size_t sheet, const XlsxCellRange& keep) const {
  const SheetPart& source = sheets_.at(sheet);
  std::optional<std::string> bytes = archive_->Read(source.Part);
  if (!bytes) throw XlsxError("sheet " + source.Name + " has no part " + source.Part);

  XlsxSheet result;
  result.Name = source.Name;
  result.SharedStrings = sharedStrings_;
  std::vector<XlsxCell>& cells = result.Cells;
  XmlScanner xml(*bytes, source.Part);
  std::vector<In> path;
  std::uint32_t rowNumber = 0;
  std::uint32_t columnNumber = 0;
  CellReading c;

  // The value of a cell that holds one.
  const auto fill = [&](XlsxCell& cell) {
    if (c.Type == "inlineStr") {
      cell.OwnText = c.HasInline ? c.Inline : DecodeXlsxEscapes(c.Stored);
    } else if (!c.HasValue || (c.Stored.empty() && c.Type != "str")) {
      cell.Kind = XlsxValueKind::NoCachedValue;  // a formula the program never computed
    } else if (c.Type == "s") {
      const auto index = ParseIndex(c.Stored, UINT32_MAX);
      if (!index || *index >= sharedStrings_->Count())
        throw XlsxError("sheet " + source.Name + " names shared string " + c.Stored +
                        ", which does not exist");
      cell.SharedText = sharedStrings_->At(*index);  // a reference, never a copy
    } else if (c.Type == "str") {
      cell.OwnText = DecodeXlsxEscapes(c.Stored);
    } else if (c.Type == "b") {
      cell.Kind = XlsxValueKind::Boolean;
      cell.OwnText = c.Stored == "1" ? "TRUE" : "FALSE";
    } else if (c.Type == "e") {
      cell.Kind = XlsxValueKind::Error;
      cell.OwnText = c.Stored;
    } else {  // "n", "d" (a date in ISO form) or no type: the stored value as it stands
      cell.Kind = XlsxValueKind::Number;
      cell.OwnText = c.Stored;
    }
  };

  // By column and row; a cell written twice keeps its last value. Cells are put in order (and the places
  // written again dropped) whenever their number has doubled, so a sheet that writes a few places over
  // and over holds no more than twice the places it fills.
  const auto before = [](const XlsxCell& a, const XlsxCell& b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Row < b.Row;
  };
  constexpr std::size_t kFewestToCompact = 1u << 16;
  std::size_t compacted = 0;  // cells in order after the last compaction
  const auto compact = [&] {
    std::stable_sort(cells.begin(), cells.end(), before);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (kept > 0 && cells[kept - 1].Row == cells[i].Row && cells[kept - 1].Column == cells[i].Column) {
        cells[kept - 1] = std::move(cells[i]);
      } else {
        if (kept != i) cells[kept] = std::move(cells[i]);
        ++kept;
      }
    }
    cells.resize(kept);
    compacted = kept;
  };

  const auto finishCell = [&] {
    XlsxCell cell;
    if (!c.Reference.empty()) {
      const XlsxReference at = ParseXlsxReference(c.Reference);
      cell.Row = at.Row;
      cell.Column = at.Column;
    } else {
      // Cells without a reference follow the one before them.
      cell.Row = rowNumber;
      cell.Column = columnNumber + 1;
      if (cell.Column > kXlsxMaxColumns)
        throw XlsxError("sheet " + source.Name + " has more columns than a sheet can hold");
    }
    columnNumber = cell.Column;
    // A cell that only carries a format holds nothing; a formula holds something even when never computed.
    const bool holds = c.Type == "inlineStr"
                           ? c.HasInline || c.HasValue
                           : (c.HasValue && (!c.Stored.empty() || c.Type == "str")) || c.HasFormula;
    if (!holds) return;
    result.LastRow = std::max(result.LastRow, cell.Row);
    result.LastColumn = std::max(result.LastColumn, cell.Column);
    if (cell.Row < keep.FirstRow || cell.Row > keep.LastRow || cell.Column < keep.FirstColumn ||
        cell.Column > keep.LastColumn)
      return;  // outside what was asked for: its text is not needed
    fill(cell);
    cells.push_back(std::move(cell));
    if (cells.size() >= 2 * std::max(compacted, kFewestToCompact)) compact();
  };

  for (XmlScanner::Token token = xml.Next(); token != XmlScanner::Token::End; token = xml.Next()) {
    if (token == XmlScanner::Token::Text) {
      if (path.empty()) continue;
      if (path.back() == In::Value) xml.AppendText(c.Stored);
      if (path.back() == In::Text) xml.AppendText(c.Run);
      continue;
    }
    if (token == XmlScanner::Token::EndTag) {
      const In ended = path.back();
      path.pop_back();
      if (ended == In::Text) {
        c.Inline += DecodeXlsxEscapes(c.Run);
        c.Run.clear();
      } else if (ended == In::Cell) {
        finishCell();
      }
      continue;
    }
    const In parent = path.empty() ? In::Document : path.back();
    const In now = Inside(parent, xml.LocalName());
    if (parent == In::Cell && xml.LocalName() == "f") c.HasFormula = true;
    path.push_back(now);
    switch (now) {
      case In::Row: {
        bool numbered = false;
        const std::string r = xml.Attribute("r", &numbered);
        if (numbered) {
          const auto number = ParseIndex(r, kXlsxMaxRows);
          if (!number || *number == 0)
            throw XlsxError("row " + r + " in sheet " + source.Name + " is not valid");
          rowNumber = *number;
        } else if (++rowNumber > kXlsxMaxRows) {
          throw XlsxError("sheet " + source.Name + " has more rows than a sheet can hold");
        }
        columnNumber = 0;
        break;
      }
      case In::Cell:
        c.Reference = xml.Attribute("r");
        c.Type = xml.Attribute("t");
        c.HasValue = c.HasFormula = c.HasInline = false;
        c.Stored.clear();
        c.Inline.clear();
        c.Run.clear();
        break;
      case In::Value:
        c.HasValue = true;
        break;
      case In::InlineString:
        c.HasInline = true;
        break;
      default:
        break;
    }
  }

  compact();
  return result;
}

const XlsxCell* XlsxSheet::At(std::uint32_t row, std::uint32_t column) const {
  const auto it =
      std::lower_bound(Cells.begin(), Cells.end(), std::pair(column, row),
                       [](const XlsxCell& cell, const std::pair<std::uint32_t, std::uint32_t>& at) {
                         return cell.Column != at.first ? cell.Column < at.first : cell.Row < at.second;
                       });
  if (it == Cells.end() || it->Column != column || it->Row != row) return nullptr;
  return &*it;
}

std::string DecodeXlsxEscapes(std::string_view text) {
  if (text.find("_x") == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::optional<char32_t> unit = EscapeAt(text, i);
    if (!unit) {
      out += text[i++];
      continue;
    }
    i += 7;
    char32_t c = *unit;
    if (c >= 0xD800 && c <= 0xDBFF) {
      const std::optional<char32_t> low = EscapeAt(text, i);
      if (low && *low >= 0xDC00 && *low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (*low - 0xDC00);
        i += 7;
      } else {
        c = 0xFFFD;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = 0xFFFD;  // half of a pair without its first half
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string XlsxReferenceText(std::uint32_t row, std::uint32_t column) {
  std::string letters;
  for (; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters + std::to_string(row);
}

XlsxReference ParseXlsxReference(std::string_view reference) {
  const auto bad = [&] { return XlsxError("cell reference " + std::string(reference) + " is not valid"); };
  std::size_t i = 0;
  std::uint32_t column = 0;
  while (i < reference.size() && i < 4) {
    const char c = reference[i];
    const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    if (upper < 'A' || upper > 'Z') break;
    column = column * 26 + static_cast<std::uint32_t>(upper - 'A' + 1);
    ++i;
  }
  if (i == 0 || column > kXlsxMaxColumns) throw bad();
  const std::string_view digits = reference.substr(i);
  if (digits.empty() || digits.front() == '0') throw bad();
  const auto row = ParseIndex(digits, kXlsxMaxRows);
  if (!row) throw bad();
  return XlsxReference{*row, column};
}

}  // namespace zv
