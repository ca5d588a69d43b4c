// The main window's captions.
#include "app/MainWindow.h"

namespace zv {

void SetCaptions(TZorvaMainMenu& w, int blanks, std::string_view name) {
  std::string caption(kCaptionBanner);
  caption.append(static_cast<std::size_t>(blanks), ' ');
  caption += name;
  w.Caption = caption;
  w.RibbonCaption = std::move(caption);
}

}  // namespace zv
