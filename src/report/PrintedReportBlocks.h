// The blocks of the printed report, each appended to its page in drawing order.
#pragma once

#include "engine/core/Model.h"
#include "report/PrintedReportBuilder.h"

namespace zv {

// Page 1, the inputs: electricity demand, district heating, renewable and other power
// sources (first column); groups 2 and 3, heat storage and fixed boilers, electricity of industrial CHP
// and waste (second column).
void AddDemandAndPlantInputs(ReportPageBuilder& b, const Model& m);
// Page 1, the inputs: regulation and market (third column); fuel price level, storage and
// electrolyser plants, fuel use by sector (fourth column).
void AddRegulationMarketAndFuelInputs(ReportPageBuilder& b, const Model& m);

// Page 1: the monthly district-heating, electricity and exchange table with its own sums.
void AddMonthlyBalanceTable(ReportPageBuilder& b, const Model& m);
// Page 1: the fuel balance by plant group and sector and the CO2 emissions.
void AddFuelBalance(ReportPageBuilder& b, const Model& m);

// Page 2: the rules of the page.
void AddPage2Rules(ReportPageBuilder& b);
// Page 2: district-heating production of the three groups, the renewable-source columns and the own use
// of industrial CHP heat.
void AddHeatAndRenewableProduction(ReportPageBuilder& b, const Model& m);
// Page 2: the heading of the gas-grid table, the annual costs, the gas-grid table and the renewable shares.
void AddCostsGasAndShares(ReportPageBuilder& b, const Model& m);

}  // namespace zv
