// The storage market tool's results in the panel's result texts, with the decimals of each.
#include "pages/StoragePageResults.h"

#include <array>
#include <string_view>

#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

struct CaesResultText {
  std::string_view Label;
  int Decimals;
};

// In the order of the tool's results: the maximum price of the strategy, then the tool's nine figures
// (million money units; the store size in GWh).
// clang-format off
constexpr std::array<CaesResultText, 10> kCaesResultTexts = {{
  {"StaticText23", 2},  // CaesMaxPrice
  {"StaticText16", 2},  // CaesIncomeElectricity
  {"StaticText17", 2},  // CaesCostElectricity
  {"StaticText18", 2},  // CaesCostCompressor
  {"StaticText28", 2},  // CaesExtraResult2
  {"StaticText19", 2},  // CaesCostTurbine
  {"StaticText20", 2},  // CaesCostNaturalGas
  {"StaticText22", 2},  // CaesExtraResult1
  {"StaticText21", 5},  // CaesNetIncome
  {"StaticText24", 2},  // CaesExtraResult3
}};
// clang-format on

// The tool's results in the order of the table, as the storage market tool left them.
std::array<double, 10> CaesResults(const InputDataSet& in, const EngineState& e) {
  return {in.CaesMaxPrice,    e.CaesIncomeElectricity, e.CaesCostElectricity, e.CaesCostCompressor,
          e.CaesExtraResult2, e.CaesCostTurbine,       e.CaesCostNaturalGas,  e.CaesExtraResult1,
          e.CaesNetIncome,    e.CaesExtraResult3};
}

}  // namespace

void ResetCaesStrategyNumber(Model& m) {
  m.input.CaesStrategyNo = 0;
}

void ClearCaesResults(Model& m) {
  for (const CaesResultText& text : kCaesResultTexts) ShowText(m, text.Label, "");
}

void ShowCaesResults(Model& m) {
  const std::array<double, 10> results = CaesResults(m.input, m.engine);
  for (std::size_t i = 0; i < kCaesResultTexts.size(); ++i)
    ShowFigure(m, kCaesResultTexts[i].Label, kCaesResultTexts[i].Decimals, results[i]);
}

}  // namespace zv
