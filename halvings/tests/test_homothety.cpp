// The figure, the three phases and the presentation's order of drawings,
// waits, pastes and background-file operations, on a headless plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "halvings/Explanation.h"
#include "halvings/Homothety.h"
#include "Graph2d/core/PictureFiles.h"

namespace {

using g2d::Rgb;
using g2d::Surface;
using halvings::Presentation;
using halvings::Region;
namespace ex = halvings::explanation;

constexpr int W = 695, H = 647;
constexpr Rgb Green = halvings::FigureColour;
constexpr Rgb M1Colour = halvings::Phases[0].colour;
constexpr Rgb M2Colour = halvings::Phases[1].colour;
constexpr Rgb M3Colour = halvings::Phases[2].colour;
const double S = std::sqrt(3.0) / 2;

std::filesystem::path FreshDir(const std::string& name) {
  const auto dir = std::filesystem::path(::testing::TempDir()) / ("halvings_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

const Surface& Explanation() {
  static const Surface picture = g2d::LoadBmp(HALVINGS_EXPLANATION_BMP);
  return picture;
}

int Count(const Surface& s, Rgb c, int left = 0, int top = 0, int right = W - 1, int bottom = H - 1) {
  int n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += s.Pixel(x, y) == c;
  return n;
}

// Everything the presentation does that a user could see, in order.
using Trace = std::vector<std::string>;

// A host whose clock moves only when the presentation sleeps or draws.
struct TestHost : g2d::HeadlessHost {
  explicit TestHost(Trace& t) : trace(t) {}
  void RepaintNow() override {
    HeadlessHost::RepaintNow();
    trace.push_back("repaint");
    if (onRepaint) onRepaint();
  }
  void Sleep(int ms) override {
    HeadlessHost::Sleep(ms);
    nowMs += ms;
  }
  Trace& trace;
  int64_t nowMs = 0;
  std::function<void()> onRepaint;
};

// The control panel as the presentation sees it: a user who presses
// "Continue" at every wait, and the background file, kept in memory unless
// the test gives it a real file.
struct TestPanel : halvings::PanelPieces {
  explicit TestPanel(Trace& t) : trace(t) {}
  void WaitForContinue() override {
    trace.push_back("wait");
    ++waits;
    if (onWait) onWait(waits);
  }
  void ShowContinueTwin() override { trace.push_back("twin"); }
  void ShowCloseOnly() override { trace.push_back("close"); }
  void SaveBackground(const Surface& picture) override {
    trace.push_back("save");
    if (onDisk) file.Save(picture);
    saved = picture;
  }
  Surface LoadBackground() override {
    trace.push_back("load");
    if (clock) *clock += drawCostMs;  // what reading and drawing a frame costs
    return onDisk ? file.Load() : saved;
  }
  Trace& trace;
  bool onDisk = false;
  halvings::BackgroundFile file;
  Surface saved;
  int waits = 0;
  std::function<void(int)> onWait;  // called with the number of the wait, from 1
  int64_t* clock = nullptr;
  int drawCostMs = 0;
};

struct Show {
  Show() {
    panel.clock = &host.nowMs;
    plane.Image2Surface() = Explanation();
  }
  ~Show() {
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // The background file on disk, in a fresh folder of its own.
  void UseDisk(const std::string& name) {
    dir = FreshDir(name);
    panel.file.path = (dir / "podklad.bmp").string();
    panel.onDisk = true;
  }
  std::filesystem::path dir;
  Trace trace;
  g2d::DrawingPlane plane{W, H};
  TestHost host{trace};
  TestPanel panel{trace};
  Presentation presentation{plane, host, panel, [this] { return host.nowMs; }};
};

// M drawn alone on a white plane in the first window.
Surface FigureOnWhite() {
  Show show;
  show.presentation.Generace();
  return show.plane.Image();
}

g2d::PixelPoint PixelOf(double x, double y) {
  g2d::DrawingPlane plane(W, H);
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], W, H);
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  return plane.ScreenPoint({x, y, 1});
}

// The pixel boxes of M1, M2, M3 in the first window, without the rows and
// columns that they share with one another.
Region PartOfM(int i) {
  const g2d::PixelPoint s1 = PixelOf(0, 0), mid12 = PixelOf(256, 0), s2 = PixelOf(512, 0);
  const g2d::PixelPoint mid13 = PixelOf(128, 256 * S), mid23 = PixelOf(384, 256 * S), s3 = PixelOf(256, 512 * S);
  if (i == 1) return {s1.x, mid13.y + 1, mid12.x - 1, s1.y};
  if (i == 2) return {mid12.x + 1, mid23.y + 1, s2.x, s2.y};
  return {mid13.x, s3.y, mid23.x, mid13.y - 1};
}

// ------------------------------------------------------------------ figure

TEST(DrawSierpinski, DepthOneLeavesTheMiddleTriangle) {
  g2d::DrawingPlane plane(100, 100);
  plane.SetWindow(0, 100, 0, 100);
  halvings::DrawSierpinski(plane, {{10, 10, 1}, {90, 10, 1}, {50, 90, 1}}, 1, {1, 2, 3});
  // Centroids of the three corner triangles and of the middle one.
  EXPECT_EQ(plane.Image().Pixel(30, 77), (Rgb{1, 2, 3})) << "bottom left";
  EXPECT_EQ(plane.Image().Pixel(70, 77), (Rgb{1, 2, 3})) << "bottom right";
  EXPECT_EQ(plane.Image().Pixel(50, 37), (Rgb{1, 2, 3})) << "top";
  EXPECT_EQ(plane.Image().Pixel(50, 63), g2d::White) << "middle";
}

// M is the union of its three images under the homotheties of ratio 0.5,
// and each image is M halved.  The reference does not come from
// DrawSierpinski: cut M into 128 rows of upright triangles of side 4,
// counted from S3 at the top; triangle j of row i belongs to M exactly when
// the binomial coefficient C(i, j) is odd (every bit of j set in i).  The
// reference fills those triangles from their corners, worked out directly.
Surface ParityReference(int firstRow, int lastRow, const std::function<bool(int, int)>& take) {
  constexpr int Rows = 128;
  constexpr double Side = halvings::FigureSide / double(Rows);
  const double h = Side * S;
  g2d::DrawingPlane plane(W, H);
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], W, H);
  plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  for (int i = firstRow; i <= lastRow; ++i)
    for (int j = 0; j <= i; ++j) {
      if ((j & i) != j || !take(i, j)) continue;
      const double apexX = 256 - Side / 2 * i + Side * j, apexY = 512 * S - i * h;
      plane.FillTriangle({apexX - Side / 2, apexY - h, 1}, {apexX + Side / 2, apexY - h, 1}, {apexX, apexY, 1},
                         Green.r, Green.g, Green.b);
    }
  return plane.Image();
}

