/*
 * Computes the world window for a picture of any size and draws M in it at a given depth.
 */
#include "halvings/FigurePicture.h"

#include <cstdint>

namespace halvings {

WorldWindow FigureWindow(int w, int h) {
  const Phase& first = Phases[0];
  // Exact proportions compared in integers: the window's own bounds then.
  const int64_t taller = int64_t{h} * FigureImageWidth - int64_t{w} * FigureImageHeight;
  if (taller == 0 || w <= 0 || h <= 0) return PhaseWindow(first, w, h);
  const WorldWindow shown = PhaseWindow(first, FigureImageWidth, FigureImageHeight);
  const double cx = (shown.xmin + shown.xmax) / 2, cy = (shown.ymin + shown.ymax) / 2;
  // For example, at 695 x 1294, taller = 1294*695 - 695*647 > 0, so x keeps the shown range and y
  // spans twice the shown height, centred on cy. A wider picture instead widens x about cx.
  if (taller > 0) {
    const double half = (shown.xmax - shown.xmin) * h / w / 2;
    return {shown.xmin, shown.xmax, cy - half, cy + half};
  }
  const double half = (shown.ymax - shown.ymin) * w / h / 2;
  return {cx - half, cx + half, shown.ymin, shown.ymax};
}

void DrawFigurePicture(g2d::DrawingPlane& plane, int depth) {
  plane.FillBackground(255, 255, 255);
  const WorldWindow w = FigureWindow(plane.ImageWidth(), plane.ImageHeight());
  // Both the Win fields and SetWindow are set, as Presentation::SetPhaseWindow does.
  plane.WinXMin = w.xmin;
  plane.WinXMax = w.xmax;
  plane.WinYMin = w.ymin;
  plane.WinYMax = w.ymax;
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  DrawSierpinski(plane, FigureM(), depth, FigureColour);
}

}  // namespace halvings
