// Zoom and pan in a drawing window: the mouse wheel zooms about the cursor,
// dragging with the left button pans, a double-click or the Home key goes
// back to the window the program had before the first zoom.  The program
// decides what a new world window means (rewriting its fields, drawing
// again); this class only turns input into windows.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <functional>
#include <optional>

#include "Graph2d/core/WorldWindow.h"

namespace g2d {

class TDraw2D;

// The window zoomed by `factor` (below 1 zooms in) about the image pixel
// `pixel` (top-left origin, y down), which keeps showing the same world point.
[[nodiscard]] WorldWindow ZoomAbout(const WorldWindow& w, QSize image, QPointF pixel, double factor);
// The window moved so that the picture follows the mouse by `delta` pixels.
[[nodiscard]] WorldWindow PanBy(const WorldWindow& w, QSize image, QPointF delta);

class ZoomPan : public QObject {
  Q_OBJECT
 public:
  // current: the world window the picture shows now; apply: called with each
  // new window (the program rewrites its fields, stops the drawing in progress
  // and draws again).  Input is taken only while enabled.
  ZoomPan(TDraw2D* window, std::function<std::optional<WorldWindow>()> current,
          std::function<void(const WorldWindow&)> apply);

  // Enables or disables zoom and pan (chaosdice: not on the game's board).
  void SetEnabled(bool enabled);
  [[nodiscard]] bool Enabled() const { return enabled_; }
  // Forgets the window to go back to (after the program drew a new picture
  // from its own fields).
  void ForgetHome() { home_.reset(); }
  // Back to the window before the first zoom or pan, if there was one.
  void GoHome();

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  void Apply(const WorldWindow& w);

  TDraw2D* window_;
  std::function<std::optional<WorldWindow>()> current_;
  std::function<void(const WorldWindow&)> apply_;
  bool enabled_ = false;
  std::optional<WorldWindow> home_;
  std::optional<QPoint> pressAt_;
  bool dragging_ = false;
};

}  // namespace g2d
