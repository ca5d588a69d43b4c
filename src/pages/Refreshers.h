// The input pages' refreshers: each copies the form into the data set, runs the engine steps its page
// group shows, computes the derived values (some of which the engine reads) and writes the captions.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

// Supply > Central Power Production, Heat and Electricity, Heat Only.
void RefreshCentralPowerSummary(Model& m);
// Supply > Liquid and Gas Fuels > Hydrogen; Balancing and Storage > Electricity.
void RefreshHydrogenSummary(Model& m);
// Supply > Waste; Liquid and Gas Fuels > Gas to Liquid.
void RefreshWasteSummary(Model& m);
// Liquid and Gas Fuels > Biogases, Biofuels.
void RefreshBiogasSummary(Model& m);
// Supply > Variable Renewable Electricity, Heat and Electricity, Heat Only; Demand > Heating.
void RefreshRenewableHeatSummary(Model& m);
// Demand > Electricity.
void RefreshElectricityDemandSummary(Model& m);
// Demand > Heating.
void RefreshIndividualHeatingSummary(Model& m);
// Demand > Cooling, with its two charts.
void RefreshCoolingSummary(Model& m);
// Demand > Transport; Biofuels; Electrofuels.
void RefreshTransportFuelSummary(Model& m);
// Liquid and Gas Fuels > Electrofuels; Supply > CO2.
void RefreshElectrofuelSummary(Model& m);
// Demand > Desalination.
void RefreshDesalinationSummary(Model& m);
// Cost > External Electricity Market; Balancing and Storage > Electricity.
void RefreshMarketPriceSummary(Model& m);
// Supply > CO2.
void RefreshCcsSummary(Model& m);
// The Cost pages: marginal prices, investment rows and totals.
void RefreshCostPages(Model& m);

// The Cost tab is shown: the marginal prices of the data set as it stands (no form read), in twenty of
// the price captions.
void CostShow(Model& m);

// Fills the two cooling charts from the engine's cooling series as they stand.
void DrawCoolingChart(Model& m);

// All fourteen refreshers after start-up and after every load (also of the template of a new data set),
// each after the refreshers whose figures it reads, so that every page shows the current data set.
// A refresher that fails does not keep the later ones from running. A distribution file that cannot be
// used (missing, short, a value that is no number, too large) is reported in a message, once per file;
// the first other error is raised once all have run. A batch has no user to read a message: there such
// a file's error is raised like any other. A batch never runs the start-up data set, whose figures only
// stand for the state a load starts from: its files are passed over (PassOver), neither told nor raised,
// and each data set the batch runs meets them again in its own load or run, which tells the first.
enum class MissingDistribution { Report, Raise, PassOver };
void RefreshAllAtStartup(Model& m, MissingDistribution missing = MissingDistribution::Report);
void RefreshAllAfterLoad(Model& m, MissingDistribution missing = MissingDistribution::Report);

// The files a pick met that cannot be used: path and message, each file once, in the order met.
using UnusableFileList = std::vector<std::pair<std::string, std::string>>;

// The load's refreshers in the load's order, for a pick that leaves figures needing a file that cannot
// be used: the pages then show what a load of the same data set shows. Each file a refresher cannot
// use is added to `unusable` unless it is there already; the first other error is raised once all have
// run. Nothing is shown: the pick tells the files.
void RefreshAllAfterPick(Model& m, UnusableFileList& unusable);

// Tells each file a load or a pick could not use, in a message with the icon of an error
// (forms::Form::ShowError), and keeps them as the files told since (SummaryFigures::ToldFiles): a
// refresher that meets them again, at a page's visit or an edit, says nothing more.
void TellUnusableFiles(Model& m, const UnusableFileList& files);

}  // namespace zv
