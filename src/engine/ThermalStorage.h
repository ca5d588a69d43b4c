// Thermal storage regulation of district-heating groups 2 and 3: helpers shared with their tests.
#pragma once

namespace zv {

// Window of the group-3 weekly strategy in hours: `days` rounded to a whole number (an exact half to the
// even neighbour), at least one day so that the windows always advance, and at most the year.
long ThermalStorageWindowHours(double days);

}  // namespace zv
