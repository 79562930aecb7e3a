// The Sierpinski triangle M as the union of its three images under the
// homotheties H1, H2, H3 of ratio 0.5: the figure, the three animated phases
// and the order of drawings, waits, pastes and background-file operations of
// the presentation.  Plain C++ on a DrawingPlane; the window is reached only
// through a Host and the control panel through PanelPieces.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/Surface.h"

namespace halvings {

inline constexpr int FigureSide = 512;  // side of M in world units
inline constexpr int FigureDepth = 7;   // M: 3^7 filled triangles of side 4
inline constexpr int ImageDepth = 6;    // each homothety image: 3^6 triangles
inline constexpr int SideStep = 4;      // a frame shrinks the side by 4: 64 frames
inline constexpr int FramesPerPhase = (FigureSide / 2) / SideStep;
// A frame stays on the screen at least this long, so that a phase plays in
// about two seconds however fast the machine draws.
inline constexpr int FrameMs = 30;

inline constexpr g2d::Rgb FigureColour{20, 200, 0};

struct Triangle {
  g2d::HPoint p1, p2, p3;
};

// Fills the Sierpinski triangle of the given depth inside t with 3^depth
// FillTriangle calls, in the order (p1 corner, p2 corner, p3 corner); the
// middle triangle of every subdivision is left as it is.  depth <= 0 fills t.
void DrawSierpinski(g2d::DrawingPlane& plane, const Triangle& t, int depth, g2d::Rgb colour);

// A rectangle of pixels, all four edges inclusive.
struct Region {
  int left, top, right, bottom;
};

// The regions of the explanatory picture that the presentation pastes.
namespace regions {
inline constexpr Region Text1{15, 290, 204, 393};
inline constexpr Region Label1{75, 475, 127, 527};
inline constexpr Region Text2{500, 290, 690, 390};
inline constexpr Region Label2{555, 466, 621, 529};
inline constexpr Region Text3{100, 100, 307, 211};
inline constexpr Region Label3{327, 34, 367, 97};
inline constexpr Region Union{130, 520, 540, 610};
}  // namespace regions

// Copies every pixel of r that is not pure white (255, 255, 255) from `from`
// to the same pixel of `to`.  Only the part of r inside both surfaces is read
// or written.
void CopyOverlay(const g2d::Surface& from, g2d::Surface& to, const Region& r);

struct WorldWindow {
  double xmin, xmax, ymin, ymax;
};

// One phase: the homothety with centre S_i, its world window (centre at the
// origin), its pastes, and the copy of M that it shrinks.
struct Phase {
  int number;
  double xmin, xmax, ymin;  // ymax follows from the image size
  Region text, label;
  g2d::Rgb colour;
  // The copy of M with side n, placed so that the centre S_i is the origin.
  [[nodiscard]] Triangle CopyOfSide(double n) const;
};

// sqrt(3) / 2, the height of a triangle of side 1.
inline constexpr double HalfSqrt3 = 0x1.bb67ae8584caap-1;

// Phase 1 (centre S1, window W1, also the window of M), 2 (S2, W2), 3 (S3, W3).
// Colours: M1 dark red, M2 blue, M3 purple.  The windows are 1.5 sides wide
// and keep M on the same pixels in all three phases.  Constant, so that
// tables of other files may read it while their own globals initialise.
inline constexpr std::array<Phase, 3> Phases{{
    {1, -0.25 * FigureSide, 1.25 * FigureSide, -0.35 * FigureSide, regions::Text1, regions::Label1,
     {90, 20, 0}},
    {2, -1.25 * FigureSide, 0.25 * FigureSide, -0.35 * FigureSide, regions::Text2, regions::Label2,
     {20, 0, 200}},
    {3, -0.75 * FigureSide, 0.75 * FigureSide, -(0.35 + HalfSqrt3) * FigureSide, regions::Text3,
     regions::Label3, {200, 0, 200}},
}};

// The phase's window on a w x h image: both axes get the same scale, so
// ymax = ymin + (xmax - xmin) * h / w.
[[nodiscard]] WorldWindow PhaseWindow(const Phase& phase, int w, int h);

// M itself: side 512 with S1 at the origin of W1.
[[nodiscard]] Triangle FigureM();

// What the presentation needs of its control panel.
class PanelPieces {
 public:
  virtual ~PanelPieces() = default;
  // Returns after the next press of "Continue" (or when the program ends).
  // A press made while the frames ran, when messages ran between them,
  // counts for the next wait, which then ends at once.
  virtual void WaitForContinue() = 0;
  // The first "Continue" hides and its twin shows in its place.
  virtual void ShowContinueTwin() = 0;
  // Both "Continue" buttons hide and "Close" shows.
  virtual void ShowCloseOnly() = 0;
  // The background file; a failure throws g2d::PlatformError.
  virtual void SaveBackground(const g2d::Surface& picture) = 0;
  [[nodiscard]] virtual g2d::Surface LoadBackground() = 0;
};

// The background file as a 24-bit BMP at a path (the program keeps its
// "podklad.bmp" in a working folder of its own, see WorkingFolder.h).
struct BackgroundFile {
  std::string path = "podklad.bmp";
  void Save(const g2d::Surface& picture) const;
  [[nodiscard]] g2d::Surface Load() const;
};

class Presentation {
 public:
  // Milliseconds of a monotonic clock; the default reads std::chrono::steady_clock.
  using Clock = std::function<int64_t()>;

  Presentation(g2d::DrawingPlane& plane, g2d::Host& host, PanelPieces& panel, Clock clock = {});

  // Draws M in green over whatever the image shows, repaints, and saves the
  // picture to the background file.
  void Generace();
  // The whole presentation: the three phases with their waits and pastes,
  // then the union formula and "Close".  Messages run in the waits and once
  // after each frame.  Returns at once when the program is ending; a failed
  // background file throws g2d::PlatformError and ends it.
  void Homot();

  // The side n of the copy being drawn (512 between the phases).
  [[nodiscard]] int TriangleSide() const { return triangleSide_; }

 private:
  void SetPhaseWindow(const Phase& phase);
  void Paste(const Region& r);
  // WaitForContinue; false when the program is ending.
  [[nodiscard]] bool Wait();
  // The 64 frames of a phase; false when the program is ending.
  [[nodiscard]] bool PlayFrames(const Phase& phase);

  g2d::DrawingPlane& plane_;
  g2d::Host& host_;
  PanelPieces& panel_;
  Clock clock_;
  int triangleSide_ = FigureSide;
};

}  // namespace halvings
