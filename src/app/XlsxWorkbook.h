// A reader of .xlsx workbooks (the zip archive of XML parts a spreadsheet program saves): the visible
// worksheets in their order and the stored values of their cells, for the spreadsheet import.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/Errors.h"

namespace zv {

// A workbook that cannot be read; the text is the reason, which the import shows after "Cannot read
// workbook: ".
class XlsxError : public ZorvaError {
 public:
  using ZorvaError::ZorvaError;
};

// What one workbook may cost. Sizes are counted on the bytes actually read, never taken from the
// archive's headers, so a file that lies about them cannot exhaust memory.
struct XlsxLimits {
  std::uintmax_t MaxFileBytes = 64u << 20;  // the workbook file on disk
  std::size_t MaxEntries = 10'000;          // files in the archive
  std::size_t MaxPartBytes = 48u << 20;     // one part (a sheet, the shared strings) unpacked
  // All parts unpacked over the workbook's use (a listing reads every sheet, an import some twice): a
  // small file of many sheets that each unpack to the part limit would otherwise keep the window busy
  // for minutes.
  std::uintmax_t MaxUnpackedBytes = 512u << 20;
};

// The largest sheet a spreadsheet program keeps.
inline constexpr std::uint32_t kXlsxMaxRows = 1'048'576;
inline constexpr std::uint32_t kXlsxMaxColumns = 16'384;

enum class XlsxValueKind : std::uint8_t {
  Text,           // a shared, inline or formula string
  Number,         // the stored number as the file writes it ("0.1", "1E-05"), never the shown text
  Boolean,        // "True" or "False", as a data set spells its switch
  Error,          // "#DIV/0!" and the like
  NoCachedValue,  // a formula the program never computed: there is no value to take
};

// A cell's value. A shared string is not copied into each cell that names it (a workbook of a few KB can
// name one long string from thousands of cells): the cell refers to the workbook's text, which its sheet
// keeps alive.
struct XlsxCell {
  std::uint32_t Row = 0;     // from 1
  std::uint32_t Column = 0;  // from 1 (A)
  XlsxValueKind Kind = XlsxValueKind::Text;
  std::string OwnText;  // the value the cell holds itself (UTF-8, "_xHHHH_" escapes decoded)
  std::optional<std::string_view> SharedText = std::nullopt;  // a shared string's text instead

  // The cell's text, valid while its sheet (or the workbook) lives.
  std::string_view Text() const { return SharedText ? *SharedText : std::string_view(OwnText); }
};

// The shared strings of a workbook: their texts one after the other, and where each one ends.
struct XlsxSharedStrings {
  std::string Texts;
  std::vector<std::uint32_t> Ends;

  std::size_t Count() const { return Ends.size(); }
  std::string_view At(std::size_t i) const {
    const std::uint32_t begin = i == 0 ? 0 : Ends[i - 1];
    return std::string_view(Texts).substr(begin, Ends[i] - begin);
  }
};

// The cells of a sheet that a reader asks for.
struct XlsxCellRange {
  std::uint32_t FirstRow = 1;
  std::uint32_t LastRow = kXlsxMaxRows;
  std::uint32_t FirstColumn = 1;
  std::uint32_t LastColumn = kXlsxMaxColumns;
};

// How much of a sheet a read parses.
enum class XlsxSheetExtent : std::uint8_t {
  Whole,  // every row, so the used size is the whole sheet's and all of its part is checked
  // Up to the first row below the range kept: rows come in ascending order in every workbook a
  // spreadsheet program writes (the file format demands it), so no later row can hold a cell of the
  // range. The used size then covers the rows read; the rest of the part is neither read nor checked.
  UpToLastRowKept,
};

struct XlsxSheet {
  std::string Name;
  // The last row and column that hold a value (or a formula), over the rows read (the whole sheet unless
  // the read stopped early); 0 for an empty sheet.
  std::uint32_t LastRow = 0;
  std::uint32_t LastColumn = 0;
  // The cells with a value inside the range asked for, by column and then row.
  std::vector<XlsxCell> Cells;
  // The texts its cells' shared strings refer to.
  std::shared_ptr<const XlsxSharedStrings> SharedStrings;

  // The cell at (row, column), or nullptr for an empty cell or one outside the range read.
  const XlsxCell* At(std::uint32_t row, std::uint32_t column) const;
};

class XlsxWorkbook {
 public:
  // Opens the workbook and reads its sheet list and shared strings; raises XlsxError with the reason
  // when the file is no readable .xlsx workbook.
  explicit XlsxWorkbook(const std::filesystem::path& file, const XlsxLimits& limits = {});
  ~XlsxWorkbook();
  XlsxWorkbook(const XlsxWorkbook&) = delete;
  XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

  // The visible worksheets in the workbook's order; hidden and very hidden sheets, chart sheets and
  // the like are left out.
  std::size_t SheetCount() const { return sheets_.size(); }
  const std::string& SheetName(std::size_t sheet) const { return sheets_.at(sheet).Name; }

  // Reads one of those sheets, keeping the cells inside `keep`; raises XlsxError when it cannot. The part
  // is parsed as it unpacks, so what a read holds is bounded by what it takes from the part: the texts its
  // cells hold themselves and at most twice as many cells as there are places in `keep` that the sheet
  // fills.
  XlsxSheet ReadSheet(std::size_t sheet, const XlsxCellRange& keep = {},
                      XlsxSheetExtent extent = XlsxSheetExtent::Whole) const;

 private:
  struct Archive;
  struct SheetPart {
    std::string Name;
    std::string Part;  // its path inside the archive
  };

  std::unique_ptr<Archive> archive_;
  std::vector<SheetPart> sheets_;
  std::shared_ptr<const XlsxSharedStrings> sharedStrings_;
};

// Decodes the "_xHHHH_" escapes of a cell text (a UTF-16 code unit in four hexadecimal digits; two in
// a row for a character beyond the first plane) into UTF-8. "_x005F_" stands for "_", so
// "_x005F_x0041_" reads "_x0041_". Half of a pair alone gives its three bytes (ED A0 BD for "_xD83D_"),
// which are no UTF-8, and a control character XML forbids gives its byte: the import refuses both.
std::string DecodeXlsxEscapes(std::string_view text);

// The row and column of a cell reference ("C5" gives 5 and 3); raises XlsxError for a reference that is
// malformed or beyond the largest sheet.
struct XlsxReference {
  std::uint32_t Row;
  std::uint32_t Column;
};
XlsxReference ParseXlsxReference(std::string_view reference);

// The reference of a cell ("C5" for row 5, column 3).
std::string XlsxReferenceText(std::uint32_t row, std::uint32_t column);

}  // namespace zv
