// The .xlsx reader: the archive through libzip, its XML parts streamed through expat (XlsxXml).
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
#include "app/XlsxXml.h"
#include "dataset/CodePage.h"
#include "dataset/MessageText.h"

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

// Follows the local names of the open elements, so a reader can tell where it stands:
// "workbook/sheets/sheet" at a sheet of the workbook's list. The path's memory is kept from element to
// element.
class PathEvents : public XmlEvents {
 public:
  void Start(std::string_view local, const XmlAttributes& attributes) final {
    ends_.push_back(path_.size());
    if (!path_.empty()) path_ += '/';
    path_ += local;
    OnStart(attributes);
  }
  void End() final {
    OnEnd();  // the ended element is still named
    path_.resize(ends_.back());
    ends_.pop_back();
  }
  void Text(std::string_view) override {}

 protected:
  bool At(std::string_view path) const { return path_ == path; }
  virtual void OnStart(const XmlAttributes& attributes) = 0;
  virtual void OnEnd() {}

 private:
  std::string path_;
  std::vector<std::size_t> ends_;  // at most kMaxXmlDepth
};

// The relationships of a part that lead to parts of the archive, by their id.
class RelationshipsReader : public PathEvents {
 public:
  explicit RelationshipsReader(std::string sourceFolder) : folder_(std::move(sourceFolder)) {}

  std::map<std::string, Relationship> Found;

 private:
  void OnStart(const XmlAttributes& rel) override {
    if (!At("Relationships/Relationship") || rel.Value("TargetMode") == "External") return;
    Found[std::string(rel.Value("Id"))] =
        Relationship{std::string(rel.Value("Type")), ResolveTarget(folder_, rel.Value("Target"))};
  }

  std::string folder_;
};

}  // namespace

struct XlsxWorkbook::Archive {
  zip_t* Zip = nullptr;
  XlsxLimits Limits;
  std::uintmax_t Unpacked = 0;  // bytes of all parts read so far

  ~Archive() {
    if (Zip != nullptr) Libzip().zip_discard(Zip);
  }

  // Reads a part through `events`, piece by piece as it unpacks, and tells whether the archive has it.
  // Part names match ignoring letter case, as the package format has them. The part's size is counted
  // on the bytes that come, never taken from the archive's headers.
  bool Parse(const std::string& part, XmlEvents& events) {
    const zip_int64_t index = Libzip().zip_name_locate(Zip, part.c_str(), ZIP_FL_NOCASE);
    if (index < 0) return false;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
        Libzip().zip_fopen_index(Zip, static_cast<zip_uint64_t>(index), 0), Libzip().zip_fclose);
    if (file == nullptr)
      throw XlsxError("part " + QuotedName(part) + " cannot be unpacked: " + Libzip().zip_strerror(Zip));
    std::size_t partBytes = 0;
    const auto damaged = [&] {
      return XlsxError("part " + QuotedName(part) + " is damaged: " + Libzip().zip_file_strerror(file.get()));
    };
    // Fills `buffer` with up to `size` bytes of the part; fewer only at its end.
    const auto unpack = [&](char* buffer, std::size_t size) {
      std::size_t filled = 0;
      while (filled < size) {
        const zip_int64_t got = Libzip().zip_fread(file.get(), buffer + filled, size - filled);
        if (got < 0) throw damaged();
        if (got == 0) break;
        const auto count = static_cast<std::size_t>(got);
        if (count > Limits.MaxPartBytes - partBytes)
          throw XlsxError("part " + QuotedName(part) + " is larger than " + SizeText(Limits.MaxPartBytes));
        if (count > Limits.MaxUnpackedBytes - Unpacked)
          throw XlsxError("the workbook's parts unpack to more than " + SizeText(Limits.MaxUnpackedBytes));
        partBytes += count;
        Unpacked += count;
        filled += count;
      }
      return filled;
    };
    XmlPartParser parser(part, events);
    for (bool last = false; !last && !parser.Done();) {
      const std::size_t size = parser.NextPieceSize(kReadChunk);
      const std::size_t filled = unpack(parser.Buffer(size), size);
      last = filled < size;
      try {
        parser.Parse(filled, last);
      } catch (const XlsxError&) {
        // Damaged bytes read as XML may fail before the archive tells of the damage: the rest of the
        // part is unpacked (within the limits) so that the damage is what the message names.
        char rest[kReadChunk];
        for (std::size_t read = partBytes; !last && read <= Limits.MaxPartBytes;) {
          const zip_int64_t got = Libzip().zip_fread(file.get(), rest, sizeof rest);
          if (got < 0) throw damaged();
          last = got == 0;
          read += static_cast<std::size_t>(got);
        }
        throw;
      }
    }
    return true;
  }

  // What the archive's headers say a part unpacks to, within the part limit (0 when unknown): it serves
  // only to reserve memory.
  std::size_t StatedSize(const std::string& part) {
    const zip_int64_t index = Libzip().zip_name_locate(Zip, part.c_str(), ZIP_FL_NOCASE);
    zip_stat_t stat;
    if (index < 0 || Libzip().zip_stat_index(Zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & ZIP_STAT_SIZE) == 0)
      return 0;
    return static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, Limits.MaxPartBytes));
  }

  std::map<std::string, Relationship> Relationships(const std::string& part) {
    const std::string relsPart = RelationshipsOf(part);
    RelationshipsReader reader(FolderOf(part));
    Parse(relsPart, reader);
    return std::move(reader.Found);
  }
};

