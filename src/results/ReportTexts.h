// Fixed texts of the report: the warning literals with their engine flags and the row labels of the
// storage analysis and of the monthly averages.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/EngineState.h"
#include "engine/core/Model.h"

namespace zv {

struct WarningLiteral {
  bool EngineState::*Flag;
  std::string_view Text;  // in the system's 8-bit code page: "\xA7" is the section sign
  // The warning's words where they carry figures of the run: the text is then these words between the
  // section signs of the others.
  std::string (*Words)(const Model&) = nullptr;
};

// The text of a warning the report prints.
std::string ReportWarningText(const Model& m, const WarningLiteral& warning);
// A warning of `words` as the report prints it, between the section signs of the others.
std::string ReportWarningOfWords(std::string_view words);

// The warnings the report prints, in their order.
std::span<const WarningLiteral> ReportWarningLiterals();

// Labels of the 15 rows (12 months, average, maximum, minimum) of the storage analysis (9 characters)
// and of the monthly averages section (14 characters).
const std::array<std::string_view, 15>& StorageAnalysisRowLabels();
const std::array<std::string_view, 15>& MonthlySectionRowLabels();

}  // namespace zv