int Differences(const Surface& a, const Surface& b) {
  int n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) n += a.Pixel(x, y) != b.Pixel(x, y);
  return n;
}

TEST(DrawSierpinski, FigureIsTheUnionOfItsThreeHalvedCopies) {
  const Surface m = FigureOnWhite();
  const Surface reference = ParityReference(0, 127, [](int, int) { return true; });
  EXPECT_EQ(Differences(m, reference), 0);

  // The three copies, each drawn alone with DrawSierpinski at depth 6, are
  // the three thirds of the reference; together they are M pixel for pixel.
  const g2d::HPoint s1{0, 0, 1}, s2{512, 0, 1}, s3{256, 512 * S, 1};
  const g2d::HPoint m12{256, 0, 1}, m13{128, 256 * S, 1}, m23{384, 256 * S, 1};
  const struct {
    const char* name;
    halvings::Triangle copy;
    int firstRow, lastRow;
    std::function<bool(int, int)> take;  // which triangles of those rows
  } copies[] = {
      {"M1 at S1", {s1, m12, m13}, 64, 127, [](int i, int j) { return j <= i - 64; }},
      {"M2 at S2", {m12, s2, m23}, 64, 127, [](int, int j) { return j >= 64; }},
      {"M3 at S3", {m13, m23, s3}, 0, 63, [](int, int) { return true; }},
  };
  const halvings::WorldWindow w = halvings::PhaseWindow(halvings::Phases[0], W, H);
  g2d::DrawingPlane all(W, H);
  all.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
  for (const auto& c : copies) {
    g2d::DrawingPlane alone(W, H);
    alone.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
    halvings::DrawSierpinski(alone, c.copy, halvings::ImageDepth, Green);
    halvings::DrawSierpinski(all, c.copy, halvings::ImageDepth, Green);
    EXPECT_EQ(Differences(alone.Image(), ParityReference(c.firstRow, c.lastRow, c.take)), 0) << c.name;
  }
  EXPECT_EQ(Differences(all.Image(), m), 0);
}

