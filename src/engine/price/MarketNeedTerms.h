// The series that make up the hourly net import need of the market price, in the order they are summed
// (the order matters: the sum decides ties such as an exchange exactly on the transmission line).
// The gas-to-liquid plants' electricity (`hourarray_cshp_el_fixed`) is no term of its own: it is part of
// `hourarray_cshp_el`, which the need subtracts once, as the exchange balance does.
#pragma once

#include <array>

#include "engine/core/EngineSeries.h"

namespace zv {

struct MarketNeedTerm {
  THourlySeries EngineSeries::*Series;
  double Sign;  // +1 adds the series (demand), -1 subtracts it (production)
};

// clang-format off
inline constexpr std::array<MarketNeedTerm, 39> kMarketNeedTerms = {{
    {&EngineSeries::hourarray_eldemand,           +1},
    {&EngineSeries::hourarray_fixed_exp_imp,      +1},
    {&EngineSeries::hourarray_eldemand_cooling,   +1},
    {&EngineSeries::hourarray_v2g_charge,         +1},
    {&EngineSeries::hourarray_flexible_el,        +1},
    {&EngineSeries::hourarray_hp2_el,             +1},
    {&EngineSeries::hourarray_hp3_el,             +1},
    {&EngineSeries::hourarray_eh2_heat,           +1},  // electric boilers: heat equals electricity
    {&EngineSeries::hourarray_eh3_heat,           +1},
    {&EngineSeries::hourarray_rock_in_el,         +1},
    {&EngineSeries::hourarray_elt2_el,            +1},
    {&EngineSeries::hourarray_elt3_el,            +1},
    {&EngineSeries::hourarray_pump_el,            +1},
    {&EngineSeries::hourarray_pump2_el,           +1},
    {&EngineSeries::hourarray_hydro_pump,         +1},
    {&EngineSeries::hourarray_turbine_el,         -1},
    {&EngineSeries::hourarray_turbine2_el,        -1},
    {&EngineSeries::hourarray_RES1,               -1},
    {&EngineSeries::hourarray_RES2,               -1},
    {&EngineSeries::hourarray_RES3,               -1},
    {&EngineSeries::hourarray_RES4to7,            -1},
    {&EngineSeries::hourarray_csp_el,             -1},
    {&EngineSeries::hourarray_pp_el,              -1},
    {&EngineSeries::hourarray_pp2_el,             -1},
    {&EngineSeries::hourarray_nuclear_geo_el,     -1},
    {&EngineSeries::hourarray_hydro_el,           -1},
    {&EngineSeries::hourarray_cshp_el,            -1},
    {&EngineSeries::hourarray_chp2_el,            -1},
    {&EngineSeries::hourarray_chp3_el,            -1},
    {&EngineSeries::hourarray_chp3_min_el,        -1},
    {&EngineSeries::hourarray_hh_net_el,          -1},  // micro-CHP minus household heat-pump and boiler electricity
    {&EngineSeries::hourarray_v2g_discharge,      -1},
    {&EngineSeries::hourarray_hh_h2_el,           +1},
    {&EngineSeries::hourarray_transport_h2_el,    +1},
    {&EngineSeries::hourarray_co2hydro_el,        +1},
    {&EngineSeries::hourarray_nh3hydro_el,        +1},
    {&EngineSeries::hourarray_freshwater_pump_el, +1},
    {&EngineSeries::hourarray_desal_plant_el,     +1},
    {&EngineSeries::hourarray_brine_net_el,       -1},  // brine storage: turbine minus pump
}};
// clang-format on

static_assert(kMarketNeedTerms.size() == 39);

}  // namespace zv
