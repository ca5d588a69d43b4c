// Whole runs with the heat side busy, pinned to the exact numbers they give: household heating of all
// nine house kinds, cooling with natural cooling and chillers, and solar thermal heat with its stores in
// the three district-heating groups. The heat steps leave out work for technologies a data set lacks;
// these runs have them, so a shortcut that changed a figure where they are present shows here.
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

void Households(InputDataSet& in) {
  for (long fuel = 1; fuel <= 4; ++fuel) in.input_fuel_Households[fuel] = 2;  // TWh/year
  in.input_HH_coalboiler_Solar = in.input_HH_ngasboiler_Solar = 0.2;
  in.input_HH_ngasboiler_SolarShare = 0.5;
  in.Input_HH_Ngasboiler_Storage = 2;  // days
  in.input_HH_H2CHP_heat = in.input_HH_NgasCHP_heat = in.input_HH_BioCHP_heat = 1;
  in.input_HH_NgasCHP_solar = 0.1;
  in.input_HH_NgasCHP_storage = 1;
  in.input_HH_NgasCHP_CapLimit = 0.6;
  in.input_HH_HP_heat = 3;
  in.input_HH_HP_solar = 0.3;
  in.input_HH_HP_storage = 1;
  in.input_HH_HP_CapLimit = 0.7;
  in.input_HH_EB_heat = 1;
  in.input_HH_EB_solar = 0.1;
  in.input_HH_EB_storage = 1;
}

void Cooling(InputDataSet& in) {
  in.Input_Cooling_el_demand = 1;  // TWh/year
  in.Input_Cooling_DHgr1_Heatdemand = 0.5;
  in.Input_Cooling_DHgr2_Heatdemand = 1;
  in.Input_Cooling_DHgr3_Heatdemand = 1.5;
  in.input_Cooling_gr2_network_loss = 0.1;
  in.input_Cooling_Chillers_demand = 1;
  in.input_Cooling_Chiller_network_loss = 0.05;
  in.Input_NaturalCooling_DHgr2 = 0.3;
  in.input_NaturalCooling_Chillers = 0.2;
}

void SolarThermal(InputDataSet& in) {
  in.input_dh_ann_gr1 = 2;  // TWh/year, so that group 1 has a demand to cover
  in.input_solar_ann_gr1 = 0.3;
  in.input_solar_ann_gr2 = 1;
  in.input_solar_ann_gr3 = 1.5;
  in.input_solar_storage_gr1 = 2;  // GWh
  in.input_solar_storage_gr2 = 10;
  in.input_solar_storage_gr3 = 20;
  in.input_solar_share_gr2 = 0.6;
  in.input_solar_loss_gr2 = 0.1;  // % per hour
  in.input_solar_loss_gr3 = 0.05;
}

void HeatSide(InputDataSet& in) {
  Households(in);
  Cooling(in);
  SolarThermal(in);
}

void SolarThermalWithFixedSupplyToStore(InputDataSet& in) {
  SolarThermal(in);
  in.input_cshp_th_gr2 = 1;  // TWh/year of fixed supply that may fill the solar store
  in.input_geo_th_gr3 = 0.5;
  in.ExcessHeatToSolarStorage = true;
}

void HeatSideReg2(InputDataSet& in) {
  HeatSide(in);
  SetElectrofuelIteration(in);
}

// Some house kinds present and the others without heat.
void SomeHouseholdsReg2(InputDataSet& in) {
  SetElectrofuelIteration(in);
  in.input_fuel_Households[3] = 2;  // TWh/year
  in.input_HH_ngasboiler_Solar = 0.2;
  in.input_HH_NgasCHP_heat = 1;
  in.input_HH_HP_heat = 3;
  in.input_HH_HP_storage = 1;
}

void HeatSideMarket(InputDataSet& in) {
  HeatSide(in);
  in.Input_Button_Price = "New";
}

