// Thermal storage regulation of district-heating groups 2 and 3: helpers shared with their tests.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

// Window of the group-3 weekly strategy in hours: `days` rounded to a whole number (an exact half to the
// even neighbour), at least one day so that the windows always advance, and at most the year.
long ThermalStorageWindowHours(double days);

// The weekly strategy's fitting of a content curve (MWh) into the storage size `cap` (MWh): while the
// range exceeds the size, the hours above a falling top line come down by a 2000th of the range and,
// as long as more has come down than gone up, the hours below a rising bottom line go up by the same
// step. FitContentRangeStepByStep walks the hours in every step as stated; FitContentRange gives the
// same curve from the count of hours per step band, in one pass over the hours.
void FitContentRangeStepByStep(THourlySeries& curve, double cap);
void FitContentRange(THourlySeries& curve, double cap);

}  // namespace zv
