// The data-set file reader: a file's lines into the line image, and the line image (or, for files older
// than the key format, the file's labels) into the variables of the data set.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/DataSetFileFormat.h"
#include "dataset/DataSetMember.h"
#include "dataset/InputDataSet.h"
#include "dataset/KeysNotRead.h"
#include "dataset/NumberText.h"
#include "forms/Form.h"

namespace zv {

// A data-set file's text: all its lines, and the line image of the first 2100.
struct DataSetFileText {
  std::vector<std::string> Lines;
  InputLines Image;
};

// A file's bytes as lines (CR LF, LF or CR). A file without a byte-order mark is kept byte for byte (its
// texts in Windows-1252 or UTF-8, each shown by ToUtf8FromUnknown). A text with a byte-order mark (UTF-8,
// or UTF-16 in either order) is read as characters and held as ModelTextOf holds them: in the data sets'
// code page, Windows-1252, where it holds every character of a text ("\x80" for the euro sign), else in
// UTF-8, so no character is lost (bytes of a UTF-8 file that are no UTF-8 stay as they are). A UTF-16 text that
// holds half of a character (a surrogate without its partner, an odd last byte) raises a ZorvaError
// ("File is no valid UTF-16 text (...)"), to which the reader of a file adds its path.
std::vector<std::string> DecodeDataSetFileLines(std::string_view bytes);
DataSetFileText DataSetFileTextOf(std::vector<std::string> lines);

// Reads a data-set file. A file that cannot be opened raises FileNotFoundError ("File not found: " and
// the name; "Not a regular file: " and the name for a pipe, device or socket), one larger than a data set
// can be (kDataSetFileLimit) a ZorvaError; nothing is read then.
DataSetFileText ReadInputFileLines(const std::filesystem::path& file);

struct ReadOptions {
  KeyScope Scope = KeyScope::AllKeys;
  // The item the capacity-unit choice shows before the read (0 "kW", 1 "MW", 2 "GW"; -1 for none): the
  // choice after a file whose "CapacityUnit=" is none of the three. A known unit sets the units of its
  // family that have no key, whatever the choice showed; the energy unit stays the file's.
  int CapacityUnitItem = -1;
  // A modification file: it names the keys to change, as a planner writes it, with or without the header.
  // Its lines are read in the current format whatever its version, from line 1 when it has no header:
  // every key line is read, and so is every label line of the older format, each where it stands, the
  // last of a variable's lines winning. Every other line where a key should stand is passed over and
  // recorded (SkippedLines), and so is "EmissionUnit=" when the units leave another emission unit.
  bool Modification = false;
};

struct ReadOutcome {
  double Version = 0;                       // the file's version: line 2 after the header, 500 without header
  std::string VersionLine;                  // line 2 as it stands, when the file has the header
  bool HasHeader = false;                   // line 1 is "Zorvanelle version"
  bool OlderFormat = false;                 // read as labels (versions below 670)
  int CapacityUnitItem = -1;                // the capacity-unit choice after the read
  std::optional<std::string> MonetaryUnit;  // the value of "MonetaryUnit=", when the file holds it
  // The key lines (older format: label lines) the file holds, whatever the scope of the read: a file
  // with none holds no data set.
  int KeysFound = 0;
  // Set when a current-format file of at most 2100 lines ends where a key's value should follow: its last
  // line is a key, or the start of one where a key should stand. The read stops there; the text is that
  // last line.
  std::optional<std::string> CutShortAt;
  // The lines the read passed over, in file order (a current-format read records them).
  std::vector<SkippedLine> SkippedLines;
  // An older-format read (no header, or a version below 670) of a file that holds none of the older
  // format's own labels (those that are no key of the current format) but keys of the current format:
  // the first such key line. The file is no data set of the older format; its header is missing or its
  // version is wrong.
  std::optional<SkippedLine> CurrentFormatKey;
};

// Stores a value line into a double (ParseDecimal), an integer (rounded half to even, 32 bits, else
// RangeCheckError) or a text variable (as it stands). Raises ConversionError for a value that is no number.
void StoreValueLine(InputDataSet& ds, const DataSetMember& member, const std::string& value,
                    const NumberFormat& fmt);

// Parses a data-set file's text into the data set. Every variable whose key (or, in the older format,
// label) the text holds takes the file's value; every other keeps its value. Sets InputFileVersion,
// FuelPriceBasic (current format), FuelPriceLevel ("Basic") and StorageUnit. A value line is never taken
// for a key, even when its text spells one. On an error, and for a file cut short (CutShortAt, which
// stops the read before the cut key's value), the data set may hold part of the file: a load parses into
// a copy.
ReadOutcome ReadInputDataLines(InputDataSet& ds, const DataSetFileText& file, const NumberFormat& fmt,
                               const ReadOptions& options = {});

// What a successful read shows on the form: "Basic" on the price-level button, the capacity-unit choice
// (its click handler does not run: the data set holds the unit family already) and the currency in the
// list (when the list holds it).
void ShowReadOutcome(forms::Form& form, const ReadOutcome& outcome);

}  // namespace zv
