// The key vocabulary of the data-set file: one row per key line, in file order, with the key text exactly
// as it stands in the file, its line number, and the variable (and so the type) it belongs to.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "dataset/DataSetMember.h"
#include "forms/TableText.h"

namespace zv {

// A key stands once in the file; one key stands twice, and its second line is marked Again.
enum class KeyLine : std::uint8_t { First, Again };

// The longest key line has 43 characters.
using KeyText = TableText<48>;

struct DataSetKey {
  KeyText Key;  // the whole key line: leading blank (17 keys) and trailing "=" included
  int Line;     // file line of the key; the value follows on Line + 1
  DataSetMember Member;
  KeyLine Occurrence = KeyLine::First;
};

constexpr int kDataSetKeyLineCount = 1022;  // key lines in a data-set file
constexpr int kDataSetKeyCount = 1021;      // distinct keys (keyed variables)

// Every key line, in file order (lines 3, 5, ..., 2045).
std::span<const DataSetKey> DataSetKeys();

// A key the reader recognises: the written keys (but "EmissionUnit="), plus second spellings of a few.
struct ReaderKey {
  KeyText Key;
  DataSetMember Member;
  int Line;  // the line of the variable's key in the written layout
};

// The reader's key for a whole line (exact, case-sensitive), or nullptr.
const ReaderKey* FindReaderKey(std::string_view line);
// The same, for the text of line `lineNumber` of a file: a file in the written layout has its keys on
// their own lines, which are tried before the search.
const ReaderKey* FindReaderKeyAt(std::string_view line, int lineNumber);

// True for a key line of the current format: one the reader reads, or one the writer writes and the reader
// leaves ("EmissionUnit=").
bool IsKeyOfTheCurrentFormat(std::string_view line);

// True for a text that is the start of a reader's key but not a whole key ("Input_el_dem"): what a key
// line cut short leaves.
bool StartsAReaderKey(std::string_view text);

// The written key of a variable, or nullptr for a variable without key.
const DataSetKey* FindKeyOf(const DataSetMember& member);

}  // namespace zv
