/*
 * Draws the Sierpinski figure and runs the presentation of M as the union of three copies shrunk
 * about the origin. Generace draws M in the first phase's window and saves it as the background;
 * Homot must come after it, since phase 1's frames reload that saved picture. Each of the three
 * phases pastes its text and label from Image2Surface, waits for Continue, then plays frames in
 * which its copy shrinks from M's side to half of it. triangleSide_ carries that side between the
 * calls.
 */
#include "halvings/Homothety.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace halvings {

namespace {

g2d::HPoint Midpoint(const g2d::HPoint& a, const g2d::HPoint& b) {
  return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 1.0};
}

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

// Recurses on the three corner triangles formed by the side midpoints and fills only at depth 0 or
// below, so depth d fills 3^d triangles (2187 at depth 7).
void DrawSierpinski(g2d::DrawingPlane& plane, const Triangle& t, int depth, g2d::Rgb colour) {
  if (depth <= 0) {
    plane.FillTriangle(t.p1, t.p2, t.p3, colour.r, colour.g, colour.b);
    return;
  }
  const g2d::HPoint m12 = Midpoint(t.p1, t.p2);
  const g2d::HPoint m13 = Midpoint(t.p1, t.p3);
  const g2d::HPoint m23 = Midpoint(t.p2, t.p3);
  DrawSierpinski(plane, {t.p1, m12, m13}, depth - 1, colour);
  DrawSierpinski(plane, {m12, t.p2, m23}, depth - 1, colour);
  DrawSierpinski(plane, {m13, m23, t.p3}, depth - 1, colour);
}

// The region's bounds are inclusive and clipped to both surfaces, so an r.right of 700 on 695-wide
// surfaces stops at x = 694. Pure white source pixels are skipped, acting as transparent, and
// every other 3-byte pixel overwrites the target.
void CopyOverlay(const g2d::Surface& from, g2d::Surface& to, const Region& r) {
  const int left = std::max(r.left, 0);
  const int top = std::max(r.top, 0);
  const int right = std::min({r.right, from.Width() - 1, to.Width() - 1});
  const int bottom = std::min({r.bottom, from.Height() - 1, to.Height() - 1});
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* src = from.Row(y);
    uint8_t* dst = to.Row(y);
    for (int x = left; x <= right; ++x) {
      const uint8_t* s = src + 3 * x;
      if (s[0] == 255 && s[1] == 255 && s[2] == 255) continue;
      std::memcpy(dst + 3 * x, s, 3);
    }
  }
}

// Each copy has a vertex at the origin, so changing n scales it about the origin. Phase 1 lies to
// the right of the origin, phase 2 to the left, and any other number below it with its apex there.
Triangle Phase::CopyOfSide(double n) const {
  const double h = n * HalfSqrt3;
  switch (number) {
    case 1:
      return {{0, 0, 1}, {n, 0, 1}, {n / 2, h, 1}};
    case 2:
      return {{-n, 0, 1}, {0, 0, 1}, {-n / 2, h, 1}};
    default:
      return {{-n / 2, -h, 1}, {n / 2, -h, 1}, {0, 0, 1}};
  }
}

// Keeps the phase's x range and ymin and derives ymax so that one world unit spans the same number
// of pixels on both axes. For 695 x 647, ymax = ymin + width * 647 / 695.
WorldWindow PhaseWindow(const Phase& phase, int w, int h) {
  const double width = phase.xmax - phase.xmin;
  return {phase.xmin, phase.xmax, phase.ymin, phase.ymin + width * h / w};
}

Triangle FigureM() { return Phases[0].CopyOfSide(FigureSide); }

// ---------------------------------------------------------------- Presentation

Presentation::Presentation(g2d::DrawingPlane& plane, g2d::Host& host, PanelPieces& panel, Clock clock)
    : plane_(plane), host_(host), panel_(panel), clock_(clock ? std::move(clock) : Clock(SteadyMilliseconds)) {}

void Presentation::SetPhaseWindow(const Phase& phase) {
  const WorldWindow w = PhaseWindow(phase, plane_.ImageWidth(), plane_.ImageHeight());
  plane_.WinXMin = w.xmin;
  plane_.WinXMax = w.xmax;
  plane_.WinYMin = w.ymin;
  plane_.WinYMax = w.ymax;
  plane_.SetWindow(plane_.WinXMin, plane_.WinXMax, plane_.WinYMin, plane_.WinYMax);
}

void Presentation::Paste(const Region& r) {
  CopyOverlay(plane_.Image2Surface(), plane_.Image(), r);
  host_.RepaintNow();
}

// Returns false once the host is quitting, which makes Homot return at once.
bool Presentation::Wait() {
  panel_.WaitForContinue();
  return !host_.Quitting();
}

void Presentation::Generace() {
  triangleSide_ = FigureSide;
  SetPhaseWindow(Phases[0]);
  DrawSierpinski(plane_, FigureM(), FigureDepth, FigureColour);
  host_.RepaintNow();
  panel_.SaveBackground(plane_.Image());
}

bool Presentation::PlayFrames(const Phase& phase) {
  // Every frame starts from the saved background, so the previous, larger
  // copy disappears; frames end when the copy has half of M's side.
  do {
    const int64_t start = clock_();
    plane_.Image() = panel_.LoadBackground();
    plane_.RowAddress = nullptr;
    CopyOverlay(plane_.Image2Surface(), plane_.Image(), phase.text);
    CopyOverlay(plane_.Image2Surface(), plane_.Image(), phase.label);
    triangleSide_ -= SideStep;
    DrawSierpinski(plane_, phase.CopyOfSide(triangleSide_), ImageDepth, phase.colour);
    host_.RepaintNow();
    // Messages run once per frame so that closing the window ends the
    // program at once; the panel holds a "Continue" pressed now for the next
    // wait.
    host_.ProcessMessages();
    if (host_.Quitting()) return false;
    // Sleeps only for what is left of FrameMs after drawing; a frame that took longer goes
    // straight on.
    const int64_t rest = FrameMs - (clock_() - start);
    if (rest > 0) host_.Sleep(static_cast<int>(rest));
    if (host_.Quitting()) return false;
  } while (triangleSide_ > FigureSide / 2);
  return true;
}

void Presentation::Homot() {
  const Phase& one = Phases[0];
  const Phase& two = Phases[1];
  const Phase& three = Phases[2];

  // Phase 1 runs on the background that Generace saved.
  triangleSide_ = FigureSide;
  SetPhaseWindow(one);
  Paste(one.text);
  panel_.ShowContinueTwin();
  if (!Wait()) return;
  Paste(one.label);
  if (!Wait()) return;
  if (!PlayFrames(one)) return;

  // Phase 2: its background holds phase 1's last frame and its own pastes.
  triangleSide_ = FigureSide;
  SetPhaseWindow(two);
  if (!Wait()) return;
  Paste(two.text);
  if (!Wait()) return;
  Paste(two.label);
  // Saving after the label keeps phase 1's last frame and phase 2's pastes under each of phase 2's
  // frames.
  panel_.SaveBackground(plane_.Image());
  if (!Wait()) return;
  if (!PlayFrames(two)) return;

  // Phase 3: here the picture is saved after the wait that follows the label.
  triangleSide_ = FigureSide;
  SetPhaseWindow(three);
  if (!Wait()) return;
  Paste(three.text);
  if (!Wait()) return;
  Paste(three.label);
  if (!Wait()) return;
  panel_.SaveBackground(plane_.Image());
  if (!PlayFrames(three)) return;

  if (!Wait()) return;
  Paste(regions::Union);
  panel_.ShowCloseOnly();
}

}  // namespace halvings
