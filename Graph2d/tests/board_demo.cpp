// The drawing window with the chaos game's board: grid, both axes, the three
// red vertex discs and their labels.  Used by the real-window test.
#include <QApplication>
#include <cmath>

#include "Graph2d/qt/DrawingWindow.h"

int main(int argc, char** argv) {
  // The platform preference is set before QApplication is constructed, because Qt picks its
  // platform plugin when the application object is created.
  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  g2d::Draw2DLayout layout = g2d::Draw2DLayout::Chaosdice();
  layout.position = {276, 7};
  TDraw2D window(layout);
  Draw2D = &window;

  g2d::DrawingPlane& d = window.Plane();
  // The world runs from -0.5 to 6.5 on both axes: the 6-unit board plus half a unit of margin, so
  // the axes at 0 and the grid line at 6 stay inside the picture.
  d.SetWindow(-0.5, 6.5, -0.5, 6.5);
  for (int i = 1; i <= 6; ++i) d.DrawLine({double(i), 0, 1}, {double(i), 6, 1}, 180, 180, 180);
  for (int j = 1; j <= 6; ++j) d.DrawLine({0, double(j), 1}, {6, double(j), 1}, 180, 180, 180);
  d.DrawXAxis(0, 6.4, 0, 0, 0, 0);
  d.DrawYAxis(0, 6.4, 0, 0, 0, 0);
  // C at (3, 3√3), about (3, 5.196), makes an equilateral triangle of side 6 with A and B.
  const g2d::HPoint a{0, 0, 1}, b{6, 0, 1}, c{3, 3 * std::sqrt(3.0), 1};
  for (const g2d::HPoint& v : {a, b, c}) d.FillDisc(v, 0.05, 255, 0, 0);
  g2d::Canvas& canvas = d.ImageCanvas();
  canvas.font.size = 30;
  canvas.font.inPixels = true;
  canvas.font.colour = {255, 0, 0};
  canvas.brush = g2d::White;
  // The label offsets are in pixels from each vertex's screen position; y grows downwards, so -30
  // puts a label above its vertex.
  canvas.TextOut(d.ScreenX(a.x) - 20, d.ScreenY(a.y) - 30, "A");
  canvas.TextOut(d.ScreenX(b.x) + 5, d.ScreenY(b.y) - 30, "B");
  canvas.TextOut(d.ScreenX(c.x), d.ScreenY(c.y) - 35, "C");
  window.show();
  return app.exec();
}
