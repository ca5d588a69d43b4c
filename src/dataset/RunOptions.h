// Run options that are not saved with the data set: report columns, graph choices, serial runs, printing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zv {

// Number of report switches: 0 yearly, 1 monthly, 2 hourly section, 13 annual-costs page, the others one
// group of report columns each.
constexpr int kReportColumnFlagCount = 57;

// Whether the graphs page shows the current inputs: Stale until the page's own run has drawn them and
// again after every accepted input change, Running while that run works, Current once it has drawn.
enum class GraphValidity : unsigned char { Stale, Running, Current };

// The V2G charging capacity the transport page raised above the average V2G demand while a data set was
// shown on the form (a load, a modification file, New): the capacity the data set entered and the one it
// runs with (MW). A raise made while the planner edits is seen on the page and recorded by none.
struct V2GChargeRaise {
  double Entered = 0;
  double RaisedTo = 0;
};

struct RunOptions {
  std::array<bool, kReportColumnFlagCount> ReportColumnFlags{};  // indices 0..56

  // Graphs page
  std::string GraphKind;           // "Electricity", ...
  std::string GraphDHGroup;        // "All groups", ...
  std::string GraphMonthName;      // "January" .. "December"
  std::string GraphPeriodName;     // "Week", ...
  int GraphHour = 0;               // first hour shown, 1..8784
  int GraphPeriodHours = 0;        // hours shown, 168 for a week
  int GraphSavedHour = 0;          // the first hour of the month view, kept while the year is shown
  int GraphEndHour = 0;            // the last hour of the window drawn last
  std::string StorageDiagramMode;  // "Balance" or "Storage": the gas grid's third chart

  // Run mode of the results text: 1 = 26 price-flow levels, 3 = five price levels, any other value = the
  // single or serial run of SerialMode. Only the batch modes set it; 0 at start-up.
  int RunMode = 0;

  // Serial calculation
  std::string SerialMode;    // "Off", "On" or "speciel"
  int SerialCount = 0;       // number of serial steps, 1..11
  std::string SerialInput;   // "No input" or "RES1".."RES7"
  std::string SerialOutput;  // "CEEP", "Total Costs", ...

  // Printed report
  bool PrintExtraPage = false;    // the second page
  bool PrintNuclearFlag = false;  // the nuclear column

  // Transport page: the km-based calculation's controls are shown (its help button shows them).
  bool TransportHelpVisible = false;

  // Hour range of the hourly section of the results text, hours 1..8784, as read from the form.
  double ReportStartHour = 0;
  double ReportEndHour = 0;

  // Every accepted input change makes the graphs stale, and the next graph request runs the engine again.
  GraphValidity GraphState = GraphValidity::Stale;

  // The words a notice of the run rules (the CHP3 cut) stands between: empty in the window, whose
  // message box says the notice alone; a batch says "Warning: " before it and which data set (and
  // modification file) it is of after it.
  std::string NoticeWordsBefore;
  std::string NoticeWordsAfter;

  // The raise of the V2G charging capacity at the last show of a data set, while the data set still
  // runs with the raised capacity; none after a load that raised nothing.
  std::optional<V2GChargeRaise> V2GChargeRaisedOnShow;

  // The data set's own warnings, found by the rules every run applies before it starts (the values run as
  // they stand beyond their fields' limits): the run in hand says them after its own warnings and raises,
  // a serial run once before its steps. Each way to a run sets them anew where it applies the rules.
  std::vector<std::string> DataSetWarnings;
};


}  // namespace zv
