// The three drawings on a headless plane: text positions and waits of the
// numbered triangle, the parity and residue pictures compared whole against
// the rules they follow, Stop, and surfaces of other sizes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "binomgrid/ResidueTriangle.h"

using binomgrid::ResidueColours;
using g2d::Rgb;
using g2d::Surface;

namespace {

struct TextCall {
  int x, y;
  std::string text;
  g2d::Font font;
  bool transparent;
};

// Records the canvas's text output instead of drawing glyphs.
class RecordingRenderer : public g2d::TextRenderer {
 public:
  void DrawText(Surface&, int x, int y, std::string_view utf8, const g2d::Font& font, const Rgb* background) override {
    calls.push_back({x, y, std::string(utf8), font, background == nullptr});
  }
  std::vector<TextCall> calls;
};

constexpr Rgb Green{0, 200, 0};
constexpr Rgb Red{255, 0, 0};

// Centre column of the residue picture: W / 2, a half to the even neighbour.
int CentreOf(int w) { return (w % 2 == 1 && (w / 2) % 2 == 1) ? w / 2 + 1 : w / 2; }

// Residues C(q, j) mod n for rows 0..rows, by the plain recurrence.
std::vector<std::vector<int>> ResidueRows(int n, int rows) {
  std::vector<std::vector<int>> t(rows + 1);
  for (int q = 0; q <= rows; ++q) {
    t[q].assign(q + 1, 1);
    for (int j = 1; j < q; ++j) t[q][j] = (t[q - 1][j - 1] + t[q - 1][j]) % n;
  }
  return t;
}

// The row padding bytes of a surface are 0 when it is made; a write past the
// end of a row would change them.
bool PaddingUntouched(const Surface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int b = 3 * s.Width(); b < s.Stride(); ++b)
      if (s.Row(y)[b] != 0) return false;
  return true;
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousRenderer_ = g2d::CurrentTextRenderer();
    g2d::SetTextRenderer(&renderer);
    g2d::HaltFlag = false;
    host.onWait = [] { g2d::HaltFlag = false; };
  }
  void TearDown() override {
    g2d::SetTextRenderer(previousRenderer_);
    g2d::HaltFlag = false;
  }

  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
  RecordingRenderer renderer;

 private:
  g2d::TextRenderer* previousRenderer_ = nullptr;
};

// ------------------------------------------------------------ numbered triangle

TEST_F(DrawingTest, NumberTriangleWaitsAfterEveryNumber) {
  plane.Image().Fill(Red);
  std::vector<size_t> textsAtWait;
  host.onWait = [&] {
    EXPECT_TRUE(g2d::HaltFlag) << "a wait starts with HaltFlag set";
    textsAtWait.push_back(renderer.calls.size());
    g2d::HaltFlag = false;
  };
  binomgrid::DrawNumberTriangle(plane, host);

  ASSERT_EQ(host.waits, 136);
  ASSERT_EQ(renderer.calls.size(), 136u);
  for (size_t i = 0; i < textsAtWait.size(); ++i) ASSERT_EQ(textsAtWait[i], i + 1) << "wait " << i;
  for (const TextCall& call : renderer.calls) {
    EXPECT_EQ(call.font.size, 15);
    EXPECT_FALSE(call.font.inPixels);
    EXPECT_TRUE(call.transparent);
  }
  EXPECT_EQ(plane.Image(), Surface(700, 700)) << "the image is cleared to white first";
}

