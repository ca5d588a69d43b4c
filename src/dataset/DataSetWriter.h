// The data-set file writer: the data set as the line image of a data-set file, the lines a data-set or
// cost data file receives, and the fuel page's price display after a write.
#pragma once

#include <string>
#include <vector>

#include "dataset/DataSetFileFormat.h"
#include "dataset/DataSetKeys.h"
#include "dataset/InputDataSet.h"
#include "dataset/NumberText.h"
#include "forms/Form.h"

namespace zv {

// The value line of a key: doubles with at most 15 significant digits and the format's separator,
// integers as digits, texts as stored (a line break, which cannot stand on one line, as "qQzZxX"),
// the Boolean as "True" or "False". A value that is no finite number raises FloatingPointError.
std::string ValueLineOf(const InputDataSet& ds, const DataSetKey& key, const NumberFormat& fmt);

// Writes the data set into the line image: the header, every key and value line, the fill lines. The
// Basic price set first becomes the working set (the file's input_fuel_price keys always hold the Basic
// set) and the price level returns to "Basic".
InputLines WriteInputDataLines(InputDataSet& ds, const NumberFormat& fmt);

// The lines a file receives: all 2100 lines, or the 920 lines of the cost data file.
std::vector<std::string> DataSetFileLines(const InputLines& image, bool costData);

// Shows the written prices on the fuel page: the level "Basic", the Basic prices in the price edits, the
// waste price as sign and magnitude. The edits' change handlers do not run: a handler reading the form
// while only some edits show the Basic set would store a mixture of two price sets. The caller refreshes
// the fuel page once afterwards.
void ShowWrittenFuelPrices(forms::Form& form, const InputDataSet& ds, const NumberFormat& fmt);

}  // namespace zv
