// The key table of the data set: its vocabulary, layout and the keys the reader recognises.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dataset/DataSetFileFormat.h"
#include "dataset/DataSetKeys.h"

namespace zv {
namespace {

TEST(DataSetKeys, OneVariablePerKeyAndOneKeyPerVariable) {
  std::set<std::string_view> keys;
  int repeated = 0;
  for (const DataSetKey& k : DataSetKeys()) {
    ASSERT_FALSE(k.Key.empty());
    EXPECT_EQ(k.Key.back(), '=') << k.Key;
    if (k.Occurrence == KeyLine::Again) {
      ++repeated;
      EXPECT_EQ(k.Key, "input_cshp_el_gr3=");
      EXPECT_TRUE(keys.count(k.Key)) << "the repeated line follows the first";
      continue;
    }
    EXPECT_TRUE(keys.insert(k.Key).second) << k.Key;
    // Each key names its own variable.
    const DataSetKey* owner = FindKeyOf(k.Member);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->Key, k.Key);
  }
  EXPECT_EQ(repeated, 1);
  EXPECT_EQ(keys.size(), static_cast<size_t>(kDataSetKeyCount));
}

TEST(DataSetKeys, NamesFollowTheVariables) {
  // The key is the variable's name with "=", a leading blank for 17 of them; "[9]" of the transport fuels
  // is element 12.
  InputDataSet ds;
  const auto keys = DataSetKeys();
  EXPECT_EQ(keys.front().Key, "EnergyUnit=");
  EXPECT_EQ(keys.front().Line, 3);
  EXPECT_EQ(keys.back().Key, "input_ElecStorProfitMargin=");
  EXPECT_EQ(keys.back().Line, 2045);

  const DataSetKey* lpg = nullptr;
  const DataSetKey* chp2 = nullptr;
  for (const DataSetKey& k : keys) {
    if (k.Key == "input_fuel_Transport[9]=") lpg = &k;
    if (k.Key == " input_FOM_CHP2=") chp2 = &k;
  }
  ASSERT_NE(lpg, nullptr);
  EXPECT_EQ(&lpg->Member.DoubleIn(ds), &ds.input_fuel_Transport[12]);
  ASSERT_NE(chp2, nullptr);
  EXPECT_EQ(chp2->Line, 613);
  EXPECT_EQ(&chp2->Member.DoubleIn(ds), &ds.input_FOM_CHP2);
  EXPECT_EQ(FindKeyOf(DataSetMember(&InputDataSet::input_fuel_Transport, 9)), nullptr);
  EXPECT_EQ(FindKeyOf(DataSetMember(&InputDataSet::input_fuel_dhp, 5)), nullptr);
}

TEST(DataSetKeys, ReaderRecognisesExactKeysOnly) {
  struct Case {
    const char* line;
    bool recognised;
  };
  const Case cases[] = {
      {"EnergyUnit=", true},
      {" input_FOM_CHP2=", true},
      {"input_FOM_CHP2=", false},  // without its leading blank
      {"energyunit=", false},      // another letter case
      {"EnergyUnit= ", false},     // a trailing blank
      {"EnergyUnit", false},
      {"", false},
      {"EmissionUnit=", false},            // written but not read: the family of the capacity unit decides
      {"input_fuel_Transport[4]=", true},  // read back, so the element survives a save and load
      {"input_transys=", true},            // second spellings
      {"Input_rockbed_reg=", true},
      {" Input_GasiSteamShare=", true},
      {" Input_GasiSteamEff=", true},
      {"ExcessHeatToSolarStorage=", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindReaderKey(c.line) != nullptr, c.recognised) << '"' << c.line << '"';

  InputDataSet ds;
  EXPECT_EQ(&FindReaderKey("input_transys=")->Member.DoubleIn(ds), &ds.Input_transys);
  EXPECT_EQ(&FindReaderKey("Input_transys=")->Member.DoubleIn(ds), &ds.Input_transys);
  EXPECT_EQ(&FindReaderKey("Input_rockbed_reg=")->Member.DoubleIn(ds), &ds.input_rockbed_reg);
  EXPECT_EQ(&FindReaderKey(" Input_GasiSteamEff=")->Member.DoubleIn(ds), &ds.Input_GasiSteamEff);
}

TEST(DataSetKeys, EveryWrittenKeyButTheEmissionUnitIsRead) {
  for (const DataSetKey& k : DataSetKeys()) {
    const ReaderKey* read = FindReaderKey(k.Key);
    if (k.Key == "EmissionUnit=") {
      EXPECT_EQ(read, nullptr);
      continue;
    }
    ASSERT_NE(read, nullptr) << k.Key;
    EXPECT_EQ(read->Member, k.Member) << k.Key;
  }
}

// Looking on the key's own line first finds what the search finds: every key on its line and on every
// other line, and texts that are no key, on lines with a key and without.
TEST(DataSetKeys, LookupByLineFindsWhatTheSearchFinds) {
  std::vector<std::string> texts = {"", "=", "12.5", "input_el_demand_Twh", "Input_transys=", "nokey="};
  for (const DataSetKey& k : DataSetKeys()) texts.emplace_back(k.Key);
  int hits = 0;
  for (int line = 0; line <= kInputLineCount + 1; ++line) {
    for (const std::string& text : texts) {
      const ReaderKey* found = FindReaderKeyAt(text, line);
      ASSERT_EQ(found, FindReaderKey(text)) << '"' << text << "\" on line " << line;
      if (found != nullptr && found->Line == line) ++hits;
    }
  }
  EXPECT_GT(hits, 900);  // the keys of the written layout are found on their own lines
}

}  // namespace
}  // namespace zv
