// The start-up and load orders of the refreshers as tables, for the tests that check them.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Model.h"
#include "engine/core/StepWords.h"

namespace zv {

// A refresher's name and its summary (the refresher without its form read).
struct RefresherRow {
  consteval RefresherRow(std::string_view name, void (*summary)(Model&))
      : Name(name), Words(StepWordsOf(name)), Summary(summary) {}
  std::string_view Name;
  std::string_view Words;  // what its messages call it
  void (*Summary)(Model&);
};

std::span<const RefresherRow> StartupRefreshOrder();
std::span<const RefresherRow> LoadRefreshOrder();

}  // namespace zv
