// Engine steps of the market-economic simulation. Each step reads and writes the model's state;
// a step that produces a reported series recomputes its statistics record. Hourly steps take the hour
// 1..8784.
#pragma once

#include "dataset/ThreadChoice.h"
#include "engine/core/Model.h"

namespace zv {

// Market driver.
void LoadTransportDemandMarket(Model& m);
void SimulateMarketEconomic(Model& m);
void RestoreChp3Minimum(Model& m);
// After the producers of a pass: in an hour that imports beyond the transmission line, the flexible
// demands (vehicle charging, then the bid table's units from the cheapest bid) give back what they buy,
// until the import fits the line or none runs; the hour's in-market price becomes the bid of the last
// one that gave way. Returns whether any gave way.
bool KeepFlexibleDemandWithinTheLine(Model& m);
// The same after the market's passes, when later steps have moved the power plants, with the CHP plants
// taking the line's duty in bid order (HoldTheLineInBidOrder); the market's sums and records of the units
// follow.
void KeepMarketWithinTheLine(Model& m);
// After the producers of a pass: in an hour at the transmission line where the power plants make more
// than their minimum, a CHP plant whose bid (against the boiler heat it displaces) lies below the bids of
// those plants takes their production as far as its capacity, its group's boiler heat and (within the
// passes) its group's store go, the units taken in the order of their bids; the hour's in-market price
// becomes the bid of the last unit needed. `afterThePasses`: the boilers' series holds the fixed-boiler
// share, which no unit replaces. Returns whether any unit's production moved.
bool HoldTheLineInBidOrder(Model& m, bool afterThePasses);
// The heat the store of group 2 or 3 holds after each hour and lets go later beside a full store (MWh):
// its content could lie that much lower from the hour on, the heat it lets go taking the difference up,
// and the year end as it does. Written into `letGo`; returns it, or none where the group has no store.
const THourlySeries* ReckonStoreHeatLetGo(const Model& m, int group, THourlySeries& letGo);
// The boiler heat of group 2 or 3 in hour h that a unit's heat may replace (MW): beyond the fixed-boiler
// share, which the boilers' series holds after the passes, and beyond what the group's store could give
// in the boilers' place of heat it lets go later (`letGo`, or none).
double ReducibleBoilerHeat(const EngineSeries& e, int group, int h, bool afterThePasses,
                           const THourlySeries* letGo);
// The heat (MWh, at most `wanted`) the store of group 2 or 3 can take in hour h for the boiler heat of
// the hours after it: the store holds it, on top of its content, until the boilers' heat of the later
// hours has replaced it (within the year, as ReducibleBoilerHeat counts it), and its content stays
// within its size in every hour meanwhile.
double MarketStoreRoomForLaterBoilerHeat(const Model& m, int group, int h, bool afterThePasses, double wanted,
                                         const THourlySeries* letGo);
// Puts `heat` into that store in hour h and takes it back out of the boilers' heat of the hours after:
// the content of the hours between rises by what is not yet taken back. `heat` no more than the room.
void StoreForLaterBoilerHeat(Model& m, int group, int h, bool afterThePasses, double heat,
                             const THourlySeries* letGo);

// District-heating units of groups 2 and 3 and the rock-bed steam storage.
//
// The backward searches of the heat-pump and CHP steps take the store content of every hour they walk
// over as the balance gives it from the hour before. RecomputeEveryHour computes each one again, as the
// rule reads; RecomputeChangedHours (the default) computes again only the hours whose content, series
// or content before them the step has changed since it last computed them, and takes the others as
// they stand: the same bits, since computing them again would give what they hold; its balance leaves out
// the added series that are zero in every hour, which change no sum. The choice holds on
// the thread while a StoreSearchChoice lives (the tests run the two side by side).
enum class StoreSearch { RecomputeEveryHour, RecomputeChangedHours };
template <>
StoreSearch& ThreadChoice<StoreSearch>::Current();
using StoreSearchChoice = ThreadChoice<StoreSearch>;
void UpdateHeatStorageGr2(Model& m, int hour);
void UpdateHeatStorageGr3(Model& m, int hour);
void DispatchElectricBoilerGr2(Model& m, int hour);
void DispatchElectricBoilerGr3(Model& m, int hour);
void DispatchElectrolyserGr2(Model& m, int hour);
void DispatchElectrolyserGr3(Model& m, int hour);
void DispatchHeatPumpGr2(Model& m);
void DispatchHeatPumpGr3(Model& m);
void DispatchRockbedStorage(Model& m);
void RockbedRecords(Model& m);  // the statistics of the rock bed's five series
void DispatchChpGr2(Model& m);
void DispatchChpGr3(Model& m);
void DispatchChp2WithHp2(Model& m, int hour);
void DispatchChp3WithHp3(Model& m, int hour);
void DispatchChp2WithElectrolyser2(Model& m, int hour);
void DispatchChp3WithElectrolyser3(Model& m, int hour);
void DispatchGasToLiquid(Model& m);
// MW of heat group 2 or 3 makes in hour h beyond its demand and what its store can still take.
double MarketGroupHeatSurplus(const Model& m, int group, int h);
// The heat the store of group 2 or 3 holds after each hour and lets go later beside a full store (MWh),
// written into `letGo`: see ReckonStoreHeatLetGo.
void MarketStoreHeatLetGoLater(const Model& m, int group, THourlySeries& letGo);
// After the passes: the boilers of groups 2 and 3 make the heat the units leave up to their capacity
// (`input_cap_boiler2_th`, `input_cap_boiler3_th`, MW heat); the rest is the heat missing of the hour
// (HeatMissingGr2/Gr3), as the technical regulation's boilers leave it, and the heat balance shows it.
// Where the group's store took heat in that hour (heat the line later took back from a unit), it takes
// less first, and holds less in the hours after: a later hour it then gives less to has its boilers make
// the rest within their capacity, and the rest of that is missing.
// AfterThePasses: the passes' boilers make what the units leave, whatever it is, and the heat missing
// is what lies beyond their capacity. AfterTheLine: the line gave units' heat back to the bounded
// boilers; what goes beyond their capacity adds to the heat missing. AfterTheLineWithTheFixedShare: the
// same once the fixed-boiler share is merged into the boilers' heat (it comes on top of the capacity).
enum class BoilerBound { AfterThePasses, AfterTheLine, AfterTheLineWithTheFixedShare };
void KeepBoilersWithinTheirCapacity(Model& m, BoilerBound bound);

// Household units.
void DispatchHouseholdHeatPumps(Model& m);
void DispatchHouseholdH2Chp(Model& m);
void DispatchHouseholdNgasChp(Model& m);
void DispatchHouseholdBioChp(Model& m);
void DispatchHouseholdH2Electrolyser(Model& m);
void UpdateHouseholdHpStorage(Model& m, int hour);
void UpdateHouseholdH2ChpStorage(Model& m, int hour);
void UpdateHouseholdNgasChpStorage(Model& m, int hour);
void UpdateHouseholdBioChpStorage(Model& m, int hour);

// Power plants, nuclear and geothermal, renewable curtailment.
void DispatchPowerPlant(Model& m, int hour);
void DispatchPowerPlant2(Model& m, int hour);
void DispatchNuclearGeothermal(Model& m);
void CurtailResAtNegativePrice(Model& m);

}  // namespace zv
