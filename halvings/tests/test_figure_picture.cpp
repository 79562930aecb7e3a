// The command line's figure M: at 695 x 647 and depth 7 the picture of the
// start drawing, at any other depth M subdivided that far, and at a larger
// size the same figure at a higher resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>

#include "halvings/FigurePicture.h"
#include "halvings/Homothety.h"
#include "tests/support/SurfaceDiff.h"

namespace {

using g2d::Rgb;
using g2d::Surface;
using testsupport::FirstDifference;

constexpr Rgb Green = halvings::FigureColour;

// The panel as the start drawing sees it: it only keeps the background.
struct StartPanel : halvings::PanelPieces {
  void WaitForContinue() override {}
  void ShowContinueTwin() override {}
  void ShowCloseOnly() override {}
  void SaveBackground(const Surface& picture) override { saved = picture; }
  Surface LoadBackground() override { return saved; }
  Surface saved;
};

long CountOf(const Surface& s, Rgb c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) == c;
  return n;
}

// Whether the 3 x 3 block around (x, y) has the one colour c.
bool BlockOf(const Surface& s, int x, int y, Rgb c) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (s.Pixel(x + dx, y + dy) != c) return false;
  return true;
}

}  // namespace

TEST(FigurePicture, DefaultIsTheStartDrawing) {
  // The program's start: a white 695 x 647 image, then Generace.
  g2d::DrawingPlane window(695, 647);
  window.FillBackground(255, 255, 255);
  g2d::HeadlessHost host;
  StartPanel panel;
  halvings::Presentation(window, host, panel).Generace();

  g2d::DrawingPlane picture(695, 647);
  picture.Image().Fill(g2d::Black);
  halvings::DrawFigurePicture(picture, halvings::FigureDepth);
  EXPECT_EQ(FirstDifference(picture.Image(), window.Image()), "");
  EXPECT_EQ(FirstDifference(picture.Image(), panel.saved), "");
}

TEST(FigurePicture, DepthSubdividesM) {
  // Depth 0: one filled triangle with the vertices where the explanatory
  // picture has its dots.  Every further step leaves out a middle quarter:
  // fewer green pixels each time, but never none, as long as the triangles
  // span pixels (depth 7: about 3.6 pixels a side; deeper, each triangle of
  // less than a pixel still fills one).
  g2d::DrawingPlane plane(695, 647);
  halvings::DrawFigurePicture(plane, 0);
  const Surface& image = plane.Image();
  EXPECT_EQ(image.Pixel(116, 485), Green);
  EXPECT_EQ(image.Pixel(579, 485), Green);
  EXPECT_TRUE(image.Pixel(347, 84) == Green || image.Pixel(348, 84) == Green);
  EXPECT_EQ(image.Pixel(347, 300), Green);  // the middle, left out from depth 1 on
  EXPECT_EQ(image.Pixel(115, 485), g2d::White);
  EXPECT_EQ(image.Pixel(347, 80), g2d::White);
  EXPECT_EQ(image.Pixel(347, 486 + 1), g2d::White);

  long previous = CountOf(image, Green);
  EXPECT_GT(previous, 90000);  // about 463 x 401 / 2
  for (int depth = 1; depth <= halvings::FigureDepth; ++depth) {
    halvings::DrawFigurePicture(plane, depth);
    const long green = CountOf(plane.Image(), Green);
    EXPECT_LT(green, previous) << depth;
    EXPECT_GT(green, 0) << depth;
    EXPECT_EQ(green + CountOf(plane.Image(), g2d::White), 695L * 647) << depth;
    EXPECT_EQ(plane.Image().Pixel(347, 300), g2d::White) << depth;
    previous = green;
  }
}

TEST(FigurePicture, LargerIsTheSameFigureAtHigherResolution) {
  // Twice the size: where the 695 x 647 picture is green (or white) all
  // around a pixel, the point of the larger picture at twice its centre is
  // too.  Both axes keep one scale, so the figure is not stretched.
  for (const int depth : {3, 7}) {
    g2d::DrawingPlane small(695, 647), large(1390, 1294);
    halvings::DrawFigurePicture(small, depth);
    halvings::DrawFigurePicture(large, depth);
    long checked = 0;
    for (int y = 1; y < 646; ++y)
      for (int x = 1; x < 694; ++x)
        for (const Rgb c : {Green, g2d::White})
          if (BlockOf(small.Image(), x, y, c)) {
            ++checked;
            ASSERT_EQ(large.Image().Pixel(2 * x, 2 * y), c) << "depth " << depth << " at (" << x << ", " << y << ")";
          }
    EXPECT_GT(checked, 300000) << depth;
  }
}

TEST(FigurePicture, OtherProportionsShowTheWholeFigureUndistortedAndCentred) {
  // The first world window as the window shows it spans 768 units across and
  // 768 * 647 / 695 units up; a picture of other proportions shows all of it
  // at one scale for both axes, centred.  M (side 512, S1 at the origin)
  // then has its base 512 * s pixels long on the row of y = 0.
  const double shownHeight = 768.0 * 647 / 695;
  for (const auto& [w, h] : {std::pair{1200, 400}, std::pair{400, 1200}, std::pair{1600, 900}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    g2d::DrawingPlane plane(w, h);
    halvings::DrawFigurePicture(plane, 0);
    const double s = std::min(w / 768.0, h / shownHeight);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (plane.Image().Pixel(x, y) == Green) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_NEAR(right - left, 512 * s, 1.0);
    EXPECT_NEAR(bottom - top, 512 * halvings::HalfSqrt3 * s, 1.0);
    EXPECT_NEAR((left + right) / 2.0, w / 2.0, 1.0);  // M's centre, x = 256, is the window's
    // Vertically: the window's margin below M (179.2 units) and above it
    // (the rest of the shown height), shared out evenly in a taller picture.
    const double extra = (h - shownHeight * s) / 2;
    EXPECT_NEAR(bottom, h - extra - 179.2 * s, 1.0);
  }
}
