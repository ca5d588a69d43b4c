// The command-line batch modes: a list mode over a counted list of data sets in the mode's folder next
// to the program, or one data set with "-i" and the outputs to produce.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/MainWindow.h"
#include "dataset/Errors.h"

namespace zv {

// The program's arguments: argument 0 is the program's path, arguments 1 to N follow.
using CommandLine = std::span<const std::string>;

// What a list mode does for each data set when "-ascii" has a value.
enum class ListWork {
  PriceFlow,      // RunMode 1: the 26 price-flow levels
  FixedExchange,  // the fixed import/export from the distribution named like the data set, two saves, a run
  PriceLevels,    // RunMode 3: five price levels
  HourlyOn,       // the full report with the hourly section for hours 1..8784
  HourlyOff,      // the full report without the hourly section
  SaveInPlace,    // the data set saved over its own file; no run
};

struct ListMode {
  std::string_view Switch;  // exact and case-sensitive
  std::string_view Folder;  // under the program folder; its results go to Folder/results
  ListWork Work;
};

// clang-format off
constexpr ListMode kListModes[] = {
  {"-pflow",     "pflow",  ListWork::PriceFlow},
  {"-pflow2",    "pflow2", ListWork::FixedExchange},
  {"-pflow3",    "pflow3", ListWork::PriceLevels},
  {"-spool",     "spool",  ListWork::HourlyOn},
  {"-opensave",  "spool",  ListWork::SaveInPlace},
  {"-spoolhoff", "spool",  ListWork::HourlyOff},
};
// clang-format on

constexpr std::string_view kSingleDataSetSwitch = "-i";

// The argument after the first argument (0 to N-1) equal to `switchText`, exactly and case-sensitively;
// empty when there is none. A switch given as the last argument is never found.
std::string GetSwitchValue(CommandLine args, std::string_view switchText);

// The list mode that argument 1 names, when there are at least two arguments after the program.
std::optional<ListMode> RecognisedListMode(CommandLine args);
// True when argument 1 is "-i" and at least two arguments follow the program.
bool IsSingleDataSetMode(CommandLine args);

// True when the command line runs to its end and the program ends without a window: every list mode,
// and "-i" with a value for "-ascii", "-asciihoff", "-test" or "-online".
bool IsHeadlessCommandLine(CommandLine args);
// True for a single data set whose every output is a report (-ascii, -asciihoff; no -m, -test or
// -online): each report run computes every figure it prints from the data set, starting from a fresh
// engine state, so neither the start-up data set's display nor the load need the summaries' refresh.
bool IsReportOnlySingleDataSet(CommandLine args);

// Refuses a command line whose argument 1 names a batch mode (a list mode or "-i", with at least one
// argument after it) but whose words that mode does not take, before anything is loaded:
// - a list mode: the count (an integer, 0 or more: ZorvaError otherwise), exactly that many names, then
//   nothing or "-ascii" and its value. The switch and its value are never names.
// - "-i": the data set, then each of "-m", "-ascii", "-asciihoff", "-test" and "-online" at most once,
//   each followed by its value.
// A mode's switch that is the only word ("-i", "-spool") is refused as a switch without its value, and so
// is a switch whose value is empty (an unset variable of a script), as is an empty name of a list. A
// first word that begins with "-" and names no mode ("-spoolhof", "-I", "--help") is refused as a word
// no mode takes.
// Raises ZorvaError naming the word for a word the mode does not take, a switch that is the last word or
// is followed by another switch of the mode in place of its value, a switch given twice, and a count that
// is no integer, is negative or differs from the number of names. Any other command line (none, a first
// word that is no switch) passes.
void CheckCommandLine(CommandLine args);

// An error of a batch mode, with the data set that was being worked on when there was one.
class BatchError : public ZorvaError {
 public:
  BatchError(const std::string& message, std::string dataSet)
      : ZorvaError(message), DataSet(std::move(dataSet)) {}
  std::string DataSet;
};

// The last step of the start-up sequence: runs the batch mode the command line names, if any, after
// CheckCommandLine. A mode that ran sets TerminateRequested. Any failure (a mistake of the command line, a
// file not found or not a data set, an output that would be written over the data set or the
// modification file, a results folder missing or out of reach, a missing distribution, an error of a
// run) ends the handling there with an error: nothing more is run or written. A list mode without a value
// for "-ascii" loads its data sets only, and says so in a message.
void ExamineCommandLine(TZorvaMainMenu& w, CommandLine args);

// The hourly section on for hours 1 to 8784, or off, as the batch modes set it.
void SetHourlySection(TZorvaMainMenu& w, bool on);

}  // namespace zv
