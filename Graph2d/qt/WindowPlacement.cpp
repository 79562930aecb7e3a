#include "Graph2d/qt/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace g2d {

namespace {

// How long after showing a window its frame is watched for, and how often.
constexpr int FrameWatchMs = 20;
constexpr int FrameWatchChecks = 150;

}  // namespace

QRect FitWindow(const QRect& available, const QMargins& frame, QPoint position, QSize client, QSize minimum) {
  const int frameW = frame.left() + frame.right(), frameH = frame.top() + frame.bottom();
  QSize c = client.boundedTo(QSize(available.width() - frameW, available.height() - frameH));
  c = c.expandedTo(minimum).expandedTo(QSize(1, 1));
  // Right and bottom edges first, then the left and top ones, so that a
  // window larger than the area keeps its title bar on the screen.
  int x = std::min(position.x(), available.right() + 1 - (c.width() + frameW));
  int y = std::min(position.y(), available.bottom() + 1 - (c.height() + frameH));
  x = std::max(x, available.left());
  y = std::max(y, available.top());
  return {QPoint(x + frame.left(), y + frame.top()), c};
}

void KeepControlsShown(QWidget* panel, bool hiddenToo, int margin) {
  QRect controls;
  for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && (hiddenToo || !child->isHidden())) controls |= child->geometry();
  if (controls.isEmpty()) return;
  panel->setMinimumSize(controls.right() + 1 + margin, controls.bottom() + 1 + margin);
}

WindowPlacement& WindowPlacement::Of(QWidget* window) {
  auto* existing = window->findChild<WindowPlacement*>(QString(), Qt::FindDirectChildrenOnly);
  return existing != nullptr ? *existing : *new WindowPlacement(window);
}

WindowPlacement::WindowPlacement(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
  frameWatch_.setInterval(FrameWatchMs);
  connect(&frameWatch_, &QTimer::timeout, this, [this] { WatchFrame(); });
}

void WindowPlacement::SetOuterSize(QSize outer) {
  size_ = outer;
  sizeIsOuter_ = true;
}

void WindowPlacement::SetClientSize(QSize client) {
  size_ = client;
  sizeIsOuter_ = false;
}

void WindowPlacement::SetContentSize(QSize content) { content_ = content; }

void WindowPlacement::SetPosition(QPoint frameTopLeft) { position_ = frameTopLeft; }

QMargins WindowPlacement::Frame() const {
  if (!window_->isVisible() || window_->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  const QRect outer = window_->frameGeometry(), inner = window_->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

void WindowPlacement::Apply() {
  if (!window_->isWindow()) return;
  const QMargins frame = Frame();
  QSize client = window_->size();
  if (size_.isValid())
    client = sizeIsOuter_ ? size_.shrunkBy(QMargins(frame.left(), frame.top(), frame.right(), frame.bottom()))
                          : size_;
  client = client.expandedTo(content_);
  const bool placed = position_.x() >= 0 && position_.y() >= 0;
  // The asked position counts until the window shows; from then on it stands
  // where it is (the user may have moved it).  Without a position of its
  // own, a window not yet shown is left to the desktop.
  const QPoint where = placed && !window_->isVisible() ? position_ : window_->pos();
  QScreen* screen = QGuiApplication::screenAt(where);
  if (screen == nullptr) screen = window_->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  appliedFrame_ = frame;
  if (screen == nullptr) {
    window_->resize(client);
    if (placed) window_->move(position_);
    return;
  }
  QRect available = screen->availableGeometry();
  // With a fractional scale the frame, measured in whole logical pixels, may
  // be rounded a device pixel short: keep a pixel's room at the far edges.
  const qreal ratio = window_->devicePixelRatioF();
  if (std::abs(ratio - std::round(ratio)) > 1e-6) available.adjust(0, 0, -1, -1);
  const QRect area = FitWindow(available, frame, where, client, window_->minimumSize());
  window_->resize(area.size());
  if (placed || window_->isVisible()) window_->move(area.topLeft() - QPoint(frame.left(), frame.top()));
}

void WindowPlacement::WatchFrame() {
  if (Frame() != appliedFrame_) Apply();
  if (++frameChecks_ >= FrameWatchChecks || !window_->isVisible()) frameWatch_.stop();
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Show && !frameWatch_.isActive()) {
    frameChecks_ = 0;
    frameWatch_.start();
    // Some platforms know the frame as soon as the window shows.
    QMetaObject::invokeMethod(this, [this] { WatchFrame(); }, Qt::QueuedConnection);
  }
  return false;
}

}  // namespace g2d