TEST(Figure, HalfSqrt3IsTheRoundedRoot) { EXPECT_EQ(halvings::HalfSqrt3, std::sqrt(3.0) / 2); }

TEST(Figure, VerticesFallOnTheirPixels) {
  const Surface m = FigureOnWhite();
  struct Row {
    const char* name;
    int x, y;
    Rgb expected;
  } rows[] = {
      {"S1", 116, 485, Green},           {"left of S1", 115, 485, g2d::White},
      {"below S1", 116, 486, g2d::White},
      {"S2", 579, 485, Green},           {"right of S2", 580, 485, g2d::White},
      {"below S2", 579, 486, g2d::White}, {"above S3", 347, 83, g2d::White},
      {"above S3, right", 348, 83, g2d::White},
  };
  for (const Row& r : rows) EXPECT_EQ(m.Pixel(r.x, r.y), r.expected) << r.name;
  EXPECT_TRUE(m.Pixel(347, 84) == Green || m.Pixel(348, 84) == Green) << "S3 on (347 or 348, 84)";
  EXPECT_EQ(Count(m, Green, 0, 0, W - 1, 83), 0) << "nothing above row 84";
}

TEST(Figure, EveryPhaseKeepsItsCentreOnTheVertexPixel) {
  // In its own window each centre S_i is the origin, on the pixel of that
  // vertex in the first window.
  const g2d::PixelPoint vertices[] = {PixelOf(0, 0), PixelOf(512, 0), PixelOf(256, 512 * S)};
  for (const halvings::Phase& p : halvings::Phases) {
    SCOPED_TRACE("phase " + std::to_string(p.number));
    const halvings::WorldWindow w = halvings::PhaseWindow(p, W, H);
    EXPECT_DOUBLE_EQ(w.xmax - w.xmin, 768.0);
    EXPECT_NEAR((w.ymax - w.ymin) / (w.xmax - w.xmin), double(H) / W, 1e-12) << "equal scales";
    g2d::DrawingPlane plane(W, H);
    plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax);
    EXPECT_EQ(plane.ScreenPoint({0, 0, 1}), vertices[p.number - 1]);
  }
  EXPECT_NEAR(halvings::PhaseWindow(halvings::Phases[0], W, H).ymax, 535.758, 1e-3);
  EXPECT_NEAR(halvings::PhaseWindow(halvings::Phases[2], W, H).ymin, -622.605, 1e-3);
}

TEST(Generace, SavesThePictureItDrew) {
  Show show;
  show.UseDisk("generace");
  show.presentation.Generace();
  EXPECT_EQ(show.trace, (Trace{"repaint", "save"}));
  EXPECT_TRUE(g2d::LoadBmp(show.panel.file.path) == show.plane.Image());
  EXPECT_EQ(show.plane.WinXMin, -128);
  EXPECT_EQ(show.plane.WinXMax, 640);
  EXPECT_GT(Count(show.plane.Image(), Green), 10000);
}

// -------------------------------------------------------------- overlay

