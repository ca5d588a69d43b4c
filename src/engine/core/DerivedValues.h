// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace zv {

struct Model;

struct DerivedValues {
  // Cooling summary (TWh/year): electric cooling and the net cooling demands after network losses.
  double Coolingdemand_el = 0;
  double Cooling_gr1_NetDemand = 0, Cooling_gr2_NetDemand = 0, Cooling_gr3_NetDemand = 0;
  double Cooling_Chiller_NetDemand = 0;
  // Renewable-heat summary (TWh/year).
  double cshp_th_net_gr1 = 0, cshp_th_net_gr2 = 0, cshp_th_net_gr3 = 0;
  double sum_geo_th = 0, sum_ind_surplus_heat = 0, sum_cshp_el = 0, sum_cshp_th = 0;
  // Waste summary: gas-to-liquid fuel input (TWh/year), geothermal heat-pump capacities (MW) and the
  // cost of the various waste products (money/year).
  double Sum_RSC = 0;
  double Waste2_cap_GeoHP = 0, Waste3_cap_GeoHP = 0;
  double Sum_Waste_Various_cost = 0;
  // Waste summary: electricity of the waste plants of groups 1 to 3 (TWh/year).
  double Waste1_el_prod = 0, Waste2_el_prod = 0, Waste3_el_prod = 0;
  // Hydrogen summary: average fuel efficiency of the electrolysers serving the hydrogen demands.
  double Eff_ELTsum_fuel = 0;
  // Thermal capacities (MW of heat) of CHP, heat pumps and electrolysers in groups 2 and 3.
  double ThermalCapChp2 = 0, ThermalCapChp3 = 0, ThermalCapHp2 = 0, ThermalCapHp3 = 0;
  double ThermalCapElt2 = 0, ThermalCapElt3 = 0;
  // Individual-heating summary (TWh/year): boiler fuels and heats, solar heat of all house kinds.
  double HH_coalboiler_fuel = 0, HH_oilboiler_fuel = 0, HH_Ngasboiler_fuel = 0, HH_Bioboiler_fuel = 0;
  double HH_Total_solar = 0;
  double HH_coalboiler_heat = 0, HH_oilboiler_heat = 0, HH_Ngasboiler_heat = 0, HH_Bioboiler_heat = 0;
  // Transport-fuel summary (TWh/year): synthetic fuels delivered to transport.
  double Output_SynDiesel_Transport = 0, Output_SynPetrol_Transport = 0, Output_SynJP_Transport = 0;
};

// Figures of the input pages' summaries that other summaries or the printed report read and that no run
// recomputes: each keeps the value of the refresh that last wrote it (TWh/year).
struct SummaryFigures {
  double HH_HP_el = 0;              // individual heat-pump electricity, negative (consumption)
  double HH_total_heat = 0;         // individual heat of all technologies
  double Cooling_sum_eldemand = 0;  // electricity of electric cooling and chillers
  double sum_dh_demand = 0;         // district-heating demand after network losses, all groups
  double sum_eldemand = 0;          // total electricity demand
  double Solar_result_gr1 = 0, Solar_result_gr2 = 0, Solar_result_gr3 = 0;  // solar thermal per DH group
  // A distribution file that a step of the running refresher could not use (missing, short, a value that
  // is no number, ...): its path, the error's message and the error itself, to be raised again.
  struct UnusableFile {
    std::string Path;
    std::string Message;
    std::exception_ptr Error;
  };
  // The refresher reports them once its captions are written.
  std::vector<UnusableFile> UnusableFiles;
  // The paths of the files that could not be used and were told since the last load or pick: a refresher
  // that meets one of them again empties its figures without a word (a visit of a page is no reason to
  // tell it again); a run, which needs the file, tells it each time.
  std::vector<std::string> ToldFiles;
  // The summaries' engine steps whose last run stopped at a distribution file it could not use: their
  // figures are still another data set's, so no summary shows them until the step runs again in full.
  std::vector<void (*)(Model&)> StaleSteps;
};

// The parts of the summaries that compute derived values, shared by the input pages' refreshers and
// the refresh before a run, so that both compute them one way.
// Cooling summary: Coolingdemand_el and the four net cooling demands.
void RefreshCooling(Model& m);
// Renewable-heat summary: net industrial CHP heat per group and the CHP, surplus and geothermal sums.
void RefreshRenewableHeat(Model& m);
// Waste summary: Sum_RSC, the geothermal heat-pump capacities (reads the waste distribution when there
// is steam) and the cost of the various waste products.
void RefreshWaste(Model& m);
// Electrofuel summary: CO2 hydrogenation, ammonia, syngas hydrogenation and methanation figures.
void RefreshElectrofuels(Model& m);
// Hydrogen summary: Eff_ELTsum_fuel.
void RefreshHydrogen(Model& m);
// The mean of six electrolyser inputs (transport, industry, CO2, biomass, biogas and ammonia route),
// weighted by the hydrogen each route needs, or their plain mean when no route needs hydrogen.
struct ElectrolyserInputs {
  double Transport, Industry, CO2, Biomass, Biogas, Ammonia;
};
double HydrogenWeightedMean(const Model& m, const ElectrolyserInputs& values);
// The hydrogen the six routes need (TWh/year): ammonia, the three electrofuel routes as the last
// electrofuel refresh or run left them, transport and industry.
double HydrogenDemandTotal(const Model& m);
// Individual-heating summary: the heat of the four boiler kinds, and after CalcIndividualHeating their
// fuels and the solar heat of all house kinds.
void RefreshBoilerHeat(Model& m);
void RefreshHouseholdResults(Model& m);
// Transport-fuel summary: the synthetic fuels delivered to transport.
void RefreshSyntheticTransportFuels(Model& m);

// Recomputes every derived value from the data set as the input pages' refreshers would after a load,
// and leaves in the engine state the figures those refreshers leave there (electrofuel and ammonia
// figures, cooling and household series, marginal prices). Runs engine steps; call it on a state
// that was reset for a run. The run's first pass relies on it writing none of the series the per-pass
// reset clears, and keeps the household series it leaves.
void RefreshDerivedValues(Model& m);

}  // namespace zv
