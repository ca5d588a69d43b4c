// Whole runs with electrolysers, electrofuels, desalination and household heat stores, pinned to the
// exact numbers they give: the steps of these technologies leave out work when a data set has none of
// them, and must give the same figures when it does. Also the variants of the steps for a caller that
// has just dispatched and balanced, against the full steps.
#include "engine/core/CoreSteps.h"
#include "engine/heat/HeatFuelSteps.h"
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

constexpr long kHydrogen = 6;  // fuel index of hydrogen

// Enough wind for critical excess in many hours beside a narrow line: the flexible units have hours to
// move their load into.
void CriticalExcess(InputDataSet& in) {
  in.input_RES1_capacity = 8000;  // MW
  in.input_max_imp_exp = 300;     // MW
}

void TransportHydrogen(InputDataSet& in) {
  CriticalExcess(in);
  in.input_fuel_Transport[kHydrogen] = 2;  // TWh/year
  in.input_fuel_CSHP[kHydrogen] = 1;       // TWh/year of industry hydrogen
  in.input_cap_ELTtrans_el = 800;          // MW
  in.input_H2storage_trans_cap = 50;       // GWh
}

void MicroChpElectrolyser(InputDataSet& in) {
  CriticalExcess(in);
  in.input_HH_H2CHP_heat = 1;           // TWh/year
  in.input_HH_H2CHP_storage = 1;        // household heat stores
  in.input_cap_eltCHPindv_el = 400;     // MW
  in.input_H2storage_CHPindv_cap = 20;  // GWh
}

void Desalination(InputDataSet& in) {
  CriticalExcess(in);
  in.FreshWaterDemand = 0.3;
  in.input_FreshWaterStorageCapacity = 10;
  in.input_BrineStorageCapacity = 5;
  in.input_DesalinationTurbineCapacity = 20;
  in.input_DesalinationPumpCapacity = 20;
}

void HouseholdHeatStores(InputDataSet& in) {
  CriticalExcess(in);
  in.input_HH_HP_heat = 2;  // TWh/year
  in.input_HH_HP_storage = 1;
  in.input_HH_EB_heat = 0.5;
  in.input_HH_EB_storage = 1;
  in.input_HH_NgasCHP_heat = 1;
  in.input_HH_NgasCHP_storage = 1;
}

void Electrofuels(InputDataSet& in) {
  in.Input_CO2HydroLiqFuel = 1;       // TWh/year
  in.Input_CO2HydroSynGridGas = 1;    // TWh/year
  in.Input_CO2HydroMaxCapacity = 60;  // MW
  in.Input_NH3Output = 0.5;           // TWh/year
}

void Everything(InputDataSet& in) {
  TransportHydrogen(in);
  MicroChpElectrolyser(in);
  Desalination(in);
  HouseholdHeatStores(in);
  Electrofuels(in);
  in.input_cap_elt2_el = 100;  // MW
  in.input_cap_elt3_el = 100;  // MW
}

void EverythingReg2(InputDataSet& in) {
  Everything(in);
  in.ElectrofuelRegulation = "Reg2";
}

// The market branch runs the common steps of these technologies, and the market's own transport
// electrolyser.
void EverythingMarket(InputDataSet& in) {
  Everything(in);
  in.Input_Button_Price = "New";
}

// The electrofuel iteration with nothing else of these technologies: the electrofuel hydrogen alone
// drives the transport electrolyser.
void ElectrofuelsReg2(InputDataSet& in) {
  CriticalExcess(in);
  Electrofuels(in);
  in.input_cap_ELTtrans_el = 800;  // MW
  in.ElectrofuelRegulation = "Reg2";
}

