// The engine's hourly series and statistics records as members with their given names.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

struct EngineSeries {
#define ZV_HOURLY(stem) THourlySeries hourarray_##stem;
#define ZV_STAT(stem) TSeriesStatistics stat_##stem;
#include "engine/core/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
};

}  // namespace zv
