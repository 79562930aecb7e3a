// The turtle that walks a word and draws every F and G as a segment on the
// drawing plane, in world coordinates.
//
// Heading: degrees from the positive y axis, growing clockwise; a step of
// length L from (X, Y) at heading a leads to (X + L sin a, Y + L cos a).
//
//   F, G  drawing step: six random numbers, a segment, a repaint, a turn of
//         the message pump, then the width counter thins when the next
//         character is not F or G
//   f     moving step: nothing drawn, no random number
//   +  -  heading minus / plus the angle step
//   (  )  save / restore position, heading and width counter
//   other characters are ignored
//
// The classic symbols of the .l collections are a mode of their own
// (PanelState::classic), chosen when the walk begins; see ClassicWalk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/Random.h"
#include "growthplot/Definition.h"

namespace growthplot {

// What the walk reads from the panel at every drawing step: the checked
// preset and the value of "No of Subst." (for its parity).
struct PanelState {
  Preset checked = Preset::KochCurve;
  int32_t substValue = 2;
  // False when no preset button is checked (a gallery entry or an opened
  // file): then no rotation applies and every drawing step thins by 3.
  bool presetChecked = true;
  // The classic symbols ("Classic symbols" checked): read when a walk begins.
  bool classic = false;
};

// --- The classic symbols -----------------------------------------------------
//
//   F D      drawing step (six random numbers, as F and G above)
//   G M      moving step, nothing drawn
//   + -      heading plus / minus the angle step (to the left / right)
//   |        turn round: 180 degrees, or the largest whole number of angle
//            steps below 180 when 180 is not one
//   !        swaps + with - and \ with /
//   [ ]      save / restore position, heading, step, colour and the swap
//   @n       step times n; @In divides, @Qn takes the square root (@IQ2)
//   \n /n    heading plus / minus n degrees
//   Cn       colour n of the palette (n modulo 16)
//   <n >n    colour index up / down by n (modulo 16)
// Letters in either case; every other character is ignored.  The walk starts
// at (0, 0) heading along +x, in the colour Draw chose; no rotation, no
// thinning.  A number is digits with at most one decimal point; a symbol that
// needs one and has none is ignored.

// The palette of C, < and >: the 16 colours of the IBM CGA/EGA text modes
// (black, blue, green, cyan, red, magenta, brown, light grey, dark grey,
// light blue, light green, light cyan, light red, light magenta, yellow, white).
[[nodiscard]] g2d::Rgb ClassicPaletteColour(int32_t index);

// The characters of `text` that the classic walk does not act on (numbers
// after @ \ / C < > count as acted on), each once, in the order met.
[[nodiscard]] std::string IgnoredClassicSymbols(std::string_view text);

// --- Style chosen by Draw before the walk --------------------------------

// Curves: red for N = 2, 4, 6, 8, blue for N = 3, 5, 7, otherwise `previous`.
// Plants: dark green.
[[nodiscard]] g2d::Rgb LineColourFor(Preset preset, int32_t n, g2d::Rgb previous);
inline constexpr g2d::Rgb CurveRed{255, 0, 0};
inline constexpr g2d::Rgb CurveBlue{0, 0, 255};
inline constexpr g2d::Rgb PlantGreen{4, 123, 22};

// Curves: 1.  Plants: 2N, but 1 when N = 0.
[[nodiscard]] int32_t StartLineWidth(Preset preset, int32_t n);

// The rotation of the drawn segments of a curve preset, in radians; false
// for the presets that are not rotated.
[[nodiscard]] bool SegmentRotation(Preset preset, int32_t substValue, double& angle);

// --- The random generator -------------------------------------------------

// The program's generator, started from a fixed seed: the same series in
// every run.
class UniformRandom : public g2d::Xoshiro256 {
 public:
  static constexpr uint64_t FixedSeed = 0x6c73797374656d31;  // never the clock
  explicit UniformRandom(uint64_t seed = FixedSeed) : Xoshiro256(seed) {}
  // A uniform real in [0, 1).
  double Next() { return Uniform(); }
};

// --- The walk ---------------------------------------------------------------

struct TurtleState {
  double X = 0.0;
  double Y = 0.0;
  double Heading = 0.0;
  int32_t LineWidth = 0;
};

// The values of the control panel that the walk reads, and the width counter
// and stop flag that it shares with the panel.
struct WalkGlobals {
  double StepLength = 1.0;       // L, world units
  double AngleStep = 0.0;        // degrees
  double RandomAmplitude = 0.0;  // R
  int32_t LineWidth = 1;         // the width counter; the walk changes it in place
  bool StopFlag = false;         // set by Stop; the walk ends before its next character
};

struct WalkResult {
  enum class End : uint8_t {
    Finished,    // the last character is done
    Stopped,     // StopFlag was found set
    Quitting,    // the program is ending
    StackLimit,  // brackets nest deeper than the memory allows
  };
  End end = End::Finished;
  uint64_t segments = 0;   // F and G steps drawn
  size_t characters = 0;   // characters acted on
};

// One segment of a walk as the picture has it: its ends in pixels (the
// plane's mapping), the pen width it is drawn with (at least 1) and its colour.
struct PixelSegment {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int32_t width = 1;
  g2d::Rgb colour;
};

// What a walk's pixels depend on besides the word: the plane's mapping (its
// ScaleX, OffsetX, ScaleY, OffsetY), the line colour and the pen's width
// when the walk begins.
struct PictureFrame {
  double scaleX = 1.0, offsetX = 0.0, scaleY = 1.0, offsetY = 0.0;
  g2d::Rgb colour;
  int32_t penWidth = 1;
  [[nodiscard]] static PictureFrame Of(g2d::DrawingPlane& plane);
};

// Where Turtle::FollowWord sends each segment: a reference to any callable
// `bool(const g2d::HPoint& p, const g2d::HPoint& q)` that outlives the walk;
// false ends the walk there.  A plain function pointer call, so that a
// measuring walk costs little more than the walk itself.
class SegmentSink {
 public:
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, SegmentSink>)
  SegmentSink(F& f)  // NOLINT: converts like a function reference
      : object_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o, const g2d::HPoint& p, const g2d::HPoint& q) {
          return static_cast<bool>((*static_cast<F*>(o))(p, q));
        }) {}
  bool operator()(const g2d::HPoint& p, const g2d::HPoint& q) const { return call_(object_, p, q); }

 private:
  void* object_;
  bool (*call_)(void*, const g2d::HPoint&, const g2d::HPoint&);
};