TEST_F(DrawingTest, NumberTrianglePositions) {
  binomgrid::DrawNumberTriangle(plane, host);
  ASSERT_EQ(renderer.calls.size(), 136u);
  struct Row {
    const char* name;
    int q, j;
    const char* text;
    int x, y;
  };
  const Row rows[] = {
      {"apex", 0, 0, "1", 350, 3},
      {"row 1 left", 1, 0, "1", 324, 44},
      {"row 1 right", 1, 1, "1", 367, 44},
      {"row 12 middle, largest in digits", 12, 6, "924", 335, 528},
      {"row 14 first +++", 14, 4, "+++", 206, 616},
      {"row 15 first", 15, 0, "1", 23, 660},
      {"row 15 last", 15, 15, "1", 668, 660},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const TextCall& call = renderer.calls[row.q * (row.q + 1) / 2 + row.j];
    EXPECT_EQ(call.text, row.text);
    EXPECT_EQ(call.x, row.x);
    EXPECT_EQ(call.y, row.y);
  }
}

TEST_F(DrawingTest, NumberTriangleRow14) {
  binomgrid::DrawNumberTriangle(plane, host);
  ASSERT_EQ(renderer.calls.size(), 136u);
  std::vector<std::string> row14;
  for (int j = 0; j <= 14; ++j) row14.push_back(renderer.calls[14 * 15 / 2 + j].text);
  const std::vector<std::string> expected = {"1",   "14",  "91",  "364", "+++", "+++", "+++", "+++",
                                             "+++", "+++", "+++", "364", "91",  "14",  "1"};
  EXPECT_EQ(row14, expected);
}

TEST_F(DrawingTest, NumberTextLimit) {
  EXPECT_EQ(binomgrid::NumberText(924), "924");
  EXPECT_EQ(binomgrid::NumberText(1000), "1000");
  EXPECT_EQ(binomgrid::NumberText(1001), "+++");
}

TEST_F(DrawingTest, NumberTriangleEndsWhenTheProgramEnds) {
  host.onWait = [&] {
    if (host.waits == 3) host.quitting = true;
    g2d::HaltFlag = false;
  };
  binomgrid::DrawNumberTriangle(plane, host);
  EXPECT_EQ(host.waits, 3);
  EXPECT_EQ(renderer.calls.size(), 3u);
}

// ------------------------------------------------------------- parity picture

TEST_F(DrawingTest, ParityPictureWhole) {
  plane.Image().Fill(Red);
  binomgrid::DrawParityTriangle(plane, host);
  // Entry j of row q is odd exactly when every bit of j is set in q.
  Surface expected(700, 700);
  for (int q = 1; q <= 511; ++q)
    for (int j = 0; j <= q; ++j)
      if ((j & q) == j) expected.SetPixel(350 - q / 2 + j, q + 10, Green);
  EXPECT_EQ(plane.Image(), expected);
  EXPECT_EQ(plane.Image().Pixel(350, 11), Green);
  EXPECT_EQ(plane.Image().Pixel(95, 521), Green);
  EXPECT_EQ(plane.Image().Pixel(606, 521), Green);
  EXPECT_EQ(host.waits, 0);
  EXPECT_EQ(host.messageTurns, 0) << "the parity picture lets no messages run";
  // A repaint after every entry of rows 10, 20, ..., 510, and one at the end.
  long paced = 0;
  for (int q = 10; q <= 511; q += 10) paced += q + 1;
  EXPECT_EQ(host.repaints, paced + 1);
}

// ------------------------------------------------------------ residue picture

// The picture modulo n that DrawResidueTriangle should leave on `before`,
// drawn for an image control `imageWidth` wide.
Surface ExpectedResidues(Surface before, int imageWidth, int n, int lastRow = 689) {
  const auto t = ResidueRows(n, lastRow);
  const int c = CentreOf(imageWidth);
  for (int q = 1; q <= lastRow; ++q)
    for (int j = 0; j <= q; ++j)
      if (t[q][j] != 0) before.SetPixel(c - q / 2 + j, q + 10, ResidueColours[t[q][j]]);
  return before;
}

