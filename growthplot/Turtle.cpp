/*
 * Walks a word with a turtle and hands each drawn segment to a callback, in two dialects: Walk
 * reads F, G, f, +, -, ( and ) with a line width that thins after each run of steps, and
 * ClassicWalk reads the classic symbols with colours, step scaling, swapped turns and [ ].
 * DrawWord, TraceWord and FollowWord each wrap one callback around the walk the panel selects:
 * onto the plane with a repaint and message processing per segment, into pixel segments through a
 * saved PictureFrame, or as bare world points. Both walks take six random numbers for each drawing
 * step, whatever the amplitude. The bracket stacks grow only up to stackLimit and are released
 * after a walk when larger than KeptStackStates.
 */
#include "growthplot/Turtle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <climits>
#include <cmath>

namespace growthplot {

// Curves alternate by N: 2, 4, 6, 8 give red, 3, 5, 7 give blue, and any other N keeps the
// previous colour; every other preset draws green.
g2d::Rgb LineColourFor(Preset preset, int32_t n, g2d::Rgb previous) {
  if (!IsCurve(preset)) return PlantGreen;
  switch (n) {
    case 2:
    case 4:
    case 6:
    case 8:
      return CurveRed;
    case 3:
    case 5:
    case 7:
      return CurveBlue;
    default:
      return previous;
  }
}

// Plants start at twice N (N 4 gives 8), at least 1, and saturate instead of overflowing.
int32_t StartLineWidth(Preset preset, int32_t n) {
  if (IsCurve(preset)) return 1;
  if (n == 0) return 1;
  return n > INT32_MAX / 2 ? INT32_MAX : 2 * n;
}

// Returns whether the preset's segments are rotated; Sierp1 turns by Pi/6 for odd N and by a right
// angle for even N. angle is left untouched when false.
bool SegmentRotation(Preset preset, int32_t substValue, double& angle) {
  switch (preset) {
    case Preset::KochCurve:
      angle = -g2d::HalfPi;
      return true;
    case Preset::Sierp1:
      angle = (substValue % 2 != 0) ? -g2d::Pi / 6 : -g2d::HalfPi;
      return true;
    case Preset::Sierp2:
      angle = -g2d::Pi / 6;
      return true;
    default:
      return false;
  }
}

namespace {

// pi/180 in extended precision; the product is rounded once to a double.
constexpr long double DegreesToRadians = 0.017453292519943295769236907684886127L;

double Radians(double degrees) { return static_cast<double>(static_cast<long double>(degrees) * DegreesToRadians); }

// A counter far below zero draws like any negative one (the pen keeps its
// last width); the floor only keeps the arithmetic defined on endless words.
constexpr int32_t WidthFloor = INT32_MIN / 2;

bool IsStep(char c) { return c == 'F' || c == 'G'; }

// sin and cos of headings given in degrees, in a small direct-mapped table
// keyed by the exact bits of the heading, so a hit gives what computing would.
class HeadingTrig {
 public:
  struct Entry {
    uint64_t key = EmptyKey;
    double sin = 0.0;
    double cos = 1.0;
  };
  const Entry& Of(double heading) {
    uint64_t bits;
    std::memcpy(&bits, &heading, sizeof bits);
    // Multiplies the bits by an odd constant and keeps the top SlotBits bits, giving one of 256
    // slots; a different heading in the slot overwrites it, and 0.0 and -0.0 are separate keys.
    // Callers read the entry at once, since the next call may overwrite it.
    Entry& e = slots_[(bits * 0x9e3779b97f4a7c15) >> (64 - SlotBits)];
    if (e.key != bits) {
      const double h = Radians(heading);
      e.key = bits;
      e.sin = std::sin(h);
      e.cos = std::cos(h);
    }
    return e;
  }

