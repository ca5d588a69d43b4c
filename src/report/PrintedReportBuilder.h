// What every block of the printed report builds with: a page builder that appends items in drawing order
// and writes numbers in the report's number forms, naming the page, block and cell of a value that cannot
// be written; the texts that depend on the capacity unit.
#pragma once

#include <string>
#include <string_view>

#include "dataset/NumberText.h"
#include "report/PrintedReport.h"
#include "report/PrintedReportDocument.h"

namespace zv {

// The number forms of the printed report.
enum class NumberForm {
  Pattern0,      // "0"
  Pattern0_0,    // "0.0"
  Pattern0_00,   // "0.00"
  Pattern0_000,  // "0.000"
  Integer,       // rounded, halves to even
  Hundredths,    // rounded to hundredths, halves to even, no trailing zeros
};

// A text chosen by the capacity unit: "kW", "MW" or "GW", each compared exactly.
struct CapacityUnitTexts {
  std::string_view kW, MW, GW;
};
// The text for `capacityUnit`; empty for any other unit, so nothing is printed there.
std::string_view ByCapacityUnit(std::string_view capacityUnit, const CapacityUnitTexts& texts);

// The storage unit of a capacity unit: "MWh", "GWh", "TWh"; empty for any other unit.
std::string_view StorageUnitOf(std::string_view capacityUnit);

// The largest figure that a column or an amount which may be shown in thousands prints as it stands.
constexpr double kLargestUnscaled = 99999;

// A stored amount as the report prints it: divided by Divisor, with Unit beside it.
struct StoredAmount {
  double Divisor = 1;
  std::string_view Unit;
};
// An amount of the storage unit: beyond kLargestUnscaled in thousands and the next larger unit ("MWh"
// gives "GWh", "GWh" "TWh", "TWh" "PWh"), as the monthly tables' large columns show thousands; else as it
// stands. With a capacity unit other than "kW", "MW" and "GW" nothing is scaled and no unit is shown.
StoredAmount StorageAsPrinted(double amount, std::string_view capacityUnit);

class ReportPageBuilder {
 public:
  ReportPageBuilder(ReportPage& page, int pageNumber, const NumberFormat& fmt)
      : page_(page), pageNumber_(pageNumber), fmt_(fmt) {}

  // The block now being built, named in the error of a value that cannot be written.
  void Block(std::string_view name) { block_ = name; }

  // Appends a text and returns its item index. A text of data-set bytes that is not UTF-8 is taken as
  // Windows-1252. An empty text prints nothing and adds no item (-1).
  int Text(GridX x, GridY y, std::string_view text, TextAnchor anchor = TextAnchor::Left,
           ReportFont font = ReportFont::Normal);
  int Right(GridX x, GridY y, std::string_view text) { return Text(x, y, text, TextAnchor::Right); }
  // A left-aligned text whose cell ends before `limit` at the latest, where a text drawn after it on its
  // line needs the room (see TextFit).
  int TextBefore(GridX x, GridY y, std::string_view text, GridX limit, ReportFont font = ReportFont::Normal);
  // A text of three parts whose first and last a cut never takes: the cut shortens the middle (a
  // currency, a data set's name) and keeps the unit or the title beside it whole (see TextFit). Returns the
  // item index, -1 for an empty text.
  int Keeping(GridX x, GridY y, std::string_view head, std::string_view middle, std::string_view tail,
              TextAnchor anchor = TextAnchor::Left, ReportFont font = ReportFont::Normal);
  // A label of a unit (or currency) between a head and a tail that gives way to the texts of its line (see
  // TextFit::GivesWay): a long unit is shortened by a cut, never the figures beside it.
  int UnitLabel(GridX x, GridY y, std::string_view head, std::string_view unit, std::string_view tail = {});
  // A text that starts where item `ref` of this page starts.
  void StartOf(int ref, GridY y, std::string_view text);
  void Rule(GridX x1, GridY y1, GridX x2, GridY y2, ReportPen pen = ReportPen::Light);
  void Logo(GridX left, GridY top, GridX right, GridY bottom);
  ReportText& LastText();

  // A number in its form. A value that is not finite or out of range raises PrintedReportError naming
  // the page, the block, and the cell by its column and row.
  std::string Number(double value, NumberForm form, std::string_view column, std::string_view row = {}) const;
  // The number right-aligned at x; returns its item index. A number of six digits and more before its
  // decimals also carries its whole-number form (see TextFit::WholeNumber).
  int RightNumber(GridX x, GridY y, double value, NumberForm form, std::string_view column,
                  std::string_view row = {});

  const NumberFormat& Format() const { return fmt_; }

 private:
  ReportPage& page_;
  int pageNumber_;
  NumberFormat fmt_;
  std::string_view block_;
};

}  // namespace zv
