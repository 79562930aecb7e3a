// The last drawing traced again without drawing, pen widths for larger
// pictures, and the SVG writer's paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growthplot/Plotter.h"
#include "growthplot/tests/PresetFields.h"
#include "growthplot/SvgPicture.h"

namespace growthplot {
namespace {

// The traced segments drawn again with the canvas give the very picture the
// walk drew: same ends, widths, colours and random numbers, rotation included.
TEST(TraceLastDrawing, RepaintsThePictureExactly) {
  struct Case {
    const char* name;
    Preset preset;
    int n;
    const char* random;
    int size;
  };
  const Case cases[] = {
      {"Koch Curve, rotated", Preset::KochCurve, 4, "0", 700},
      {"Sierp. Curve 1, odd N rotated by pi/6", Preset::Sierp1, 5, "0", 700},
      {"Plant 1, thinning twice as fast", Preset::Plant1, 5, "0", 700},
      {"Plant 3 with Random", Preset::Plant3, 5, "0.02", 700},
      {"Plant 2 at 1400 px, widths scaled", Preset::Plant2, 6, "0.01", 1400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g2d::DrawingPlane plane(c.size, c.size);
    g2d::HeadlessHost host;
    LSystemPlotter plotter;
    plotter.SetWidthScale(c.size, 700);
    // A first drawing moves the generator on: the trace must start where the
    // second one started.
    const DrawFields fields = PresetFields(c.preset, c.n, c.random);
    PanelState panel{c.preset, c.n, true};
    ASSERT_EQ(plotter.Draw([&] { return fields; }, plane, host, panel), "");
    LSystemPlotter::Clear(plane);
    ASSERT_EQ(plotter.Draw([&] { return fields; }, plane, host, panel), "");

    g2d::Surface again(c.size, c.size);
    g2d::Canvas canvas(again);
    uint64_t count = 0;
    ASSERT_TRUE(plotter.TraceLastDrawing([&](const PixelSegment& s) {
      canvas.pen.colour = s.colour;
      canvas.pen.width = s.width;
      canvas.Line(s.x1, s.y1, s.x2, s.y2);
      ++count;
    }));
    EXPECT_EQ(count, plotter.LastWalk().segments);
    EXPECT_EQ(count, plotter.LastDrawingSegments());
    EXPECT_TRUE(again == plane.Image());
  }
}

TEST(TraceLastDrawing, GoneAfterClearOrAWordReplacedWithoutDrawing) {
  g2d::DrawingPlane plane(100, 100);
  g2d::HeadlessHost host;
  LSystemPlotter plotter;
  PanelState panel;
  const auto none = [](const PixelSegment&) {};
  EXPECT_FALSE(plotter.TraceLastDrawing(none)) << "nothing drawn yet";
  const DrawFields fields = PresetFields(Preset::KochCurve, 2);
  ASSERT_EQ(plotter.Draw([&] { return fields; }, plane, host, panel), "");
  EXPECT_TRUE(plotter.TraceLastDrawing(none));
  plotter.ForgetLastDrawing();
  EXPECT_FALSE(plotter.TraceLastDrawing(none));
  EXPECT_EQ(plotter.LastDrawingSegments(), 0u);

  // A Draw stopped while it rewrites gives the word up before it draws.
  ASSERT_EQ(plotter.Draw([&] { return fields; }, plane, host, panel), "");
  plotter.rewritingProgressBytes = 1;
  host.onMessages = [&plotter] { plotter.Stop(); };
  ASSERT_EQ(plotter.Draw([&] { return PresetFields(Preset::KochIsland, 6); }, plane, host, panel), "");
  EXPECT_FALSE(plotter.TraceLastDrawing(none));
}

TEST(TraceLastDrawing, AStoppedDrawingAsFarAsItCame) {
  g2d::DrawingPlane plane(700, 700);
  g2d::HeadlessHost host;
  LSystemPlotter plotter;
  PanelState panel{Preset::KochIsland, 4, true};
  long turns = 0;
  host.onMessages = [&] {
    if (++turns == 100) plotter.Stop();
  };
  ASSERT_EQ(plotter.Draw([] { return PresetFields(Preset::KochIsland, 4); }, plane, host, panel), "");
  ASSERT_EQ(plotter.LastWalk().segments, 100u);
  uint64_t count = 0;
  ASSERT_TRUE(plotter.TraceLastDrawing([&](const PixelSegment&) { ++count; }));
  EXPECT_EQ(count, 100u);
}

TEST(Turtle, WidthScale) {
  struct Case {
    int32_t numerator, denominator, width, expected;
  };
  const Case cases[] = {
      {700, 700, 0, 0},     {700, 700, 16, 16},   // the window's size: widths as they are
      {1400, 700, 1, 2},    {1400, 700, 16, 32},  {1400, 700, 0, 1},  // width 0 draws at least one pixel
      {4000, 700, 1, 6},    {4000, 700, 16, 91},  // 5.71 and 91.4, rounded
      {350, 700, 1, 1},     {350, 700, 3, 2},     {100, 700, 2, 1},   // smaller: at least 1
  };
  for (const Case& c : cases) {
    Turtle turtle;
    turtle.SetWidthScale(c.numerator, c.denominator);
    EXPECT_EQ(turtle.ScaledWidth(c.width), c.expected) << c.width << " x " << c.numerator << "/" << c.denominator;
  }
}

std::string Svg(int w, int h, const std::vector<PixelSegment>& segments) {
  std::string text;
  SvgWriter writer(w, h, "t<1>", [&text](std::string_view s) {
    text += s;
    return true;
  });
  for (const PixelSegment& s : segments) writer.Add(s);
  EXPECT_TRUE(writer.Finish());
  return text;
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SvgWriter, OnePathPerRunOfOneStyle) {
  const g2d::Rgb red{255, 0, 0}, green{4, 123, 22};
  const std::string text = Svg(10, 10, {
      {0, 0, 5, 0, 1, red},
      {5, 0, 5, 5, 1, red},   // continues the path
      {1, 1, 2, 2, 1, red},   // same style, a jump: M within the path
      {2, 2, 3, 3, 4, red},   // wider: a new path
      {3, 3, 4, 4, 4, green}, // another colour: a new path
      {4, 4, 6, 6, 4, red},   // red again: a new path, not the earlier one
  });
  EXPECT_EQ(Count(text, "<path "), 4u) << text;
  EXPECT_NE(text.find("<path d=\"M0.5 0.5L5.5 0.5L5.5 5.5M1.5 1.5L2.5 2.5\" fill=\"none\" stroke=\"#ff0000\" "
                      "stroke-width=\"1\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("stroke=\"#047b16\" stroke-width=\"4\""), std::string::npos) << text;
  EXPECT_NE(text.find("<title>t&lt;1&gt;</title>"), std::string::npos) << text;
  EXPECT_NE(text.find("width=\"10\" height=\"10\" viewBox=\"0 0 10 10\""), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 7), "</svg>\n");
}

TEST(SvgWriter, LeavesOutWhatTheCanvasDoesNotDraw) {
  const g2d::Rgb red{255, 0, 0};
  const std::string text = Svg(10, 10, {
      {3, 3, 3, 3, 1, red},                      // a one-pixel line to its own start: nothing
      {3, 3, 3, 3, 5, red},                      // a wide pen's dot stays
      {100, 100, 200, 100, 1, red},              // far outside
      {5, 5, 2147483647, 5, 1, red},             // to a saturated end: clipped at the picture's edge
      {-2147483647 - 1, 2, 2147483647, 2, 600, red},  // wider than any pen draws
  });
  EXPECT_EQ(Count(text, "<path "), 3u) << text;
  EXPECT_NE(text.find("M3.5 3.5L3.5 3.5"), std::string::npos) << text;
  EXPECT_EQ(text.find("100.5"), std::string::npos) << text;
  EXPECT_NE(text.find("M5.5 5.5L11.5 5.5"), std::string::npos) << text;  // 10 + half the pen + a pixel
  EXPECT_NE(text.find("stroke-width=\"512\""), std::string::npos) << text;
  EXPECT_EQ(text.find("2147483"), std::string::npos) << text;
}

TEST(SvgWriter, StopsWhenTheOutputFails) {
  int calls = 0;
  SvgWriter writer(10, 10, "", [&calls](std::string_view) {
    ++calls;
    return false;
  });
  writer.Add({0, 0, 5, 5, 1, {}});
  EXPECT_FALSE(writer.Finish());
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace growthplot
