// A core header that reaches up into the market: the folder check must name this include.
#pragma once

#include "engine/market/MarketSteps.h"
