// Investment and fixed operation costs: the size of every technology row, its annual investment as an
// annuity at the data set's interest rate and its fixed O&M, with the two totals (millions per year).
#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "dataset/DataSetKeys.h"
#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/StepWords.h"

namespace zv {

namespace {

// An annual amount (TWh/year) as an average power (MW).
double AverageMW(double annual) {
  return annual * 1000000 / kHoursPerYear;
}

// Renewable capacity of every source whose type name is exactly `name` (MW).
double Pool(const InputDataSet& in, std::string_view name) {
  const std::string* names[] = {&in.NameRES1, &in.NameRES2, &in.NameRES3, &in.NameRES4,
                                &in.NameRES5, &in.NameRES6, &in.NameRES7};
  const double capacities[] = {in.input_RES1_capacity, in.input_RES2_capacity, in.input_RES3_capacity,
                               in.input_RES4_capacity, in.input_RES5_capacity, in.input_RES6_capacity,
                               in.input_RES7_capacity};
  double pool = 0;
  for (int k = 0; k < 7; ++k)
    if (*names[k] == name) pool += capacities[k];
  return pool;
}

// An average electrofuel capacity (MW), raised to the CO2 hydrogenation's maximum capacity where that
// lies above its average.
double RaisedByCO2Capacity(const Model& m, double annual) {
  const double average = AverageMW(annual);
  const double co2Average = m.engine.CO2HydroAveCapacity;
  const double co2Max = m.input.Input_CO2HydroMaxCapacity;
  return co2Average != 0 && co2Max > co2Average ? average * (co2Max / co2Average) : average;
}

// Number of houses (1000 units) heated by an annual heat (TWh/year) at the heat demand per house. No
// heat needs no houses; heat without a demand per house cannot be counted.
double Houses(const InputDataSet& in, double heat, const char* technology) {
  if (in.input_Heatdemand_PerHouse != 0) return heat / in.input_Heatdemand_PerHouse * 1000000;
  if (heat == 0) return 0;
  throw ZorvaError(std::string("The heat demand per house (input_Heatdemand_PerHouse) is 0: the number of ") +
                   technology + " cannot be computed. Enter the annual heat demand of one house.");
}

// Size of the row in `slot`, in the unit of its unit investment.
double RowSize(const Model& m, int slot) {
  const auto& in = m.input;
  const auto& d = m.derived;
  const auto& e = m.engine;
  switch (slot) {
    case 1:
      return in.input_solar_ann_gr1 + in.input_solar_ann_gr2 + in.input_solar_ann_gr3;
    case 2:
      return in.input_cap_chp2_el;
    case 3:
      return in.input_cap_hp2_el;
    case 4:
      return in.input_storage_gr2_cap + in.input_storage_gr3_cap;
    case 5:
      return in.input_cap_chp3_el;
    case 6:
      return in.input_cap_hp3_el;
    case 7:
      return in.input_solar_storage_gr1 + in.input_solar_storage_gr2 + in.input_solar_storage_gr3;
    case 8:
      return in.input_cap_boiler2_th + in.input_cap_boiler3_th;
    // The large CHP units stand in the power-plant capacity; nothing is clamped.
    case 9:
      return in.input_cap_pp_el + in.input_cap_pp2_el - in.input_cap_chp3_el;
    case 10:
      return Pool(in, "Wind");
    case 11:
      return Pool(in, "Offshore Wind");
    case 12:
      return Pool(in, "Photo Voltaic");
    case 13:
      return Pool(in, "Wave Power");
    case 14:
      return Pool(in, "River Hydro");
    case 15:
      return in.input_hydro_cap;
    case 16:
      return in.input_hydro_storage;
    case 17:
      return in.input_hydro_pump_cap;
    case 18:
      return in.input_nuclear_cap;
    case 19:
      return in.input_GeoPower_cap;
    case 20:
      return in.input_cap_elt2_el + in.input_cap_elt3_el + in.input_cap_ELTtrans_el +
             in.input_cap_eltCHPindv_el;
    case 21:
      return in.input_H2storage_gr2_cap + in.input_H2storage_gr3_cap + in.input_H2storage_trans_cap +
             in.input_H2storage_CHPindv_cap;
    case 22:
      return in.input_cap_pump_el + in.input_DesalinationPumpCapacity + e.FreshWaterPumpCapacityUsed;
    case 23:
      return in.input_cap_turbine_el + in.input_DesalinationTurbineCapacity;
    case 24:
      return in.input_storage_pump_cap;
    case 25:
      return Houses(in,
                    d.HH_coalboiler_heat + d.HH_oilboiler_heat + d.HH_Ngasboiler_heat + d.HH_Bioboiler_heat,
                    "individual boilers");
    case 26:
      return Houses(in, in.input_HH_H2CHP_heat + in.input_HH_NgasCHP_heat + in.input_HH_BioCHP_heat,
                    "individual CHP units");
    case 27:
      return Houses(in, in.input_HH_HP_heat, "individual heat pumps");
    case 28:
      return Houses(in, in.input_HH_EB_heat, "individual electric heaters");
    case 32:
      return in.input_HH_coalboiler_Solar + in.input_HH_oilboiler_Solar + in.input_HH_ngasboiler_Solar +
             in.input_HH_bioboiler_Solar + in.input_HH_H2CHP_solar + in.input_HH_NgasCHP_solar +
             in.input_HH_BioCHP_solar + in.input_HH_HP_solar + in.input_HH_EB_solar;
    case 40:
      return in.input_Waste1_Waste + in.input_Waste2_Waste + in.input_Waste3_Waste;
    case 41:
      return d.Waste2_cap_GeoHP + d.Waste3_cap_GeoHP;
    case 42:
      return in.input_Biogas_prod;
    case 43:
      return in.Input_GasiCapInput > e.GasiAveCap ? in.Input_GasiCapInput : e.GasiAveCap;
    case 44:
      return AverageMW(e.BioDieselDryBiomass_output);
    case 45:
      return AverageMW(e.BioPetrolBiomassOutput);
    case 46:
      return AverageMW(e.BioJPBiomassOutput);
    case 47:
      return Pool(in, "Tidal");
    case 48:
      return in.Input_CSP_Power_cap + Pool(in, "CSP Solar Power");
    case 49:
      return (in.Input_CO2HydroMaxCapacity > e.CO2HydroAveCapacity ? in.Input_CO2HydroMaxCapacity
                                                                   : e.CO2HydroAveCapacity) *
             kHoursPerYear / 1000000;
    case 50:
      return RaisedByCO2Capacity(m, in.Input_CO2HydroSynGridGas);
    case 51:
      return AverageMW(in.Input_SynJP);
    case 52:
      return AverageMW(e.BiogasGridOutput);
    case 53:
      return AverageMW(e.SyngasGridOutput);
    case 54:
      return e.DesalinationMinCap > in.input_DesalinationPlantCapacity ? e.DesalinationMinCap
                                                                       : in.input_DesalinationPlantCapacity;
    case 55:
      return in.input_FreshWaterStorageCapacity + in.input_BrineStorageCapacity;
    case 56:
      return 1.2 * MaxOfHours(e.hourarray_dh_demand_gr1);
    case 57:
      return in.input_eh2 + in.input_eh3;
    case 68:
      return in.Input_GasNetStorage;
    case 69:
      return in.Input_OilNetStorage;
    case 70:
      return in.Input_MethanolNetStorage;
    case 71:
      return in.input_max_imp_exp;
    case 72:
      return d.sum_geo_th;
    case 73:
      return d.sum_ind_surplus_heat;
    case 74:
      return in.Input_Size_transport_bicycles;
    case 75:
      return in.Input_Size_transport_motorbikes;
    case 76:
      return in.Input_Size_transport_electric_cars;
    case 77:
      return in.Input_Size_transport_conventional_cars;
    case 78:
      return in.Input_Size_transport_electric_busses;
    case 79:
      return in.Input_Size_transport_diesel_busses;
    case 80:
      return in.Input_Size_transport_electric_trucks;
    case 81:
      return in.Input_Size_transport_diesel_trucks;
    case 82:
      return in.Input_Size_transport_other_vehicles1;
    case 83:
      return in.Input_Size_transport_other_vehicles2;
    case 84:
      return in.Input_Size_transport_other_vehicles3;
    case 85:
      return in.Input_Size_transport_other_vehicles4;
    case 86:
      return in.Input_Size_transport_other_vehicles5;
    case 87:
      return d.sum_cshp_el;
    case 88:
      return d.sum_cshp_th;
    case 89:
      return in.input_rock_store_cap;
    case 90:
      return RaisedByCO2Capacity(m, in.Input_CO2HydroLiqFuel);
    case 91:
      return e.SynHydroAveCapOutput;
    case 92:
      return e.LiqHydroAveCapOutput;
    case 93:
      return e.SynMethanAveCapOutput;
    case 94:
      return e.LiqMethanAveCapOutput;
    case 95:
      return AverageMW(in.Input_SynPetrol);
    case 96:
      return AverageMW(in.Input_SynDiesel);
    case 97:
      return in.input_cap_pump_el2;
    case 98:
      return in.input_cap_turbine_el2;
    case 99:
      return in.input_storage_pump_cap2;
    case 100:
      return e.N2HydroN2;
    case 101:
      // The average N2 flow the production needs, turned into the plant's MW by the N2 per unit of
      // ammonia. The entered N2 capacity sizes nothing: where the flow is above it, the run says so
      // (CapacityRaiseTexts).
      if (in.Input_N2NH3Eff != 0) return e.NH3AveCap / in.Input_N2NH3Eff;
      if (e.NH3AveCap == 0) return 0;
      throw ZorvaError(
          "The nitrogen use of ammonia production (Input_N2NH3Eff) is 0: the size of the ammonia plant "
          "cannot be "
          "computed.");
    default:
      throw std::logic_error("Investment row without a size: slot " + IntToStr(slot));
  }
}

// The key of a row's input as messages name it: without its "=" and leading blank.
std::string KeyName(const DataSetMember& member) {
  const DataSetKey* key = FindKeyOf(member);
  if (key == nullptr) return "?";
  std::string_view text = key->Key;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.back() == '=') text.remove_suffix(1);
  return std::string(text);
}

// "the investment costs of "Wind" (input_Inv_Wind, input_Period_Wind, input_FOM_Wind)": a row as a
// planner finds it on the cost pages, with its inputs.
std::string RowWords(const InvestmentCostRow& row) {
  return std::string("the investment costs of \"") + row.Technology + "\" (" + KeyName(row.Investment) +
         ", " + row.LifetimeKey + ", " + KeyName(row.FixedShare) + ")";
}

// Annual investment of a total investment over the row's lifetime at the interest rate (millions per
// year). A negative lifetime is refused unless nothing is invested, at every rate (at 0 % too, where
// the annuity factor would be 1); so is an interest rate that leaves no annuity (-200 % over an even
// number of years, where the discount comes back to 1), which is named as the cause rather than the
// lifetime.
double AnnualInvestment(const InputDataSet& in, const NumberFormat& fmt, const InvestmentCostRow& row,
                        double investment) {
  const std::int32_t lifetime = in.*row.Lifetime;
  const auto lifetimeText = [&] {
    return row.LifetimeKey + std::string(" = ") + IntToStr(lifetime) + " years";
  };
  double factor = 0;
  try {
    factor = AnnuityPresentValueFactor(lifetime, in.input_Interest);
  } catch (const FloatingPointError&) {
    // The factor's own error, with the row: the flags it raised would only name the whole step.
    ClearFloatingPointFlags();
    RethrowWithPlace(std::string(" of \"") + row.Technology + "\" (" + lifetimeText() +
                     ", input_Interest = " + FloatToStr(in.input_Interest, fmt) + " %)");
  }
  if (investment == 0) return factor != 0 ? investment / factor : 0;
  // At 0 % the factor of a negative lifetime is 1, which would put the whole investment into one year.
  if (lifetime < 0)
    throw ZorvaError(std::string("The lifetime of \"") + row.Technology + "\" (" + lifetimeText() +
                     ") gives no annual cost at the interest rate of the data set. " +
                     "Enter a lifetime of 0 or more years.");
  if (factor != 0) return investment / factor;
  throw ZorvaError("The interest rate (input_Interest = " + FloatToStr(in.input_Interest, fmt) +
                   " %) gives no annual cost of \"" + row.Technology + "\" over its lifetime (" +
                   lifetimeText() + "). Enter an interest rate above -100 %.");
}

}  // namespace

