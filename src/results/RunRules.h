// The rules every run of a data set applies before it starts, in the one place every way to a result
// passes through: the results text (Run (Screen), Run (Clipboard), the Output page's "Ascii" and its
// serial runs, the batch outputs and list modes), the cost overview, the print command, the graphs
// page's "Calculate" and the test dumps; the window's run commands apply them as their first step too.
// What a run raised, and the data set's own warnings the rules found, are said by the run itself
// (RunSimulation, engine/RunDriver.h): the window's warning line and the printed report hold the run's
// warning text, the results text its warnings line.
#pragma once

#include <string>
#include <string_view>

namespace zv {

struct Model;

// The message of the CHP3 cut, as the system has always written it.
inline constexpr std::string_view kChp3CapacityMessage =
    "CHP3 electricity capacity is too high. Cannot exceed PP1 capacity. Reduces capacitity to equal PP1";

// Says a notice of the rules as a message (a box in the window, a line on stderr in a batch), between
// the model's notice words (RunOptions::NoticeWordsBefore and NoticeWordsAfter).
void SayRunNotice(Model& m, std::string_view text);

// The rules on the data set as it stands, in this order:
//   1. the values against their fields' limits (CheckInputLimits, results/InputLimits.h): a value below 0
//      of a quantity that cannot be negative, or an interest rate of -100 % or below, refuses the run
//      (ZorvaError naming the key, its value and limits) before anything runs, is cut or is said;
//   2. a CHP3 electric capacity above PP1's (PP1 holds the group-3 CHP's electric capacity) is cut to PP1's
//      with kChp3CapacityMessage, in the data set and in its field cap_chp3_el, so that the next run of the
//      same data set finds nothing more to cut (the message is said once for a command, however many runs
//      it makes);
//   3. the values run as they stand beyond their fields' limits are kept as the run's
//      RunOptions::DataSetWarnings, which the run says after its own warnings and raises.
// The V2G charging capacity is kept above the average V2G demand by the transport page whenever a data
// set is shown, which every run follows; its raise is said with the run's raises (CapacityRaiseTexts).
// Returns whether CHP3 was cut.
bool ApplyRunRules(Model& m);

// The form into the data set (ReadInputDataFromForm), then the rules: the start of every run from the
// form.
void ReadFormForRun(Model& m);

}  // namespace zv
