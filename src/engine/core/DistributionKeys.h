// Every file-name variable of an hourly distribution, with what a value below 0 means in its profile.
// A profile of a quantity that cannot be below 0 (a demand, a production, a transport profile, a
// capacity) would run its units backwards: its values below 0 are read as 0, and the run says so, naming
// the key, the file, the hours and the lowest value (measured series hold small negatives, a plant's own
// use at standstill). Prices and exchanges keep their signs; the electricity demand keeps its negative
// values, which its own step sets to 0 with a warning; the hydro inflow and the vehicle-to-grid driving
// profile read them as 0 without a word, as their steps always have.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

enum class NegativeValues { ReadAsZeroAndSaid, Kept, ReadAsZero };

struct DistributionKey {
  std::string_view Key;  // the data-set key, "=" left off (the storage tool's two files: their variable)
  std::string InputDataSet::*Variable;
  NegativeValues Negatives;
};

// One row per file-name variable: the 41 keys and the storage tool's two capacity-limit files.
std::span<const DistributionKey> DistributionKeyTable();

// The row of a file-name variable, or nullptr.
const DistributionKey* DistributionKeyOf(std::string InputDataSet::*variable);

// Loads the file named by `fileName`, which must be a file-name variable of m.input itself (the row is
// found by its address; anything else is a logic_error), into `buffer` by its row's rule. A profile read
// with values below 0 as 0 where its row says so is noted in EngineState::NegativeProfiles, once per key
// (NegativeProfileTexts says it).
void LoadProfile(Model& m, const std::string& fileName, THourlySeries& buffer);

// LoadProfile when `needed`; otherwise the file is not read (a data set may name a file it does not
// ship) and the buffer holds zeros. Returns `needed`.
bool LoadProfileIf(Model& m, bool needed, const std::string& fileName, THourlySeries& buffer);

// The same for a profile that spreads annual amounts: it is needed when one of them is not 0. A profile
// of only zeros spreads every amount to 0 (the annual-amount rule): the run notes it in
// EngineState::ZeroProfiles, and ZeroProfileTexts says it.
bool LoadProfileFor(Model& m, const std::string& fileName, std::initializer_list<double> amounts,
                    THourlySeries& buffer);
// The same where the caller knows whether one of its amounts is not 0.
bool LoadProfileForAny(Model& m, bool anyAmount, const std::string& fileName, THourlySeries& buffer);

// "Distribution file zeros.txt (Filnavn_elbehov) holds only zeros: its annual amount comes to 0", once
// per key, in the order the last run met them.
std::vector<std::string> ZeroProfileTexts(const Model& m);

// "Distribution file neg.txt (filnavn_nuclear) is below 0 in 1757 hours (lowest -1): read as 0", once per
// key, in the order the last run met them.
std::vector<std::string> NegativeProfileTexts(const Model& m);

// What the last run says of the profiles it read: NegativeProfileTexts, then ZeroProfileTexts (a profile
// whose values are all 0 or below under an annual amount gets both).
std::vector<std::string> ProfileWarningTexts(const Model& m);

// "Negative Eldemand: the electricity demand was below 0 in N hours, set to 0" when the last run set
// hours of the electricity demand to 0, else empty.
std::string NegativeElDemandText(const Model& m);

}  // namespace zv