TEST(CopyOverlay, CopiesAllButWhiteAndStaysInsideBothSurfaces) {
  // from: a 4 x 3 picture whose middle column is white.
  Surface from(4, 3, Rgb{9, 9, 9});
  for (int y = 0; y < 3; ++y) from.SetPixel(1, y, g2d::White);
  struct Row {
    const char* name;
    Region region;
    int copied;  // pixels of colour 9 in the 5 x 5 target
  } rows[] = {
      {"inside", {0, 0, 2, 1}, 4},
      {"hanging out of both", {-3, -3, 10, 10}, 9},
      {"one pixel", {3, 2, 3, 2}, 1},
      {"on a white pixel", {1, 0, 1, 2}, 0},
      {"empty", {2, 2, 1, 1}, 0},
      {"wholly outside", {20, 20, 30, 30}, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Surface to(5, 5, Rgb{1, 1, 1});
    halvings::CopyOverlay(from, to, r.region);
    EXPECT_EQ(Count(to, Rgb{9, 9, 9}, 0, 0, 4, 4), r.copied);
    EXPECT_EQ(Count(to, g2d::White, 0, 0, 4, 4), 0) << "white is never copied";
  }
}

// ------------------------------------------------------- the presentation

Trace Repeat(const Trace& part, int times) {
  Trace t;
  for (int i = 0; i < times; ++i) t.insert(t.end(), part.begin(), part.end());
  return t;
}

Trace ExpectedHomot() {
  const Trace frames = Repeat({"load", "repaint"}, halvings::FramesPerPhase);
  Trace t{"repaint", "twin", "wait", "repaint", "wait"};  // text 1, label 1
  t.insert(t.end(), frames.begin(), frames.end());
  for (const char* s : {"wait", "repaint", "wait", "repaint", "save", "wait"}) t.push_back(s);
  t.insert(t.end(), frames.begin(), frames.end());
  for (const char* s : {"wait", "repaint", "wait", "repaint", "wait", "save"}) t.push_back(s);
  t.insert(t.end(), frames.begin(), frames.end());
  for (const char* s : {"wait", "repaint", "close"}) t.push_back(s);
  return t;
}

// One whole presentation, recorded once for the tests below.
struct Recording {
  Trace trace;
  std::vector<Surface> atWait;  // the image at each wait, from wait 1
  Surface background;           // Generace's picture
  Surface firstFrame1, lastFrame1;
  Surface atEnd;
  int sideAtEnd = 0;
};

const Recording& Recorded() {
  static const Recording r = [] {
    Recording rec;
    Show show;
    int frame = 0;
    show.host.onRepaint = [&] {
      if (show.trace.size() < 2 || show.trace[show.trace.size() - 2] != "load") return;
      ++frame;
      if (frame == 1) rec.firstFrame1 = show.plane.Image();
      if (frame == 64) rec.lastFrame1 = show.plane.Image();
    };
    show.panel.onWait = [&](int) { rec.atWait.push_back(show.plane.Image()); };
    show.presentation.Generace();
    rec.background = show.plane.Image();
    show.trace.clear();
    show.presentation.Homot();
    rec.trace = show.trace;
    rec.atEnd = show.plane.Image();
    rec.sideAtEnd = show.presentation.TriangleSide();
    return rec;
  }();
  return r;
}

TEST(Homot, DrawsWaitsPastesAndSavesInOrder) {
  const Recording& r = Recorded();
  EXPECT_EQ(r.trace, ExpectedHomot());
  EXPECT_EQ(r.sideAtEnd, 256);
}

// Is the item's own colour (text or label letters, not the dots) in its box?
bool Shows(const Surface& s, const ex::Item& item) {
  const Rgb c = item.colours[item.colourCount - 1];
  return Count(s, c, item.box.left, item.box.top, item.box.right, item.box.bottom) > 0;
}

TEST(Homot, EachWaitShowsThePastesMadeSoFar) {
  const Recording& r = Recorded();
  // Items: text 1, label 1, text 2, label 2, text 3, label 3, union.
  struct Row {
    const char* when;
    const Surface* image;
    int itemsShown;  // the first n items of the picture
  } rows[] = {
      {"background", &r.background, 0},
      {"wait 1", &r.atWait.at(0), 1},
      {"wait 2", &r.atWait.at(1), 2},
      {"wait 3, after phase 1", &r.atWait.at(2), 2},
      {"wait 4", &r.atWait.at(3), 3},
      {"wait 5", &r.atWait.at(4), 4},
      {"wait 6, after phase 2", &r.atWait.at(5), 4},
      {"wait 7", &r.atWait.at(6), 5},
      {"wait 8", &r.atWait.at(7), 6},
      {"wait 9, after phase 3", &r.atWait.at(8), 6},
      {"end", &r.atEnd, 7},
  };
  ASSERT_EQ(r.atWait.size(), 9u);
  for (const Row& row : rows) {
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(Shows(*row.image, ex::Items[i]), i < row.itemsShown) << row.when << ": " << ex::Items[i].name;
  }
}

TEST(Homot, FirstFrameOfPhaseOneIsTheCopyOfSide508AtS1) {
  const Surface& f = Recorded().firstFrame1;
  const g2d::PixelPoint s1 = PixelOf(0, 0), right = PixelOf(508, 0), top = PixelOf(254, 508 * S);
  EXPECT_EQ(f.Pixel(s1.x, s1.y), M1Colour) << "fixed at S1";
  EXPECT_EQ(f.Pixel(right.x, right.y), M1Colour) << "right vertex at 508";
  EXPECT_EQ(f.Pixel(top.x, top.y), M1Colour) << "top vertex";
  EXPECT_EQ(f.Pixel(579, 485), Green) << "M's S2 still green";
  EXPECT_TRUE(f.Pixel(347, 84) == Green || f.Pixel(348, 84) == Green) << "M's S3 still green";
  EXPECT_EQ(Count(f, M1Colour, 0, 0, W - 1, top.y - 1), 0) << "nothing above the copy";
  EXPECT_GT(Count(f, M1Colour), 10000);
}

TEST(Homot, LastFrameOfPhaseOneCoversExactlyTheBottomLeftThird) {
  const Recording& r = Recorded();
  const Surface m = FigureOnWhite();
  const Surface& f = r.lastFrame1;
  const Region one = PartOfM(1);
  int covered = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool inOne = x >= one.left && x <= one.right && y >= one.top && y <= one.bottom;
      const bool ofM = m.Pixel(x, y) == Green;
      if (f.Pixel(x, y) == M1Colour) {
        ASSERT_TRUE(ofM) << "the copy leaves M at (" << x << ", " << y << ")";
        ++covered;
      }
      if (ofM && inOne) {
        ASSERT_EQ(f.Pixel(x, y), M1Colour) << "M1 not covered at (" << x << ", " << y << ")";
      }
    }
  const Region two = PartOfM(2), three = PartOfM(3);
  EXPECT_EQ(Count(f, Green, two.left, two.top, two.right, two.bottom),
            Count(m, Green, two.left, two.top, two.right, two.bottom)) << "M2 untouched";
  EXPECT_EQ(Count(f, Green, three.left, three.top, three.right, three.bottom),
            Count(m, Green, three.left, three.top, three.right, three.bottom)) << "M3 untouched";
  EXPECT_GT(covered, 0);
}

