// The table of the distribution files' variables and the loads that apply its rule.
#include "engine/core/DistributionKeys.h"

#include <algorithm>
#include <stdexcept>

#include "dataset/Errors.h"
#include "dataset/MessageText.h"
#include "dataset/ProgramFolders.h"

namespace zv {

namespace {

using N = NegativeValues;
using D = InputDataSet;

// clang-format off
constexpr DistributionKey kDistributionKeys[] = {
    // Demand / Electricity. The electricity demand and the demand added to it keep their negative
    // values: the demand's own step sets each hour of the sum below 0 to 0 and warns. The fixed
    // exchange is export above 0 and import below (a profile summing to 0 is used unscaled, in MW).
    {"Filnavn_elbehov",               &D::Filnavn_elbehov,               N::Kept},
    {"Filnavn_add_el",                &D::Filnavn_add_el,                N::Kept},
    {"Filnavn_AddExport",             &D::Filnavn_AddExport,             N::Kept},
    // Demand / Heating and Cooling.
    {"Filnavn_individual_heatdemand", &D::Filnavn_individual_heatdemand, N::ReadAsZeroAndSaid},
    {"Filnavn_individual_solar",      &D::Filnavn_individual_solar,      N::ReadAsZeroAndSaid},
    {"Filnavn_dh",                    &D::Filnavn_dh,                    N::ReadAsZeroAndSaid},
    {"Filnavn_cooling_demand",        &D::Filnavn_cooling_demand,        N::ReadAsZeroAndSaid},
    {"Filnavn_naturalcooling_demand", &D::Filnavn_naturalcooling_demand, N::ReadAsZeroAndSaid},
    {"Filnavn_cooling_netloss",       &D::Filnavn_cooling_netloss,       N::ReadAsZeroAndSaid},
    // Demand / Transport, Industry and Fuel, Desalination. The vehicle-to-grid driving profile's
    // negative values are driving of 0.
    {"Filnavn_transport",             &D::Filnavn_transport,             N::ReadAsZeroAndSaid},
    {"Filnavn_transport_V2G",         &D::Filnavn_transport_V2G,         N::ReadAsZero},
    {"Filnavn_transport_H2",          &D::Filnavn_transport_H2,          N::ReadAsZeroAndSaid},
    {"Filnavn_Transport_Ngas",        &D::Filnavn_Transport_Ngas,        N::ReadAsZeroAndSaid},
    {"Filnavn_Industry_Ngas",         &D::Filnavn_Industry_Ngas,         N::ReadAsZeroAndSaid},
    {"Filnavn_Industry_Hydrogen",     &D::Filnavn_Industry_Hydrogen,     N::ReadAsZeroAndSaid},
    {"Filnavn_Freshwater",            &D::Filnavn_Freshwater,            N::ReadAsZeroAndSaid},
    // Supply: renewable sources, central power, heat. The hydro inflow's negative values are inflow of 0;
    // the wished exchange is export above 0 and import below.
    {"Filnavn_wind",                  &D::Filnavn_wind,                  N::ReadAsZeroAndSaid},
    {"Filnavn_wave",                  &D::Filnavn_wave,                  N::ReadAsZeroAndSaid},
    {"Filnavn_pv",                    &D::Filnavn_pv,                    N::ReadAsZeroAndSaid},
    {"Filnavn_RES4",                  &D::Filnavn_RES4,                  N::ReadAsZeroAndSaid},
    {"Filnavn_RES5",                  &D::Filnavn_RES5,                  N::ReadAsZeroAndSaid},
    {"Filnavn_RES6",                  &D::Filnavn_RES6,                  N::ReadAsZeroAndSaid},
    {"Filnavn_RES7",                  &D::Filnavn_RES7,                  N::ReadAsZeroAndSaid},
    {"Filnavn_CSP",                   &D::Filnavn_CSP,                   N::ReadAsZeroAndSaid},
    {"filnavn_hydro_water",           &D::filnavn_hydro_water,           N::ReadAsZero},
    {"filnavn_nuclear",               &D::filnavn_nuclear,               N::ReadAsZeroAndSaid},
    {"filnavn_GeoPower",              &D::filnavn_GeoPower,              N::ReadAsZeroAndSaid},
    {"Filnavn_WishImportExport",      &D::Filnavn_WishImportExport,      N::Kept},
    {"Filnavn_solar",                 &D::Filnavn_solar,                 N::ReadAsZeroAndSaid},
    {"Filnavn_ind_surplus_heat",      &D::Filnavn_ind_surplus_heat,      N::ReadAsZeroAndSaid},
    {"Filnavn_Hour_file_geo",         &D::Filnavn_Hour_file_geo,         N::ReadAsZeroAndSaid},
    {"Filnavn_cshp",                  &D::Filnavn_cshp,                  N::ReadAsZeroAndSaid},
    {"Filnavn_waste",                 &D::Filnavn_waste,                 N::ReadAsZeroAndSaid},
    // Supply / Liquid and Gas Fuels.
    {"Filnavn_Biogas_elec",           &D::Filnavn_Biogas_elec,           N::ReadAsZeroAndSaid},
    {"Filnavn_Biogas_dh",             &D::Filnavn_Biogas_dh,             N::ReadAsZeroAndSaid},
    {"Filnavn_Biogas_prod",           &D::Filnavn_Biogas_prod,           N::ReadAsZeroAndSaid},
    {"Filnavn_Gasi_dh",               &D::Filnavn_Gasi_dh,               N::ReadAsZeroAndSaid},
    {"Filnavn_BioDiesel_Elec",        &D::Filnavn_BioDiesel_Elec,        N::ReadAsZeroAndSaid},
    {"Filnavn_BioPetrol_dh",          &D::Filnavn_BioPetrol_dh,          N::ReadAsZeroAndSaid},
    {"Filnavn_BioJP_dh",              &D::Filnavn_BioJP_dh,              N::ReadAsZeroAndSaid},
    // Cost / External Electricity Market: prices may be below 0.
    {"Filnavn_prices",                &D::Filnavn_prices,                N::Kept},
    // The storage market tool's capacity limits (no key: not saved with the data set).
    {"CaesTurbineCapLimitFile",       &D::CaesTurbineCapLimitFile,       N::ReadAsZeroAndSaid},
    {"CaesPumpCapLimitFile",          &D::CaesPumpCapLimitFile,          N::ReadAsZeroAndSaid},
};
// clang-format on

const DistributionKey& RowOf(const Model& m, const std::string& fileName) {
  // The row is found by the address of the string, not its text, so `fileName` must be the member
  // of `m.input` itself. A copy holding the same file name matches no row.
  for (const DistributionKey& row : kDistributionKeys)
    if (&(m.input.*row.Variable) == &fileName) return row;
  // Reaching this line means the caller passed a string that is no file-name member of `m.input`.
  // The run stops here rather than loading by a guessed rule.
  throw std::logic_error(
      "A distribution file is loaded by a name that is no file-name variable of the data set");
}

}  // namespace

// The span covers the whole constant table in its fixed order, so callers see every row, including
// the two capacity-limit files.
std::span<const DistributionKey> DistributionKeyTable() {
  return kDistributionKeys;
}

// Compares member pointers, so a variable matches no matter which data set it is later read from.
// The lookup is linear over the table.
const DistributionKey* DistributionKeyOf(std::string InputDataSet::*variable) {
  for (const DistributionKey& row : kDistributionKeys)
    if (row.Variable == variable) return &row;
  return nullptr;
}

// RowOf runs before the file is read, so a misused name throws without touching `buffer` or the
// distribution files.
void LoadProfile(Model& m, const std::string& fileName, THourlySeries& buffer) {
  const DistributionKey& row = RowOf(m, fileName);
  const DistributionFiles::Content& content = m.distributions.Read(fileName, m.fmt);
  buffer = content.Values;
  // Kept rows, and files without a value below 0, leave `buffer` exactly as read, negatives
  // included.
  if (row.Negatives == NegativeValues::Kept || content.NegativeHours == 0) return;
  // Every value below 0, in each hour, becomes 0 before any note is made. The note's count and
  // lowest value come from `content`, which still holds the file as read.
  for (double& value : buffer.Raw())
    if (value < 0) value = 0;
  // ReadAsZero rows stop here: their negatives are zeroed, but nothing is noted or reported.
  if (row.Negatives != NegativeValues::ReadAsZeroAndSaid) return;
  auto& said = m.engine.NegativeProfiles;
  // NegativeProfiles keeps one entry per key. A second load under the same key is still clamped,
  // but it adds no entry, so the first file's hours and lowest value stand.
  if (std::none_of(said.begin(), said.end(), [&](const auto& profile) { return profile.Key == row.Key; })) {
    // The lowest as the file writes it, without the blanks around it.
    std::string_view lowest = content.LowestText;
    // find_first_not_of gives npos for an all-blank text, and the min with size then removes it
    // all. For example, "  -1 " becomes "-1 ".
    lowest.remove_prefix(std::min(lowest.find_first_not_of(" \t"), lowest.size()));
    // Removes the trailing blanks: for "-1 ", the last non-blank is at 1, so 3 - 2 = 1 character
    // goes, leaving "-1". On an empty view, npos + 1 wraps to 0, so the whole size is removed and
    // the view stays empty.
    lowest.remove_suffix(lowest.size() - (lowest.find_last_not_of(" \t") + 1));
    said.push_back({row.Key, fileName, content.NegativeHours, QuotedText(lowest)});
  }
}

// When not needed, the file is never opened and no warning is noted; the zero-filled buffer stands
// in for the profile.
bool LoadProfileIf(Model& m, bool needed, const std::string& fileName, THourlySeries& buffer) {
  if (needed)
    LoadProfile(m, fileName, buffer);
  else
    buffer.Fill(0);
  return needed;
}

bool LoadProfileFor(Model& m, const std::string& fileName, std::initializer_list<double> amounts,
                    THourlySeries& buffer) {
  // An amount of -0 compares equal to 0 and counts as none; a NaN compares unequal and counts as
  // one.
  const bool any = std::any_of(amounts.begin(), amounts.end(), [](double amount) { return amount != 0; });
  return LoadProfileForAny(m, any, fileName, buffer);
}

bool LoadProfileForAny(Model& m, bool needed, const std::string& fileName, THourlySeries& buffer) {
  // The negative rule of LoadProfile applies first. A profile whose values are all 0 or below is
  // therefore all zeros by the check below.
  LoadProfileIf(m, needed, fileName, buffer);
  // Returns before the zero check, so a profile that was not needed is never reported as holding
  // only zeros.
  if (!needed) return false;
  const auto values = buffer.View();
  // -0 equals 0 here too, so a file of -0 values, or of negatives clamped to 0, is noted as
  // holding only zeros.
  if (std::all_of(values.begin(), values.end(), [](double value) { return value == 0; })) {
    auto& zeros = m.engine.ZeroProfiles;
    // RowOf cannot throw at this point, because LoadProfile has already found the same row for
    // this name.
    const std::string_view key = RowOf(m, fileName).Key;
    // As with the negative notes, only the first file met under a key is recorded.
    if (std::none_of(zeros.begin(), zeros.end(), [&](const auto& zero) { return zero.Key == key; }))
      zeros.push_back({key, fileName});
  }
  return true;
}

std::vector<std::string> ZeroProfileTexts(const Model& m) {
  std::vector<std::string> texts;
  // The texts follow the order in which the run noted the keys; nothing is sorted.
  for (const auto& zero : m.engine.ZeroProfiles)
    texts.push_back("Distribution file " + QuotedName(zero.File) + " (" + std::string(zero.Key) +
                    ") holds only zeros: its annual amount comes to 0");
  return texts;
}

std::vector<std::string> NegativeProfileTexts(const Model& m) {
  std::vector<std::string> texts;
  for (const auto& negative : m.engine.NegativeProfiles)
    texts.push_back("Distribution file " + QuotedName(negative.File) + " (" + std::string(negative.Key) +
                    ") is below 0 in " + std::to_string(negative.Hours) +
                    (negative.Hours == 1 ? " hour" : " hours") + " (lowest " + negative.Lowest +
                    "): read as 0");
  return texts;
}

std::vector<std::string> ProfileWarningTexts(const Model& m) {
  // Negative notes come first. A key with both kinds of note therefore shows its negative text
  // before its zero text.
  std::vector<std::string> texts = NegativeProfileTexts(m);
  for (std::string& text : ZeroProfileTexts(m)) texts.push_back(std::move(text));
  return texts;
}

std::string NegativeElDemandText(const Model& m) {
  const auto& e = m.engine;
  // Returns an empty string when the flag is unset, so callers can test for emptiness. The hour
  // count is only read when the flag is set.
  if (!e.WarnNegativeElDemand) return {};
  // Always uses the plural "hours", even for a single hour.
  return "Negative Eldemand: the electricity demand was below 0 in " +
         std::to_string(e.NegativeElDemandHours) + " hours, set to 0";
}

}  // namespace zv
