// Engine steps of the storage market tool. Each step reads and writes the model's state;
// a step that produces a reported series recomputes its statistics record.
#pragma once

#include "engine/Model.h"

namespace zv {

void CalculateCaesTool(Model& m);

}  // namespace zv
