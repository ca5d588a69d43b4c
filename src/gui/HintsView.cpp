// Tooltips of the hint controls and the highlight bands.
#include "gui/HintsView.h"

#include <QEvent>
#include <QFrame>
#include <vector>

#include "app/Hints.h"
#include "binding/HintTable.h"
#include "gui/MainWindowView.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

constexpr int kBandMargin = 3;  // px around the cells

}  // namespace

// The window is the parent, so Qt deletes this view together with the window.
HintsView::HintsView(MainWindowView& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("HintsView"));
}

void HintsView::Sync() {
  SyncTooltips();
  SyncBands();
}

void HintsView::SyncTooltips() {
  const TZorvaMainMenu& w = window_.w();
  for (const HintRow& row : HintRows()) {
    const forms::Control* control = w.m.form.Find(row.Control);
    // A control whose widget is not built yet gets a null widget and is skipped; a later sync sets
    // its tooltip.
    QWidget* widget = window_.Bindings().WidgetOf(*control);
    if (widget == nullptr) continue;
    // With the hint switched off the tooltip is empty, which clears it; the setters below run only
    // on a change.
    const QString hint = control->ShowHint ? FromModelText(control->Hint) : QString();
    if (widget->toolTip() != hint) widget->setToolTip(hint);
    if (widget->toolTipDuration() != w.HintHidePause) widget->setToolTipDuration(w.HintHidePause);
  }
}

void HintsView::SyncBands() {
  const TZorvaMainMenu& w = window_.w();
  for (const HintBand& band : HintBands()) {
    // The first use of a band puts an empty pointer in the map; it also turns null when Qt deletes
    // the frame along with its holder.
    QPointer<QFrame>& frame = bands_[band.Name];
    // The band spans the cells' widgets in the widget that holds them (the grid's).
    QWidget* holder = nullptr;
    std::vector<const QWidget*> cells;
    // With bands off, `cells` stays empty and `holder` null, so the frame is hidden below.
    if (w.HintBandsShown) {
      for (std::string_view cell : BandCells(band)) {
        QWidget* widget = window_.Bindings().WidgetOf(*w.m.form.Find(cell));
        if (widget == nullptr || widget->isHidden()) continue;
        // The holder is the parent of the first visible cell; cells under any other parent are
        // left out of the band.
        if (holder == nullptr) holder = widget->parentWidget();
        if (widget->parentWidget() == holder) cells.push_back(widget);
      }
    }
    QRect area;
    // An empty QRect united with a rectangle gives that rectangle, so `area` starts from the first
    // cell.
    for (const QWidget* cell : cells) area |= cell->geometry();
    if (holder == nullptr || area.isEmpty()) {
      if (frame != nullptr && !frame->isHidden()) frame->hide();
      continue;
    }
    // A frame is made again when there is none or its holder changed, for example when a sheet was
    // rebuilt.
    if (frame == nullptr || frame->parentWidget() != holder) {
      delete frame;
      frame = new QFrame(holder);
      holder->installEventFilter(this);
      frame->setObjectName(QString::fromUtf8(band.Name.data(), static_cast<qsizetype>(band.Name.size())));
      frame->setAutoFillBackground(true);
      QPalette palette = frame->palette();
      palette.setColor(QPalette::Window, QColor(kHintBandColour));
      frame->setPalette(palette);
    }
    // For cells covering (10,20) with size 100x50, the frame is (7,17) with size 106x56.
    const QRect geometry = area.adjusted(-kBandMargin, -kBandMargin, kBandMargin, kBandMargin);
    if (frame->geometry() != geometry) frame->setGeometry(geometry);
    // Lowered to the bottom of its siblings' stacking order, the frame is painted first and the
    // cells over it.
    frame->lower();  // behind the cells
    if (frame->isHidden()) frame->show();
  }
}

bool HintsView::eventFilter(QObject* watched, QEvent* event) {
  // A resize or new layout of a holder moves its bands; the event then goes on as usual.
  if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) SyncBands();
  return QObject::eventFilter(watched, event);
}

void InstallHints(MainWindowView& window) {
  auto* view = new HintsView(window);
  // The QPointer makes the step do nothing once the view has been deleted.
  window.AddSyncStep([view = QPointer<HintsView>(view)] {
    if (view != nullptr) view->Sync();
  });
}

}  // namespace zv::gui
