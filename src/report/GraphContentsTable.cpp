// The graph contents as data: the terms of every plotted quantity, the series positions of the three
// charts for each kind of graph, the explanation lines and the axis bound recipes.
#include <stdexcept>
#include <string>

#include "report/GraphContents.h"

namespace zv {

namespace {

#define ZV_S(stem) &EngineSeries::hourarray_##stem

using Q = GraphQuantity;
using P = TermPart;

// Electricity. The demand areas hold every consumption of the electricity balance once and the
// production areas every production once, so that in every hour the demand stack (export included)
// equals the production stack (import included), as import less export equals the balance's net need.
// Desalination counts as consumption, the district-heating electric boilers (their heat is their
// electricity) as flexible demand beside the households' electric boilers, ammonia hydrogenation among
// the electrolysers and the brine storage's pump and turbine as storage.
constexpr GraphTerm kElConsumption[] = {{ZV_S(eldemand)},         {ZV_S(fixed_exp_imp)},
                                        {ZV_S(eldemand_cooling)}, {ZV_S(v2g_charge)},
                                        {ZV_S(desal_plant_el)},   {ZV_S(freshwater_pump_el)}};
constexpr GraphTerm kElFlexible[] = {
    {ZV_S(flexible_el)}, {ZV_S(hh_eb_el)}, {ZV_S(eh2_heat)}, {ZV_S(eh3_heat)}};
// The heat pumps of groups 2 and 3 and the households' heat pumps with their electric top-up. Whether
// the households' heat-pump series holds the top-up depends on the regulation, so their electricity is
// taken from the households' net electricity of the balance: micro-CHP production less it is the use of
// the heat pumps, their top-up and the electric boilers, and the electric boilers are in "Flex.".
constexpr GraphTerm kElHeatPump[] = {{ZV_S(hp2_el)},        {ZV_S(hp3_el)},       {ZV_S(hh_h2chp_el)},
                                     {ZV_S(hh_ngaschp_el)}, {ZV_S(hh_biochp_el)}, {ZV_S(hh_net_el), -1},
                                     {ZV_S(hh_eb_el), -1}};
constexpr GraphTerm kElElectrolysers[] = {{ZV_S(elt2_el)},         {ZV_S(elt3_el)},     {ZV_S(hh_h2_el)},
                                          {ZV_S(transport_h2_el)}, {ZV_S(co2hydro_el)}, {ZV_S(nh3hydro_el)}};
constexpr GraphTerm kElStorageCharge[] = {
    {ZV_S(pump_el)}, {ZV_S(pump2_el)}, {ZV_S(hydro_pump)}, {ZV_S(rock_in_el)}, {ZV_S(brine_pump_el)}};
constexpr GraphTerm kElExport[] = {{ZV_S(export)}};
// The small-CHP electricity holds the gas-to-liquid plants' fixed electricity already.
constexpr GraphTerm kElChp[] = {
    {ZV_S(cshp_el)}, {ZV_S(chp_el)}, {ZV_S(hh_h2chp_el)}, {ZV_S(hh_ngaschp_el)}, {ZV_S(hh_biochp_el)}};
constexpr GraphTerm kElRes12[] = {{ZV_S(RES1)}, {ZV_S(RES2)}};
constexpr GraphTerm kElRes34[] = {{ZV_S(RES3)}, {ZV_S(RES4to7)}, {ZV_S(csp_el)}};
constexpr GraphTerm kElPowerPlants[] = {
    {ZV_S(pp_el)}, {ZV_S(pp2_el)}, {ZV_S(nuclear_geo_el)}, {ZV_S(hydro_el)}};
constexpr GraphTerm kElStorageDischarge[] = {
    {ZV_S(turbine_el)}, {ZV_S(turbine2_el)}, {ZV_S(v2g_discharge)}, {ZV_S(brine_turbine_el)}};
constexpr GraphTerm kElImport[] = {{ZV_S(import)}};
constexpr GraphTerm kElEeep[] = {{ZV_S(EEOL)}};
constexpr GraphTerm kElCeep[] = {{ZV_S(KEOL)}};
constexpr GraphTerm kElImportBelowZero[] = {{ZV_S(import), -1}};
// The production axis holds every source by itself, the CSP electricity of "RES34" not among them.
constexpr GraphTerm kElProductionBound[] = {
    {ZV_S(RES1)},     {ZV_S(RES2)},        {ZV_S(RES3)},          {ZV_S(RES4)},
    {ZV_S(RES5)},     {ZV_S(RES6)},        {ZV_S(RES7)},          {ZV_S(chp_el)},
    {ZV_S(cshp_el)},  {ZV_S(hh_h2chp_el)}, {ZV_S(hh_ngaschp_el)}, {ZV_S(hh_biochp_el)},
    {ZV_S(pp_el)},    {ZV_S(pp2_el)},      {ZV_S(cshp_el_fixed)}, {ZV_S(nuclear_geo_el)},
    {ZV_S(hydro_el)}, {ZV_S(turbine_el)},  {ZV_S(turbine2_el)},   {ZV_S(v2g_discharge)},
    {ZV_S(import)}};

// District heating, one column per group (empty: zero in every hour)
struct DhQuantityRow {
  std::span<const GraphTerm> Groups[3];
};
constexpr GraphTerm kDhDemand1[] = {{ZV_S(dh_demand_gr1)}};
constexpr GraphTerm kDhDemand2[] = {{ZV_S(dh_demand_gr2)}};
constexpr GraphTerm kDhDemand3[] = {{ZV_S(dh_demand_gr3)}};
constexpr GraphTerm kDhCooling1[] = {{ZV_S(cooling_demand_gr1)}};
constexpr GraphTerm kDhCooling2[] = {{ZV_S(cooling_demand_gr2)}};
constexpr GraphTerm kDhCooling3[] = {{ZV_S(cooling_demand_gr3)}};
constexpr GraphTerm kDhBiogas1[] = {{ZV_S(biogas_heat_gr1)}};
constexpr GraphTerm kDhBiogas2[] = {{ZV_S(biogas_heat_gr2)}};
constexpr GraphTerm kDhBiogas3[] = {{ZV_S(biogas_heat_gr3)}};
constexpr GraphTerm kDhSolar1[] = {{ZV_S(solar1_heat)}};
constexpr GraphTerm kDhSolar2[] = {{ZV_S(solar2_heat)}};
constexpr GraphTerm kDhSolar3[] = {{ZV_S(solar3_heat)}};
constexpr GraphTerm kDhWaste1[] = {{ZV_S(cshp_heat_gr1)}};
constexpr GraphTerm kDhWaste2[] = {{ZV_S(fixed_dh_supply_gr2)}, {ZV_S(elt2_heat)}};
constexpr GraphTerm kDhWaste3[] = {{ZV_S(fixed_dh_supply_gr3)}, {ZV_S(elt3_heat)}};
constexpr GraphTerm kDhChp2[] = {{ZV_S(chp2_heat)}};
constexpr GraphTerm kDhChp3[] = {{ZV_S(chp3_heat)}};
constexpr GraphTerm kDhBoiler1[] = {{ZV_S(boiler1_heat)}};
constexpr GraphTerm kDhBoiler2[] = {{ZV_S(boiler2_heat)}};
constexpr GraphTerm kDhBoiler3[] = {{ZV_S(boiler3_heat)}};
constexpr GraphTerm kDhHeatPump2[] = {{ZV_S(hp2_heat)}};
constexpr GraphTerm kDhHeatPump3[] = {{ZV_S(hp3_heat)}};
constexpr GraphTerm kDhElectric2[] = {{ZV_S(eh2_heat)}};
constexpr GraphTerm kDhElectric3[] = {{ZV_S(eh3_heat)}};
constexpr GraphTerm kDhStorage2[] = {{ZV_S(storage2_heat)}};
constexpr GraphTerm kDhStorage3[] = {{ZV_S(storage3_heat)}};
constexpr GraphTerm kDhSolarStorage1[] = {{ZV_S(sol1_storage)}};
constexpr GraphTerm kDhSolarStorage2[] = {{ZV_S(sol2_storage)}};
constexpr GraphTerm kDhSolarStorage3[] = {{ZV_S(sol3_storage)}};

// clang-format off
// In the order of GraphQuantity from DhHeatDemand.
constexpr DhQuantityRow kDhQuantities[] = {
  {{kDhDemand1,       kDhDemand2,       kDhDemand3}},
  {{kDhCooling1,      kDhCooling2,      kDhCooling3}},
  {{kDhBiogas1,       kDhBiogas2,       kDhBiogas3}},
  {{kDhSolar1,        kDhSolar2,        kDhSolar3}},
  {{kDhWaste1,        kDhWaste2,        kDhWaste3}},
  {{{},               kDhChp2,          kDhChp3}},
  {{kDhBoiler1,       kDhBoiler2,       kDhBoiler3}},
  {{{},               kDhHeatPump2,     kDhHeatPump3}},
  {{{},               kDhElectric2,     kDhElectric3}},
  {{{},               kDhStorage2,      kDhStorage3}},
  {{kDhSolarStorage1, kDhSolarStorage2, kDhSolarStorage3}},
};
// clang-format on
static_assert(std::size(kDhQuantities) == kDistrictHeatingQuantities);

// Gas grid: the storage series is positive when gas is taken from the storage (a production) and
// negative when gas is put into it (a demand); each hour shows on one side only.
constexpr GraphTerm kGasBoilers[] = {{ZV_S(gasgrid_boilers)}};
constexpr GraphTerm kGasChp[] = {{ZV_S(gasgrid_chp)}};
constexpr GraphTerm kGasPowerPlantsCaes[] = {{ZV_S(gasgrid_pp_caes)}};
constexpr GraphTerm kGasIndividualIndustry[] = {{ZV_S(gasgrid_individual)}, {ZV_S(gasgrid_industry_various)}};
constexpr GraphTerm kGasTransport[] = {{ZV_S(gasgrid_transport)}};
constexpr GraphTerm kGasStorageCharge[] = {{ZV_S(gasgrid_storage), 1, P::BelowZeroNegated}};
constexpr GraphTerm kGasBiogas[] = {{ZV_S(gasgrid_biogas)}};
constexpr GraphTerm kGasGasification[] = {{ZV_S(gasgrid_syngas)}};
constexpr GraphTerm kGasHydrogenation[] = {
    {ZV_S(gasgrid_synthesis_a)}, {ZV_S(gasgrid_synfuel)}, {ZV_S(gasgrid_synthesis_b)}};
constexpr GraphTerm kGasCo2Hydrogenation[] = {{ZV_S(co2hydro_gridgas)}};
constexpr GraphTerm kGasStorageDischarge[] = {{ZV_S(gasgrid_storage), 1, P::AboveZero}};
constexpr GraphTerm kGasImport[] = {{ZV_S(gasgrid_import)}};
constexpr GraphTerm kGasStorageContent[] = {{ZV_S(gasgrid_storage_content)}};
constexpr GraphTerm kGasExport[] = {{ZV_S(gasgrid_export)}};
constexpr GraphTerm kGasImportBelowZero[] = {{ZV_S(gasgrid_import), -1}};

#undef ZV_S

// In the order of GraphQuantity, the district-heating quantities left out.
constexpr std::span<const GraphTerm> kQuantityTerms[] = {
    kElConsumption,
    kElFlexible,
    kElHeatPump,
    kElElectrolysers,
    kElStorageCharge,
    kElExport,
    kElChp,
    kElRes12,
    kElRes34,
    kElPowerPlants,
    kElStorageDischarge,
    kElImport,
    kElEeep,
    kElCeep,
    kElImportBelowZero,
    kElProductionBound,
    kGasBoilers,
    kGasChp,
    kGasPowerPlantsCaes,
    kGasIndividualIndustry,
    kGasTransport,
    kGasStorageCharge,
    kGasBiogas,
    kGasGasification,
    kGasHydrogenation,
    kGasCo2Hydrogenation,
    kGasStorageDischarge,
    kGasImport,
    kGasStorageContent,
    kGasExport,
    kGasImportBelowZero,
};
static_assert(std::size(kQuantityTerms) == kElectricityQuantities + kGasQuantities);

constexpr int QuantityIndex(Q quantity) {
  return static_cast<int>(quantity);
}
constexpr int kFirstDh = QuantityIndex(Q::DhHeatDemand);
constexpr int kFirstGas = QuantityIndex(Q::GasBoilers);
static_assert(kFirstDh == kElectricityQuantities);
static_assert(kFirstGas == kFirstDh + kDistrictHeatingQuantities);
static_assert(QuantityIndex(Q::GasImportBelowZero) + 1 == kFirstGas + kGasQuantities);

constexpr int I(Q quantity) {
  return QuantityIndex(quantity);
}

constexpr bool On = true;
constexpr bool Off = false;

// clang-format off
constexpr GraphPosition kElectricityDemand[] = {
  {"Consumption",   On,  I(Q::ElConsumption)},
  {"Flex.",         On,  I(Q::ElFlexible)},
  {"HP",            On,  I(Q::ElHeatPump)},
  {"Electrolysors", On,  I(Q::ElElectrolysers)},
  {"Storage",       On,  I(Q::ElStorageCharge)},
  {"Export",        On,  I(Q::ElExport)},
};
constexpr GraphPosition kElectricityProduction[] = {
  {"CHP",           On,  I(Q::ElChp)},
  {"RES12",         On,  I(Q::ElRes12)},
  {"RES34",         On,  I(Q::ElRes34)},
  {"PP+",           On,  I(Q::ElPowerPlants)},
  {"Storage",       On,  I(Q::ElStorageDischarge)},
  {"Import",        On,  I(Q::ElImport)},
};
constexpr GraphPosition kElectricityBalance[] = {
  {"Exp EEEP",      On,  I(Q::ElEeep)},
  {"Exp CEEP",      On,  I(Q::ElCeep)},
  {"Import",        On,  I(Q::ElImportBelowZero)},
};

constexpr GraphPosition kDistrictHeatingDemand[] = {
  {"DH for biogas",  On,  I(Q::DhBiogasHeat)},
  {"DH for heating", On,  I(Q::DhHeatDemand)},
  {"DH for cooling", On,  I(Q::DhCoolingDemand)},
  {"",               Off, kNoQuantity},
  {"",               Off, kNoQuantity},
  {"",               Off, kNoQuantity},
};
constexpr GraphPosition kDistrictHeatingProduction[] = {
  {"Solar",          On,  I(Q::DhSolarHeat)},
  {"Wasteheat/Geo",  On,  I(Q::DhWasteHeatGeo)},
  {"CHP",            On,  I(Q::DhChpHeat)},
  {"HP",             On,  I(Q::DhHeatPumpHeat)},
  {"Boiler",         On,  I(Q::DhBoilerHeat)},
  {"Elect.",         On,  I(Q::DhElectricBoilerHeat)},
};
constexpr GraphPosition kDistrictHeatingStorage[] = {
  {"Solar Thermal Storage",  On,  I(Q::DhSolarStorage)},
  {"CHP/HP Thermal Storage", On,  I(Q::DhHeatStorage)},
  {"",                       Off, kNoQuantity},
};

constexpr GraphPosition kGasDemand[] = {
  {"Boilers",       On,  I(Q::GasBoilers)},
  {"CHP",           On,  I(Q::GasChp)},
  {"PP/CAES",       On,  I(Q::GasPowerPlantsCaes)},
  {"Indv+Indu",     On,  I(Q::GasIndividualIndustry)},
  {"Transport",     On,  I(Q::GasTransport)},
  {"Storage",       On,  I(Q::GasStorageCharge)},
};
constexpr GraphPosition kGasProduction[] = {
  {"Biogas",        On,  I(Q::GasBiogas)},
  {"Gasificaton",   On,  I(Q::GasGasification)},
  {"Hydrogenation", On,  I(Q::GasHydrogenation)},
  {"CO2Hydro",      On,  I(Q::GasCo2Hydrogenation)},
  {"Storage",       On,  I(Q::GasStorageDischarge)},
  {"Import",        On,  I(Q::GasImport)},
};
// The import shows below zero under "Import" at the last position, as on the electricity balance; the
// first position, which would carry the same title without points, stays out of the legend.
constexpr GraphPosition kGasBalance[] = {
  {"Import",        Off, kNoQuantity},
  {"Export",        On,  I(Q::GasExport)},
  {"Import",        On,  I(Q::GasImportBelowZero)},
};
constexpr GraphPosition kGasStorage[] = {
  {"Storage",       On,  I(Q::GasStorageContent)},
  {"None",          On,  kNoQuantity},
  {"Import",        Off, kNoQuantity},
};
// clang-format on

constexpr GraphQuantity kElDemandSum[] = {Q::ElConsumption,   Q::ElFlexible,      Q::ElHeatPump,
                                          Q::ElElectrolysers, Q::ElStorageCharge, Q::ElExport};
constexpr GraphQuantity kElProductionSum[] = {Q::ElProductionBound};
constexpr GraphQuantity kElExportSum[] = {Q::ElExport};
constexpr GraphQuantity kElImportSum[] = {Q::ElImport};
constexpr GraphQuantity kDhDemandSum[] = {Q::DhHeatDemand, Q::DhCoolingDemand, Q::DhBiogasHeat};
constexpr GraphQuantity kDhProductionSum[] = {Q::DhSolarHeat,  Q::DhWasteHeatGeo, Q::DhChpHeat,
                                              Q::DhBoilerHeat, Q::DhHeatPumpHeat, Q::DhElectricBoilerHeat};
constexpr GraphQuantity kDhStorageSum[] = {Q::DhHeatStorage, Q::DhSolarStorage};
constexpr GraphQuantity kGasDemandSum[] = {Q::GasBoilers,         Q::GasChp,
                                           Q::GasPowerPlantsCaes, Q::GasIndividualIndustry,
                                           Q::GasTransport,       Q::GasStorageCharge};
// The gas import is not part of the production the axis must hold.
constexpr GraphQuantity kGasProductionSum[] = {Q::GasBiogas, Q::GasGasification, Q::GasHydrogenation,
                                               Q::GasCo2Hydrogenation, Q::GasStorageDischarge};
constexpr GraphQuantity kGasExportSum[] = {Q::GasExport};
constexpr GraphQuantity kGasImportSum[] = {Q::GasImport};
constexpr GraphQuantity kGasContentSum[] = {Q::GasStorageContent};

using E = Extreme;

constexpr GraphView kElectricityView{
    {"Electricity Demand: ", "Electricity Production: ", "Electricity Balance: "},
    {"Electricity Demand: ", "Electricity Production: ", "Electricity Balance: "},
    false,
    {kElectricityDemand, kElectricityProduction, kElectricityBalance},
    {"CHP: CHP in group 2 and 3 + industrial CHP, micro CHP and CHP-Waste",
     "RES12: Renewable Energy Source 1 and 2", "RES34: Renewable Energy Source 3 and 4",
     "PP+: PowerPlant(PP+PP2) + Nuclear + Geothermal + Hydro Power",
     "Storage: Electricity production from storage plus from Transport (V2G)",
     "Electrolysors: H2 production and CO2 sequestration for hydrogenation"},
    {BoundRecipe{E::MaxOfSum, kElDemandSum}, BoundRecipe{E::MaxOfSum, kElProductionSum}},
    {E::MaxOfSum, kElExportSum},
    {E::NegatedMaxOfSum, kElImportSum},
    true};

constexpr GraphView kDistrictHeatingView{
    {"District Heating Demand: ", "District Heating Production: ", "Heat Storage Content: "},
    {"District heating Demand: ", "District heating Production: ", "Heat Storage Content: "},
    true,
    {kDistrictHeatingDemand, kDistrictHeatingProduction, kDistrictHeatingStorage},
    {"CHP: Heat production from Combined Heat and Power", "Solar: Solar Thermal", "HP: Heat Pump",
     "Wasteheat/Geo: Industrial wasteheat, Waste inceneration, Biomass conversion and Geothermal",
     "Elec.: Electric Boiler", ""},
    {BoundRecipe{E::MaxOfSum, kDhDemandSum}, BoundRecipe{E::MaxOfSum, kDhProductionSum}},
    {E::MaxOfSum, kDhStorageSum},
    {E::Zero, {}},
    false};

constexpr std::array<std::string_view, 3> kGasPrefixes = {
    "GridGas Demand: ", "GridGas Production: ", "GridGas Balance: "};
constexpr std::array<std::string_view, 6> kGasExplanations = {
    "Hydrogenation: Output from hydrogenation of Biogas and Gasification Gas",
    "CO2Hydro: Synthetic Gas from Carbon Sequestration and Hydrogen Electrolysis",
    "Storage: Demand equal to input, Production equal to output",
    "",
    "Indv+Indu: Individual Micro CHP and Industrial demands",
    ""};

constexpr GraphView kGasBalanceView{
    kGasPrefixes,
    kGasPrefixes,
    false,
    {kGasDemand, kGasProduction, kGasBalance},
    kGasExplanations,
    {BoundRecipe{E::MaxOfSum, kGasDemandSum}, BoundRecipe{E::MaxOfSum, kGasProductionSum}},
    {E::MaxOfSum, kGasExportSum},
    {E::NegatedMaxOfSum, kGasImportSum},
    false};

constexpr GraphView kGasStorageView{
    kGasPrefixes,
    kGasPrefixes,
    false,
    {kGasDemand, kGasProduction, kGasStorage},
    kGasExplanations,
    {BoundRecipe{E::MaxOfSum, kGasDemandSum}, BoundRecipe{E::MaxOfSum, kGasProductionSum}},
    {E::MaxOfSum, kGasContentSum},
    {E::MinOfSum, kGasContentSum},
    false};

}  // namespace

std::span<const GraphTerm> QuantityTerms(GraphQuantity quantity, int dhGroup) {
  const int index = QuantityIndex(quantity);
  if (index >= kFirstDh && index < kFirstGas) {
    if (dhGroup < 0 || dhGroup > 2)
      throw std::logic_error("No district-heating group " + std::to_string(dhGroup));
    return kDhQuantities[index - kFirstDh].Groups[dhGroup];
  }
  return kQuantityTerms[index < kFirstDh ? index : index - kDistrictHeatingQuantities];
}

int GraphDataIndex(GraphQuantity quantity, int dhGroup) {
  const int index = QuantityIndex(quantity);
  if (index < kFirstDh) return index;
  if (index >= kFirstGas) return index + (kGraphDhGroups - 1) * kDistrictHeatingQuantities;
  return kFirstDh + dhGroup * kDistrictHeatingQuantities + (index - kFirstDh);
}

int GraphDhGroupIndex(std::string_view group) {
  if (group == "Group 1") return 0;
  if (group == "Group 2") return 1;
  if (group == "Group 3") return 2;
  return kAllDhGroups;
}

const GraphView& SelectedGraphView(const RunOptions& run) {
  if (run.GraphKind == "Electricity") return kElectricityView;
  if (run.GraphKind == "District Heating") return kDistrictHeatingView;
  return run.StorageDiagramMode == "Storage" ? kGasStorageView : kGasBalanceView;
}

}  // namespace zv
