// When a heat step would write nothing but +0: the conditions under which a state that already holds
// +0 in the step's series and records (a state fresh from the reset of a run) needs no sweep.
#pragma once

#include <cmath>
#include <initializer_list>

namespace zv {

struct Model;

// Factors that keep a +0 they multiply, or divide behind a test for 0, at +0 and raise no
// floating-point flag: finite and not negative (not -0 either).
inline bool KeepZeroPositive(std::initializer_list<double> factors) {
  for (double factor : factors)
    if (!std::isfinite(factor) || std::signbit(factor)) return false;
  return true;
}

// CalcCoolingDemand would write +0 in every hour of its series and records: no cooling demand, natural
// cooling or network loss, and efficiencies that keep the zero rest at +0.
bool CoolingDemandIsZero(const Model& m);

// CalcIndividualHeating would write +0 in every hour of every household series and record, and every
// figure it sets would be +0 and its warning off: no house kind has heat or solar heat, and every
// factor keeps those zeros at +0. It would still read the two household profiles.
bool IndividualHeatingIsZero(Model& m);

}  // namespace zv
