// The main window's captions.
#include "app/MainWindow.h"

namespace zv {

std::string ProductBanner() {
  return std::string(kProductName) + " " + std::string(kProductVersion);
}

void SetCaptions(TZorvaMainMenu& w, int blanks, std::string_view name) {
  std::string caption = ProductBanner() + ":";
  caption.append(static_cast<std::size_t>(blanks), ' ');
  caption += name;
  w.Caption = caption;
  w.RibbonCaption = std::move(caption);
  // The Home page shows the same banner (without the colon that leads to the name) and name.
  if (auto* banner = dynamic_cast<forms::Label*>(w.m.form.Find("HomeBanner")))
    banner->Caption = ProductBanner();
  if (auto* dataSet = dynamic_cast<forms::Label*>(w.m.form.Find("HomeDataSetName"))) dataSet->Caption = name;
}

}  // namespace zv
