/*
 * Paints the board, three numbered rods and the discs of the shown Position, scaled through a
 * TowersGeometry rebuilt from the widget's size and disc count on every call. ShowPosition and
 * ShowFlight replace what is shown and schedule a repaint; during a flight the moving disc is
 * drawn apart from the rest, at a point FlightPoint gives for the progress. In play mode a press
 * records the peg under the pointer, moving far enough with a disc on that peg starts a drag, and
 * the release emits pegClicked or discDragged. The press and drag state is shared by the three
 * mouse handlers and is cleared by SetInteractive and by a change in disc count.
 */
#include "discmover/TowersView.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>

namespace discmover {

namespace {

const QColor kWood(QRgb{WoodColour});
const QColor kSourceRod(QRgb{SourceRodColour});
const QColor kHighlightPen(QRgb{HighlightColour});

// The rectangle is centred on centreX with its top edge at top; it is one pixel shorter than
// discHeight, so stacked discs keep a one-pixel gap.
QRectF DiscRect(const TowersGeometry& g, int disc, double centreX, double top) {
  const double w = g.DiscWidth(disc);
  return {centreX - w / 2, top, w, g.discHeight - 1};
}

void DrawDisc(QPainter& painter, const TowersGeometry& g, int disc, const QRectF& r, bool highlighted) {
  const QColor fill = TowersView::DiscColour(disc);
  // The corner radius is capped at 35% of the height and a quarter of the width; for height 20 and
  // width 60 it is min(7, 15) = 7.
  const double radius = std::min(r.height() * 0.35, r.width() / 4);
  painter.setPen(QPen(fill.darker(150), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(r, radius, radius);
  if (highlighted) {
    // The outline pen is 12% of the disc height, kept between 2 and 4 pixels (a height of 25 gives
    // 3). The rectangle is inset by half the pen, so the stroke stays inside the disc's edge.
    const double w = std::clamp(g.discHeight * 0.12, 2.0, 4.0);
    painter.setPen(QPen(kHighlightPen, w));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(r.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
  }
  // The number, when it fits on the disc.
  if (r.height() < 11) return;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  // The label is 62% of the disc's height, and never below 8 pixels; a 20-pixel disc gets a
  // 12-pixel number.
  font.setPixelSize(std::max(8, static_cast<int>(r.height() * 0.62)));
  const QString text = QString::number(disc);
  const QFontMetricsF metrics(font);
  // The number is left out unless it fits with 4 pixels spare on each side.
  if (metrics.horizontalAdvance(text) + 8 > r.width()) return;
  painter.setFont(font);
  // Light fills get black text and dark fills white, judged by the fill's grey level.
  painter.setPen(qGray(fill.rgb()) > 150 ? Qt::black : Qt::white);
  painter.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

TowersView::TowersView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Věže"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor TowersView::DiscColour(int disc) {
  // The disc number is clamped to 1..10 before indexing, so every int picks a table entry: 0 takes
  // the first colour and 12 the tenth.
  return QColor(QRgb{DiscColours[static_cast<size_t>(std::clamp(disc, 1, 10) - 1)]});
}

QColor TowersView::Background() { return QColor(QRgb{BackgroundColour}); }

TowersGeometry TowersView::Geometry() const {
  // The geometry is rebuilt on each call, so it follows resizes and changes in disc count.
  return TowersGeometry::For(width(), height(), position_.Discs());
}

void TowersView::ShowPosition(const Position& position, int highlighted) {
  if (position.Discs() != position_.Discs()) {  // a new game: a drag in progress is void
    dragging_ = false;
    pressedPeg_ = 0;
  }
  position_ = position;
  highlighted_ = highlighted;
  // A position at rest ends any flight in progress.
  flight_.reset();
  update();
}

void TowersView::ShowFlight(const Position& before, const Move& move, double t) {
  // position_ keeps the state before the move; the moving disc is drawn apart from it, at progress
  // t.
  position_ = before;
  highlighted_ = move.disc;
  flight_ = move;
  flightProgress_ = t;
  update();
}

void TowersView::SetInteractive(bool on) {
  interactive_ = on;
  // Switching play mode on or off drops a pending press or drag and the picked source peg.
  dragging_ = false;
  pressedPeg_ = 0;
  sourcePeg_ = 0;
  update();
}

void TowersView::SetSourcePeg(int peg) {
  sourcePeg_ = peg;
  update();
}

void TowersView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), Background());
  const TowersGeometry g = Geometry();

  // Board, rods and the pegs' numbers.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kWood);
  // The board is inset by 2% of the width on each side.
  const double boardMargin = g.width * 0.02;
  painter.drawRoundedRect(QRectF(boardMargin, g.baseTop, g.width - 2 * boardMargin, g.baseHeight), 2, 2);
  QFont labelFont(QStringLiteral("DejaVu Sans"));
  labelFont.setBold(true);
  labelFont.setPixelSize(std::max(8, static_cast<int>(g.labelHeight * 0.8)));
  for (int peg = 1; peg <= 3; ++peg) {
    const double x = g.PegX(peg);
    painter.setPen(Qt::NoPen);
    painter.setBrush(peg == sourcePeg_ ? kSourceRod : kWood);
    // The rod reaches one pixel into the board, so no seam shows where they meet.
    painter.drawRoundedRect(QRectF(x - g.rodWidth / 2, g.rodTop, g.rodWidth, g.baseTop - g.rodTop + 1),
                            g.rodWidth / 2, g.rodWidth / 2);
    painter.setFont(labelFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x - g.width / 6, g.labelTop, g.width / 3, g.labelHeight), Qt::AlignCenter,
                     QString::number(peg));
  }