TEST(Homot, AfterPhaseThreeNoGreenIsLeftButForRounding) {
  const Surface& f = Recorded().atEnd;
  const Surface m = FigureOnWhite();
  const int greenOfM = Count(m, Green);
  // Where the windows of the three phases round a vertex differently, a
  // green pixel may stay, always next to a pixel of one of the images.
  int left = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (f.Pixel(x, y) != Green) continue;
      ++left;
      bool nextToAnImage = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const Rgb n = f.Pixel(x + dx, y + dy);
          nextToAnImage |= n == M1Colour || n == M2Colour || n == M3Colour;
        }
      EXPECT_TRUE(nextToAnImage) << "green inside M at (" << x << ", " << y << ")";
    }
  std::printf("green pixels left after phase 3: %d of %d\n", left, greenOfM);
  EXPECT_LT(left, greenOfM / 100) << left << " of " << greenOfM << " green pixels left";
  for (int i = 1; i <= 3; ++i) {
    const Region p = PartOfM(i);
    EXPECT_GT(Count(f, halvings::Phases[i - 1].colour, p.left, p.top, p.right, p.bottom),
              Count(m, Green, p.left, p.top, p.right, p.bottom) * 9 / 10)
        << "M" << i << " in its colour";
  }
}

// A phase lasts 64 frames of at least 30 ms: about two seconds however fast
// the machine draws.
TEST(Homot, FrameClockSleepsOnlyForWhatDrawingLeaves) {
  struct Row {
    const char* name;
    int drawCostMs;
    int64_t phaseMs;
    long sleepsPerPhase;
  } rows[] = {
      {"instant drawing", 0, 64 * 30, 64},
      {"10 ms frames", 10, 64 * 30, 64},
      {"frames just under the clock", 29, 64 * 30, 64},
      {"frames as long as the clock", 30, 64 * 30, 0},
      {"slow frames are not slowed further", 50, 64 * 50, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show show;
    show.presentation.Generace();
    show.panel.drawCostMs = row.drawCostMs;
    int64_t phaseStart = 0, phaseEnd = 0;
    long sleepsAtStart = 0, sleepsAtEnd = 0;
    show.panel.onWait = [&](int wait) {
      if (wait == 2) phaseStart = show.host.nowMs, sleepsAtStart = show.host.sleeps;
      if (wait == 3) phaseEnd = show.host.nowMs, sleepsAtEnd = show.host.sleeps;
      if (wait == 3) show.host.quitting = true;
    };
    show.presentation.Homot();
    EXPECT_EQ(phaseEnd - phaseStart, row.phaseMs);
    EXPECT_EQ(sleepsAtEnd - sleepsAtStart, row.sleepsPerPhase);
  }
}

// ------------------------------------------------------ ending and failures

TEST(Homot, EndingTheProgramDuringAWaitEndsThePresentationThere) {
  const Trace full = ExpectedHomot();
  for (int quitAt = 1; quitAt <= 9; ++quitAt) {
    SCOPED_TRACE("quit at wait " + std::to_string(quitAt));
    Show show;
    show.presentation.Generace();
    show.trace.clear();
    show.panel.onWait = [&](int wait) {
      if (wait == quitAt) show.host.quitting = true;
    };
    show.presentation.Homot();
    // The trace is the full one up to and including that wait.
    int waits = 0;
    size_t end = 0;
    while (end < full.size() && waits < quitAt) waits += full[end++] == "wait";
    EXPECT_EQ(show.trace, Trace(full.begin(), full.begin() + static_cast<long>(end)));
  }
}

TEST(Homot, MessagesRunAfterEveryFrameAndClosingThenStopsAtOnce) {
  Show show;
  show.presentation.Generace();
  int frames = 0;
  show.host.onRepaint = [&] {
    if (show.trace.size() >= 2 && show.trace[show.trace.size() - 2] == "load") ++frames;
  };
  show.host.onMessages = [&] {
    show.trace.push_back("messages");
    if (frames == 70) show.host.quitting = true;  // the window closed during phase 2
  };
  show.presentation.Homot();
  EXPECT_EQ(frames, 70);
  EXPECT_EQ(show.host.messageTurns, 70) << "once after each frame";
  EXPECT_EQ((Trace(show.trace.end() - 3, show.trace.end())), (Trace{"load", "repaint", "messages"}));
  EXPECT_EQ(show.presentation.TriangleSide(), 512 - 6 * 4);
}

TEST(Failures, UnwritableBackgroundFileEndsGeneraceWithTheFigureDrawn) {
  Show show;
  show.UseDisk("unwritable");
  show.panel.file.path = (show.dir / "no such folder" / "podklad.bmp").string();
  try {
    show.presentation.Generace();
    FAIL() << "no error";
  } catch (const g2d::PlatformError& e) {
    EXPECT_NE(std::string(e.what()).find("podklad.bmp"), std::string::npos) << e.what();
  }
  EXPECT_EQ(show.plane.Image().Pixel(116, 485), Green);
  EXPECT_EQ(show.trace, (Trace{"repaint", "save"}));
}

TEST(Failures, BackgroundFileRemovedDuringAWaitEndsThePresentation) {
  // Waits 1-2 come before phase 1, 3-5 before phase 2 (saved after wait 4).
  // A removal before a save is repaired by it, which the trace test shows.
  struct Row {
    const char* name;
    int removeAtWait;
    int framesBefore;  // frames that did run
  } rows[] = {
      {"before phase 1", 2, 0},
      {"after phase 2's save", 5, 64},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Show show;
    show.UseDisk("removed");
    show.presentation.Generace();
    show.trace.clear();
    show.panel.onWait = [&](int wait) {
      if (wait == row.removeAtWait) std::filesystem::remove(show.panel.file.path);
    };
    std::string error;
    try {
      show.presentation.Homot();
    } catch (const g2d::PlatformError& e) {
      error = e.what();
    }
    EXPECT_EQ(error.rfind("Cannot open file ", 0), 0u) << error;
    EXPECT_NE(error.find("podklad.bmp"), std::string::npos) << error;
    EXPECT_EQ(show.trace.back(), "load") << "ends at the failed read";
    EXPECT_EQ(std::count(show.trace.begin(), show.trace.end(), "load"), row.framesBefore + 1);
    EXPECT_EQ(std::count(show.trace.begin(), show.trace.end(), "wait"), row.removeAtWait);
    EXPECT_EQ(std::count(show.trace.begin(), show.trace.end(), "close"), 0);
  }
}

}  // namespace