TEST_F(DrawingTest, ModuloTwoIsTheParityInRedDownToTheLastRow) {
  EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, 2), 689);
  Surface expected(700, 700);
  for (int q = 1; q <= 689; ++q)
    for (int j = 0; j <= q; ++j)
      if ((j & q) == j) expected.SetPixel(350 - q / 2 + j, q + 10, Red);
  EXPECT_EQ(plane.Image(), expected);
  EXPECT_EQ(plane.Image().Pixel(6, 699), Red);
  EXPECT_EQ(plane.Image().Pixel(695, 699), Red);
}

TEST_F(DrawingTest, ModuloThreeOverModuloTwo) {
  binomgrid::DrawResidueTriangle(plane, host, 2);
  binomgrid::DrawResidueTriangle(plane, host, 3);
  // Residues mod 6 give both pictures from one independent table.
  const auto t = ResidueRows(6, 689);
  Surface expected(700, 700);
  for (int q = 1; q <= 689; ++q)
    for (int j = 0; j <= q; ++j) {
      const int r3 = t[q][j] % 3;
      const bool odd = t[q][j] % 2 == 1;
      if (r3 != 0)
        expected.SetPixel(350 - q / 2 + j, q + 10, ResidueColours[r3]);
      else if (odd)
        expected.SetPixel(350 - q / 2 + j, q + 10, Red);  // left from modulo 2
    }
  EXPECT_EQ(plane.Image(), expected);
}

TEST_F(DrawingTest, EveryModulusMeetsAllItsResidues) {
  for (int n = binomgrid::MinModulus; n <= binomgrid::MaxModulus; ++n) {
    SCOPED_TRACE("mod " + std::to_string(n));
    plane.FillBackground(255, 255, 255);
    binomgrid::DrawResidueTriangle(plane, host, n);
    EXPECT_EQ(plane.Image(), ExpectedResidues(Surface(700, 700), 700, n));
    std::set<std::tuple<int, int, int>> seen, wanted{{255, 255, 255}};
    for (int r = 1; r < n; ++r) wanted.insert({ResidueColours[r].r, ResidueColours[r].g, ResidueColours[r].b});
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) {
        const Rgb c = plane.Image().Pixel(x, y);
        seen.insert({c.r, c.g, c.b});
      }
    EXPECT_EQ(seen, wanted);
  }
}

TEST_F(DrawingTest, ResidueColoursAreDistinct) {
  std::set<std::tuple<int, int, int>> colours;
  for (const Rgb& c : ResidueColours) colours.insert({c.r, c.g, c.b});
  EXPECT_EQ(colours.size(), ResidueColours.size());
  EXPECT_EQ(ResidueColours[0], g2d::White);
}

TEST_F(DrawingTest, ModulusOutsideTheRangeDrawsNothing) {
  for (int n : {-1, 0, 1, 17}) {
    EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, n), 0) << n;
    EXPECT_EQ(plane.Image(), Surface(700, 700)) << n;
  }
}

// Message turns of the residue picture before row `row` (a multiple of 10)
// begins: rows 10, 20, ... let messages run once per entry.
long TurnsBeforeRow(int row) {
  long turns = 0;
  for (int q = 10; q < row; q += 10) turns += q + 1;
  return turns;
}

TEST_F(DrawingTest, StopEndsAfterTheRowDuringWhichItCame) {
  struct Case {
    const char* name;
    long stopAtTurn;  // 1-based message turn during which "Stop" is handled
    int lastRow;
  };
  const Case cases[] = {
      {"first turn of row 10", 1, 10},
      {"last turn of row 10", 11, 10},
      {"middle of row 30", TurnsBeforeRow(30) + 15, 30},
      {"first turn of row 680", TurnsBeforeRow(680) + 1, 680},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plane.FillBackground(255, 255, 255);
    host.messageTurns = 0;
    host.onMessages = [&] {
      if (host.messageTurns == c.stopAtTurn) g2d::HaltFlag = true;
    };
    EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, 5), c.lastRow);
    EXPECT_EQ(plane.Image(), ExpectedResidues(Surface(700, 700), 700, 5, c.lastRow));
  }
}

