// The panel's four window fields written for the user: Fit Window frames the
// drawing, and zoom and pan in the drawing window rewrite the fields and
// draw again.
#include "growthplot/ControlPanel.h"

#include <QLineEdit>
#include <QTimer>

#include "Graph2d/qt/DrawingWindow.h"

namespace growthplot {

void ControlPanel::FitWindowClick() {
  g2d::RunGuarded(this, [this] {
    if (Draw2D == nullptr) return;
    FittedWindow window;
    const std::string message = Plotter.FitWindowFor(ReadFields(), Draw2D->Plane(), window);
    if (!message.empty()) {
      g2d::ShowErrorBox(this, QString::fromStdString(message));
      return;
    }
    WriteWindowFields({window.x1, window.x2, window.y1, window.y2});
  });
}

void ControlPanel::WriteWindowFields(const g2d::WorldWindow& window) {
  const double bounds[4] = {window.x1, window.x2, window.y1, window.y2};
  QLineEdit* const fields[4] = {EditX1, EditX2, EditY1, EditY2};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(FormatBound(bounds[i])));
}

// ------------------------------------------------------------- zoom and pan

void ControlPanel::SetUpZoom() {
  zoomRedraw_ = new QTimer(this);
  zoomRedraw_->setSingleShot(true);
  zoomRedraw_->setInterval(0);
  connect(zoomRedraw_, &QTimer::timeout, this, &ControlPanel::RedrawAfterZoom);
  zoomPan_ = new g2d::ZoomPan(
      drawWindow_.get(), [this] { return ShownWindow(); }, [this](const g2d::WorldWindow& w) { ZoomTo(w); });
  zoomPan_->SetEnabled(true);
}

std::optional<g2d::WorldWindow> ControlPanel::ShownWindow() const {
  if (zoomWaiting_) return zoomWaiting_;
  if (Draw2D == nullptr || Plotter.WalksBegun() == 0) return std::nullopt;
  const g2d::WorldWindow w{Draw2D->Plane().WinXMin, Draw2D->Plane().WinXMax, Draw2D->Plane().WinYMin, Draw2D->Plane().WinYMax};
  // A mirrored window (bounds typed the other way round) is not zoomed.
  if (!(w.x1 < w.x2) || !(w.y1 < w.y2)) return std::nullopt;
  return w;
}

void ControlPanel::ZoomTo(const g2d::WorldWindow& window) {
  QLineEdit* const fields[4] = {EditX1, EditX2, EditY1, EditY2};
  if (!zoomHomeTexts_) {
    zoomHomeTexts_ = {EditX1->text(), EditX2->text(), EditY1->text(), EditY2->text()};
    zoomHomeWindow_ = ShownWindow();
  }
  if (zoomHomeWindow_ && window == *zoomHomeWindow_) {
    // Back home: the texts as they were typed.
    for (int i = 0; i < 4; ++i) fields[i]->setText((*zoomHomeTexts_)[static_cast<size_t>(i)]);
    zoomHomeTexts_.reset();
    zoomHomeWindow_.reset();
  } else {
    WriteWindowFields(window);
  }
  // The leading digits are the ones that tell.
  for (QLineEdit* field : fields) field->setCursorPosition(0);
  zoomWaiting_ = window;
  zoomRedrawPending_ = true;
  // The drawing in progress stops; its Draw returns through the message pump
  // it is in, and the new one begins from the event loop.
  if (Plotter.Drawing())
    Plotter.Stop();
  else
    zoomRedraw_->start();
}

void ControlPanel::RedrawAfterZoom() {
  if (!zoomRedrawPending_ || Draw2D == nullptr || g2d::ApplicationQuitting()) return;
  if (Plotter.Drawing()) {
    // Nested in a drawing's message pump: that drawing ends first.
    Plotter.Stop();
    return;
  }
  zoomRedrawPending_ = false;
  zoomWaiting_.reset();
  g2d::RunGuarded(this, [this] {
    LSystemPlotter::Clear(Draw2D->Plane());
    Plotter.ForgetLastDrawing();
    // The same figure, also with Random: the generator starts where the
    // drawing being zoomed started.
    if (Plotter.WalksBegun() > 0) Plotter.random = Plotter.RandomAtLastWalk();
    const std::string message =
        Plotter.Draw([this] { return ReadFields(); }, Draw2D->Plane(), Draw2D->WindowHost(), panel_);
    if (!message.empty()) g2d::ShowErrorBox(this, QString::fromStdString(message));
  });
  DrawEnded();
}

void ControlPanel::DrawStarts() {
  if (zoomPan_ != nullptr) zoomPan_->ForgetHome();
  zoomHomeTexts_.reset();
  zoomHomeWindow_.reset();
  zoomRedrawPending_ = false;
  zoomWaiting_.reset();
}

void ControlPanel::DrawEnded() {
  if (zoomRedrawPending_ && !Plotter.Drawing()) zoomRedraw_->start();
}

}  // namespace growthplot
