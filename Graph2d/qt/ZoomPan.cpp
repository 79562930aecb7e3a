/*
 * Adds wheel zoom, drag panning and a way back to the starting view to a drawing window, by
 * filtering events on Image1 and on the window. current_ reads the present WorldWindow and apply_
 * sets a new one. The first change through Apply records home_; a double click or Home applies it
 * and clears it. While dragging, the picture is only shifted on screen; the world window is panned
 * once, on release.
 */
#include "Graph2d/qt/ZoomPan.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>

#include "Graph2d/qt/DrawingWindow.h"

namespace g2d {

namespace {

// One notch is 120 units of angleDelta. The factor is NotchFactor raised to units/120, so a
// 60-unit step gives its square root and a step backwards gives its reciprocal.
constexpr double NotchFactor = WheelNotchFactor;

}  // namespace

// Unpacks the Qt sizes and points for the numeric overloads.
WorldWindow ZoomAbout(const WorldWindow& w, QSize image, QPointF pixel, double factor) {
  return ZoomAbout(w, image.width(), image.height(), pixel.x(), pixel.y(), factor);
}

WorldWindow PanBy(const WorldWindow& w, QSize image, QPointF delta) {
  return PanBy(w, image.width(), image.height(), delta.x(), delta.y());
}

ZoomPan::ZoomPan(TDraw2D* window, std::function<std::optional<WorldWindow>()> current,
                 std::function<void(const WorldWindow&)> apply)
    : QObject(window), window_(window), current_(std::move(current)), apply_(std::move(apply)) {
  window_->Image1->installEventFilter(this);
  window_->installEventFilter(this);
}

void ZoomPan::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Disabling drops any half-finished drag and its on-screen shift.
  if (!enabled) {
    pressAt_.reset();
    dragging_ = false;
    window_->Image1->SetShift({});
  }
}

void ZoomPan::GoHome() {
  if (!home_) return;
  const WorldWindow w = *home_;
  // home_ is cleared before applying, so the next change records a new home.
  home_.reset();
  apply_(w);
}

void ZoomPan::Apply(const WorldWindow& w) {
  // If current_ yields nothing, home_ stays empty and the next Apply tries again.
  if (!home_) home_ = current_();
  apply_(w);
}

bool ZoomPan::eventFilter(QObject* target, QEvent* event) {
  if (!enabled_) return QObject::eventFilter(target, event);
  ImageView* view = window_->Image1;
  const auto imageSize = [this] { return QSize(window_->Image().Width(), window_->Image().Height()); };
  if (target == view) {
    switch (event->type()) {
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        const int units = wheel->angleDelta().y();
        // The wheel event is consumed even when nothing changes, so it never reaches the view.
        if (units == 0) return true;
        const std::optional<WorldWindow> now = current_();
        if (!now) return true;
        const double factor = std::pow(NotchFactor, units / 120.0);
        const WorldWindow zoomed = ZoomAbout(*now, imageSize(), wheel->position(), factor);
        if (!(zoomed == *now)) Apply(zoomed);
        return true;
      }
      case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
          pressAt_ = mouse->position().toPoint();
          dragging_ = false;
        }
        return false;  // a press is still the picture's click
      }
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressAt_ || !(mouse->buttons() & Qt::LeftButton)) return false;
        const QPoint delta = mouse->position().toPoint() - *pressAt_;
        // Until the pointer has moved the platform's drag distance, moves pass through to the
        // picture.
        if (!dragging_ && delta.manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
        if (dragging_) view->SetShift(delta);
        return dragging_;
      }
      case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressAt_) return false;
        const QPoint delta = mouse->position().toPoint() - *pressAt_;
        const bool dragged = dragging_;
        pressAt_.reset();
        dragging_ = false;
        // A press without a drag is left to the picture as a click.
        if (!dragged) return false;
        // The visual shift is dropped before the real pan is applied. Example: releasing 30 px
        // right of the press pans by (30, 0) pixels of the image.
        view->SetShift({});
        if (const std::optional<WorldWindow> now = current_()) {
          const WorldWindow moved = PanBy(*now, imageSize(), QPointF(delta));
          if (!(moved == *now)) Apply(moved);
        }
        return true;
      }
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          // Any press state from the double click's first press is dropped.
          pressAt_.reset();
          dragging_ = false;
          GoHome();
          return true;
        }
        return false;
      default:
        return false;
    }
  }
  if (target == window_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Home is taken only without modifiers and only when there is a view to return to; otherwise
    // it passes on.
    if (key->key() == Qt::Key_Home && key->modifiers() == Qt::NoModifier && home_) {
      GoHome();
      return true;
    }
  }
  return QObject::eventFilter(target, event);
}

}  // namespace g2d
