/*
 * Shows the state graph as a Qt widget. SetDiscs rebuilds the graph and clears the marks, and
 * SetMarks replaces the marks; both schedule a repaint. Each repaint draws the whole picture into
 * a g2d::Surface at device pixels and hands it to QPainter as an image. Frame, PointAt and
 * PointCentre convert between widget coordinates and those device pixels by the device pixel
 * ratio, so hit tests and dot centres match what was drawn. A tooltip shows a point's position,
 * and a left-button release over a point emits pointClicked.
 */
#include "discmover/GraphView.h"

#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

#include "discmover/Towers.h"

namespace discmover {

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
  setAccessibleName(tr("Graf stavů"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GraphView::SetDiscs(int n) {
  tooMany_ = n > MaxGraphDiscs;
  // Too many discs give a graph of 0 discs, so the picture is only the background under the text
  // drawn in paintEvent, and PointAt finds nothing.
  graph_ = StateGraph(tooMany_ ? 0 : n);
  marks_ = {};
  update();
}

void GraphView::SetMarks(GraphMarks marks) {
  marks_ = std::move(marks);
  update();
}

// The picture is drawn at the device's pixels: the frame is in those.
GraphFrame GraphView::Frame() const {
  const double ratio = devicePixelRatioF();
  return GraphFrame::For(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)),
                         graph_);
}

std::optional<std::size_t> GraphView::PointAt(QPointF at) const {
  if (graph_.Size() == 0) return std::nullopt;
  const double ratio = devicePixelRatioF();
  // Widget coordinates are scaled to the frame's device pixels: with ratio 2, widget (10, 5) is
  // tested as pixel (20, 10).
  return Frame().PointAt(graph_, at.x() * ratio, at.y() * ratio);
}

QPointF GraphView::PointCentre(std::size_t index) const {
  const GraphFrame f = Frame();
  const double ratio = devicePixelRatioF();
  const GraphPoint p = graph_.Point(index);
  // Dividing back by the ratio gives logical widget coordinates, which may be fractional.
  return {f.X(p) / ratio, f.Y(p) / ratio};
}

bool GraphView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const auto point = PointAt(help->pos())) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(PositionText(graph_.PositionAt(*point))), this);
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double ratio = devicePixelRatioF();
  // Rounded exactly as in Frame, so the drawn dots and the hit tests use the same frame.
  const int w = static_cast<int>(std::lround(width() * ratio)), h = static_cast<int>(std::lround(height() * ratio));
  g2d::Surface surface(w, h);
  DrawStateGraph(surface, graph_, marks_);
  // The image reads the surface's bytes in place as BGR rows of Stride bytes, so the surface must
  // stay alive until drawImage has run.
  QImage image(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
  // With the ratio set, the device-pixel image covers exactly the widget's logical size.
  image.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(0, 0), image);
  if (tooMany_) {
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                     tr("Graf stavů je jen pro 1 až %1 kotoučů.").arg(MaxGraphDiscs));
  }
}

void GraphView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  if (const auto point = PointAt(event->position())) emit pointClicked(*point);
}

}  // namespace discmover
