// Zoom and pan of chaosdice's IFS pictures (a preset or a custom IFS) on
// top of the drawing window's ZoomPan: each new world window draws the
// picture again, with as many points as keep its visible density.  The
// game's board never zooms.
//
// A drawing being replaced is stopped first; the new one starts only once
// the old one's message pump has unwound, so drawings never nest, and wheel
// notches that arrive meanwhile add up into one drawing.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "Graph2d/core/Host.h"
#include "Graph2d/qt/ZoomPan.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsModel.h"
#include "chaosdice/IfsRender.h"

namespace g2d {
class TDraw2D;
}

namespace chaosdice {

// The same world window as the drawing window's zoom holds it, and back.
[[nodiscard]] inline g2d::WorldWindow ToWorld(const IfsWindow& w) { return {w.xmin, w.xmax, w.ymin, w.ymax}; }
[[nodiscard]] inline IfsWindow FromWorld(const g2d::WorldWindow& w) { return {w.x1, w.x2, w.y1, w.y2}; }

class PictureZoom : public QObject {
 public:
  PictureZoom(g2d::TDraw2D& window, g2d::Host& host);

  // The picture that zoom starts from: drawn (or being drawn) from the
  // program's own settings, with `points` points in `window`.  Enables zoom
  // and forgets the window to go back to.
  void SetPicture(const Ifs& ifs, const IfsWindow& window, int64_t points, const IfsDrawOptions& look);
  // The game draws: no zoom until the next picture; a zoomed drawing stops.
  void Disable();
  [[nodiscard]] bool Enabled() const { return zoomPan_->Enabled(); }

  // The window most recently asked for (the one being drawn or shown).
  [[nodiscard]] std::optional<IfsWindow> Window() const;
  [[nodiscard]] bool Drawing() const { return drawing_; }
  // True when the window differs from the picture's own.
  [[nodiscard]] bool Zoomed() const { return Enabled() && Window() && !(*Window() == home_); }
  // Points asked for by the last zoomed drawing, the drawings started, and
  // the last one's result.
  [[nodiscard]] int64_t LastPoints() const { return lastPoints_; }
  [[nodiscard]] int Drawings() const { return drawings_; }
  [[nodiscard]] const IfsDrawResult& LastRun() const { return lastRun_; }
  [[nodiscard]] int StoppedDrawings() const { return stopped_; }
  [[nodiscard]] g2d::ZoomPan& Input() { return *zoomPan_; }

  // Told of every window drawn (the editor rewrites its window fields).
  std::function<void(const IfsWindow&)> windowChanged;
  // True while another drawing runs that a new window must stop first
  // (the editor's); stopOther asks it to stop.
  std::function<bool()> otherRunning;
  std::function<void()> stopOther;

  // Asks for the picture in window w, as a zoom or pan does.
  void Request(const IfsWindow& w);

 private:
  void Schedule(int delayMs);
  void DrawPending();

  g2d::TDraw2D& window_;
  g2d::Host& host_;
  g2d::ZoomPan* zoomPan_;
  Ifs ifs_;
  IfsWindow home_{};
  int64_t homePoints_ = 0;
  IfsDrawOptions look_;
  std::optional<IfsWindow> target_;   // shown or being drawn
  std::optional<IfsWindow> pending_;  // asked for, not yet started
  bool scheduled_ = false;
  bool drawing_ = false;
  bool stop_ = false;
  int64_t lastPoints_ = 0;
  int drawings_ = 0;
  int stopped_ = 0;
  IfsDrawResult lastRun_;
  ChaosRandom random_;
};

}  // namespace chaosdice
