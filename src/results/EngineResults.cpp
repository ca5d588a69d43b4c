// Reads the engine's storage start values, fuel and CO2 vectors and cost totals for the results text.
// Families of engine steps are still being added; a value whose family has not landed reads as 0.
#include "results/EngineResults.h"

namespace zv {

namespace {

// Returned by reference for a vector the engine lacks, so it needs static storage. It is a
// value-initialised TFuelVector.
const TFuelVector kNoVector{};

#define ZV_ENGINE_DOUBLE(name)          \
  template <class E>                    \
  double name##Value(const E& e) {      \
    if constexpr (requires { e.name; }) \
      return e.name;                    \
    else                                \
      return 0.0;                       \
  }                                     \
  template <class E>                    \
  constexpr bool name##Provided() {     \
    return requires(const E& e) {       \
      e.name;                           \
    };                                  \
  }
// The same pair for fuel vectors, returning a reference to the member or to kNoVector.
#define ZV_ENGINE_VECTOR(name)                 \
  template <class E>                           \
  const TFuelVector& name##Value(const E& e) { \
    if constexpr (requires { e.name; })        \
      return e.name;                           \
    else                                       \
      return kNoVector;                        \
  }                                            \
  template <class E>                           \
  constexpr bool name##Provided() {            \
    return requires(const E& e) {              \
      e.name;                                  \
    };                                         \
  }

// X-macro lists: a name added here gets both its accessor and its place in
// EngineResultsNotYetProvided.
#define ZV_ENGINE_DOUBLES(X)   \
  X(CspStorageStart)           \
  X(HydroStorageStart)         \
  X(GeothStorageStartGr2)      \
  X(GeothStorageStartGr3)      \
  X(GeothStorageAddGr2)        \
  X(GeothStorageAddGr3)        \
  X(ThermalStorageStartGr3)    \
  X(V2GStorageStart)           \
  X(TransportH2StorageStart)   \
  X(MicroChpH2StorageStart)    \
  X(HouseholdHeatStorageStart) \
  X(CostVariableTotal)         \
  X(CostAnnualInvestment)      \
  X(CostFixedOperation)        \
  X(CostFuelExNgasExchange)    \
  X(CostMarginalOperation)     \
  X(CostCO2Emission)
#define ZV_ENGINE_VECTORS(X) \
  X(output_fuel_sum)         \
  X(output_fuel_solar)       \
  X(output_CO2)              \
  X(output_CO2_korrigeret)

// Expands each list with its generator, defining the Value and Provided templates that the
// functions below call.
ZV_ENGINE_DOUBLES(ZV_ENGINE_DOUBLE)
ZV_ENGINE_VECTORS(ZV_ENGINE_VECTOR)

}  // namespace

// Each case reads its field through its generated accessor; None and any value outside the
// enumerators give 0.
double StorageStartValue(const EngineState& e, StorageStart which) {
  switch (which) {
    case StorageStart::None:
      return 0;
    case StorageStart::Csp:
      return CspStorageStartValue(e);
    case StorageStart::Hydro:
      return HydroStorageStartValue(e);
    case StorageStart::GeothGr2:
      return GeothStorageStartGr2Value(e);
    case StorageStart::GeothGr3:
      return GeothStorageStartGr3Value(e);
    case StorageStart::ThermalGr3:
      return ThermalStorageStartGr3Value(e);
    case StorageStart::V2G:
      return V2GStorageStartValue(e);
    case StorageStart::TransportH2:
      return TransportH2StorageStartValue(e);
    case StorageStart::MicroChpH2:
      return MicroChpH2StorageStartValue(e);
    case StorageStart::HouseholdHeat:
      return HouseholdHeatStorageStartValue(e);
  }
  return 0;
}

// Only the two geothermal groups have an addition; every other storage gives 0.
double StorageAddition(const EngineState& e, StorageStart which) {
  if (which == StorageStart::GeothGr2) return GeothStorageAddGr2Value(e);
  if (which == StorageStart::GeothGr3) return GeothStorageAddGr3Value(e);
  return 0;
}

// Each vector accessor forwards to its generated template, which gives kNoVector while the engine
// lacks the field.
const TFuelVector& FuelSumVector(const EngineState& e) {
  return output_fuel_sumValue(e);
}
const TFuelVector& FuelSolarVector(const EngineState& e) {
  return output_fuel_solarValue(e);
}
const TFuelVector& CO2Vector(const EngineState& e) {
  return output_CO2Value(e);
}
const TFuelVector& CO2CorrectedVector(const EngineState& e) {
  return output_CO2_korrigeretValue(e);
}

// Each cost total reads 0.0 while the engine lacks its field, so the results text still builds.
double CostVariableTotalOf(const EngineState& e) {
  return CostVariableTotalValue(e);
}
double CostAnnualInvestmentOf(const EngineState& e) {
  return CostAnnualInvestmentValue(e);
}
double CostFixedOperationOf(const EngineState& e) {
  return CostFixedOperationValue(e);
}
double CostFuelExNgasExchangeOf(const EngineState& e) {
  return CostFuelExNgasExchangeValue(e);
}
double CostMarginalOperationOf(const EngineState& e) {
  return CostMarginalOperationValue(e);
}
double CostCO2EmissionOf(const EngineState& e) {
  return CostCO2EmissionValue(e);
}

// Checks the names at compile time through the Provided templates, doubles first, then vectors,
// each in list order. The list is empty once every field exists.
std::vector<std::string_view> EngineResultsNotYetProvided() {
  std::vector<std::string_view> missing;
// Defined only inside this function and undefined right after it.
#define ZV_LIST_MISSING(name) \
  if (!name##Provided<EngineState>()) missing.push_back(#name);
  ZV_ENGINE_DOUBLES(ZV_LIST_MISSING)
  ZV_ENGINE_VECTORS(ZV_LIST_MISSING)
#undef ZV_LIST_MISSING
  return missing;
}

}  // namespace zv