const FingerprintCase kCases[] = {
    {"TransportHydrogen", TransportHydrogen, 0x1.269fd1540a8b6p+28, 0x9c10ad40fc20d3ceULL},
    {"MicroChpElectrolyser", MicroChpElectrolyser, 0x1.2f456c2f52cc2p+28, 0x5887c5db3a803236ULL},
    // The three with desalination re-pinned when the unregulated brine turbine came to keep within its
    // 20 MW and the brine store to hold its entered size (both 1,000 times off before).
    {"Desalination", Desalination, 0x1.d1f82e886f25ep+28, 0xa77f44bcc664cacbULL},
    {"HouseholdHeatStores", HouseholdHeatStores, 0x1.8582582115d18p+28, 0xd3ee565933f39918ULL},
    {"Everything", Everything, 0x1.0762e3f2172e1p+29, 0x8aebc461f546b689ULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"EverythingReg2", EverythingReg2, 0x1.07dcf5f217303p+29, 0xa983d73e8ab275beULL},
    // Re-pinned when the transport electrolyser's hydrogen demand moved with the CO2 hydrogenation's load.
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"ElectrofuelsReg2", ElectrofuelsReg2, 0x1.2ae092737fb21p+28, 0x6d59d57c4c3d7e91ULL},
    // Re-pinned when the market filled column 87's series and record with the heat pumps' top-up; again
    // when CHP3 came to lower its plants to none at most beside a store that overflows: in hours 4646 and
    // 4750 the group-3 store stood 1.8e-12 MWh (rounding) above its size, and the plants went 2.9e-12 MW
    // below none above the minimum (CHP3 electricity 300 - 2.9e-12 MW); now they stay at the minimum. The
    // sum of the reported series keeps its bits. Again when the household heat pumps came to buy as
    // consumers and to make their houses' heat before the electric top-up (pumps 0.589 -> 0.667 TWh/year,
    // top-up 0.233 -> 0) and the flexible demands to stay within the line (9 hours had imported 1.1 GWh
    // beyond it beside them; none now): power plants 20.240 -> 20.125 TWh/year; and when the brine
    // turbine came to keep within its size and the market to compute the desalination's records (0 before).
    // Again when the market's group heat pumps came to keep within their share of the demand and group 3's
    // store to take the heat of the CHP3 minimum the group cannot use in the hour.
    // Pinned again with all of these together: the desalination's records in the market (desalination
    // 0 -> 2.10 TWh/year of electricity, brine turbine 0 -> 0.18) raise the sum of the series by a quarter.
    // Re-pinned when the household heat pumps came back to their producer bid (they run only where the
    // price is above it; the electric top-up heats the rest).
    // Pinned again with the CHP plants taking the production that holds the transmission line from the
    // power plants in the order of their bids.
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share (PP 19.27 -> 19.06 TWh/year, import 0.15 -> 0.22), and with no room in boiler heat the group's
    // store could give of heat it lets go later (the hash only).
    {"EverythingMarket", EverythingMarket, 0x1.c7b3f4ca2d724p+28, 0xafc2456812608869ULL},
};

ZV_PIN_RUNS(ElectrolysersAndDesalination, ElectrolyserRunFingerprint, kCases);

// A step and its variant for a caller that has just dispatched the power plants and balanced.
struct AfterBalanceVariant {
  const char* name;
  void (*full)(Model&);
  void (*afterBalance)(Model&);
};

const AfterBalanceVariant kVariants[] = {
    {"MicroChpElectrolyser", RegulateMicroChpElectrolyser, RegulateMicroChpElectrolyserAfterBalance},
    {"TransportElectrolyser", RegulateTransportElectrolyser, RegulateTransportElectrolyserAfterBalance},
    {"Desalination", RegulateDesalination, RegulateDesalinationAfterBalance},
};

// Right after a dispatch and balance each variant leaves every series and record exactly as the full
// step does, in a data set without the technologies (where it leaves out its dispatch and balance) and
// in one with all of them.
TEST(ElectrolyserStepsAfterBalance, GiveTheFiguresOfTheFullSteps) {
  for (const auto setUp : {+[](InputDataSet&) {}, +[](InputDataSet& in) { Everything(in); }}) {
    for (const AfterBalanceVariant& v : kVariants) {
      std::uint64_t fingerprints[2];
      for (int variant = 0; variant < 2; ++variant) {
        auto m = MakeDefaultModel();
        setUp(m->input);
        RunSimulation(*m);
        DispatchPowerPlantsAndBalance(*m);
        (variant == 0 ? v.full : v.afterBalance)(*m);
        fingerprints[variant] = EngineSeriesFingerprint(*m);
      }
      EXPECT_EQ(fingerprints[0], fingerprints[1]) << v.name;
    }
  }
}

}  // namespace
}  // namespace zv::test
