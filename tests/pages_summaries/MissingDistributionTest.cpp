// A data set that names a distribution file that cannot be used (not there, too short, a line that is no
// number): after its load every summary caption shows the loaded data set's figure, or nothing where the
// figure needs that file, and never a figure of the data set shown before.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SummariesFixture.h"
#include "dataset/TextFile.h"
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
    {"ElectricityDemand",
     &InputDataSet::Filnavn_elbehov,
     {"Sum_eldemand_exclEB", "sum_eldemand"},
     {"Demand_elec_heating2", "Demand_el_hp", "StaticText33", "sum_dh_ann"}},
};

// What is wrong with the file, and the file as it is written into the distribution folder (nothing for
// a missing one).
struct FileFault {
  const char* name;
  const char* file;
  std::vector<std::string> (*lines)();
};

std::vector<std::string> ShortFile() {
  return std::vector<std::string>(8000, "0.5");  // 784 hours short of the year
}

std::vector<std::string> MalformedFile() {
  std::vector<std::string> lines(kHoursPerYear, "0.5");
  lines[6] = "1.2.3";
  return lines;
}

const FileFault kFaults[] = {
    {"Missing", "no such file.txt", nullptr},
    {"Short", "short file.txt", ShortFile},
    {"Malformed", "malformed file.txt", MalformedFile},
};

class UnusableDistribution : public ::testing::TestWithParam<std::tuple<MissingFileCase, FileFault>> {};

TEST_P(UnusableDistribution, CaptionsShowTheLoadedDataSetOrNothing) {
  const auto& [c, fault] = GetParam();
  // The second data set with all its files, loaded after the first, as a reference.
  test::SummariesFixture reference;
  RefreshAllAfterLoad(reference.m());
  reference.Load(SecondDataSet);
  RefreshAllAfterLoad(reference.m());

  test::SummariesFixture f;
  if (fault.lines != nullptr) WriteTextLines(f.folder.Path() / fault.file, fault.lines());
  RefreshAllAfterLoad(f.m());
  f.Load([&](InputDataSet& in) {
    SecondDataSet(in);
    in.*c.file = fault.file;
  });
  RefreshAllAfterLoad(f.m());

  // One message, naming the file, and every refresher has run.
  ASSERT_EQ(f.messages.Shown.size(), 1u);
  EXPECT_NE(f.messages.Shown[0].find(fault.file), std::string::npos) << f.messages.Shown[0];
  for (const auto& control : f.m().form.Controls()) {
    const auto* label = dynamic_cast<const forms::Label*>(control.get());
    if (label == nullptr || label->Caption == fault.file) continue;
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

// A batch has nobody to read a message: there the file's own error is raised, once every refresher has
// run, as it was raised by the reader.
TEST(UnusableDistribution, ABatchRaisesTheFilesOwnError) {
  for (const FileFault& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    test::SummariesFixture f;
    if (fault.lines != nullptr) WriteTextLines(f.folder.Path() / fault.file, fault.lines());
    f.Load([&](InputDataSet& in) {
      in.Filnavn_elbehov = fault.file;
      in.input_CO2_CCS = 8.784;  // Mt/year: 1,000 t/h of capture, shown by a refresher run after
    });
    std::string raised;
    try {
      RefreshAllAfterLoad(f.m(), MissingDistribution::Raise);
    } catch (const FileNotFoundError& error) {
      raised = std::string("missing: ") + error.what();
    } catch (const RangeCheckError& error) {
      raised = std::string("short: ") + error.what();
    } catch (const ConversionError& error) {
      raised = std::string("malformed: ") + error.what();
    }
    EXPECT_TRUE(f.messages.Shown.empty());
    EXPECT_NE(raised.find(fault.file), std::string::npos) << raised;
    const std::string kind = fault.lines == nullptr     ? "missing"
                             : fault.lines == ShortFile ? "short"
                                                        : "malformed";
    EXPECT_TRUE(raised.starts_with(kind)) << raised;
    EXPECT_EQ(f.Caption("CCS_Capaity_CO2"), "    1000");
  }
}

INSTANTIATE_TEST_SUITE_P(Load, UnusableDistribution,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kFaults)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace zv
