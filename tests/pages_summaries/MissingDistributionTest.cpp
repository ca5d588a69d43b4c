// A data set that names a distribution file that is not there: after its load every summary caption
// shows the loaded data set's figure, or nothing where the figure needs the missing file, and never a
// figure of the data set shown before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SummariesFixture.h"
#include "pages/Refreshers.h"

namespace zv {
namespace {

// The data set loaded second: other numbers on every page the cases touch.
void SecondDataSet(InputDataSet& in) {
  in.input_fuel_Transport[2] = 5;  // diesel, TWh/year
  in.input_km_diesel = 1.6;
  in.input_dh_ann_gr2 = 12;
  in.input_solar_ann_gr2 = 0.6;
  in.input_Waste2_Waste = 4;
  in.input_HH_HP_heat = 4;
  in.Input_el_demand_Twh = 25;
  in.input_nordpool_mult_fac = 1.5;
  in.input_cap_chp2_el = 2000;
  in.input_cap_boiler3_th = 3000;
}

struct MissingFileCase {
  const char* name;
  std::string InputDataSet::*file;
  std::vector<const char*> cleared;  // captions that need the file
  std::vector<const char*> shown;    // captions that do not, on the same pages
};

const MissingFileCase kCases[] = {
    {"TransportHydrogen",
     &InputDataSet::Filnavn_transport_H2,
     {},
     {"Output_TotalDiesel_Transport", "Diesel_Km_output", "Total_km_output"}},
    {"DistrictHeating",
     &InputDataSet::Filnavn_dh,
     {"Size56", "Inv56", "Ann56", "FOM56", "Label657", "Label659", "Solar_result_gr2", "sum_solar"},
     {"Inv2", "Ann2", "Size2", "sum_dh_ann", "sum_dh_demand", "Sum_Waste"}},
    {"WasteDistribution",
     &InputDataSet::Filnavn_waste,
     {"Waste2_cap_GeoHP", "Size41", "Inv41", "Label657"},
     {"Sum_Waste", "Waste2_DH_prod", "Inv2"}},
    {"HouseholdHeat",
     &InputDataSet::Filnavn_individual_heatdemand,
     {"HH_HP_el", "HH_total_fuel", "Demand_el_hp", "sum_eldemand"},
     {"HH_total_heat", "HH_Ngasboiler_heat", "Sum_eldemand_exclEB"}},
    {"Prices", &InputDataSet::Filnavn_prices, {"average_price"}, {"CCS_Capaity_CO2", "Inv2"}},
};

class MissingDistribution : public ::testing::TestWithParam<MissingFileCase> {};

TEST_P(MissingDistribution, CaptionsShowTheLoadedDataSetOrNothing) {
  const MissingFileCase& c = GetParam();
  // The second data set with all its files, loaded after the first, as a reference.
  test::SummariesFixture reference;
  RefreshAllAfterLoad(reference.m());
  reference.Load(SecondDataSet);
  RefreshAllAfterLoad(reference.m());

  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  f.Load([&](InputDataSet& in) {
    SecondDataSet(in);
    in.*c.file = "no such file.txt";
  });
  RefreshAllAfterLoad(f.m());

  ASSERT_EQ(f.messages.Shown.size(), 1u);
  EXPECT_TRUE(f.messages.Shown[0].ends_with("no such file.txt")) << f.messages.Shown[0];
  for (const auto& control : f.m().form.Controls()) {
    const auto* label = dynamic_cast<const forms::Label*>(control.get());
    if (label == nullptr || label->Caption == "no such file.txt") continue;
    const std::string& expected = reference.Caption(label->Name());
    if (label->Caption != expected) {
      EXPECT_EQ(label->Caption, "") << label->Name() << " shows the first data set's " << label->Caption
                                    << " instead of " << expected;
    }
  }
  for (const char* name : c.cleared) EXPECT_EQ(f.Caption(name), "") << name;
  for (const char* name : c.shown) {
    EXPECT_NE(f.Caption(name), "") << name;
    EXPECT_EQ(f.Caption(name), reference.Caption(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Load, MissingDistribution, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv
