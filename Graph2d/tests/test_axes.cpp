// Axes: tick layout and the pixels of the chaos game board's axes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"

using g2d::DrawingPlane;
using g2d::Rgb;

namespace {

// Records the canvas's text output instead of drawing glyphs.
struct Text {
  int x, y;
  std::string text;
  std::optional<Rgb> background;
  Rgb colour;
  friend bool operator==(const Text&, const Text&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Text& t) {
    return os << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
  }
};
class RecordingRenderer : public g2d::TextRenderer {
 public:
  RecordingRenderer() : previous_(g2d::CurrentTextRenderer()) { g2d::SetTextRenderer(this); }
  ~RecordingRenderer() override { g2d::SetTextRenderer(previous_); }
  void DrawText(g2d::Surface&, int x, int y, std::string_view utf8, const g2d::Font& font,
                const Rgb* background) override {
    texts.push_back({x, y, std::string(utf8), background ? std::optional<Rgb>(*background) : std::nullopt,
                     font.colour});
  }
  std::vector<std::string> Strings() const {
    std::vector<std::string> out;
    for (const Text& t : texts) out.push_back(t.text);
    return out;
  }
  std::vector<Text> texts;

 private:
  g2d::TextRenderer* previous_;
};

// The labels an x axis from lo to hi writes: its tick labels, "*10" and the
// exponent.  The world window leaves room on both sides, so every tick shows.
std::vector<std::string> XAxisLabels(double lo, double hi) {
  DrawingPlane d(700, 700);
  const double pad = (hi - lo) / 2;
  EXPECT_TRUE(d.SetWindow(lo - pad, hi + pad, -1, 1));
  RecordingRenderer recorder;
  d.DrawXAxis(lo, hi, 0, 0, 0, 0);
  return recorder.Strings();
}

std::vector<std::string> Labels(int from, int to, int exponent) {
  std::vector<std::string> v;
  for (int k = from; k <= to; ++k) v.push_back(std::to_string(k));
  v.push_back("*10");
  v.push_back(std::to_string(exponent));
  return v;
}

}  // namespace

