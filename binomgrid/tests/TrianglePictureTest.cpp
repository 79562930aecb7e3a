// The command line's triangle pictures: at the window's size the same
// surface as the window's own drawings, for the parity picture and every
// modulus; at other sizes as many rows as fit, each coefficient's pixel
// checked against C(q, j) mod n computed from its prime factors.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"
#include "tests/support/SurfaceDiff.h"

using binomgrid::TriangleChoice;
using g2d::Rgb;
using g2d::Surface;
using testsupport::FirstDifference;

namespace {

// The window's picture: the image cleared ("Vymaž", or the parity step's own
// clearing) and the window's drawing run to its end.
Surface WindowPicture(const TriangleChoice& choice) {
  g2d::DrawingPlane plane(700, 700);
  g2d::HeadlessHost host;
  plane.FillBackground(255, 255, 255);
  if (choice.parity)
    binomgrid::DrawParityTriangle(plane, host);
  else
    EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, choice.modulus), binomgrid::ResidueRows);
  return plane.Image();
}

// C(q, j) mod n from the exponent of every prime in q! / (j! (q - j)!)
// (Legendre's formula): no row recurrence involved.
const std::vector<int>& Primes() {
  static const std::vector<int> primes = [] {
    constexpr int limit = 4096;
    std::vector<bool> composite(limit + 1, false);
    std::vector<int> found;
    for (int p = 2; p <= limit; ++p) {
      if (composite[p]) continue;
      found.push_back(p);
      for (int m = 2 * p; m <= limit; m += p) composite[m] = true;
    }
    return found;
  }();
  return primes;
}

int BinomialModulo(int q, int j, int n) {
  EXPECT_LE(q, Primes().back());
  int64_t result = 1 % n;
  for (const int p : Primes()) {
    if (p > q) break;
    int exponent = 0;
    for (int64_t power = p; power <= q; power *= p)
      exponent += static_cast<int>(q / power - j / power - (q - j) / power);
    for (int k = 0; k < exponent; ++k) result = result * p % n;
  }
  return static_cast<int>(result);
}

Rgb ColourOf(const TriangleChoice& choice, int residue) {
  if (residue == 0) return g2d::White;
  return choice.parity ? binomgrid::ParityColour : binomgrid::ResidueColours[residue];
}

int LeftEnd(int w, int q, const TriangleChoice& choice) {
  const int half = w / 2;
  const int c = (!choice.parity && w % 2 != 0 && half % 2 != 0) ? half + 1 : half;
  return c - q / 2;
}

std::string Name(const TriangleChoice& choice) {
  return choice.parity ? "parity" : "mod " + std::to_string(choice.modulus);
}

}  // namespace

TEST(TrianglePicture, AtTheWindowsSizeIsTheWindowsPicture) {
  std::vector<TriangleChoice> choices{{true, 2}};
  for (int n = binomgrid::MinModulus; n <= binomgrid::MaxModulus; ++n) choices.push_back({false, n});
  for (const TriangleChoice& choice : choices) {
    Surface picture(700, 700, g2d::Black);  // the picture clears it to white
    binomgrid::DrawTrianglePicture(picture, choice);
    EXPECT_EQ(FirstDifference(picture, WindowPicture(choice)), "") << Name(choice);
  }
}

TEST(TrianglePicture, RowsThatFitTheSurface) {
  const TriangleChoice parity{true, 2}, mod5{false, 5};
  struct Case {
    int w, h;
    TriangleChoice choice;
    int rows;
  } const cases[] = {
      {700, 700, parity, 511},   // the window's picture
      {700, 700, mod5, 689},     // the window's picture, to its last pixel row
      {699, 699, parity, 511},   // smaller: never more than the window's rows
      {400, 400, parity, 389},   // the window's rows do not fit: as many as do
      {701, 701, parity, 690},   // larger: as many as fit
      {1400, 1400, mod5, 1389},  // the height decides
      {2000, 300, mod5, 289},
      {300, 2000, mod5, 298},  // the width decides: columns 1..299 at row 298
      {301, 2000, mod5, 300},    // odd width: centre 150.5 rounds to 150 (even)
      {303, 2000, mod5, 300},    // centre 151.5 rounds to 152 (even)
      {303, 2000, parity, 302},  // the parity picture's centre: 151
      {1, 1, mod5, 0},
      {5, 12, mod5, 1},  // row 1 alone: pixel row 11, columns 2 and 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(binomgrid::PictureRows(c.w, c.h, c.choice), c.rows) << c.w << "x" << c.h << " " << Name(c.choice);
}

// Larger and odd sizes: the last row reaches the bottom or a side, nothing
// lies below it, and sampled coefficients (all of the first and last rows,
// a spread of the others) have the colour of their residue.
TEST(TrianglePicture, LargerPicturesGrowByRowsWithTheRightResidues) {
  struct Case {
    int w, h;
    TriangleChoice choice;
  } const cases[] = {
      {1500, 1200, {false, 6}},
      {1501, 1300, {false, 16}},
      {1200, 1500, {true, 2}},
      {1031, 1031, {false, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + Name(c.choice));
    Surface picture(c.w, c.h, g2d::Black);
    binomgrid::DrawTrianglePicture(picture, c.choice);
    const int rows = binomgrid::PictureRows(c.w, c.h, c.choice);
    const int n = c.choice.parity ? 2 : c.choice.modulus;
    ASSERT_GT(rows, binomgrid::ResidueRows);
    // As many as fit: the last row touches the bottom or an edge.
    const int left = LeftEnd(c.w, rows, c.choice);
    EXPECT_TRUE(rows + 10 == c.h - 1 || left == 0 || left + rows == c.w - 1);
    EXPECT_TRUE(rows + 11 == c.h || LeftEnd(c.w, rows + 1, c.choice) < 0 ||
                LeftEnd(c.w, rows + 1, c.choice) + rows + 1 > c.w - 1);

    int checked = 0;
    for (int q = 1; q <= rows; ++q) {
      const int step = (q == 1 || q == rows || q % 97 == 0) ? 1 : q / 3 + 1;
      for (int j = 0; j <= q; j += step, ++checked)
        ASSERT_EQ(picture.Pixel(LeftEnd(c.w, q, c.choice) + j, q + 10), ColourOf(c.choice, BinomialModulo(q, j, n)))
            << "C(" << q << ", " << j << ")";
      // Left and right of the row: white, where the surface goes on.
      for (const int x : {LeftEnd(c.w, q, c.choice) - 1, LeftEnd(c.w, q, c.choice) + q + 1})
        if (picture.Contains(x, q + 10)) {
          ASSERT_EQ(picture.Pixel(x, q + 10), g2d::White) << "row " << q;
        }
    }
    EXPECT_GT(checked, 5000);
    for (int y = 0; y < c.h; ++y) {
      if (y >= 11 && y <= rows + 10) continue;
      for (int x = 0; x < c.w; ++x) ASSERT_EQ(picture.Pixel(x, y), g2d::White) << "(" << x << ", " << y << ")";
    }
  }
}

TEST(TrianglePicture, ModulusOutsideTheRangeLeavesAWhiteSurface) {
  for (int n : {-1, 0, 1, 17}) {
    Surface picture(50, 50, g2d::Black);
    binomgrid::DrawTrianglePicture(picture, {false, n});
    EXPECT_EQ(FirstDifference(picture, Surface(50, 50)), "") << n;
  }
}