namespace {

// The shared strings part: each item's plain text or its rich-text runs joined; phonetic hints (<rPh>) are
// no part of the cell's text. The texts are written in place, one after the other.
class SharedStringsReader : public PathEvents {
 public:
  SharedStringsReader(std::string part, std::size_t statedSize) : part_(std::move(part)) {
    strings_->Texts.reserve(statedSize);  // the texts are hardly ever longer than their XML
  }

  std::shared_ptr<const XlsxSharedStrings> Strings() { return std::move(strings_); }

 private:
  void OnStart(const XmlAttributes&) override {
    inText_ = At("sst/si/t") || At("sst/si/r/t");
    runStart_ = strings_->Texts.size();
  }

  void Text(std::string_view text) override {
    if (inText_) strings_->Texts += text;
  }

  void OnEnd() override {
    std::string& texts = strings_->Texts;
    if (At("sst/si/t") || At("sst/si/r/t")) {
      if (texts.find("_x", runStart_) != std::string::npos) {
        const std::string decoded = DecodeXlsxEscapes(std::string_view(texts).substr(runStart_));
        texts.resize(runStart_);
        texts += decoded;
      }
      inText_ = false;
    } else if (At("sst/si")) {
      if (texts.size() > UINT32_MAX)
        throw XlsxError("the shared strings part " + QuotedName(part_) + " is too large");
      strings_->Ends.push_back(static_cast<std::uint32_t>(texts.size()));
    }
  }

  std::string part_;
  std::shared_ptr<XlsxSharedStrings> strings_ = std::make_shared<XlsxSharedStrings>();
  std::size_t runStart_ = 0;  // where the text of the current <t> begins
  bool inText_ = false;
};

// The visible worksheets of the workbook's list, in its order (a chart sheet has no cells).
class SheetListReader : public PathEvents {
 public:
  SheetListReader(const std::map<std::string, Relationship>& rels, std::size_t maxSheets)
      : rels_(rels), maxSheets_(maxSheets) {}

  std::vector<std::pair<std::string, std::string>> Sheets;  // name, part

 private:
  void OnStart(const XmlAttributes& sheet) override {
    if (!At("workbook/sheets/sheet")) return;
    const std::string_view state = sheet.Value("state");
    if (state == "hidden" || state == "veryHidden") return;
    const std::string name(sheet.Value("name"));
    const auto rel = rels_.find(std::string(sheet.Find("id", true).value_or(std::string_view())));
    if (rel == rels_.end()) throw XlsxError("sheet " + QuotedText(name) + " names no part of the workbook");
    if (!EndsWith(rel->second.Type, "/worksheet")) return;
    // Each sheet has a part of its own: a list longer than the archive can hold parts would only read
    // the same parts again and again.
    if (Sheets.size() == maxSheets_)
      throw XlsxError("the workbook lists more than " + std::to_string(maxSheets_) + " sheets");
    Sheets.emplace_back(name, rel->second.Part);
  }

  const std::map<std::string, Relationship>& rels_;
  std::size_t maxSheets_;
};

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
  const std::map<std::string, Relationship> rels = archive_->Relationships(workbookPart);
  SheetListReader list(rels, limits.MaxEntries);
  if (!archive_->Parse(workbookPart, list)) throw XlsxError("the archive holds no workbook part");
  for (auto& [name, part] : list.Sheets) sheets_.push_back(SheetPart{std::move(name), std::move(part)});