TEST(Axes, TickLayout) {
  struct Row {
    const char* name;
    double lo, hi;
    int exponent;
    std::vector<std::string> labels;
  } rows[] = {
      {"board", 0, 6.4, 0, Labels(1, 6, 0)},
      {"zero to three", 0, 3, 0, Labels(1, 3, 0)},
      {"zero to 2.95", 0, 2.95, -1, Labels(1, 29, -1)},
      {"0.05 to 0.55", 0.05, 0.55, -1, Labels(1, 5, -1)},
      {"zero to two: 20 * 0.1 lies above 2", 0, 2, -1, Labels(1, 19, -1)},
      {"2.5 to 9: first tick left of the segment", 2.5, 9, 0, Labels(2, 9, 0)},
      {"-0.5 to 6: the origin gets a tick", -0.5, 6, 0, Labels(-1, 6, 0)},
      {"-250 to 250", -250, 250, 2, Labels(-2, 2, 2)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const DrawingPlane::TickLayout t = DrawingPlane::LayOutTicks(r.lo, r.hi);
    EXPECT_EQ(t.exponent, r.exponent);
    EXPECT_EQ(t.step, std::pow(10.0, r.exponent));
    EXPECT_EQ(XAxisLabels(r.lo, r.hi), r.labels);
  }
}

TEST(Axes, HugeAndTinyRangesKeepTheirSteps) {
  const DrawingPlane::TickLayout t = DrawingPlane::LayOutTicks(0, 1e32);
  EXPECT_EQ(t.exponent, 30);
  EXPECT_EQ(t.firstIndex, 1);
  EXPECT_EQ(t.lastIndex, 100);
  // Indices past 32 bits count on; a start far out costs no search.
  const DrawingPlane::TickLayout far = DrawingPlane::LayOutTicks(1e40, 1e41);
  EXPECT_EQ(far.exponent, 30);
  EXPECT_EQ(far.firstIndex, 10000000000);
  EXPECT_EQ(far.lastIndex, 99999999999);  // 10^11 times the double nearest 10^30 lies above 1e41
  // 10^-324 is 0 as a double: the step stops at 10^-323.
  const DrawingPlane::TickLayout tiny = DrawingPlane::LayOutTicks(0, 1e-323);
  EXPECT_EQ(tiny.exponent, -323);
  EXPECT_GT(tiny.step, 0.0);
  EXPECT_EQ(tiny.firstIndex, 1);
  EXPECT_EQ(tiny.lastIndex, 1);
  // Indices that would pass 2^62 give no ticks.
  const DrawingPlane::TickLayout beyond = DrawingPlane::LayOutTicks(1e300, 1e301);
  EXPECT_LT(beyond.lastIndex, beyond.firstIndex);
}

// Absurd ranges end at once and write only labels of ticks that stand in or
// next to the image, at most one per pixel.
TEST(Axes, AbsurdRangesDrawOnlyTicksInTheImage) {
  struct Row {
    const char* name;
    double winLo, winHi, lo, hi;
    std::vector<std::string> first;  // the first labels written
    std::string lastTick;
  } rows[] = {
      {"step underflows to 0", -0.5, 6.5, 0, 1e-323, {"1", "*10", "-323"}, "1"},
      {"indices past 32 bits, ticks denser than pixels", -2e40, 2e41, 1e40, 1e41, {}, "99999999999"},
      {"ten billion ticks, one in the image", -0.5, 6.5, -1e40, 1e40, {"0", "*10", "30"}, "0"},
      {"no tick in the image", -0.5, 6.5, 0, 1e9, {"*10", "8"}, ""},
      {"indices past 2^62", -0.5, 6.5, 1e300, 1e301, {"*10", "30"}, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    for (bool vertical : {false, true}) {
      SCOPED_TRACE(vertical ? "y axis" : "x axis");
      DrawingPlane d(700, 700);
      ASSERT_TRUE(d.SetWindow(r.winLo, r.winHi, r.winLo, r.winHi));
      RecordingRenderer recorder;
      if (vertical) {
        d.DrawYAxis(r.lo, r.hi, 0, 0, 0, 0);
      } else {
        d.DrawXAxis(r.lo, r.hi, 0, 0, 0, 0);
      }
      std::vector<std::string> labels = recorder.Strings();
      if (vertical && labels.size() >= 3) labels.erase(labels.end() - 3);  // the y axis's "    "
      ASSERT_GE(labels.size(), r.first.size());
      EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + r.first.size()), r.first);
      const std::vector<Text> ticks(recorder.texts.begin(), recorder.texts.end() - (vertical ? 3 : 2));
      EXPECT_LE(ticks.size(), 700u + 2 * 164u) << "at most one label per pixel";
      EXPECT_EQ(ticks.empty() ? "" : ticks.back().text, r.lastTick);
      for (size_t i = 0; i < ticks.size(); ++i) {
        const Text& t = ticks[i];
        const int position = vertical ? 650 - (t.y + 15) : t.x - 3;  // along the axis
        EXPECT_GE(position, -164 - 650) << t;
        EXPECT_LE(position, 700 + 164) << t;
        if (i > 0) {  // onwards along the axis, one label per pixel, indices rising
          const Text& before = ticks[i - 1];
          EXPECT_GT(position, vertical ? 650 - (before.y + 15) : before.x - 3) << t;
          EXPECT_GT(std::stoll(t.text), std::stoll(before.text)) << t;
        }
      }
    }
  }
}

class BoardAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
    d.DrawXAxis(0, 6.4, 0, 0, 0, 0);
    d.DrawYAxis(0, 6.4, 0, 0, 0, 0);
  }
  bool Black(int x, int y) const { return d.Image().Pixel(x, y) == g2d::Black; }
  DrawingPlane d{700, 700};
};

