// A world window and the arithmetic of zooming and panning it, shared by the
// desktop's drawing window and the web pages.
#pragma once

namespace g2d {

struct WorldWindow {
  double x1 = 0, x2 = 1, y1 = 0, y2 = 1;  // x1 < x2, y1 < y2
  friend bool operator==(const WorldWindow&, const WorldWindow&) = default;
};

// One notch of a mouse wheel (120 units) zooms in or out by this factor.
inline constexpr double WheelNotchFactor = 0.8;

// Whether a window can be drawn: finite, not mirrored, not wider than 1e12
// and not so narrow that a double no longer tells its pixels apart.
[[nodiscard]] bool UsableWindow(const WorldWindow& w);

// The window zoomed by `factor` (below 1 zooms in) about the image pixel
// (pixelX, pixelY) (top-left origin, y down) of an image of width x height
// pixels, which keeps showing the same world point.  A result that would not
// be usable leaves the window as it was.
[[nodiscard]] WorldWindow ZoomAbout(const WorldWindow& w, int width, int height, double pixelX, double pixelY,
                                    double factor);
// The window moved so that the picture follows the mouse by (dx, dy) pixels.
[[nodiscard]] WorldWindow PanBy(const WorldWindow& w, int width, int height, double dx, double dy);

}  // namespace g2d
