// Run options that are not saved with the data set: report columns, graph choices, serial runs, printing.
#pragma once

namespace zv {

struct RunOptions {};

}  // namespace zv
