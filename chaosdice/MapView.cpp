/*
 * A Qt widget that shows an IFS's maps as parallelograms over a grey picture of the attractor and
 * lets the user drag them. A press takes a map and handle through HoldAt. Each move rebuilds the
 * held map from its state at the press, rounds it and passes it to mapDragged. While dragging,
 * SetIfs keeps the square and window fixed, draws few points and restarts a short single-shot
 * timer. When moves pause, the timer draws the full count. Release clears the hold, refits the
 * square through SetIfs and calls dragEnded.
 */
#include "chaosdice/MapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsRender.h"

namespace chaosdice {

namespace {

// Turned into world units at each press, using the window's width per pixel.
constexpr double GripPixels = 7.0;  // how near a corner a press takes it

}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MapView"));
  setAccessibleName(tr("Zobrazení jako tvary"));
  setMouseTracking(true);  // the pointer's shape says what a press would take
  setCursor(Qt::CrossCursor);
  rest_.setSingleShot(true);
  rest_.setInterval(120);
  // Fires only after SetIfs stops restarting it for 120 ms, that is, once the drag pauses.
  connect(&rest_, &QTimer::timeout, this, [this] {
    Render(PointsAtRest);
    update();
  });
}

void MapView::SetIfs(const Ifs& ifs) {
  ifs_ = ifs;
  problem_.clear();
  // During a drag the square and window stay fixed, so the handle stays under the pointer and
  // Dragged keeps the square the drag began with.
  if (!Dragging()) {
    square_ = AttractorSquare(ifs_);
    FrameWindow();
  }
  if (!square_) {
    problem_ = tr("Body utíkají do nekonečna: zobrazení nelze ukázat.");
    picture_ = QImage();
    update();
    return;
  }
  if (Dragging()) {
    Render(PointsWhileMoving);
    rest_.start();
  } else {
    Render(PointsAtRest);
  }
  update();
}

void MapView::SetProblem(const QString& text) {
  problem_ = text;
  picture_ = QImage();
  update();
}

void MapView::FrameWindow() {
  if (!square_) return;
  // max(1, ...) keeps a zero-sized widget from dividing by zero.
  const double aspect = static_cast<double>(std::max(1, width())) / std::max(1, height());
  window_ = ShapesWindow(ifs_, *square_, aspect);
}

QPointF MapView::PixelOf(MapPoint p) const {
  const double sx = width() / (window_.xmax - window_.xmin), sy = height() / (window_.ymax - window_.ymin);
  // The y axis is flipped: world ymax falls on pixel row 0.
  return {(p.x - window_.xmin) * sx, (window_.ymax - p.y) * sy};
}

MapPoint MapView::WorldOf(QPointF pixel) const {
  const double sx = (window_.xmax - window_.xmin) / std::max(1, width());
  const double sy = (window_.ymax - window_.ymin) / std::max(1, height());
  return {window_.xmin + pixel.x() * sx, window_.ymax - pixel.y() * sy};
}

void MapView::Render(int points) {
  // When nothing can be drawn, the previous picture_ is kept.
  if (!square_ || width() < 2 || height() < 2 || !window_.Usable()) return;
  g2d::DrawingPlane plane(width(), height());
  g2d::HeadlessHost host;
  IfsDrawOptions options;
  options.points = points;
  options.colour = {110, 110, 110};
  ChaosRandom random;
  DrawIfs(plane, host, ifs_, window_, options, random);
  const g2d::Surface& s = plane.Image();
  // copy() is needed because a QImage built over s.Bits() does not own the pixels, and the plane
  // is destroyed when Render returns.
  picture_ = QImage(s.Bits(), s.Width(), s.Height(), s.Stride(), QImage::Format_RGB888).copy();
}

void MapView::resizeEvent(QResizeEvent*) {
  // While dragging, the window is left as it is, so the drag's geometry does not shift; the old
  // picture stays until the next render.
  if (Dragging() || !square_) return;
  FrameWindow();
  Render(PointsAtRest);
}

void MapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!problem_.isEmpty() || !square_) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, problem_);
    return;
  }
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < static_cast<int>(ifs_.maps.size()); ++k) {
    const IfsMap& m = ifs_.maps[k];
    const Parallelogram shape = ImageOfSquare(m, *square_);
    const QColor colour(m.colour.r, m.colour.g, m.colour.b);
    const bool held = hold_.map == k;
    QPolygonF polygon;
    for (const MapPoint& p : shape) polygon << PixelOf(p);
    QColor fill = colour;
    // The held map gets a stronger fill and a thicker outline.
    fill.setAlpha(held ? 60 : 28);
    painter.setBrush(fill);
    painter.setPen(QPen(colour, held ? 2.5 : 1.5));
    painter.drawPolygon(polygon);
    // Corner grips, the first one larger.
    painter.setBrush(colour);
    for (int c = 0; c < 4; ++c) {
      const double r = c == 0 ? 4.5 : 3.0;
      painter.drawEllipse(polygon[c], r, r);
    }
    // The arrow along the first side, halfway.
    const QPointF a = polygon[0], b = polygon[1];
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length > 24) {
      const QPointF u((b.x() - a.x()) / length, (b.y() - a.y()) / length);
      const QPointF tip = a + (b - a) * 0.5 + u * 5.0;
      const QPointF n(-u.y(), u.x());
      QPolygonF head;
      head << tip << tip - u * 10.0 + n * 5.0 << tip - u * 10.0 - n * 5.0;
      painter.drawPolygon(head);
    }
  }
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !square_ || !problem_.isEmpty()) return;
  const MapPoint at = WorldOf(event->position());
  // Example: a window 2 units wide shown in 400 pixels gives a reach of 0.035 units.
  const double reach = GripPixels * (window_.xmax - window_.xmin) / std::max(1, width());
  hold_ = HoldAt(ifs_, *square_, at.x, at.y, reach);
  if (hold_.map < 0) return;
  // Dragged always works from held_ with the total offset since the press, so rounding errors do
  // not build up from move to move.
  held_ = ifs_.maps[static_cast<size_t>(hold_.map)];
  pressed_ = at;
  update();
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  const MapPoint at = WorldOf(event->position());
  if (!Dragging()) {
    if (!square_ || !problem_.isEmpty()) return;
    const double reach = GripPixels * (window_.xmax - window_.xmin) / std::max(1, width());
    const MapHold over = HoldAt(ifs_, *square_, at.x, at.y, reach);
    setCursor(over.handle == MapHandle::None     ? Qt::CrossCursor
              : over.handle == MapHandle::Inside ? Qt::SizeAllCursor
                                                 : Qt::PointingHandCursor);
    return;
  }
  const IfsMap moved =
      RoundedForTable(Dragged(held_, *square_, hold_.handle, at.x - pressed_.x, at.y - pressed_.y), *square_);
  // Moves smaller than the rounding step give the same map, and no callback is made.
  if (moved == ifs_.maps[static_cast<size_t>(hold_.map)]) return;
  if (mapDragged) mapDragged(hold_.map, moved);
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Dragging()) return;
  hold_ = {};
  rest_.stop();
  // The attractor has changed: a new square about it, and the full count.
  SetIfs(ifs_);
  if (dragEnded) dragEnded();
}

}  // namespace chaosdice
