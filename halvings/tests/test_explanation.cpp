// The generated explanatory picture: size and format, every item inside its
// box and in its colours, the vertex dots, the grey edge, and the texts clear
// of the figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "halvings/Explanation.h"
#include "halvings/Homothety.h"
#include "Graph2d/core/PictureFiles.h"

namespace {

using g2d::Rgb;
using g2d::Surface;
using halvings::Region;
namespace ex = halvings::explanation;

// Loaded once on first use and then shared by every test.
const Surface& Picture() {
  static const Surface picture = g2d::LoadBmp(HALVINGS_EXPLANATION_BMP);
  return picture;
}

// All four edges count as inside, as Region defines.
bool Inside(const Region& r, int x, int y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

// Anti-aliased glyphs: c blended with white, each channel within 2 of the
// same blend a * c + (1 - a) * 255.
bool BlendOfWhite(Rgb p, Rgb c) {
  const int pc[] = {p.r, p.g, p.b}, cc[] = {c.r, c.g, c.b};
  double lo = 0, hi = 1;  // the blend factors a that fit every channel
  for (int i = 0; i < 3; ++i) {
    // span is how far the colour's channel lies below white. For example, colour channel 0 and
    // pixel channel 128 give span 255 and a between 125/255 and 129/255.
    const double span = 255.0 - cc[i];
    // A channel of 255 stays 255 at any blend, so the pixel must be within 2 of white there, and
    // that channel sets no bound on a.
    if (span == 0) {
      if (std::abs(pc[i] - 255) > 2) return false;
      continue;
    }
    // a = (255 - p) / span, within +-2 of p
    lo = std::max(lo, (255.0 - pc[i] - 2) / span);
    hi = std::min(hi, (255.0 - pc[i] + 2) / span);
  }
  // A non-empty interval means that one blend factor fits all three channels; 1e-9 absorbs
  // rounding in the divisions.
  return lo <= hi + 1e-9;
}

TEST(Explanation, Is697By649With24Bits) {
  EXPECT_EQ(Picture().Width(), ex::Width);
  EXPECT_EQ(Picture().Height(), ex::Height);
  std::FILE* f = std::fopen(HALVINGS_EXPLANATION_BMP, "rb");
  ASSERT_NE(f, nullptr);
  unsigned char header[30] = {};
  ASSERT_EQ(std::fread(header, 1, sizeof header, f), sizeof header);
  std::fclose(f);
  // In a BMP the bits per pixel sit at byte offset 28, as a little-endian 16-bit value.
  EXPECT_EQ(header[28] | (header[29] << 8), 24) << "bits per pixel";
}

TEST(Explanation, GreyLineAlongTheRightAndBottomEdges) {
  const Surface& p = Picture();
  // ASSERT stops at the first wrong pixel instead of reporting a whole row or column.
  for (int y = 0; y < ex::Height; ++y) ASSERT_EQ(p.Pixel(ex::Width - 1, y), ex::EdgeGrey) << "row " << y;
  for (int x = 0; x < ex::Width; ++x) ASSERT_EQ(p.Pixel(x, ex::Height - 1), ex::EdgeGrey) << "column " << x;
}

// No paste reaches the grey line.
static_assert(std::ranges::all_of(ex::Items, [](const ex::Item& item) {
  return item.paste.right < ex::Width - 1 && item.paste.bottom < ex::Height - 1;
}));

TEST(Explanation, EveryItemInsideItsBoxAndItsPasteRegion) {
  const Surface& p = Picture();
  // The last row and column are the grey edge, checked by the test above, so they are skipped
  // here.
  for (int y = 0; y < ex::Height - 1; ++y)
    for (int x = 0; x < ex::Width - 1; ++x) {
      if (p.Pixel(x, y) == g2d::White) continue;
      bool inABox = false;
      // A pixel may lie in several boxes; every box that holds it must have a paste region that
      // holds it too.
      for (const ex::Item& item : ex::Items)
        if (Inside(item.box, x, y)) {
          inABox = true;
          EXPECT_TRUE(Inside(item.paste, x, y)) << item.name << " at (" << x << ", " << y << ")";
        }
      ASSERT_TRUE(inABox) << "stray pixel at (" << x << ", " << y << ")";
    }
}

TEST(Explanation, EveryItemInItsColours) {
  const Surface& p = Picture();
  for (const ex::Item& item : ex::Items) {
    SCOPED_TRACE(std::string(item.name));
    // Per colour, the number of pixels in exactly that colour.
    std::array<int, 4> full{};
    for (int y = item.box.top; y <= item.box.bottom; ++y)
      for (int x = item.box.left; x <= item.box.right; ++x) {
        const Rgb px = p.Pixel(x, y);
        if (px == g2d::White) continue;
        bool blend = false;
        // A pixel passes if it is a blend of any one of the item's colours.
        for (int c = 0; c < item.colourCount; ++c) {
          blend |= BlendOfWhite(px, item.colours[c]);
          full[c] += px == item.colours[c];
        }
        EXPECT_TRUE(blend) << "(" << x << ", " << y << ") is " << px;
      }
    for (int c = 0; c < item.colourCount; ++c)
      EXPECT_GE(full[c], 10) << "colour " << item.colours[c] << " at full strength";
  }
}

TEST(Explanation, DotsOnTheVerticesOfTheFigure) {
  // Where M's vertices fall in the first world window.
  g2d::DrawingPlane plane(695, 647);
  // The same window as phase 1 on the picture's 695 x 647 pixels.
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], 695, 647);
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  const halvings::Triangle m = halvings::FigureM();
  for (const g2d::HPoint& v : {m.p1, m.p2, m.p3}) {
    const g2d::PixelPoint px = plane.ScreenPoint(v);
    EXPECT_EQ(Picture().Pixel(px.x, px.y), g2d::Black) << px;
  }
  // The top vertex's dot must cover both column 347 and column 348 of row 84.
  EXPECT_EQ(Picture().Pixel(347, 84), g2d::Black);
  EXPECT_EQ(Picture().Pixel(348, 84), g2d::Black);
  // Each dot is 12 pixels across, centred on (left + 5.5, top + 5.5).
  for (const ex::Dot& d : ex::Dots) {
    // A dot spans left to left + 11, so its two centre pixels, at offsets 5 and 6, are black.
    EXPECT_EQ(Picture().Pixel(d.left + 5, d.top + 5), g2d::Black);
    EXPECT_EQ(Picture().Pixel(d.left + 6, d.top + 6), g2d::Black);
    EXPECT_EQ(Picture().Pixel(d.left - 1, d.top + 5), g2d::White) << "left of the dot";
    EXPECT_EQ(Picture().Pixel(d.left + 5, d.top - 1), g2d::White) << "above the dot";
    EXPECT_NE(Picture().Pixel(d.left, d.top + 5), g2d::White) << "dot's leftmost column";
    EXPECT_NE(Picture().Pixel(d.left + 11, d.top + 6), g2d::White) << "dot's rightmost column";
  }
}

TEST(Explanation, PastesLeaveTheFigureUncoveredButForTheDots) {
  g2d::DrawingPlane plane(695, 647);
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], 695, 647);
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  // M is drawn as the program draws it, at depth 7 in the first window.
  halvings::DrawSierpinski(plane, halvings::FigureM(), halvings::FigureDepth, halvings::FigureColour);
  const Surface& m = plane.Image();
  for (const ex::Item& item : ex::Items) {
    const Region r = item.paste;
    for (int y = r.top; y <= r.bottom; ++y)
      for (int x = r.left; x <= r.right; ++x) {
        // Only pixels where both the paste and M are non-white can count as M being covered.
        if (Picture().Pixel(x, y) == g2d::White || m.Pixel(x, y) == g2d::White) continue;
        bool onADot = false;
        for (const ex::Dot& d : ex::Dots)
          onADot |= Inside({d.left, d.top, d.left + ex::DotSize - 1, d.top + ex::DotSize - 1}, x, y);
        EXPECT_TRUE(onADot) << item.name << " covers M at (" << x << ", " << y << ")";
      }
  }
}

}  // namespace
