// The Draw action of growthplot and the values it keeps for the whole run:
// read the fields, set the world window and the style, rewrite the axiom N
// times, walk the word.  Free of Qt: the panel hands over the texts of its
// fields, tests and benchmarks do the same without a window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "growthplot/Fit.h"
#include "growthplot/Gallery.h"
#include "Graph2d/core/Host.h"
#include "growthplot/LSystem.h"
#include "growthplot/Turtle.h"

namespace growthplot {

// What a preset button writes into the fields.  substCount < 0: the number
// of substitutions is left as it is.
struct PresetValues {
  std::string_view caption;
  std::string_view axiom, ruleF, ruleG, length, angle;
  int32_t substCount;
  std::string_view x1, x2, y1, y2;
};

[[nodiscard]] const PresetValues& PresetFor(Preset preset);
// The values the fields get when the program starts.
[[nodiscard]] const PresetValues& StartValues();

// The texts of the panel's fields and the state of its buttons, as Draw
// reads them.
struct DrawFields {
  std::string x1, x2, y1, y2;
  std::string axiom, ruleF, ruleG;
  // Rules for letters other than F and G, one per line (ParseRules); empty
  // when there are none.
  std::string extraRules;
  std::string length, angle, random;
  int32_t substCount = 0;
  Preset preset = Preset::KochCurve;
  // No preset button checked: the style comes from `style` instead.
  bool presetChecked = true;
  DrawStyle style = DrawStyle::Curve;
};

// The Angle field: a plain decimal number with a decimal point or a decimal
// comma ("22.5", "22,5", "-60", " 7 "); no exponent, no other text.
[[nodiscard]] bool ParseAngle(std::string_view text, double& degrees);

class LSystemPlotter : public WalkGlobals {
 public:
  // The values Draw stores (StepLength, AngleStep, RandomAmplitude,
  // LineWidth and StopFlag come from WalkGlobals).
  WordBuffer CurrentWord;
  std::string RuleF, RuleG;
  std::vector<LetterRule> ExtraRules;
  double LengthFactor = 0.0;
  int32_t SubstCount = 0;
  UniformRandom random;  // the program's one generator; its state carries over

  // Draw (Button1Click).  readFields is called when the drawing begins.  A
  // Draw while a walk runs (from the messages that walk lets run) stops that
  // walk and returns at once; the running Draw then begins afresh, reading
  // the fields again.  Returns the text for an error box, empty when there is
  // nothing to report.
  std::string Draw(const std::function<DrawFields()>& readFields, g2d::DrawingPlane& plane, g2d::Host& host,
                   const PanelState& panel);
  // Fit Window: the window that frames the word these fields make, walked
  // as Draw would walk it next (same rotation rule, same random numbers),
  // for the plane's picture.  Changes nothing of the plotter's state.
  // Returns the text for an error box, empty on success.
  std::string FitWindowFor(const DrawFields& fields, const g2d::DrawingPlane& plane, FittedWindow& window);
  // Stop (Button2Click): a running walk ends before its next character.
  void Stop() { StopFlag = true; }
  // Clear (Button3Click): the image white; the window, word and colour stay.
  static void Clear(g2d::DrawingPlane& plane) { plane.FillBackground(255, 255, 255); }

  [[nodiscard]] bool Drawing() const { return drawing_; }

  // Pen widths for a picture of another size than the window's (the
  // command line's --size): see Turtle::SetWidthScale.
  void SetWidthScale(int32_t numerator, int32_t denominator) {
    turtle_.SetWidthScale(numerator, denominator);
    widthNumerator_ = numerator;
    widthDenominator_ = denominator;
  }

  // The last drawing again, as segments in the picture's pixels: the walk of
  // CurrentWord repeated headless from the random state, values and mapping
  // it began with, as far as it went (a drawing in progress: as far as it
  // has come), at most maxSegments.  False when there is none: nothing drawn
  // yet, the image cleared since, or a later Draw has replaced the word
  // without drawing it.
  bool TraceLastDrawing(const std::function<void(const PixelSegment&)>& segment,
                        uint64_t maxSegments = UINT64_MAX) const;
  // How many segments TraceLastDrawing gives (0 when there is none).
  [[nodiscard]] uint64_t LastDrawingSegments() const;
  // The picture the last drawing went onto, and its N.
  [[nodiscard]] int LastDrawingWidth() const { return last_.width; }
  [[nodiscard]] int LastDrawingHeight() const { return last_.height; }
  [[nodiscard]] int32_t LastDrawingSubstCount() const { return last_.substCount; }
  // The generator as the last walk began: a drawing of the same word in
  // another window (zoom and pan) draws the same random figure from it.
  [[nodiscard]] const UniformRandom& RandomAtLastWalk() const { return last_.random; }
  // The image was cleared: the last drawing is no longer on it.
  void ForgetLastDrawing() { last_.available = false; }
  // How the last walk ended, and how many walks began in this run.
  [[nodiscard]] const WalkResult& LastWalk() const { return lastWalk_; }
  [[nodiscard]] int64_t WalksBegun() const { return walksBegun_; }

  // The memory budget of the word, the builder's blocks and the bracket
  // stack together; 0 asks WordMemoryLimit() at each Draw.
  uint64_t memoryLimit = 0;
  // Messages run after about this many bytes of rewriting.
  size_t rewritingProgressBytes = size_t{8} << 20;
  // The bracket stack may always save this many states.
  static constexpr size_t MinimumStackStates = 1024;

 private:
  std::string DrawOnce(const DrawFields& fields, g2d::DrawingPlane& plane, g2d::Host& host,
                       const PanelState& panel);

  // What the last walk began with.
  struct LastDrawing {
    bool available = false;
    UniformRandom random;
    WalkGlobals globals;
    PictureFrame frame;
    PanelState panel;
    int width = 0, height = 0;
    int32_t substCount = 0;
    int32_t widthNumerator = 1, widthDenominator = 1;
  };

  GenerationBuilder builder_;
  Turtle turtle_;
  LastDrawing last_;
  WalkResult lastWalk_;
  int64_t walksBegun_ = 0;
  bool drawing_ = false;
  bool restart_ = false;
  int32_t widthNumerator_ = 1, widthDenominator_ = 1;
};

}  // namespace growthplot