TEST_F(DrawingTest, ResiduePictureClearsHaltFlagWhenItStarts) {
  g2d::HaltFlag = true;  // a "Stop" pressed before the picture
  EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, 4), 689);
  EXPECT_FALSE(g2d::HaltFlag);
}

TEST_F(DrawingTest, ResiduePictureEndsWhenTheProgramEnds) {
  host.onMessages = [&] { host.quitting = true; };
  EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, 9), 10);
  EXPECT_EQ(host.messageTurns, 11);
}

TEST_F(DrawingTest, NestedClearDuringTheResiduePicture) {
  // "Vymaž" handled during row 100: rows from there on go onto the white image.
  host.onMessages = [&] {
    if (host.messageTurns == TurnsBeforeRow(100) + 1) plane.FillBackground(255, 255, 255);
  };
  binomgrid::DrawResidueTriangle(plane, host, 7);
  const Surface full = ExpectedResidues(Surface(700, 700), 700, 7);
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 700; ++x) {
      if (y < 110) {
        ASSERT_EQ(plane.Image().Pixel(x, y), g2d::White) << x << ", " << y;
      } else if (y > 110) {
        ASSERT_EQ(plane.Image().Pixel(x, y), full.Pixel(x, y)) << x << ", " << y;
      }
    }
}

// ------------------------------------------------------ surfaces of other sizes

// A loaded picture gives the image its size; a surface may even differ from
// the image control.  The pixel drawings clip to the surface and keep the
// column rule of the control's width.
TEST_F(DrawingTest, OtherSizesNeverWriteOutsideTheSurface) {
  struct Case {
    const char* name;
    int controlW, controlH;  // Image1
    int surfaceW, surfaceH;  // its bitmap
  };
  const Case cases[] = {
      {"small picture", 300, 200, 300, 200},
      {"narrow and tall, centre 61.5 rounds to 62", 123, 900, 123, 900},
      {"wide and flat", 1000, 15, 1000, 15},
      {"one pixel", 1, 1, 1, 1},
      {"empty", 0, 0, 0, 0},
      {"bitmap smaller than the control", 700, 700, 50, 40},
      {"bitmap larger than the control", 300, 300, 701, 703},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g2d::DrawingPlane p(c.controlW, c.controlH);
    p.Image() = Surface(c.surfaceW, c.surfaceH);
    for (int n : {2, 16}) {
      SCOPED_TRACE("mod " + std::to_string(n));
      p.Image() = Surface(c.surfaceW, c.surfaceH);
      binomgrid::DrawResidueTriangle(p, host, n);
      EXPECT_EQ(p.Image(), ExpectedResidues(Surface(c.surfaceW, c.surfaceH), c.controlW, n));
      EXPECT_TRUE(PaddingUntouched(p.Image()));
    }
    p.Image() = Surface(c.surfaceW, c.surfaceH);
    binomgrid::DrawParityTriangle(p, host);  // FillBackground first makes the bitmap control-sized
    Surface expected(c.controlW, c.controlH);
    for (int q = 1; q <= 511; ++q)
      for (int j = 0; j <= q; ++j)
        if ((j & q) == j) expected.SetPixel(c.controlW / 2 - q / 2 + j, q + 10, Green);
    EXPECT_EQ(p.Image(), expected);
    EXPECT_TRUE(PaddingUntouched(p.Image()));
    // The numbered triangle on these sizes needs glyphs: tst_NumberTriangleText.
  }
}

TEST_F(DrawingTest, WaitForUserWaitsForTheFlag) {
  bool flagDuringWait = false;
  host.onWait = [&] {
    flagDuringWait = g2d::HaltFlag;
    g2d::HaltFlag = false;
  };
  binomgrid::WaitForUser(host);
  EXPECT_TRUE(flagDuringWait);
  EXPECT_FALSE(g2d::HaltFlag);
  EXPECT_EQ(host.waits, 1);
}

}  // namespace
