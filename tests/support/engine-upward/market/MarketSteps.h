#pragma once

#include "engine/core/Model.h"
