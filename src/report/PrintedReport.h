// The printed report of a simulation run as a document: one or two landscape pages of the inputs,
// the monthly balances, the fuel balance, district-heating and renewable production,
// annual costs and the gas grid. Built from the model without changing it, every number written before
// any device is opened.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dataset/Errors.h"
#include "engine/core/Model.h"
#include "report/PrintedReportDocument.h"
#include "results/CostOverview.h"

namespace zv {

// The model title in the title line of every page.
constexpr std::string_view kPrintedReportModelTitle = "The Zorvanelle model 15.0";

// A value of the report that cannot be written (not finite, or beyond the 64-bit integer range). The text
// names the page, the block and the cell, for example
// "Printed report page 1, monthly balance table, \"Imp\", January: Range check error".
class PrintedReportError : public ZorvaError {
 public:
  using ZorvaError::ZorvaError;
};

// The time of the print job, taken once for both pages, with the locale's month names (January first).
struct PrintStamp {
  LocalDateTime Time;
  std::array<std::string, 12> MonthNames = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  char TimeSeparator = ':';
};

// The local time now, with the month names of the user's LC_TIME locale (English where it has none).
PrintStamp PrintStampNow();

// "dd-mmmm-yyyy [hh:mm]": two-digit day, the full month name, four-digit year, 24-hour time.
std::string FormatPrintDate(const PrintStamp& stamp);

// The report of the results the engine holds: page 1 always, page 2 when PrintExtraPage is on. Reads the
// model only. Raises PrintedReportError for a value that cannot be written; no partial document is made.
ReportDocument BuildPrintedReport(const Model& m, const PrintStamp& stamp);

// What the print command runs before it draws: the form into the data set, every summary of the input
// pages refreshed (the report shows some of their figures beside the run's results), the simulation with
// its investment costs (a plain run leaves them 0, and the report prints them), then the document. Any
// error ends it before anything is drawn.
ReportDocument RunAndBuildPrintedReport(Model& m, const PrintStamp& stamp);

}  // namespace zv
