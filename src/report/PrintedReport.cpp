// The printed report: the frame of each page (logo, border, title line, print date), the rules of page 1,
// the order of the blocks, and the run that the print command makes before it draws.
#include "report/PrintedReport.h"

#include <langinfo.h>
#include <locale.h>

#include "pages/Refreshers.h"
#include "report/PrintedReportBlocks.h"
#include "results/CostPageTexts.h"
#include "results/RunRules.h"

namespace zv {

namespace {

struct RuleRow {
  ReportPen Pen;
  GridX X1;
  GridY Y1;
  GridX X2;
  GridY Y2;
};

// The rules of page 1, drawn after the frame and before any text: the heavy rules around the "Output" line,
// then the light rules of the input columns, the monthly table and the fuel balance.
// clang-format off
constexpr RuleRow kPage1Rules[] = {
  {ReportPen::Heavy, Col(2),    Row(41.5), ColW(2),   Row(41.5)},
  {ReportPen::Heavy, Col(2),    Row(46.5), ColW(2),   Row(46.5)},
  {ReportPen::Light, Col(2),    Row(16),   Col(34),   Row(16)},
  {ReportPen::Light, Col(2),    Row(27.5), Col(58),   Row(27.5)},
  {ReportPen::Light, Col(34),   Row(32.5), Col(58),   Row(32.5)},
  {ReportPen::Light, Col(58),   Row(24.5), Col(79),   Row(24.5)},
  {ReportPen::Light, Col(6),    Row(49),   ColW(2),   Row(49)},
  {ReportPen::Light, Col(6),    Row(51.5), Col(34.5), Row(51.5)},
  {ReportPen::Light, Col(37.5), Row(51.5), Col(91.5), Row(51.5)},
  {ReportPen::Light, Col(2),    Row(58.5), ColW(2),   Row(58.5)},
  {ReportPen::Light, Col(2),    Row(83.5), ColW(2),   Row(83.5)},
  {ReportPen::Light, Col(2),    Row(90.5), ColW(2),   Row(90.5)},
  {ReportPen::Light, Col(2),    Row(93.5), ColW(2),   Row(93.5)},
  {ReportPen::Light, Col(3),    Row(98.5), ColW(3),   Row(98.5)},
  {ReportPen::Light, Col(3),    Row(115.5), ColW(3),  Row(115.5)},
  {ReportPen::Light, Col(79),   Row(29.5), ColW(2),   Row(29.5)},
  {ReportPen::Light, Col(80),   Row(32.5), ColW(3),   Row(32.5)},
  {ReportPen::Light, Col(34),   Row(7),    Col(34),   Row(41.5)},
  {ReportPen::Light, Col(58),   Row(7),    Col(58),   Row(41.5)},
  {ReportPen::Light, Col(79),   Row(7),    Col(79),   Row(41.5)},
  {ReportPen::Light, Col(37.5), Row(46.5), Col(37.5), Row(93.5)},
  {ReportPen::Light, Col(91.5), Row(46.5), Col(91.5), Row(93.5)},
  {ReportPen::Light, Col(10.5), Row(49),   Col(10.5), Row(58.5)},
  {ReportPen::Light, Col(34.5), Row(49),   Col(34.5), Row(58.5)},
  {ReportPen::Light, Col(55.5), Row(49),   Col(55.5), Row(58.5)},
  {ReportPen::Light, Col(76.5), Row(49),   Col(76.5), Row(58.5)},
  {ReportPen::Light, Col(81),   Row(97),   Col(81),   Row(118)},
  {ReportPen::Light, Col(89.5), Row(93.5), Col(89.5), Row(118)},
};
// clang-format on
static_assert(std::size(kPage1Rules) == 28);

// The logo, the border and the title rule, with the heavy pen.
void AddFrame(ReportPageBuilder& b) {
  b.Logo(ColW(8), Row(3), ColW(3), Row(10));
  const GridX left = Col(2), right = ColW(2);
  const GridY top = Row(2), bottom = RowH(2);
  b.Rule(left, top, right, top, ReportPen::Heavy);
  b.Rule(right, top, right, bottom, ReportPen::Heavy);
  b.Rule(right, bottom, left, bottom, ReportPen::Heavy);
  b.Rule(left, bottom, left, top, ReportPen::Heavy);
  b.Rule(Col(2), Row(7), ColW(9), Row(7), ReportPen::Heavy);
}

void AddTitleLine(ReportPageBuilder& b, const Model& m, std::string_view title) {
  b.Block("title line");
  // The data set's name ends half a column before the model title. A name too long for its place is
  // shortened in its middle: its end often tells one variant from another ("..._final_version_3.txt").
  if (b.Keeping(Col(3), Row(3), title, m.input.DataSetName, "", TextAnchor::Left, ReportFont::Title) >= 0) {
    b.LastText().Fit.Limit = Col(67.5);
    b.LastText().Fit.WhenTooWide = TooWide::CutMiddle;
  }
  b.Text(Col(68), Row(3), kPrintedReportModelTitle, TextAnchor::Left, ReportFont::Title);
}

// The warnings of the run, in the title font. Joined warnings can be far wider than the page: the line
// shrinks down to the normal font to end before column W-3, and breaks once when even that is too wide,
// the rest going below it, above the heavy rule at row 46.5.
void AddOutputLine(ReportPageBuilder& b, const Model& m) {
  b.Text(Col(3), Row(42.5), "Output          " + m.engine.WarningText, TextAnchor::Left, ReportFont::Title);
  b.LastText().Fit = TextFit{.Limit = ColW(3),
                             .SmallestPercent = 50,
                             .WhenTooWide = TooWide::BreakOnce,
                             .WrapY = Row(44.5),
                             .KeepBaseline = false};
}

void AddPrintDate(ReportPageBuilder& b, const PrintStamp& stamp, double row) {
  b.Right(ColW(3), Row(row), FormatPrintDate(stamp));
}

void AddPage1(ReportPage& page, const Model& m, const PrintStamp& stamp) {
  ReportPageBuilder b(page, 1, m.fmt);
  AddFrame(b);
  for (const RuleRow& r : kPage1Rules) b.Rule(r.X1, r.Y1, r.X2, r.Y2, r.Pen);
  AddTitleLine(b, m, "Input         ");
  AddOutputLine(b, m);
  AddDemandAndPlantInputs(b, m);
  AddRegulationMarketAndFuelInputs(b, m);
  AddMonthlyBalanceTable(b, m);
  AddFuelBalance(b, m);
  AddPrintDate(b, stamp, 119);
}

void AddPage2(ReportPage& page, const Model& m, const PrintStamp& stamp) {
  ReportPageBuilder b(page, 2, m.fmt);
  AddFrame(b);
  AddPage2Rules(b);
  AddTitleLine(b, m, "Output specifications         ");
  AddHeatAndRenewableProduction(b, m);
  AddCostsGasAndShares(b, m);
  AddPrintDate(b, stamp, 117);
}

}  // namespace

PrintStamp PrintStampNow() {
  PrintStamp stamp;
  stamp.Time = SystemLocalTime();
  locale_t user = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(nullptr));
  if (user != static_cast<locale_t>(nullptr)) {
    constexpr nl_item kMonths[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                   MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    for (std::size_t i = 0; i < std::size(kMonths); ++i) {
      const char* name = nl_langinfo_l(kMonths[i], user);
      if (name != nullptr && name[0] != '\0') stamp.MonthNames[i] = name;
    }
    freelocale(user);
  }
  return stamp;
}

std::string FormatPrintDate(const PrintStamp& stamp) {
  const int month = stamp.Time.Month;
  const std::string_view name =
      month >= 1 && month <= 12 ? stamp.MonthNames[static_cast<std::size_t>(month - 1)] : std::string_view();
  return DayMonthYearTimeText(stamp.Time, name, stamp.TimeSeparator);
}

ReportDocument BuildPrintedReport(const Model& m, const PrintStamp& stamp) {
  ReportDocument document;
  document.Pages.resize(m.run.PrintExtraPage ? 2 : 1);
  AddPage1(document.Pages[0], m, stamp);
  if (m.run.PrintExtraPage) AddPage2(document.Pages[1], m, stamp);
  return document;
}

ReportDocument RunAndBuildPrintedReport(Model& m, const PrintStamp& stamp) {
  // The refresh reads the form into the data set first; the rules of every run follow it.
  RefreshAllAfterLoad(m);
  ApplyRunRules(m);
  RunSimulationWithInvestmentCosts(m);
  return BuildPrintedReport(m, stamp);
}

}  // namespace zv
