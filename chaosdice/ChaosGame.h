// The chaos game on the triangle A = (0, 0), B = (6, 0), C = (3, 3 sqrt 3):
// a die picks one of three homotheties with ratio 1/2 and the point moves
// halfway towards that centre.  Throws by hand, the automatic run up to
// ThrowTarget, the symmetry extras, and the preset iterated function systems
// drawn by the same random iteration.
//
// The game draws on a DrawingPlane and reaches the window only through a
// Host and its GameControls, so tests and benchmarks run it headless.  As in
// the drawing window's contract, CurrentPoint is Points[1], NextPoint
// Points[5], the mirror images of the newest point Points[6], [7] and [2], and
// MarkerColour is ColourR, ColourG, ColourB of the plane.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Geometry.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"
#include "Graph2d/core/Translate.h"
#include "chaosdice/ChaosRandom.h"

namespace chaosdice {

// What the game needs of its control panel.
class GameControls {
 public:
  virtual ~GameControls() = default;
  // The mirror extra: read at every move ("Tajemné políčko 2" checked).
  [[nodiscard]] virtual bool MirrorOn() const = 0;
  // The throw display.
  virtual void ShowThrowCount(int count) = 0;
  // Start of the automatic run: the hand faces go, their display copies come.
  virtual void SwitchToFaceDisplay() = 0;
  // Checks the display copy of face 1..6; 0 leaves none checked.
  virtual void ShowFace(int face) = 0;
  // End of the automatic run.
  virtual void ShowPresetButtons() = 0;
};

// The controls with nobody to show them to: pictures drawn from the command
// line, benchmarks.
class NoControls final : public GameControls {
 public:
  [[nodiscard]] bool MirrorOn() const override { return false; }
  void ShowThrowCount(int) override {}
  void SwitchToFaceDisplay() override {}
  void ShowFace(int) override {}
  void ShowPresetButtons() override {}
};

// A coordinate typed into a start point field.
struct CoordinateReading {
  double value = 0.0;
  std::string error;  // empty when value is good
};

inline constexpr int HandLargeStyleUntil = 10;        // Transform1, Transform3
inline constexpr int HandLargeStyleUntilFaceB = 8;    // Transform2
inline constexpr int HandCrossUntil = 500;
inline constexpr int RepaintEachUntil = 500;          // moves repaint after every throw below
inline constexpr int AutoCrossUntil = 700;
inline constexpr int FaceDisplayUntil = 2000;
inline constexpr int PausedThrows = 1000;             // sleeps of 2000 div t below this
inline constexpr int PresetPoints = 1000000;
inline constexpr int64_t ThrowTargetFloor = INT64_MIN / 2;
inline constexpr double MoveDiscRadius = 0.03;
inline constexpr double VertexDiscRadius = 0.05;
inline constexpr uint8_t CrossSize = 10;
inline constexpr g2d::HPoint TriangleA{0, 0, 1};
inline constexpr g2d::HPoint TriangleB{6, 0, 1};
inline constexpr g2d::HPoint TriangleC{3, 5.196152422706632, 1};  // 3 sqrt 3: ABC is equilateral

// The message for a coordinate that evaluates to no finite number.
inline constexpr std::string_view NotFiniteMessage =
    G2D_TEXT_NOOP("chaosdice::IfsModel", "Výsledek není konečné číslo");

// The preset's repaint rule: after point i when (i <= 1000 and i % 10 == 0) or
// (i <= 10000 and i % 250 == 0) or (10000 < i < 50000 and i % 5000 == 0) or
// i % 10000 == 0.
[[nodiscard]] bool PresetRepaintDue(int64_t i);
// The smallest j > i (i >= 0) for which PresetRepaintDue(j) holds.
[[nodiscard]] int64_t NextPresetRepaint(int64_t i);

class ChaosGame {
 public:
  ChaosGame(g2d::DrawingPlane& plane, g2d::Host& host, GameControls& controls);

  // Draws the board and sets the game state to its start values.
  void SetUpBoard();
  // One throw by hand with map k = 1, 2, 3 (Transform1, Transform2, Transform3).
  void ThrowByHand(int k);
  // The automatic run: completes the throws up to ThrowTarget.  Returns early
  // only when the program is ending.
  void DrawIFS();
  // The three symmetry axes, each in the colour family of its mirror images.
  void DrawSymmetryAxes();
  // A map index from 1 to n: the smallest k whose partial sum p1 + ... + pk
  // exceeds a uniform random r, and n when none up to pn does.
  [[nodiscard]] int ChooseMap(int n);
  // Draws preset n = 1..4 with a million points (see IfsPresets.cpp); the
  // command line asks for other counts.  mapColours: each point in the colour
  // of its map instead of the preset's one colour (the game state is the
  // same either way).
  void RunPreset(int n, int64_t points = PresetPoints, const std::array<g2d::Rgb, 4>* mapColours = nullptr);

  // The start point fields: Evaluate, and a result that is no finite
  // number counts as an error too.
  [[nodiscard]] CoordinateReading ReadCoordinate(std::string_view text);
  // "Nastav": CurrentPoint := (x, y, 1), marked by a green disc.
  void SetStartPoint(double x, double y);

  [[nodiscard]] g2d::HPoint& CurrentPoint() { return plane_.Points[1]; }
  [[nodiscard]] g2d::HPoint& NextPoint() { return plane_.Points[5]; }
  [[nodiscard]] g2d::Rgb MarkerColour() const { return {plane_.ColourR, plane_.ColourG, plane_.ColourB}; }
  void SetMarkerColour(g2d::Rgb c);

  g2d::HPoint VertexA{}, VertexB{}, VertexC{};
  std::array<g2d::Matrix3, 5> IfsMaps{};  // slots 1..4 (slot 0 unused)
  std::array<double, 5> IfsWeights{};     // slots 1..4 (slot 0 unused)
  int32_t ThrowCounter = 0;
  // 64 bits, and never below ThrowTargetFloor: every press of the automatic
  // run lowers it by ThrowCounter, however often it is pressed.
  int64_t ThrowTarget = 0;
  g2d::Matrix3 AxisMirrorA{}, AxisMirrorB{};
  ChaosRandom Random;

 private:
  // Draws the moves from CurrentPoint to NextPoint; c counts throws as the
  // style rules state it.
  void DrawLargeMove();
  void DrawSmallMove(int c);
  void DrawAutoMove(int c);
  // Computes the three mirror images of NextPoint into their slots.
  void ComputeMirrorImages();
  // Fills M1..M3 with the homotheties about A, B, C with ratio 0.5.
  void SetTriangleMaps();
  // Points first..last of a preset, step by step as stated: the
  // path for points that the tight loop of RunPreset does not take.
  void IteratePresetGeneral(int64_t first, int64_t last, int mapCount, const std::array<g2d::Rgb, 4>& colours,
                            int64_t& nextRepaint);

  g2d::DrawingPlane& plane_;
  g2d::Host& host_;
  GameControls& controls_;
};

}  // namespace chaosdice