  // The disc that is moving (in flight or dragged) is drawn last, on top.
  const int lifted = flight_ ? flight_->disc : (dragging_ ? position_.TopOf(pressedPeg_) : 0);
  // In play mode, and only while nothing is dragged, the source peg's top disc is drawn 0.6 disc
  // heights higher and outlined.
  const int raised = interactive_ && !dragging_ ? position_.TopOf(sourcePeg_) : 0;
  for (int d = position_.Discs(); d >= 1; --d) {
    if (d == lifted) continue;
    double top = g.DiscTop(position_.LevelOf(d));
    if (d == raised) top -= g.discHeight * 0.6;
    DrawDisc(painter, g, d, DiscRect(g, d, g.PegX(position_.PegOf(d)), top), d == highlighted_ || d == raised);
  }
  if (flight_) {
    const Move& m = *flight_;
    const double fromTop = g.DiscTop(position_.LevelOf(m.disc));
    // position_ is still the state before the move, so the number of discs already on the target
    // peg is the level the disc lands on; with two there, it lands at level 2.
    const double toTop = g.DiscTop(static_cast<int>(position_.DiscsOn(m.to).size()));
    const PathPoint at =
        FlightPoint(g.PegX(m.from), fromTop, g.flightTop, g.PegX(m.to), toTop, flightProgress_);
    DrawDisc(painter, g, m.disc, DiscRect(g, m.disc, at.x, at.y), true);
  } else if (lifted != 0) {
    // The dragged disc follows the pointer, centred on it both across and up and down.
    DrawDisc(painter, g, lifted, DiscRect(g, lifted, dragAt_.x(), dragAt_.y() - g.discHeight / 2), true);
  }
}

void TowersView::mousePressEvent(QMouseEvent* event) {
  // Other buttons, and any press outside play mode, go to the base class.
  if (!interactive_ || event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  pressedPeg_ = Geometry().PegAt(event->position().x());
  pressAt_ = event->position();
  dragging_ = false;
}

void TowersView::mouseMoveEvent(QMouseEvent* event) {
  if (!interactive_ || pressedPeg_ == 0) return QWidget::mouseMoveEvent(event);
  // A drag begins only after the pointer has moved at least the platform's start-drag distance
  // (Manhattan length) and only if the pressed peg has a top disc; smaller movements still count
  // as a click.
  if (!dragging_ && position_.TopOf(pressedPeg_) != 0 &&
      (event->position() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
    dragging_ = true;
  }
  if (dragging_) {
    dragAt_ = event->position();
    update();
  }
}

void TowersView::mouseReleaseEvent(QMouseEvent* event) {
  if (!interactive_ || event->button() != Qt::LeftButton || pressedPeg_ == 0)
    return QWidget::mouseReleaseEvent(event);
  const int from = pressedPeg_;
  const int at = Geometry().PegAt(event->position().x());
  const bool dragged = dragging_;
  // The press state is cleared before the signals are emitted, so a slot that calls ShowPosition
  // or SetInteractive finds no drag left over.
  pressedPeg_ = 0;
  dragging_ = false;
  update();
  // With no drag, the release counts as a click on the peg under it. A drag dropped on the peg it
  // started from emits nothing.
  if (!dragged) {
    emit pegClicked(at);
  } else if (at != from) {
    emit discDragged(from, at);
  }
}

}  // namespace discmover
