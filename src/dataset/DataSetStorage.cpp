// Loading and saving data-set and cost data files.
#include "dataset/DataSetStorage.h"

#include <utility>

#include "dataset/DataSetKeys.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "dataset/NumberText.h"
#include "dataset/OlderFormat.h"
#include "dataset/TextFile.h"

namespace zv {

namespace {

// Restores a setting of the data set when the command ends, also when it ends with an error.
template <class T>
class RestoreOnExit {
 public:
  RestoreOnExit(T& setting, T during, T after) : setting_(setting), after_(std::move(after)) {
    setting_ = std::move(during);
  }
  ~RestoreOnExit() { setting_ = std::move(after_); }
  RestoreOnExit(const RestoreOnExit&) = delete;
  RestoreOnExit& operator=(const RestoreOnExit&) = delete;

 private:
  T& setting_;
  T after_;
};

// A file that is no data set at all (an empty file, a distribution, a report, any other text) would load
// as the data set it is read over, and a file cut short as part of one: both are refused, naming the file.
// A modification file that says it is one (its header) and whose every key is misspelt loads: each of
// them is told in a warning.
void CheckHoldsDataSet(const ReadOutcome& outcome, const std::filesystem::path& file, bool modification) {
  if (outcome.CutShortAt) {
    const std::string& last = *outcome.CutShortAt;
    if (FindReaderKey(last) != nullptr || (modification && IsOlderFormatLabelLine(last)))
      throw ZorvaError("File cut short (it ends at the key " + last +
                       ", before its value): " + QuotedName(file.string()));
    throw ZorvaError("File cut short (its last line '" + QuotedText(last) +
                     "' is the start of a key): " + QuotedName(file.string()));
  }
  // Read by the labels of the older format, a data set of keys keeps hardly any of its values: its header
  // is missing, or its version line is wrong ("69" for "698").
  if (const auto& key = outcome.CurrentFormatKey) {
    const std::string keys = "no such label, only keys of the current format (line " + IntToStr(key->Line) +
                             ": '" + QuotedText(key->Text) + "'): " + QuotedName(file.string());
    if (outcome.HasHeader)
      throw ZorvaError("File's version (line 2: '" + QuotedText(outcome.VersionLine) +
                       "') is below 670, the older format read by labels, but the file holds " + keys);
    throw ZorvaError(
        "File has no version header (lines 1 and 2: \"Zorvanelle version\" and the version), so "
        "it would be read by the labels of the older format, but it holds " +
        keys);
  }
  const bool keysMisspelt = modification && outcome.HasHeader && !outcome.SkippedLines.empty();
  if (outcome.KeysFound == 0 && !keysMisspelt)
    throw ZorvaError("File holds no data set (none of its lines is a key of one): " +
                     QuotedName(file.string()));
}

// The key lines of a whole data set's file that the read passed over; a file of a newer version than this
// program's is told as one, since its keys are likely the newer version's own.
KeysNotRead KeysNotReadOf(const ReadOutcome& outcome, std::string file) {
  KeysNotRead keys{std::move(file), {}, outcome.SkippedLines};
  if (outcome.HasHeader && outcome.Version > kWrittenVersion && !keys.Lines.empty())
    keys.Version = outcome.VersionLine;
  return keys;
}

DataSetFileRead ReadFileOver(const InputDataSet& base, const ReadOptions& options,
                             const std::filesystem::path& file, const NumberFormat& fmt) {
  CheckDataSetFileName(file);
  DataSetFileText text = ReadInputFileLines(file);
  DataSetFileRead read{base, {}, {}};
  try {
    read.Outcome = ReadInputDataLines(read.Data, text, fmt, options);
  } catch (const ZorvaError&) {
    RethrowWithPlace(" in " + QuotedName(file.string()));
  }
  CheckHoldsDataSet(read.Outcome, file, options.Modification);
  if (options.Scope == KeyScope::AllKeys) read.Data.DataSetName = file.filename().string();
  // A whole data set's key lines that this version does not read stay with it until a save, which cannot
  // write them; a modification file's and a cost data file's lines belong to no data set.
  if (options.Scope == KeyScope::AllKeys && !options.Modification)
    read.Data.UnreadKeys = KeysNotReadOf(read.Outcome, file.filename().string());
  read.Lines = std::move(text.Lines);
  return read;
}

ReadOutcome LoadIntoCopy(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                         const NumberFormat& fmt, ReadOptions options) {
  options.CapacityUnitItem = form.radioGroup("rgCapacityUnit").ItemIndex();
  return TakeDataSetFile(ds, form, ReadFileOver(ds, options, file, fmt));
}

}  // namespace

void CheckDataSetFileName(const std::filesystem::path& file) {
  if (file.extension() != ".txt")
    throw ZorvaError("Not a data-set file (the name must end in .txt): " + QuotedName(file.string()));
}

DataSetFileRead ReadDataSetFileOver(const InputDataSet& base, int capacityUnitItem,
                                    const std::filesystem::path& file, const NumberFormat& fmt) {
  return ReadFileOver(base, {.CapacityUnitItem = capacityUnitItem}, file, fmt);
}

ReadOutcome TakeDataSetFile(InputDataSet& ds, forms::Form& form, DataSetFileRead read) {
  ds = std::move(read.Data);
  ShowReadOutcome(form, read.Outcome);
  if (read.Outcome.OlderFormat) form.richEdit("Input").Lines = std::move(read.Lines);
  return read.Outcome;
}

ReadOutcome LoadDataSetFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                            const NumberFormat& fmt) {
  return LoadIntoCopy(ds, form, file, fmt, {});
}

ReadOutcome LoadModificationFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                                 const NumberFormat& fmt) {
  return LoadIntoCopy(ds, form, file, fmt, {.Modification = true});
}

ReadOutcome LoadCostDataFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                             const NumberFormat& fmt) {
  RestoreOnExit<std::string> state(ds.CostDataState, "CostData", "NoCostData");
  return LoadIntoCopy(ds, form, file, fmt, {.Scope = KeyScope::CostDataKeys});
}

std::vector<std::string> WriteDataSetToInput(InputDataSet& ds, forms::Form& form, const NumberFormat& fmt) {
  const InputLines image = WriteInputDataLines(ds, fmt);
  std::vector<std::string> lines = DataSetFileLines(image, ds.CostDataSaveMode);
  form.richEdit("Input").Lines = lines;
  ShowWrittenFuelPrices(form, ds, fmt);
  return lines;
}

void SaveDataSetFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                     const NumberFormat& fmt) {
  WriteTextLines(file, WriteDataSetToInput(ds, form, fmt));
}

void SaveCostDataFile(InputDataSet& ds, forms::Form& form, const std::filesystem::path& file,
                      const NumberFormat& fmt) {
  RestoreOnExit<bool> mode(ds.CostDataSaveMode, true, false);
  SaveDataSetFile(ds, form, file, fmt);
}

}  // namespace zv
