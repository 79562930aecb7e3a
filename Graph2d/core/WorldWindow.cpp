#include "Graph2d/core/WorldWindow.h"

#include <algorithm>
#include <cmath>

namespace g2d {

namespace {

// Windows narrower than this relative to their centre lose all precision
// of a double; zooming stops there.
constexpr double MinRelativeWidth = 1e-12;
constexpr double MaxWidth = 1e12;

}  // namespace

bool UsableWindow(const WorldWindow& w) {
  const double width = w.x2 - w.x1;
  const double height = w.y2 - w.y1;
  if (!std::isfinite(w.x1) || !std::isfinite(w.x2) || !std::isfinite(w.y1) || !std::isfinite(w.y2)) return false;
  if (!(width > 0) || !(height > 0) || width > MaxWidth || height > MaxWidth) return false;
  const double cx = std::max(std::abs(w.x1), std::abs(w.x2));
  const double cy = std::max(std::abs(w.y1), std::abs(w.y2));
  return width > cx * MinRelativeWidth && height > cy * MinRelativeWidth;
}

WorldWindow ZoomAbout(const WorldWindow& w, int width, int height, double pixelX, double pixelY, double factor) {
  if (width <= 0 || height <= 0 || !(factor > 0) || !std::isfinite(factor)) return w;
  // The world point under the pixel (pixel centres at +0.5, y up in the world).
  const double fx = (pixelX + 0.5) / width;
  const double fy = (pixelY + 0.5) / height;
  const double px = w.x1 + fx * (w.x2 - w.x1);
  const double py = w.y2 - fy * (w.y2 - w.y1);
  const double zoomedWidth = (w.x2 - w.x1) * factor;
  const double zoomedHeight = (w.y2 - w.y1) * factor;
  WorldWindow z;
  z.x1 = px - fx * zoomedWidth;
  z.x2 = z.x1 + zoomedWidth;
  z.y2 = py + fy * zoomedHeight;
  z.y1 = z.y2 - zoomedHeight;
  return UsableWindow(z) ? z : w;
}

WorldWindow PanBy(const WorldWindow& w, int width, int height, double dx, double dy) {
  if (width <= 0 || height <= 0) return w;
  const double worldDx = dx * (w.x2 - w.x1) / width;
  const double worldDy = dy * (w.y2 - w.y1) / height;
  // The picture follows the mouse: dragging right shows what lies left.
  const WorldWindow p{w.x1 - worldDx, w.x2 - worldDx, w.y1 + worldDy, w.y2 + worldDy};
  return UsableWindow(p) ? p : w;
}

}  // namespace g2d
