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

// The values of the preset buttons; the name is the button's caption, the
// style its kind.  Plant 4 leaves the number of substitutions as it is (-1).
[[nodiscard]] const Definition& PresetFor(Preset preset);
// The values the fields get when the program starts.
[[nodiscard]] const Definition& StartValues();
// What a preset button does to the fields: the axiom, the rules for F and
// G, length, angle, N (where the preset has one) and the window take the
// preset's values, and the preset is checked; the name, the other rules and
// Random stay.
void ApplyPresetValues(const Definition& preset, Definition& fields);

// The fields of the panel as Draw reads them, `preset` being the checked
// preset button (none: the style comes from `style`).
using DrawFields = Definition;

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
  // for the plane's picture; the fields are read as Draw reads them, with
  // the plane's evaluator.  Changes nothing of the plotter's state (the
  // plane's EvalError aside).  Returns the text for an error box, empty on
  // success.
  std::string FitWindowFor(const DrawFields& fields, g2d::DrawingPlane& plane, FittedWindow& window);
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
  // memoryLimit, or when it is 0 what the machine can spare now.
  [[nodiscard]] uint64_t MemoryBudget() const;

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
