// The printed report's page builder: items in drawing order, numbers in their forms, errors that name
// their cell.
#include "report/PrintedReportBuilder.h"

#include "dataset/CodePage.h"
#include "dataset/Errors.h"

namespace zv {

// Any unit other than "kW", "MW" or "GW" gives an empty view.
std::string_view ByCapacityUnit(std::string_view capacityUnit, const CapacityUnitTexts& texts) {
  if (capacityUnit == "kW") return texts.kW;
  if (capacityUnit == "MW") return texts.MW;
  if (capacityUnit == "GW") return texts.GW;
  return {};
}

std::string_view StorageUnitOf(std::string_view capacityUnit) {
  return ByCapacityUnit(capacityUnit, {"MWh", "GWh", "TWh"});
}

StoredAmount StorageAsPrinted(double amount, std::string_view capacityUnit) {
  const std::string_view unit = StorageUnitOf(capacityUnit);
  // An unknown unit, an amount not above the limit (a NaN among them, since the test is negated)
  // keeps the scale 1; for example, "MW" with a large amount gives 1000 and "TWh" instead of
  // "GWh".
  if (unit.empty() || !(amount > kLargestUnscaled)) return {1, unit};
  return {1000, ByCapacityUnit(capacityUnit, {"GWh", "TWh", "PWh"})};
}

int ReportPageBuilder::Text(GridX x, GridY y, std::string_view text, TextAnchor anchor, ReportFont font) {
  // Empty text adds no item and returns -1; every caller tests for an index of 0 or more before it
  // touches LastText.
  if (text.empty()) return -1;
  ReportText item;
  item.X = x;
  item.Y = y;
  item.Text = ToUtf8FromUnknown(text);  // a data-set text that is not UTF-8 is Windows-1252
  item.Font = font;
  item.Anchor = anchor;
  page_.Items.emplace_back(std::move(item));
  return static_cast<int>(page_.Items.size()) - 1;
}

int ReportPageBuilder::Keeping(GridX x, GridY y, std::string_view head, std::string_view middle,
                               std::string_view tail, TextAnchor anchor, ReportFont font) {
  // Each part on its own, so that the kept parts' lengths hold in the text as printed.
  const std::string kept[] = {ToUtf8FromUnknown(head), ToUtf8FromUnknown(middle), ToUtf8FromUnknown(tail)};
  const int item = Text(x, y, kept[0] + kept[1] + kept[2], anchor, font);
  // Nothing was added, so the last item belongs to someone else and must not get this item's kept
  // lengths.
  if (item < 0) return item;
  // The kept lengths are byte counts of the UTF-8 parts, which is why each part was converted on
  // its own.
  LastText().Fit.KeepHead = static_cast<int>(kept[0].size());
  LastText().Fit.KeepTail = static_cast<int>(kept[2].size());
  return item;
}

int ReportPageBuilder::UnitLabel(GridX x, GridY y, std::string_view head, std::string_view unit,
                                 std::string_view tail) {
  const int item = Keeping(x, y, head, unit, tail);
  if (item >= 0) LastText().Fit.GivesWay = true;
  return item;
}

int ReportPageBuilder::TextBefore(GridX x, GridY y, std::string_view text, GridX limit, ReportFont font) {
  const int item = Text(x, y, text, TextAnchor::Left, font);
  if (item >= 0) LastText().Fit.Limit = limit;
  return item;
}

void ReportPageBuilder::StartOf(int ref, GridY y, std::string_view text) {
  // The x is left empty; the item is placed by the item that ref names.
  if (Text(GridX{}, y, text, TextAnchor::StartOfItem) < 0) return;
  LastText().Ref = ref;
}

void ReportPageBuilder::Rule(GridX x1, GridY y1, GridX x2, GridY y2, ReportPen pen) {
  page_.Items.emplace_back(ReportRule{x1, y1, x2, y2, pen});
}

void ReportPageBuilder::Logo(GridX left, GridY top, GridX right, GridY bottom) {
  page_.Items.emplace_back(ReportLogo{left, top, right, bottom});
}

// std::get throws if the last item is a rule or a logo, so this is only called right after a text
// was added.
ReportText& ReportPageBuilder::LastText() {
  return std::get<ReportText>(page_.Items.back());
}

std::string ReportPageBuilder::Number(double value, NumberForm form, std::string_view column,
                                      std::string_view row) const {
  try {
    switch (form) {
      case NumberForm::Pattern0:
        return FormatFloatPattern(value, 0, fmt_);
      case NumberForm::Pattern0_0:
        return FormatFloatPattern(value, 1, fmt_);
      case NumberForm::Pattern0_00:
        return FormatFloatPattern(value, 2, fmt_);
      case NumberForm::Pattern0_000:
        return FormatFloatPattern(value, 3, fmt_);
      case NumberForm::Integer:
        return FormatRoundedInteger(value);
      case NumberForm::Hundredths:
        return FormatHundredths(value, fmt_);
    }
    // Reached only by a form outside the six cases, which prints as empty text.
    return {};
  } catch (const ZorvaError& error) {
    // A failed format is raised again with its place: page, block, then column and row when they
    // are given.
    std::string where = "Printed report page " + std::to_string(pageNumber_);
    where += ", " + std::string(block_);
    if (!column.empty()) where += ", \"" + std::string(column) + "\"";
    if (!row.empty()) where += ", " + std::string(row);
    throw PrintedReportError(where + ": " + error.what());
  }
}

int ReportPageBuilder::RightNumber(GridX x, GridY y, double value, NumberForm form, std::string_view column,
                                   std::string_view row) {
  // The number is formatted first, so a failing value raises before any item is added to the page.
  const std::string text = Number(value, form, column, row);
  const int item = Right(x, y, text);
  // Six digits before the decimals tell a figure to a hundred-thousandth: where its column has no room for
  // it in the least font of a figure, it prints rounded to a whole number instead.
  const std::size_t first = text.starts_with('-') ? 1 : 0;
  // For "-123456.78": first is 1 and the separator sits at 7, so six digits come before it and a
  // whole-number text is kept as well; a text with no separator, such as an integer, gets none.
  const std::size_t separator = text.find_first_not_of("0123456789", first);
  if (item >= 0 && separator != std::string::npos && separator - first >= 6)
    LastText().Fit.WholeNumber = Number(
        value, form == NumberForm::Hundredths ? NumberForm::Integer : NumberForm::Pattern0, column, row);
  return item;
}

}  // namespace zv