const FingerprintCase kCases[] = {
    // Re-pinned (with HeatSideReg2) when the heat pumps' electric top-up was counted with the electric
    // heating (hh_eb_el_result, eh_incl_household and their records) also in the technical regulation.
    {"Households", Households, 0x1.b8b2cd59ee7afp+27, 0x490460612e691400ULL},
    // Re-pinned when the heat stores came to take the CHP floor's heat beyond the group's demand (this,
    // SolarThermal, SolarThermalWithFixedSupplyToStore and HeatSideReg2).
    {"Cooling", Cooling, 0x1.d9974e3f41bcp+27, 0x308650f20cbefb57ULL},
    // Re-pinned when the solar stores came to count group 3's CHP minimum (375 MW of heat in every hour) as
    // covering the hour: group 3's store had given 276 of its 381 GWh/year into the minimum's surplus in
    // 1,025 hours; now it gives 257 GWh/year, all where the hour lacks heat (CHP3 heat 8.359 -> 8.206 TWh).
    {"SolarThermal", SolarThermal, 0x1.0d6be92081114p+28, 0xbe413cda921d6d75ULL},
    // Re-pinned when the excess-heat switch came to store only the fixed supply beyond the demand and to
    // give back only what an hour lacks (group 3 had lacked heat beside idle boilers in 50 hours); again
    // with the CHP3 minimum counted as covering (287 of 391 GWh/year into its surplus in 1,111 hours, CHP3
    // heat 8.076 -> 7.931 TWh).
    {"SolarThermalWithFixedSupplyToStore", SolarThermalWithFixedSupplyToStore, 0x1.1945000a17da6p+28,
     0x6755866565ef24c1ULL},
    // Re-pinned when the solar store came to give back, without the excess-heat switch too, only what an
    // hour lacks beside the fixed supply: group 3's store had given heat in 183 hours that its 13.4 MW of
    // electrofuel and electrolyser heat already covered beside the solar heat (2.4 GWh/year into a surplus);
    // again with the CHP3 minimum counted as covering (58 of 110 GWh/year into its surplus in 224 hours,
    // CHP3 heat 11.056 -> 10.999 TWh).
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"HeatSideReg2", HeatSideReg2, 0x1.2ad26f29ed61ep+28, 0x1b0a48cdbbdb89bcULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"SomeHouseholdsReg2", SomeHouseholdsReg2, 0x1.c095bebe02b47p+27, 0xe0f6a338b293f392ULL},
    // Re-pinned (with MarketWithItsUnits and EverythingMarket) when the market filled column 87's
    // series and record (hh_el_result_x) with the heat pumps' top-up.
    // And with the CHP3 minimum counted as covering the solar store's hours (57 of 110 GWh/year into its
    // surplus in 221 hours; boiler 3 7.430 -> 7.375 TWh).
    // And when the household heat pumps came to buy as consumers and to make the heat their houses lack
    // before the electric top-up does: pumps 0.625 -> 0.792 TWh/year, top-up 0.824 -> 0.325 TWh/year (the
    // rest is beyond the pumps' capacity), power plants 27.125 -> 26.812 TWh/year.
    // And when the market's group heat pumps came to keep within their share of the demand and group 3's
    // store to take the heat of the CHP3 minimum the group cannot use in the hour.
    // Pinned again with all of these together.
    // Re-pinned when the household heat pumps came back to their producer bid (they run only where the
    // price is above it; the electric top-up heats the rest), and the electric-boiler houses came to keep
    // solar heat beyond the hour's demand in their store (their electricity had been below 0 in summer
    // hours).
    // Pinned again with the CHP plants taking the production that holds the transmission line from the
    // power plants in the order of their bids.
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share: the stabilisation no longer raises PP beside CHP2 at the line (PP 26.57 -> 26.47 TWh/year).
    {"HeatSideMarket", HeatSideMarket, 0x1.19399607ba21cp+28, 0x521d81454fc33abaULL},
};

ZV_PIN_RUNS(HeatSide, HeatSideFingerprint, kCases);

}  // namespace
}  // namespace zv::test
