// stub
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

// Returns an empty span, so callers receive no sheet layouts here.
std::span<const SheetLayout> LiquidGasFuelLayouts() {
  return {};
}

}  // namespace zv
