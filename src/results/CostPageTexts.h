// The texts of the investment cost pages that the annual-costs page and the cost overview copy, and the
// money units of those two reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Model.h"

namespace zv {

// The three value labels of a cost-page row: total investment, annual investment, fixed O&M.
enum class CostValueColumn { Inv, Ann, FOM };

// The text of value label Inv<number>, Ann<number> or FOM<number> as the cost-page refresh writes it:
// the row's figure from the last investment-cost computation in whole money units (millions at the MW
// scale), as FigureText gives it: right-aligned in 8 characters, a longer figure in full.
// Labels 665 and 666 are the combined rows of the methanation plants (rows 50, 91, 93) and of the
// liquid-fuel and jet-fuel synthesis plants (rows 51, 90, 92, 94). A number no row carries (Inv30,
// the total investment of an additional item) has the empty text.
std::string CostValueText(const Model& m, CostValueColumn column, int number);

// The caption of a control of the main window: a label's caption or an edit's text.
const std::string& ControlText(const Model& m, std::string_view name);

// Additional cost item k (1..20) as a message names its row, quoted and escaped: the name the data set
// gives it, or, where that is empty (as all 20 are in the start-up data set), its row on the cost pages
// ("Additional investment 8"), as the messages of its lifetime name it.
std::string AdditionalItemInMessage(const Model& m, int k);

// "k ", "M " or "B " + MonetaryUnit for the energy units "GWh/year", "TWh/year" and "PWh/year"; empty
// for any other energy unit. The annual-costs page's money label.
std::string AnnualCostsMoneyLabel(const InputDataSet& in);

// "1000 ", "Million " or "Billion " + MonetaryUnit for the same three energy units; empty otherwise.
// The cost overview's money unit.
std::string CostOverviewMoneyUnit(const InputDataSet& in);

// The investment-cost figures of the last run: those of its data set, with the electrolyser capacities
// the run used (RunCapacitiesInForce).
void ComputeInvestmentCostsOfTheRun(Model& m);

// The run, then its investment-cost figures, computed as the cost-page refresh computes them for the
// data set it shows: a run starts from a fresh engine state, which holds none.
void RunSimulationWithInvestmentCosts(Model& m);

}  // namespace zv