void ComputeInvestmentCosts(Model& m) {
  // The size of the group-1 boilers follows the peak demand.
  RunCheckedStep(StepWordsOf("CalcDistrictHeatingDemand"), [&] { CalcDistrictHeatingDemand(m); });
  ComputeInvestmentCostsOfDemand(m);
}

void ComputeInvestmentCostsOfDemand(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;

  // Every row is worked out before anything is stored, so that an input that cannot be costed leaves
  // the previous results whole.
  // A row whose figures overflow (or divide by 0) is named with its inputs, as is a total.
  TInvestmentRowValues size, annual;
  TInvestmentCosts fixed;
  ClearFloatingPointFlags();
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    const double unitInvestment = in.*row.Investment;
    const double investment =
        row.HasSize ? (size[row.Slot] = RowSize(m, row.Slot)) * unitInvestment : unitInvestment;
    annual[row.Slot] = AnnualInvestment(in, m.fmt, row, investment);
    fixed[row.Slot] = investment * (in.*row.FixedShare) / 100;
    if (FloatingPointFlagsRaised()) CheckFloatingPointFlags(RowWords(row));
  }

  double annualTotal = 0, fixedTotal = 0;
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    if (CountsInAnnualInvestment(row.Slot)) annualTotal += annual[row.Slot];
    fixedTotal += fixed[row.Slot];
  }
  fixed[105] = fixedTotal;
  CheckFloatingPointFlags("the total investment and fixed operation costs");

  e.InvestmentSize = size;
  e.AnnualInvestment = annual;
  e.FixedOMCosts = fixed;
  e.FixedOMCostsShown = fixed;
  e.CostAnnualInvestment = annualTotal;
  e.CostFixedOperation = fixedTotal;
}

}  // namespace zv
