// Generated market data sets for the tests that run the plain rule and a fast form side by side: a small
// random generator of its own (the same data sets on every platform) and data sets rich in district
// heating.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Model.h"
#include "support/EngineSeriesDifference.h"

namespace zv::test {

// A small generator of its own, so that the data sets are the same on every platform.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  double Unit() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  bool Chance(double p) { return Unit() < p; }
  // 0, a small, a medium or a large store (GWh).
  double Store() {
    const double u = Unit();
    if (u < 0.2) return 0;
    if (u < 0.45) return Between(0.05, 1);
    if (u < 0.75) return Between(1, 20);
    return Between(20, 200);
  }

 private:
  std::uint64_t state_;
};

// A market data set with district heating in groups 2 and 3: stores, heat pumps, CHP, electric boilers,
// some electrolysers, solar and industrial heat that fill the stores, and an elastic or a fixed price.
inline void Generate(InputDataSet& in, Draw& draw) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = draw.Chance(0.5) ? draw.Between(0.001, 0.05) : 0;
  in.input_dh_ann_gr1 = draw.Chance(0.5) ? draw.Between(0, 5) : 0;
  in.input_dh_ann_gr2 = draw.Between(0, 20);
  in.input_dh_ann_gr3 = draw.Between(0, 20);
  in.input_storage_gr2_cap = draw.Store();
  in.input_storage_gr3_cap = draw.Store();
  in.input_cap_hp2_el = draw.Chance(0.8) ? draw.Between(0, 1500) : 0;
  in.input_cap_hp3_el = draw.Chance(0.8) ? draw.Between(0, 1500) : 0;
  in.input_eff_hp2_cop = draw.Between(1, 4.5);
  in.input_eff_hp3_cop = draw.Between(1, 4.5);
  in.input_cap_chp2_el = draw.Chance(0.8) ? draw.Between(0, 2000) : 0;
  in.input_cap_chp3_el = draw.Chance(0.8) ? draw.Between(0, 2500) : 0;
  in.input_eff_chp2_el = draw.Between(0.2, 0.5);
  in.input_eff_chp2_th = draw.Between(0.3, 0.6);
  in.input_eff_chp3_el = draw.Between(0.2, 0.5);
  in.input_eff_chp3_th = draw.Between(0.3, 0.6);
  in.input_chpgr3_cap_minimum = draw.Chance(0.5) ? draw.Between(0, 600) : 0;
  in.input_eh2 = draw.Chance(0.5) ? draw.Between(0, 500) : 0;
  in.input_eh3 = draw.Chance(0.5) ? draw.Between(0, 500) : 0;
  in.input_cap_elt2_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_cap_elt3_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_solar_ann_gr2 = draw.Chance(0.4) ? draw.Between(0, 4) : 0;
  in.input_solar_ann_gr3 = draw.Chance(0.4) ? draw.Between(0, 4) : 0;
  in.input_cshp_th_gr2 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
  in.input_cshp_th_gr3 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
}

}  // namespace zv::test