class Turtle {
 public:
  // Walks the word once from (0, 0) at heading 0.  Draws with DrawLine in
  // the plane's colour fields (ColourR, ColourG, ColourB) and the plane's
  // pen; uses Points[1], [2], [5], [6] and MatrixSlot as the segment's ends,
  // their rotated images and the rotation.
  WalkResult DrawWord(std::string_view word, WalkGlobals& globals, UniformRandom& random, g2d::DrawingPlane& plane,
                      g2d::Host& host, const PanelState& panel);

  // The same walk without drawing and without running messages: each
  // segment DrawWord would draw on a plane of this frame goes to `segment`
  // instead, in pixels, with the pen width it would be drawn with.  Ends
  // after maxSegments segments (End::Stopped).  globals.LineWidth changes as
  // in DrawWord.
  WalkResult TraceWord(std::string_view word, WalkGlobals& globals, UniformRandom& random, const PictureFrame& frame,
                       const PanelState& panel, uint64_t maxSegments,
                       const std::function<void(const PixelSegment&)>& segment);

  // The same walk in world coordinates, without drawing and without running
  // messages, for measuring it: each segment DrawWord would draw goes to
  // `segment` with its ends as drawn (rotated where the preset rotates).
  // `segment` returning false ends the walk (End::Stopped).
  // globals.LineWidth changes as in DrawWord.
  WalkResult FollowWord(std::string_view word, WalkGlobals& globals, UniformRandom& random, const PanelState& panel,
                        SegmentSink segment);

  // Pen widths for a picture larger or smaller than the window's: the width
  // counter times numerator / denominator, rounded, at least 1.  Equal
  // numbers (the default) draw every width as it is.
  void SetWidthScale(int32_t numerator, int32_t denominator);
  // The pen width that a width counter of w >= 0 draws with.
  [[nodiscard]] int32_t ScaledWidth(int32_t w) const;
  // Segments drawn so far by the walk in progress (or by the last one).
  [[nodiscard]] uint64_t SegmentsDrawn() const { return segmentsDrawn_; }

  // The bracket stack may take the memory of this many saved states, counting
  // the moment when it grows and holds its old and its new storage at once;
  // a word that would need more ends the walk with End::StackLimit, as does
  // a refused allocation.  A large stack is given back after the walk.
  size_t stackLimit = size_t{1} << 26;
  // The deepest nesting the last walk saved.
  [[nodiscard]] size_t DeepestNesting() const { return deepest_; }

 private:
  static constexpr size_t KeptStackStates = size_t{1} << 15;

  template <typename Draw>
  WalkResult ClassicWalk(std::string_view word, WalkGlobals& globals, UniformRandom& random, Draw&& draw);
  template <typename Draw>
  WalkResult Walk(std::string_view word, WalkGlobals& globals, UniformRandom& random, const PanelState& panel,
                  Draw&& draw);
  // Room for one more saved state within stackLimit; false when there is none.
  bool MakeRoomOnStack();

  // The classic walk's saved states; the same budget as stack_, in bytes.
  struct ClassicState {
    double X, Y, Heading, Step;
    int32_t colour;  // palette index, -1: the colour the walk began with
    bool swapped;
  };
  bool MakeRoomOnClassicStack();
  std::vector<ClassicState> classicStack_;

  std::vector<TurtleState> stack_;
  size_t deepest_ = 0;
  uint64_t segmentsDrawn_ = 0;
  int32_t widthNumerator_ = 1, widthDenominator_ = 1;
};

}  // namespace growthplot
