// The main window's captions.
#include "app/MainWindow.h"

namespace zv {

void SetCaptions(TZorvaMainMenu& w, int blanks, std::string_view name) {
  std::string caption(kCaptionBanner);
  caption.append(static_cast<std::size_t>(blanks), ' ');
  caption += name;
  w.Caption = caption;
  w.RibbonCaption = std::move(caption);
  // The Home page shows the same banner (without the colon that leads to the name) and name.
  if (auto* banner = dynamic_cast<forms::Label*>(w.m.form.Find("HomeBanner"))) {
    std::string_view text = kCaptionBanner;
    if (text.ends_with(':')) text.remove_suffix(1);
    banner->Caption = text;
  }
  if (auto* dataSet = dynamic_cast<forms::Label*>(w.m.form.Find("HomeDataSetName"))) dataSet->Caption = name;
}

}  // namespace zv
