/*
 * Links the drawing window's ZoomPan to redrawing the IFS picture. ZoomPan reads the current
 * window through Window() and sends new windows to Request. Request keeps only the latest one as
 * pending, sets stop_ so any drawing in progress ends, and schedules DrawPending on a timer.
 * SetPicture sets the home window and look that each drawing starts from.
 */
#include "chaosdice/PictureZoom.h"

#include <QTimer>

#include "Graph2d/qt/DrawingWindow.h"
#include "chaosdice/IfsZoom.h"

namespace chaosdice {

PictureZoom::PictureZoom(g2d::TDraw2D& window, g2d::Host& host) : QObject(&window), window_(window), host_(host) {
  zoomPan_ = new g2d::ZoomPan(
      &window_,
      [this]() -> std::optional<g2d::WorldWindow> {
        if (const auto w = Window()) return ToWorld(*w);
        return std::nullopt;
      },
      [this](const g2d::WorldWindow& w) { Request(FromWorld(w)); });
}

void PictureZoom::SetPicture(const Ifs& ifs, const IfsWindow& window, int64_t points, const IfsDrawOptions& look) {
  ifs_ = ifs;
  home_ = window;
  homePoints_ = points;
  look_ = look;
  // The stored look drops any stop callback, because each zoomed drawing installs its own that
  // reads stop_.
  look_.stopRequested = nullptr;
  target_ = window;
  pending_.reset();
  stop_ = true;  // a zoomed drawing in progress gives way
  zoomPan_->ForgetHome();
  zoomPan_->SetEnabled(true);
}

void PictureZoom::Disable() {
  zoomPan_->SetEnabled(false);
  zoomPan_->ForgetHome();
  target_.reset();
  pending_.reset();
  stop_ = true;
}

// A pending window takes precedence over the shown one, so the next zoom step builds on it.
std::optional<IfsWindow> PictureZoom::Window() const { return pending_ ? pending_ : target_; }

void PictureZoom::Request(const IfsWindow& w) {
  if (!Enabled() || !w.Usable()) return;
  pending_ = w;
  stop_ = true;
  if (otherRunning && otherRunning() && stopOther) stopOther();
  Schedule(0);
}

void PictureZoom::Schedule(int delayMs) {
  // Requests made before the timer fires share one call, which draws only the latest pending
  // window.
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(delayMs, this, [this] {
    scheduled_ = false;
    DrawPending();
  });
}

void PictureZoom::DrawPending() {
  // Inside a drawing's message pump: the loop below, or the other drawing's
  // end, takes the window up once that pump has unwound.
  if (drawing_) return;
  if (otherRunning && otherRunning()) {
    Schedule(10);
    return;
  }
  // A Request made from the host's message pump during DrawIfs sets stop_ and a new pending
  // window, so that drawing ends and this loop draws the new window.
  while (pending_ && Enabled() && !host_.Quitting()) {
    const IfsWindow w = *pending_;
    pending_.reset();
    target_ = w;
    stop_ = false;
    IfsDrawOptions options = look_;
    options.points = PointsForWindow(ifs_, home_, homePoints_, w, MaxIfsPoints);
    options.maxPoints = MaxIfsPoints;
    options.stopRequested = [this] { return stop_; };
    lastPoints_ = options.points;
    ++drawings_;
    if (windowChanged) windowChanged(w);
    drawing_ = true;
    lastRun_ = DrawIfs(window_.Plane(), host_, ifs_, w, options, random_);
    stopped_ += lastRun_.stopped;
    drawing_ = false;
  }
}

}  // namespace chaosdice
