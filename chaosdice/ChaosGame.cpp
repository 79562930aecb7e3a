/*
 * Plays the chaos game on the fixed triangle. SetUpBoard must run before any throw: it draws the
 * grid, the vertices and their labels, and resets the maps, weights, counters and start point.
 * Each throw, by hand or in the automatic run, writes the image of CurrentPoint under one of
 * IfsMaps into NextPoint. It then draws the move in a style chosen by the throw count, and only
 * then makes NextPoint the new CurrentPoint. Both points, the mirror images and the marker colour
 * live in the DrawingPlane's slots, so anything else drawing on that plane shares this state.
 */
#include "chaosdice/ChaosGame.h"

#include <algorithm>
#include <cmath>

#include "Graph2d/core/Translate.h"

namespace chaosdice {

using g2d::HPoint;
using g2d::Rgb;

namespace {

// Reads only x and y, so both points must already have w = 1; the result has w = 1 too.
HPoint Midpoint(const HPoint& p, const HPoint& q) { return {(p.x + q.x) / 2, (p.y + q.y) / 2, 1}; }

}  // namespace

ChaosGame::ChaosGame(g2d::DrawingPlane& plane, g2d::Host& host, GameControls& controls)
    : plane_(plane), host_(host), controls_(controls) {}

void ChaosGame::SetMarkerColour(Rgb c) {
  plane_.ColourR = c.r;
  plane_.ColourG = c.g;
  plane_.ColourB = c.b;
}

// Map 1 is written directly as the diagonal matrix (0.5, 0.5, 1), which is the homothety about A
// only because A is the origin. B and C need HomothetyMatrix, which also carries the translation
// part.
void ChaosGame::SetTriangleMaps() {
  for (int k = 1; k <= 3; ++k) IfsMaps[k] = g2d::Matrix3{};
  IfsMaps[1].at(1, 1) = 0.5;
  IfsMaps[1].at(2, 2) = 0.5;
  IfsMaps[1].at(3, 3) = 1.0;
  IfsMaps[2] = g2d::HomothetyMatrix(TriangleB, 0.5);
  IfsMaps[3] = g2d::HomothetyMatrix(TriangleC, 0.5);
}

void ChaosGame::SetUpBoard() {
  g2d::DrawingPlane& d = plane_;
  d.SetWindow(-0.5, 6.5, -0.5, 6.5);  // 100 pixels per unit on 700 x 700
  for (int i = 1; i <= 6; ++i) d.DrawLine({double(i), 0, 1}, {double(i), 6, 1}, 180, 180, 180);
  for (int j = 1; j <= 6; ++j) d.DrawLine({0, double(j), 1}, {6, double(j), 1}, 180, 180, 180);
  d.DrawXAxis(0, 6.4, 0, 0, 0, 0);
  d.DrawYAxis(0, 6.4, 0, 0, 0, 0);

  // The vertices are copied from the constants on every set-up, so the mirror axes and labels
  // below always follow the stated triangle.
  VertexA = TriangleA;
  VertexB = TriangleB;
  VertexC = TriangleC;
  for (const HPoint& v : {VertexA, VertexB, VertexC}) d.FillDisc(v, VertexDiscRadius, 255, 0, 0);
  SetMarkerColour({0, 0, 255});
  SetTriangleMaps();

  g2d::Canvas& canvas = d.ImageCanvas();
  canvas.font.size = 30;
  canvas.font.inPixels = true;
  canvas.font.colour = {255, 0, 0};
  canvas.brush = g2d::White;
  canvas.transparentText = false;
  canvas.TextOut(d.ScreenX(VertexA.x) - 20, d.ScreenY(VertexA.y) - 30, "A");
  canvas.TextOut(d.ScreenX(VertexB.x) + 5, d.ScreenY(VertexB.y) - 30, "B");
  canvas.TextOut(d.ScreenX(VertexC.x), d.ScreenY(VertexC.y) - 35, "C");

  // Equal weights give each map probability 1/3 in ChooseMap. ThrowTarget 100000 is what the first
  // automatic run counts down from.
  for (int k = 1; k <= 3; ++k) IfsWeights[k] = 1.0 / 3.0;
  ThrowCounter = 0;
  ThrowTarget = 100000;
  // Each mirror is the symmetry axis through a vertex and the midpoint of the opposite side. The
  // axis through C needs no matrix, because ComputeMirrorImages reflects it across x = 3 directly.
  AxisMirrorA = g2d::LineMirrorMatrix(VertexA, Midpoint(VertexB, VertexC));
  AxisMirrorB = g2d::LineMirrorMatrix(VertexB, Midpoint(VertexA, VertexC));
  CurrentPoint() = VertexA;
}

int ChaosGame::ChooseMap(int n) {
  n = std::clamp(n, 1, 4);  // the table has four slots
  const double r = Random.Uniform();
  double s = 0.0;
  int k = 0;
  // With weights 1/3 each and r = 0.5, the loop reaches k = 1 with s = 0.333 (not above r) and k =
  // 2 with s = 0.667, then stops and returns 2. If no partial sum up to n exceeds r, the bound on
  // k ends the loop at n.
  while (s <= r && k < n) {
    ++k;
    s += IfsWeights[k];
  }
  return k;
}

void ChaosGame::ComputeMirrorImages() {
  const HPoint& q = NextPoint();
  plane_.Points[6] = g2d::TransformPoint(q, AxisMirrorA);
  plane_.Points[7] = g2d::TransformPoint(q, AxisMirrorB);
  // For example, q = (1, 2) gives (5, 2).
  plane_.Points[2] = {6 - q.x, q.y, 1};  // the axis through C is x = 3
}

void ChaosGame::DrawLargeMove() {
  g2d::DrawingPlane& d = plane_;
  const HPoint p = CurrentPoint(), q = NextPoint();
  const Rgb m = MarkerColour();
  // Drawing the cross in white wipes the marker that the previous large move left at p.
  d.DrawCross(p, CrossSize, 255, 255, 255);  // erases the previous marker
  d.FillDisc(p, MoveDiscRadius, 0, 0, 0);
  d.FillDisc(q, MoveDiscRadius, m.r, m.g, m.b);
  d.DrawCross(q, CrossSize, 0, 0, 0);
  if (controls_.MirrorOn()) {
    ComputeMirrorImages();
    d.FillDisc(d.Points[6], MoveDiscRadius, 200, 0, 0);
    d.FillDisc(d.Points[7], MoveDiscRadius, 0, 200, 0);
    d.FillDisc(d.Points[2], MoveDiscRadius, 0, 0, 255);
  }
  host_.Repaint();
}

void ChaosGame::DrawSmallMove(int c) {
  g2d::DrawingPlane& d = plane_;
  const HPoint p = CurrentPoint(), q = NextPoint();
  const Rgb m = MarkerColour();
  if (c <= HandCrossUntil) d.DrawCross(p, CrossSize, 255, 255, 255);
  d.PutFatPixel(p, 0, 0, 0);
  if (controls_.MirrorOn()) {
    ComputeMirrorImages();
    d.PutFatPixel(d.Points[6], 200, 0, 0);
    d.PutFatPixel(d.Points[7], 0, 255, 0);
    d.PutFatPixel(d.Points[2], 0, 0, 255);
  }
  d.PutFatPixel(q, 0, 0, 0);
  if (c < HandCrossUntil) d.DrawCross(q, CrossSize, m.r, m.g, m.b);
  if (c < RepaintEachUntil) host_.Repaint();
  // Past RepaintEachUntil, only every fiftieth throw repaints.
  if (c % 50 == 0) host_.Repaint();
}

void ChaosGame::DrawAutoMove(int c) {
  g2d::DrawingPlane& d = plane_;
  const HPoint p = CurrentPoint(), q = NextPoint();
  const Rgb m = MarkerColour();
  if (c <= AutoCrossUntil) d.DrawCross(p, CrossSize, 255, 255, 255);
  d.PutPixel(p, 0, 0, 0);
  if (c < AutoCrossUntil) d.DrawCross(q, CrossSize, m.r, m.g, m.b);
  if (controls_.MirrorOn()) {
    ComputeMirrorImages();
    d.PutPixel(d.Points[6], 255, 100, 100);
    d.PutPixel(d.Points[7], 100, 255, 100);
    d.PutPixel(d.Points[2], 100, 100, 255);
  }
  d.PutPixel(q, 0, 0, 0);
  if (c < RepaintEachUntil) host_.Repaint();
  if (c % 50 == 0) host_.Repaint();
}

void ChaosGame::ThrowByHand(int k) {
  if (k < 1 || k > 3) return;
  ++ThrowCounter;
  controls_.ShowThrowCount(ThrowCounter);
  // The counter is raised before drawing, so the first throw counts as 1. Throws 1 to 9 use the
  // large style, or 1 to 7 when the face is B.
  NextPoint() = g2d::TransformPoint(CurrentPoint(), IfsMaps[k]);
  // Face B's large style ends two throws earlier than the others'.
  const int largeUntil = k == 2 ? HandLargeStyleUntilFaceB : HandLargeStyleUntil;
  if (ThrowCounter < largeUntil)
    DrawLargeMove();
  else
    DrawSmallMove(ThrowCounter);
  CurrentPoint() = NextPoint();
}

void ChaosGame::DrawIFS() {
  host_.ProcessMessages();
  controls_.SwitchToFaceDisplay();
  g2d::HaltFlag = false;
  // ThrowTarget is at least the floor and ThrowCounter at most 2^31 - 1: the
  // difference cannot overflow, and the floor holds it however often a run
  // finds nothing left to throw.
  ThrowTarget = std::max(ThrowTarget - ThrowCounter, ThrowTargetFloor);
  const int64_t throws = ThrowTarget;  // a nested run changes ThrowTarget, not this count
  for (int64_t i = 0; i < throws; ++i) {
    // Returning here skips ShowPresetButtons.
    if (host_.Quitting()) return;
    const int k = ChooseMap(3);
    NextPoint() = g2d::TransformPoint(CurrentPoint(), IfsMaps[k]);
    // DrawAutoMove sees the count before this throw, while the displays below use t, the count
    // after it.
    DrawAutoMove(ThrowCounter);
    ++ThrowCounter;
    const int t = ThrowCounter;
    // Faces 1 and 2 go with A, 3 and 4 with B, 5 and 6 with C.
    const int face = Random.Uniform() <= 0.5 ? 2 * k : 2 * k - 1;
    // The move is complete before messages run, so that a handler running
    // inside them ("Nastav", a nested run) sets the start of the next throw.
    CurrentPoint() = NextPoint();
    if (t < FaceDisplayUntil) {
      controls_.ShowThrowCount(t);
      controls_.ShowFace(face);
      host_.ProcessMessages();
    }
    // At throw 2000 the face display is cleared, and afterwards only the count shows, on every
    // tenth throw.
    if (t == FaceDisplayUntil) {
      controls_.ShowFace(0);
      host_.ProcessMessages();
    }
    if (t >= FaceDisplayUntil && t % 10 == 0) {
      controls_.ShowThrowCount(t);
      host_.Repaint();
      host_.ProcessMessages();
    }
    // Integer division shortens the pauses as t grows: t = 1 waits 2000 ms, t = 10 waits 200 ms,
    // and t = 999 waits 2 ms.
    if (t < PausedThrows) host_.Sleep(2000 / t);
  }
  controls_.ShowPresetButtons();
}

void ChaosGame::DrawSymmetryAxes() {
  // The colours match the mirror images: blue for Points[2] across the axis through C, green for
  // the axis through B, red for the axis through A.
  plane_.DrawLine(VertexC, Midpoint(VertexA, VertexB), 0, 0, 200);
  plane_.DrawLine(VertexB, Midpoint(VertexA, VertexC), 0, 200, 0);
  plane_.DrawLine(VertexA, Midpoint(VertexB, VertexC), 200, 0, 0);
}

CoordinateReading ChaosGame::ReadCoordinate(std::string_view text) {
  CoordinateReading reading;
  reading.value = plane_.Evaluate(text, plane_.EvalError);
  reading.error = plane_.EvalError;
  // Evaluate reports parse errors through EvalError; a well-formed expression that yields infinity
  // or NaN still needs its own message.
  if (reading.error.empty() && !std::isfinite(reading.value)) {
    reading.error = g2d::Translate("chaosdice::IfsModel", NotFiniteMessage.data());
  }
  return reading;
}

void ChaosGame::SetStartPoint(double x, double y) {
  CurrentPoint() = {x, y, 1};
  plane_.FillDisc(CurrentPoint(), VertexDiscRadius, 0, 255, 0);
}

}  // namespace chaosdice
