// The text of a figure in a caption of the input pages and in the reports that copy those captions.
#pragma once

#include <string>
#include <string_view>

#include "dataset/NumberText.h"

namespace zv {

// The text of a figure: the value with `decimals` decimals (0 rounds halves to the even neighbour),
// right-aligned in eight characters. A value too long for eight characters is shown in full, never as
// an empty caption that would hide it: the cost pages and the reports copying their captions (the
// annual-costs page, the cost overview) show a huge investment as its whole number. A value that is not
// a finite number raises FloatingPointError naming the caption, so no NaN or infinity reaches a caption.
std::string FigureText(int decimals, double value, const NumberFormat& format, std::string_view caption);

}  // namespace zv