TEST_F(BoardAxes, SegmentsAndTicks) {
  for (int x = 50; x < 690; ++x) ASSERT_TRUE(Black(x, 650)) << x;
  for (int y = 15; y <= 650; ++y) ASSERT_TRUE(Black(50, y)) << y;  // arrow tip at row 15
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const int column = 50 + 100 * k, row = 650 - 100 * k;
    for (int y = 647; y <= 652; ++y) EXPECT_TRUE(Black(column, y));
    EXPECT_FALSE(Black(column, 646));
    EXPECT_FALSE(Black(column, 653));
    for (int x = 47; x <= 52; ++x) EXPECT_TRUE(Black(x, row));
    EXPECT_FALSE(Black(46, row));
    EXPECT_FALSE(Black(53, row));
  }
}

TEST_F(BoardAxes, ArrowHeadsAndCanvasState) {
  // x arrow: tip at (690, 650), wings towards (675, 647) and (675, 653), pen width 3.
  EXPECT_TRUE(Black(690, 650));
  EXPECT_TRUE(Black(676, 647));
  EXPECT_TRUE(Black(676, 653));
  EXPECT_FALSE(Black(694, 650));
  // y arrow: tip at (50, 15), wings towards (47, 30) and (53, 30).
  EXPECT_TRUE(Black(50, 14));
  EXPECT_TRUE(Black(47, 29));
  EXPECT_TRUE(Black(53, 29));
  const g2d::Canvas& c = d.ImageCanvas();
  EXPECT_EQ(c.pen.width, 1);
  EXPECT_EQ(c.pen.colour, g2d::Black);
  EXPECT_EQ(c.font.colour, g2d::Black);
  EXPECT_EQ(c.brush, g2d::White);
}

// The labels of chaosdice's board and of a 0..2 axis, with the places and
// backgrounds that the production tick loops give them.
TEST(Axes, BoardAndZeroToTwoLabels) {
  DrawingPlane d(700, 700);
  ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
  d.FillBackground(255, 255, 255);
  RecordingRenderer recorder;
  d.DrawXAxis(0, 6.4, 0, 0, 0, 0);
  d.DrawYAxis(0, 6.4, 0, 0, 0, 0);
  const Rgb W = g2d::White, B = g2d::Black;
  const std::vector<Text> board = {
      {153, 655, "1", W, B}, {253, 655, "2", W, B}, {353, 655, "3", W, B},   {453, 655, "4", W, B},
      {553, 655, "5", W, B}, {653, 655, "6", W, B}, {645, 655, "*10", W, B}, {665, 651, "0", W, B},
      {25, 535, "1", W, B},  {25, 435, "2", W, B},  {25, 335, "3", W, B},    {25, 235, "4", W, B},
      {25, 135, "5", W, B},  {25, 35, "6", W, B},   {55, 20, "    ", W, B},  {55, 20, "*10", W, B},
      {75, 13, "0", W, B},
  };
  EXPECT_EQ(recorder.texts, board);

  // 0..2: twenty steps of 0.1 lie above 2, so the ticks end at 19.  The tick
  // labels stand on the brush as found, "*10" on white.
  recorder.texts.clear();
  const Rgb grey{200, 200, 200}, blue{0, 0, 255};
  d.ImageCanvas().brush = grey;
  d.DrawXAxis(0, 2, 0, 0, 0, 255);
  std::vector<Text> zeroToTwo;
  for (int k = 1; k <= 19; ++k) zeroToTwo.push_back({53 + 10 * k, 655, std::to_string(k), grey, blue});
  zeroToTwo.push_back({205, 655, "*10", W, blue});
  zeroToTwo.push_back({225, 651, "-1", W, blue});
  EXPECT_EQ(recorder.texts, zeroToTwo);
}

TEST(Axes, EmptyOrReversedRangeDrawsOnlyTheSegment) {
  struct Row {
    const char* name;
    double lo, hi;
  } rows[] = {{"empty", 3, 3}, {"reversed", 5, 1}, {"NaN", std::nan(""), 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DrawingPlane d(700, 700);
    ASSERT_TRUE(d.SetWindow(-0.5, 6.5, -0.5, 6.5));
    d.DrawXAxis(r.lo, r.hi, 0, 0, 0, 0);  // returns: no endless search
    int black = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) black += d.Image().Pixel(x, y) == g2d::Black;
    EXPECT_LE(black, 401) << "only the segment";
  }
}
