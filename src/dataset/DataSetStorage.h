// Loading and saving data-set and cost data files: the data-set half of the window's file commands. The
// window adds its own parts (file dialogs, status texts with the elapsed time, the form transfers and
// refreshers, its current file name, which it changes only after a load or save succeeded).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "dataset/DataSetReader.h"
#include "dataset/InputDataSet.h"
#include "dataset/NumberText.h"
#include "forms/Form.h"

namespace zv {

// Raises ZorvaError unless the file name ends in ".txt" exactly (the only data-set files there are).
void CheckDataSetFileName(const std::filesystem::path& file);

// A data-set file read into a copy of a data set: the program takes it with TakeDataSetFile.
struct DataSetFileRead {
  InputDataSet Data;               // the data set the file was read over, with the file's values
  ReadOutcome Outcome;             // what the read leaves for the form
  std::vector<std::string> Lines;  // the file's lines, which an older-format file shows in the text box Input
};

// Reads a whole data-set file over `base` (the keys the file lacks keep the values of `base`), with the
// capacity-unit choice `capacityUnitItem` as the form shows it before the read. Changes nothing of the
// program: an error (a name without ".txt", a file that cannot be opened, a value that is no number or out
// of range, a file in which no key or label of a data set stands, a current-format file that ends between
// a key and its value) leaves everything as it was.
DataSetFileRead ReadDataSetFileOver(const InputDataSet& base, int capacityUnitItem,
                                    const std::filesystem::path& file, const NumberFormat& fmt);

// Takes a data-set file that was read: it becomes the data set, and the read's side effects are shown on
// the form (price level "Basic", capacity-unit choice, currency, an older-format file's lines in Input).
ReadOutcome TakeDataSetFile(InputDataSet& ds, forms::Form& form, DataSetFileRead read);

// Loads a data-set file (or a modification file) into the data set, all or nothing: the file is parsed
// into a copy, which replaces the data set only when the whole file was read, and only then are the read's
// side effects shown on the form (price level "Basic", capacity-unit choice, currency) and DataSetName set
// to the file's name. An error (as for ReadDataSetFileOver) leaves the data set and the form exactly as
// they were. An older-format file's
// lines go into the text box Input, as the window shows them.
ReadOutcome LoadDataSetFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                            const NumberFormat& fmt);

// Loads a modification file (-m) over the data set, all or nothing as above: the keys it holds, and the
// labels of the older format, change their variables wherever they stand, with or without the header
// (ReadOptions::Modification). It is refused as a data-set file is, but for a file with the header whose
// every line where a key should stand is none: it is read, changes nothing, and SkippedLines names them.
ReadOutcome LoadModificationFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                                 const NumberFormat& fmt);

// Loads a cost data file: only the keys of the cost data merge into the data set (all or nothing, as
// above); DataSetName stays. CostDataState reads "CostData" during the load and "NoCostData" after it,
// also after an error.
ReadOutcome LoadCostDataFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                             const NumberFormat& fmt);

// Writes the data set into the text box Input, all 2100 lines or, while CostDataSaveMode is set, the 920
// lines of the cost data file, and shows the written prices on the fuel page (see ShowWrittenFuelPrices).
// The caller reads the form into the data set first: the writer writes the variables, not the controls.
std::vector<std::string> WriteDataSetToInput(InputDataSet& ds, forms::Form& form, const NumberFormat& fmt);

// Saves the data set to a file (after WriteDataSetToInput): lines ended by CR LF, the bytes as they are.
// The file is replaced only when the whole text was written; on an error the old file stays.
void SaveDataSetFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                     const NumberFormat& fmt);

// Saves the cost data file: CostDataSaveMode is set for the write and cleared after it, also after an error.
void SaveCostDataFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                      const NumberFormat& fmt);

}  // namespace zv