 private:
  // A signalling NaN: no arithmetic result has these bits.
  static constexpr uint64_t EmptyKey = 0x7ff0000000000001;
  static constexpr int SlotBits = 8;
  std::array<Entry, size_t{1} << SlotBits> slots_{};
};

}  // namespace

// Grows the vector itself so push_back never reallocates beyond the limit: doubling from at least
// 64, with old and new capacity together at most stackLimit. Example with stackLimit 1000:
// capacity 256 grows to 512, but at 512 the growth would be 488, not more, so the stack is full
// and the walk ends with StackLimit.
bool Turtle::MakeRoomOnStack() {
  const size_t capacity = stack_.capacity();
  if (stack_.size() < capacity) return true;
  // While the vector moves to new storage it holds both; both must fit.
  if (capacity >= stackLimit) return false;
  const size_t grown = std::min(std::max<size_t>(2 * capacity, 64), stackLimit - capacity);
  if (grown <= capacity) return false;
  try {
    stack_.reserve(grown);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

// A snapshot of the mapping, colour and pen width, so TraceWord can repeat the drawing later
// without the plane.
PictureFrame PictureFrame::Of(g2d::DrawingPlane& plane) {
  PictureFrame f;
  f.scaleX = plane.ScaleX;
  f.offsetX = plane.OffsetX;
  f.scaleY = plane.ScaleY;
  f.offsetY = plane.OffsetY;
  f.colour = {plane.ColourR, plane.ColourG, plane.ColourB};
  f.penWidth = plane.ImageCanvas().pen.width;
  return f;
}

void Turtle::SetWidthScale(int32_t numerator, int32_t denominator) {
  // A non-positive part resets the scale to 1/1, which ScaledWidth passes through unchanged.
  if (numerator <= 0 || denominator <= 0) numerator = denominator = 1;
  widthNumerator_ = numerator;
  widthDenominator_ = denominator;
}

int32_t Turtle::ScaledWidth(int32_t w) const {
  if (widthNumerator_ == widthDenominator_) return w;
  // Rounded to nearest, then at least 1: width 8 at 3/2 gives 12, width 1 at 1/4 gives 0 and so 1.
  const double scaled = std::nearbyint(static_cast<double>(w) * widthNumerator_ / widthDenominator_);
  return static_cast<int32_t>(std::clamp(scaled, 1.0, 1e6));
}

WalkResult Turtle::DrawWord(std::string_view word, WalkGlobals& globals, UniformRandom& random,
                            g2d::DrawingPlane& plane, g2d::Host& host, const PanelState& panel) {
  g2d::Pen& pen = plane.ImageCanvas().pen;
  // Draws one segment: p0, q0 as the turtle walked them, p, q as drawn.
  const auto draw = [&](const g2d::HPoint& p0, const g2d::HPoint& q0, const g2d::HPoint& p, const g2d::HPoint& q,
                        const g2d::Matrix3* rotation, int32_t lineWidth, const g2d::Rgb* colour) {
    // The walked and drawn ends, and with a rotation its matrix, are stored in the plane's slots
    // before the line is drawn.
    plane.Points[1] = p0;
    plane.Points[2] = q0;
    if (rotation != nullptr) {
      plane.MatrixSlot = *rotation;
      plane.Points[5] = p;
      plane.Points[6] = q;
    }
    // A negative counter leaves the pen's width as it was last set.
    if (lineWidth >= 0) pen.width = ScaledWidth(lineWidth);
    if (colour != nullptr)
      plane.DrawLine(p, q, colour->r, colour->g, colour->b);
    else
      plane.DrawLine(p, q, plane.ColourR, plane.ColourG, plane.ColourB);
    // Messages run after every segment; a Stop or Draw arriving here sets StopFlag, which the walk
    // checks before its next character.
    host.Repaint();
    host.ProcessMessages();
    return host.Quitting() ? WalkResult::End::Quitting : WalkResult::End::Finished;
  };
  WalkResult result = panel.classic ? ClassicWalk(word, globals, random, draw) : Walk(word, globals, random, panel, draw);
  // A deep word's stack is not kept for the rest of the run.
  if (stack_.capacity() > KeptStackStates) std::vector<TurtleState>().swap(stack_);
  if (classicStack_.capacity() > KeptStackStates) std::vector<ClassicState>().swap(classicStack_);
  return result;
}

WalkResult Turtle::TraceWord(std::string_view word, WalkGlobals& globals, UniformRandom& random,
                             const PictureFrame& frame, const PanelState& panel, uint64_t maxSegments,
                             const std::function<void(const PixelSegment&)>& segment) {
  // A zero-sized plane used only for its ScreenPoint mapping with the frame's scale and offset.
  g2d::DrawingPlane mapping(0, 0);
  mapping.ScaleX = frame.scaleX;
  mapping.OffsetX = frame.offsetX;
  mapping.ScaleY = frame.scaleY;
  mapping.OffsetY = frame.offsetY;
  // Starts from the pen width the drawing began with, so negative counters keep that width as on
  // the canvas.
  int32_t penWidth = frame.penWidth;
  uint64_t count = 0;
  if (maxSegments == 0) return {WalkResult::End::Stopped, 0, 0};
  const auto trace = [&](const g2d::HPoint&, const g2d::HPoint&, const g2d::HPoint& p, const g2d::HPoint& q,
                         const g2d::Matrix3*, int32_t lineWidth, const g2d::Rgb* colour) {
    if (lineWidth >= 0) penWidth = ScaledWidth(lineWidth);
    const g2d::PixelPoint a = mapping.ScreenPoint(p), e = mapping.ScreenPoint(q);
    // Widths 0 and 1 both draw a one-pixel line.
    segment(PixelSegment{a.x, a.y, e.x, e.y, std::max(penWidth, 1), colour != nullptr ? *colour : frame.colour});
    // Example: with maxSegments 3 the third segment returns Stopped, and the walk ends having
    // reported exactly 3.
    return ++count < maxSegments ? WalkResult::End::Finished : WalkResult::End::Stopped;
  };
  WalkResult result =
      panel.classic ? ClassicWalk(word, globals, random, trace) : Walk(word, globals, random, panel, trace);
  if (stack_.capacity() > KeptStackStates) std::vector<TurtleState>().swap(stack_);
  if (classicStack_.capacity() > KeptStackStates) std::vector<ClassicState>().swap(classicStack_);
  return result;
}

WalkResult Turtle::FollowWord(std::string_view word, WalkGlobals& globals, UniformRandom& random,
                              const PanelState& panel, SegmentSink segment) {
  const auto follow = [&segment](const g2d::HPoint&, const g2d::HPoint&, const g2d::HPoint& p, const g2d::HPoint& q,
                                 const g2d::Matrix3*, int32_t, const g2d::Rgb*) {
    // The sink sees the drawn ends, after any rotation; false ends the walk as Stopped.
    return segment(p, q) ? WalkResult::End::Finished : WalkResult::End::Stopped;
  };
  WalkResult result =
      panel.classic ? ClassicWalk(word, globals, random, follow) : Walk(word, globals, random, panel, follow);
  if (stack_.capacity() > KeptStackStates) std::vector<TurtleState>().swap(stack_);
  if (classicStack_.capacity() > KeptStackStates) std::vector<ClassicState>().swap(classicStack_);
  return result;
}

template <typename Draw>
WalkResult Turtle::Walk(std::string_view word, WalkGlobals& globals, UniformRandom& random, const PanelState& panel,
                        Draw&& draw) {
  WalkResult result;
  double X = 0.0, Y = 0.0, Heading = 0.0;
  stack_.clear();
  // A stack left larger than the current stackLimit is released so MakeRoomOnStack's bound holds
  // again.
  if (stack_.capacity() > stackLimit) std::vector<TurtleState>().swap(stack_);
  deepest_ = 0;
  segmentsDrawn_ = 0;

  // Step length, angle and amplitude are read once; LineWidth and StopFlag are read from globals
  // on every use.
  const double L = globals.StepLength;
  const double delta = globals.AngleStep;
  const double R = globals.RandomAmplitude;

  // The rotation depends on the checked preset and the parity of N, which
  // may change whenever messages run; the matrix is rebuilt only then.
  Preset rotationPreset = Preset::Plant1;
  // Parity -1 never matches, so the first step always builds the rotation.
  int32_t rotationParity = -1;
  bool rotationPresetChecked = true;
  bool rotate = false;
  g2d::Matrix3 matrix{};

  // Without random terms the headings of a word are few (multiples of the
  // angle step), so their sines and cosines are kept, not recomputed.
  HeadingTrig trig;

  const char* const w = word.data();
  const size_t n = word.size();
  for (size_t i = 0; i < n; ++i) {
    if (globals.StopFlag) {
      result.end = WalkResult::End::Stopped;
      result.characters = i;
      return result;
    }
    switch (w[i]) {
      case 'F':
      case 'G': {
        // Taken on every step, even when R is 0, so the generator advances by six per step in
        // either branch.
        const double r1 = random.Next(), r2 = random.Next(), r3 = random.Next();
        const double r4 = random.Next(), r5 = random.Next(), r6 = random.Next();
        double nextX, nextY;
        if (R == 0.0) {
          // The random terms all vanish: the exact step.
          const HeadingTrig::Entry& t = trig.Of(Heading);
          nextX = X + L * t.sin;
          nextY = Y + L * t.cos;
        } else {
          const double h = Radians(Heading);
          // R shifts each coordinate by up to half of it, the length likewise, and the angle in
          // radians; heading 0 steps along +y and heading 90 along +x.
          nextX = X + (r1 - 0.5) * R + (L + (r2 - 0.5) * R) * std::sin(h + (r3 - 0.5) * R);
          nextY = Y + (r4 - 0.5) * R + (L + (r5 - 0.5) * R) * std::cos(h + (r6 - 0.5) * R);
        }

        // The segment starts at the unshifted (X, Y).
        const g2d::HPoint p0{X, Y, 1.0}, q0{nextX, nextY, 1.0};
        g2d::HPoint p = p0, q = q0;
        const int32_t parity = panel.substValue & 1;
        if (panel.checked != rotationPreset || parity != rotationParity ||
            panel.presetChecked != rotationPresetChecked) {
          rotationPreset = panel.checked;
          rotationParity = parity;
          rotationPresetChecked = panel.presetChecked;
          double angle = 0.0;
          rotate = panel.presetChecked && SegmentRotation(rotationPreset, panel.substValue, angle);
          if (rotate) matrix = g2d::RotationMatrix(angle);
        }
        if (rotate) {
          p = g2d::TransformPoint(p, matrix);
          q = g2d::TransformPoint(q, matrix);
        }
        // The width counter goes to the callback as it stands; a null colour means the plane's
        // own.
        const WalkResult::End end = draw(p0, q0, p, q, rotate ? &matrix : nullptr, globals.LineWidth, nullptr);
        ++result.segments;
        ++segmentsDrawn_;
        if (end != WalkResult::End::Finished) {
          result.end = end;
          // The step counts as consumed, and the turtle stays at its start, when the callback ends
          // the walk.
          result.characters = i + 1;
          return result;
        }
        X = nextX;
        Y = nextY;

        // Thinning happens once per run of steps, after its last step, and not when the word ends.
        // Example: width 8 and "FF(" thins only after the second F, to 2 with Plant 1 checked and
        // to 5 otherwise.
        if (i + 1 < n && !IsStep(w[i + 1])) {
          // Thinning; Plant 1 thins twice as fast.
          const int32_t thin = panel.presetChecked && panel.checked == Preset::Plant1 ? 6 : 3;
          globals.LineWidth = std::max(globals.LineWidth - thin, WidthFloor);
        }
        break;
      }
      // Moves without drawing, without taking random numbers and without thinning.
      case 'f': {
        const double a = Radians(Heading);
        X += L * std::sin(a);
        Y += L * std::cos(a);
        break;
      }
      case '+':
        Heading -= delta;
        break;
      case '-':
        Heading += delta;
        break;
      case '(':
        // On a full stack the "(" itself is not counted as consumed.
        if (!MakeRoomOnStack()) {
          result.end = WalkResult::End::StackLimit;
          result.characters = i;
          return result;
        }
        // The width is saved with the position, so thinning inside a branch does not carry past
        // its ")".
        stack_.push_back({X, Y, Heading, globals.LineWidth});
        deepest_ = std::max(deepest_, stack_.size());
        break;
      case ')':
        // A ")" with nothing to restore is ignored.
        if (!stack_.empty()) {
          const TurtleState& s = stack_.back();
          X = s.X;
          Y = s.Y;
          Heading = s.Heading;
          globals.LineWidth = s.LineWidth;
          stack_.pop_back();
        }
        break;
      default:
        break;
    }
  }
  result.characters = n;
  return result;
}


// ------------------------------------------------------------ classic symbols

g2d::Rgb ClassicPaletteColour(int32_t index) {
  static constexpr std::array<g2d::Rgb, 16> Palette{{
      {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},   {170, 0, 0},     {170, 0, 170},
      {170, 85, 0},    {170, 170, 170}, {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
      {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
  }};
  // Any index, negative ones too, wraps into 0..15: -1 gives 15, 17 gives 1.
  return Palette[static_cast<size_t>(((index % 16) + 16) % 16)];
}

namespace {

// ASCII only; other bytes pass unchanged.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The number at w[i...]: digits with at most one decimal point, at least one
// digit.  Advances i past it and returns true, or leaves i and returns false.
bool ClassicNumber(const char* w, size_t n, size_t& i, double& value) {
  // No sign is read, so values are never negative. Examples: ".5" reads 0.5, "3." reads 3, a lone
  // "." fails, and "1.2.3" reads 1.2, leaving i at the second point.
  size_t j = i;
  bool digit = false, point = false;
  double whole = 0.0, scale = 1.0;
  for (; j < n; ++j) {
    const char c = w[j];
    if (c >= '0' && c <= '9') {
      digit = true;
      if (point) {
        scale /= 10.0;
        whole += (c - '0') * scale;
      } else {
        whole = whole * 10.0 + (c - '0');
      }
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return false;
  i = j;
  value = whole;
  return true;
}

// @ and what follows it (I and Q in any order, then a number): the factor of
// the step, or false when there is no number.  Advances i past it.
bool ClassicScale(const char* w, size_t n, size_t& i, double& factor) {
  size_t j = i;
  bool inverse = false, root = false;
  while (j < n && (Upper(w[j]) == 'I' || Upper(w[j]) == 'Q')) {
    if (Upper(w[j]) == 'I') inverse = !inverse;
    else root = true;
    ++j;
  }
  double v;
  if (!ClassicNumber(w, n, j, v)) return false;
  i = j;
  if (root) v = std::sqrt(v);
  if (inverse) v = 1.0 / v;
  factor = v;
  return true;
}

}  // namespace

// Collects each distinct character, in its own case and in order of first appearance, that
// ClassicWalk would pass over without effect. An "@", "\", "/", "C", "<" or ">" without a valid
// number is collected too.
std::string IgnoredClassicSymbols(std::string_view text) {
  std::string ignored;
  const char* const w = text.data();
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = Upper(w[i]);
    double v;
    switch (c) {
      case 'F': case 'D': case 'G': case 'M': case '+': case '-': case '|': case '!': case '[': case ']':
        continue;
      case '@': {
        size_t j = i + 1;
        if (ClassicScale(w, n, j, v)) {
          i = j - 1;
          continue;
        }
        break;
      }
      case '\\': case '/': case 'C': case '<': case '>': {
        size_t j = i + 1;
        if (ClassicNumber(w, n, j, v)) {
          i = j - 1;
          continue;
        }
        break;
      }
      default:
        break;
    }
    if (ignored.find(w[i]) == std::string::npos) ignored += w[i];
  }
  return ignored;
}

bool Turtle::MakeRoomOnClassicStack() {
  const size_t capacity = classicStack_.capacity();
  if (classicStack_.size() < capacity) return true;
  // The same memory as stackLimit saved states of the other walk.
  const size_t limit = static_cast<size_t>(static_cast<long double>(stackLimit) * sizeof(TurtleState) /
                                           sizeof(ClassicState));
  if (capacity >= limit) return false;
  const size_t grown = std::min(std::max<size_t>(2 * capacity, 64), limit - capacity);
  if (grown <= capacity) return false;
  try {
    classicStack_.reserve(grown);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

template <typename Draw>
WalkResult Turtle::ClassicWalk(std::string_view word, WalkGlobals& globals, UniformRandom& random, Draw&& draw) {
  WalkResult result;
  // Heading 90: along +x (headings run clockwise from +y).
  double X = 0.0, Y = 0.0, Heading = 90.0, L = globals.StepLength;
  // -1 means no colour chosen yet: segments use the plane's colour.
  int32_t colourIndex = -1;
  g2d::Rgb colour{};
  bool swapped = false;
  classicStack_.clear();
  deepest_ = 0;
  segmentsDrawn_ = 0;

  const double delta = globals.AngleStep;
  const double R = globals.RandomAmplitude;
  // | turns by 180 degrees, or by the whole angle steps below it.
  double turnRound = 180.0;
  // When 180 is not a whole number of angle steps, | turns by the largest whole number of steps
  // below 180: step 50 gives 3.6, so 150. Step 45 gives exactly 4 and keeps 180, and a step over
  // 180 or of 0 keeps 180 too.
  if (delta != 0.0 && std::isfinite(delta)) {
    const double steps = 180.0 / std::fabs(delta);
    const double whole = std::floor(steps + 1e-9);
    if (std::fabs(steps - whole) > 1e-9 && whole >= 1.0) turnRound = whole * std::fabs(delta);
  }
  HeadingTrig trig;

  const char* const w = word.data();
  const size_t n = word.size();
  for (size_t i = 0; i < n; ++i) {
    if (globals.StopFlag) {
      result.end = WalkResult::End::Stopped;
      result.characters = i;
      return result;
    }
    switch (w[i]) {
      // Lower case draws as well, unlike the other walk, and the same six random numbers are taken
      // per step.
      case 'F': case 'f': case 'D': case 'd': {
        const double r1 = random.Next(), r2 = random.Next(), r3 = random.Next();
        const double r4 = random.Next(), r5 = random.Next(), r6 = random.Next();
        double nextX, nextY;
        if (R == 0.0) {
          const HeadingTrig::Entry& t = trig.Of(Heading);
          nextX = X + L * t.sin;
          nextY = Y + L * t.cos;
        } else {
          const double h = Radians(Heading);
          nextX = X + (r1 - 0.5) * R + (L + (r2 - 0.5) * R) * std::sin(h + (r3 - 0.5) * R);
          nextY = Y + (r4 - 0.5) * R + (L + (r5 - 0.5) * R) * std::cos(h + (r6 - 0.5) * R);
        }
        const g2d::HPoint p{X, Y, 1.0}, q{nextX, nextY, 1.0};
        const WalkResult::End end =
            draw(p, q, p, q, nullptr, globals.LineWidth, colourIndex >= 0 ? &colour : nullptr);
        ++result.segments;
        ++segmentsDrawn_;
        if (end != WalkResult::End::Finished) {
          result.end = end;
          result.characters = i + 1;
          return result;
        }
        X = nextX;
        Y = nextY;
        break;
      }
      // These move without drawing and without taking random numbers.
      case 'G': case 'g': case 'M': case 'm': {
        const HeadingTrig::Entry& t = trig.Of(Heading);
        X += L * t.sin;
        Y += L * t.cos;
        break;
      }
      case '+':
        Heading += swapped ? delta : -delta;
        break;
      case '-':
        Heading += swapped ? -delta : delta;
        break;
      case '|':
        Heading += swapped ? turnRound : -turnRound;
        break;
      case '!':
        swapped = !swapped;
        break;
      case '\\':
      case '/': {
        const bool left = w[i] == '\\';
        size_t j = i + 1;
        double degrees;
        // Without a number the symbol does nothing and the characters after it are read as usual.
        if (!ClassicNumber(w, n, j, degrees)) break;
        i = j - 1;
        Heading += (left != swapped) ? -degrees : degrees;
        break;
      }
      case '@': {
        size_t j = i + 1;
        double factor;
        if (!ClassicScale(w, n, j, factor)) break;
        i = j - 1;
        // A non-finite factor, as from "@I0", leaves the step unchanged; finite factors multiply
        // onto each other.
        if (std::isfinite(factor)) L *= factor;
        break;
      }
      case 'C': case 'c': case '<': case '>': {
        const char symbol = Upper(w[i]);
        size_t j = i + 1;
        double v;
        if (!ClassicNumber(w, n, j, v)) break;
        i = j - 1;
        // floor(v) modulo 16 gives 0..15; "<" adds and ">" subtracts from the current index, from
        // 0 when none is chosen: ">3" first gives 13.
        const int32_t step = static_cast<int32_t>(std::fmod(std::floor(v), 16.0));
        const int32_t from = colourIndex < 0 ? 0 : colourIndex;
        colourIndex = symbol == 'C' ? step : symbol == '<' ? (from + step) % 16 : (from + 16 - step) % 16;
        colour = ClassicPaletteColour(colourIndex);
        break;
      }
      case '[':
        if (!MakeRoomOnClassicStack()) {
          result.end = WalkResult::End::StackLimit;
          result.characters = i;
          return result;
        }
        // Saves the step length, colour and swap state with the position, so @, C and ! inside a
        // branch do not carry past its "]".
        classicStack_.push_back({X, Y, Heading, L, colourIndex, swapped});
        deepest_ = std::max(deepest_, classicStack_.size());
        break;
      case ']':
        // A "]" with nothing to restore is ignored.
        if (!classicStack_.empty()) {
          const ClassicState& s = classicStack_.back();
          X = s.X;
          Y = s.Y;
          Heading = s.Heading;
          L = s.Step;
          colourIndex = s.colour;
          // Restoring -1 returns to the plane's colour; the stale colour value is then not passed
          // to the callback.
          if (colourIndex >= 0) colour = ClassicPaletteColour(colourIndex);
          swapped = s.swapped;
          classicStack_.pop_back();
        }
        break;
      default:
        break;
    }
  }
  result.characters = n;
  return result;
}

}  // namespace growthplot
