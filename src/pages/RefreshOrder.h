// The start-up and load orders of the refreshers as tables, for the tests that check them.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Model.h"

namespace zv {

// A refresher's name and its summary (the refresher without its form read).
struct RefresherRow {
  std::string_view Name;
  void (*Summary)(Model&);
};

std::span<const RefresherRow> StartupRefreshOrder();
std::span<const RefresherRow> LoadRefreshOrder();

}  // namespace zv
