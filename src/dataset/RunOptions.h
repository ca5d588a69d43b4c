// Run options that are not saved with the data set: report columns, graph choices, serial runs, printing.
#pragma once

#include <array>
#include <string>

namespace zv {

// Number of report switches: 0 yearly, 1 monthly, 2 hourly section, 13 annual-costs page, the others one
// group of report columns each.
constexpr int kReportColumnFlagCount = 57;

struct RunOptions {
  std::array<bool, kReportColumnFlagCount> ReportColumnFlags{};  // indices 0..56

  // Graphs page
  std::string GraphKind;           // "Electricity", ...
  std::string GraphDHGroup;        // "All groups", ...
  std::string GraphMonthName;      // "January" .. "December"
  std::string GraphPeriodName;     // "Week", ...
  int GraphHour = 0;               // first hour shown, 1..8784
  int GraphPeriodHours = 0;        // hours shown, 168 for a week
  std::string StorageDiagramMode;  // "Balance", ...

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

  // The result graphs no longer show the current inputs: every accepted input change sets it, and the next
  // graph request runs the engine again. True until graphs are first drawn.
  bool ResultGraphStale = true;
};

}  // namespace zv
