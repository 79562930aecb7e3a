// The picture of the three pegs and their discs, drawn with Qt's painter
// and scaled to the widget.  It shows a position standing still or one disc
// in flight; in play mode it turns clicks and drags on the pegs into signals.
#pragma once

#include <QColor>
#include <QPointF>
#include <QWidget>

#include <optional>

#include "discmover/Towers.h"

namespace discmover {

class TowersView : public QWidget {
  Q_OBJECT

 public:
  explicit TowersView(QWidget* parent = nullptr);

  // A position at rest; `highlighted` is the disc shown as just moved (0: none).
  void ShowPosition(const Position& position, int highlighted);
  // `move` on its way from the position `before`, at progress t (0..1).
  void ShowFlight(const Position& before, const Move& move, double t);
  // Play mode: pegs answer clicks and the top discs can be dragged.
  void SetInteractive(bool on);
  // The peg picked as a move's source (0: none); its top disc stands raised.
  void SetSourcePeg(int peg);

  [[nodiscard]] const Position& Shown() const { return position_; }
  [[nodiscard]] TowersGeometry Geometry() const;

  // Colours: each disc its own, the background of the picture.
  [[nodiscard]] static QColor DiscColour(int disc);
  [[nodiscard]] static QColor Background();

  QSize sizeHint() const override { return {400, 420}; }
  QSize minimumSizeHint() const override { return {240, 200}; }

 signals:
  // A click on the column of a peg (play mode).
  void pegClicked(int peg);
  // A top disc dragged from one peg's column and dropped on another's.
  void discDragged(int from, int to);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Position position_;
  int highlighted_ = 0;
  std::optional<Move> flight_;
  double flightProgress_ = 0;
  bool interactive_ = false;
  int sourcePeg_ = 0;

  int pressedPeg_ = 0;  // peg under the button press, 0 when none
  QPointF pressAt_;
  bool dragging_ = false;
  QPointF dragAt_;
};

}  // namespace discmover