  sharedStrings_ = std::make_shared<const XlsxSharedStrings>();
  for (const auto& [id, rel] : rels) {
    if (!EndsWith(rel.Type, "/sharedStrings")) continue;
    SharedStringsReader strings(rel.Part, archive_->StatedSize(rel.Part));
    if (!archive_->Parse(rel.Part, strings))
      throw XlsxError("the shared strings part " + QuotedName(rel.Part) + " is missing");
    sharedStrings_ = strings.Strings();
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

// The reader of a sheet's part: the cells inside `keep` with their values, and the sheet's used size.
class SheetReader : public XmlEvents {
 public:
  SheetReader(XlsxSheet& result, const XlsxCellRange& keep, XlsxSheetExtent extent,
              const XlsxSharedStrings& shared)
      : result_(result), cells_(result.Cells), keep_(keep), extent_(extent), shared_(shared) {}

  void Start(std::string_view local, const XmlAttributes& attributes) override {
    const In parent = path_.empty() ? In::Document : path_.back();
    const In now = Inside(parent, local);
    if (parent == In::Cell && local == "f") c_.HasFormula = true;
    path_.push_back(now);
    switch (now) {
      case In::Row: {
        if (const std::optional<std::string_view> r = attributes.Find("r")) {
          const auto number = ParseIndex(*r, kXlsxMaxRows);
          if (!number || *number == 0)
            throw XlsxError("row " + QuotedText(*r) + " in sheet " + QuotedText(result_.Name) +
                            " is not valid");
          rowNumber_ = *number;
        } else if (++rowNumber_ > kXlsxMaxRows) {
          throw XlsxError("sheet " + QuotedText(result_.Name) + " has more rows than a sheet can hold");
        }
        columnNumber_ = 0;
        if (extent_ == XlsxSheetExtent::UpToLastRowKept && rowNumber_ > keep_.LastRow) Enough();
        break;
      }
      case In::Cell:
        c_.Reference = attributes.Value("r");
        c_.Type = attributes.Value("t");
        c_.HasValue = c_.HasFormula = c_.HasInline = false;
        c_.Stored.clear();
        c_.Inline.clear();
        c_.Run.clear();
        break;
      case In::Value:
        c_.HasValue = true;
        break;
      case In::InlineString:
        c_.HasInline = true;
        break;
      default:
        break;
    }
  }

  void End() override {
    const In ended = path_.back();
    path_.pop_back();
    if (ended == In::Text) {
      c_.Inline += DecodeXlsxEscapes(c_.Run);
      c_.Run.clear();
    } else if (ended == In::Cell) {
      FinishCell();
    }
  }

  void Text(std::string_view text) override {
    if (path_.empty()) return;
    if (path_.back() == In::Value) c_.Stored += text;
    if (path_.back() == In::Text) c_.Run += text;
  }

  // Inside a cell: the cell, by its reference or by where it follows the cell before it; else inside a
  // row: the row.
  std::string Where() const override {
    const auto inside = [&](In element) {
      return std::find(path_.begin(), path_.end(), element) != path_.end();
    };
    if (inside(In::Cell)) {
      const std::string reference =
          !c_.Reference.empty() ? c_.Reference
                                : XlsxReferenceText(rowNumber_, std::min(columnNumber_ + 1, kXlsxMaxColumns));
      return " in cell " + QuotedText(reference) + " of sheet " + QuotedText(result_.Name);
    }
    if (inside(In::Row))
      return " in row " + std::to_string(rowNumber_) + " of sheet " + QuotedText(result_.Name);
    return {};
  }

  // By column and row, the places written again dropped.
  void Compact() {
    std::stable_sort(cells_.begin(), cells_.end(), Before);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
      if (kept > 0 && cells_[kept - 1].Row == cells_[i].Row && cells_[kept - 1].Column == cells_[i].Column) {
        cells_[kept - 1] = std::move(cells_[i]);
      } else {
        if (kept != i) cells_[kept] = std::move(cells_[i]);
        ++kept;
      }
    }
    cells_.resize(kept);
    compacted_ = kept;
  }

 private:
  static bool Before(const XlsxCell& a, const XlsxCell& b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Row < b.Row;
  }

  // The value of a cell that holds one.
  void Fill(XlsxCell& cell) const {
    if (c_.Type == "inlineStr") {
      cell.OwnText = c_.HasInline ? c_.Inline : DecodeXlsxEscapes(c_.Stored);
    } else if (!c_.HasValue || (c_.Stored.empty() && c_.Type != "str")) {
      cell.Kind = XlsxValueKind::NoCachedValue;  // a formula the program never computed
    } else if (c_.Type == "s") {
      const auto index = ParseIndex(c_.Stored, UINT32_MAX);
      if (!index || *index >= shared_.Count())
        throw XlsxError("sheet " + QuotedText(result_.Name) + " names shared string " +
                        QuotedText(c_.Stored) + ", which does not exist");
      cell.SharedText = shared_.At(*index);  // a reference, never a copy
    } else if (c_.Type == "str") {
      cell.OwnText = DecodeXlsxEscapes(c_.Stored);
    } else if (c_.Type == "b") {
      // Spelled as a data set spells its switch (ExcessHeatToSolarStorage), which reads only "True".
      cell.Kind = XlsxValueKind::Boolean;
      cell.OwnText = c_.Stored == "1" ? "True" : "False";
    } else if (c_.Type == "e") {
      cell.Kind = XlsxValueKind::Error;
      cell.OwnText = c_.Stored;
    } else {  // "n", "d" (a date in ISO form) or no type: the stored value as it stands
      cell.Kind = XlsxValueKind::Number;
      cell.OwnText = c_.Stored;
    }
  }

  // A cell written twice keeps its last value. Cells are put in order (and the places written again
  // dropped) whenever their number has doubled, so a sheet that writes a few places over and over holds
  // no more than twice the places it fills.
  void FinishCell() {
    XlsxCell cell;
    if (!c_.Reference.empty()) {
      const XlsxReference at = ParseXlsxReference(c_.Reference);
      cell.Row = at.Row;
      cell.Column = at.Column;
    } else {
      // Cells without a reference follow the one before them.
      cell.Row = rowNumber_;
      cell.Column = columnNumber_ + 1;
      if (cell.Column > kXlsxMaxColumns)
        throw XlsxError("sheet " + QuotedText(result_.Name) + " has more columns than a sheet can hold");
    }
    columnNumber_ = cell.Column;
    // A cell that only carries a format holds nothing; a formula holds something even when never computed.
    const bool holds = c_.Type == "inlineStr"
                           ? c_.HasInline || c_.HasValue
                           : (c_.HasValue && (!c_.Stored.empty() || c_.Type == "str")) || c_.HasFormula;
    if (!holds) return;
    result_.LastRow = std::max(result_.LastRow, cell.Row);
    result_.LastColumn = std::max(result_.LastColumn, cell.Column);
    if (cell.Row < keep_.FirstRow || cell.Row > keep_.LastRow || cell.Column < keep_.FirstColumn ||
        cell.Column > keep_.LastColumn)
      return;  // outside what was asked for: its text is not needed
    Fill(cell);
    cells_.push_back(std::move(cell));
    constexpr std::size_t kFewestToCompact = 1u << 16;
    if (cells_.size() >= 2 * std::max(compacted_, kFewestToCompact)) Compact();
  }

  XlsxSheet& result_;
  std::vector<XlsxCell>& cells_;
  const XlsxCellRange& keep_;
  XlsxSheetExtent extent_;
  const XlsxSharedStrings& shared_;
  std::vector<In> path_;  // at most kMaxXmlDepth long
  std::uint32_t rowNumber_ = 0;
  std::uint32_t columnNumber_ = 0;
  CellReading c_;
  std::size_t compacted_ = 0;  // cells in order after the last compaction
};

}  // namespace

XlsxSheet XlsxWorkbook::ReadSheet(std::size_t sheet, const XlsxCellRange& keep,
                                  XlsxSheetExtent extent) const {
  const SheetPart& source = sheets_.at(sheet);
  XlsxSheet result;
  result.Name = source.Name;
  result.SharedStrings = sharedStrings_;
  SheetReader reader(result, keep, extent, *sharedStrings_);
  if (!archive_->Parse(source.Part, reader))
    throw XlsxError("sheet " + QuotedText(source.Name) + " has no part " + QuotedName(source.Part));
  reader.Compact();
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
      }
    }
    // Half of a pair without its other half stays as its three bytes, which are no UTF-8: the import
    // refuses such a text naming its cell rather than putting a stand-in in its place.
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
  const auto bad = [&] { return XlsxError("cell reference " + QuotedText(reference) + " is not valid"); };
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
