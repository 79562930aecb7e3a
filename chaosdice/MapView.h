// The IFS editor's view of the maps as shapes: the attractor, and over it
// each map's image of the square about the attractor, a parallelogram in
// the map's colour with an arrow along its first side.  Dragging a corner or
// the inside of a parallelogram changes that map (see MapShapes.h); the
// attractor is drawn again as the mouse moves, with fewer points while it
// moves and the full count once it rests.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "chaosdice/IfsModel.h"
#include "chaosdice/MapShapes.h"

namespace chaosdice {

class MapView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(chaosdice::MapView)

 public:
  explicit MapView(QWidget* parent = nullptr);

  // The IFS to show; the square about its attractor is measured again
  // unless a drag is under way (the shapes then keep their frame).
  void SetIfs(const Ifs& ifs);
  // Nothing to show, with the reason in the view ("the table has errors").
  void SetProblem(const QString& text);

  [[nodiscard]] const Ifs& Shown() const { return ifs_; }
  [[nodiscard]] const std::optional<MapSquare>& Square() const { return square_; }
  [[nodiscard]] bool Dragging() const { return hold_.map >= 0; }
  // The world window of the picture, and the pixel of a world point.
  [[nodiscard]] IfsWindow Window() const { return window_; }
  [[nodiscard]] QPointF PixelOf(MapPoint p) const;
  [[nodiscard]] MapPoint WorldOf(QPointF pixel) const;

  // Told while a drag changes map `index` (the numbers rounded for the
  // table), and once when the drag ends.
  std::function<void(int index, const IfsMap& map)> mapDragged;
  std::function<void()> dragEnded;

  static constexpr int PointsWhileMoving = 50'000;
  static constexpr int PointsAtRest = 400'000;

  [[nodiscard]] QSize sizeHint() const override { return {380, 380}; }
  [[nodiscard]] QSize minimumSizeHint() const override { return {200, 200}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Render(int points);
  void FrameWindow();

  Ifs ifs_;
  std::optional<MapSquare> square_;
  IfsWindow window_{0, 1, 0, 1};
  QImage picture_;
  QString problem_;
  MapHold hold_;
  IfsMap held_;           // the map as the drag found it
  MapPoint pressed_{};    // where the drag began, world
  QTimer rest_;           // the full picture once the mouse rests
};

}  // namespace chaosdice
