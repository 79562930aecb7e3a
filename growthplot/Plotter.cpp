/*
 * Holds the preset table and the parsing of fields, and runs Draw, which evaluates every field,
 * checks the rewriting against the memory budget, builds the word, then walks it with the turtle
 * onto the plane. Draw guards against re-entry: a Draw called during a walk sets restart_ and
 * StopFlag, and the outer call loops into DrawOnce again. DrawOnce records in last_ what a replay
 * needs, so TraceLastDrawing can retrace the walk with a fresh turtle from copies of the random
 * generator and the globals. FitWindowFor builds a separate word within what is left of the budget
 * and measures its walk to choose a window.
 */
#include "growthplot/Plotter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"
#include "growthplot/AvailableMemory.h"

namespace growthplot {

namespace {

// In the order of the Preset enumeration.
const std::array<Definition, PresetCount>& PresetTable() {
  constexpr DrawStyle Curve = DrawStyle::Curve, Plant = DrawStyle::Plant;
  // Each call of the lambda takes the next Preset value, so the rows must stay in the
  // enumeration's order for PresetFor to index them.
  Preset next = Preset::KochCurve;
  const auto preset = [&next](const char* name, const char* axiom, const char* ruleF, const char* ruleG,
                         const char* length, const char* angle, int32_t n, const char* x1, const char* x2,
                         const char* y1, const char* y2, DrawStyle style) {
    const Preset self = next;
    next = static_cast<Preset>(static_cast<int>(next) + 1);
    return Definition{.name = name, .axiom = axiom, .ruleF = ruleF, .ruleG = ruleG, .angle = angle,
                      .length = length, .substCount = n, .x1 = x1, .x2 = x2, .y1 = y1, .y2 = y2, .style = style,
                      .preset = self};
  };
  // Plant 4's count of -1 leaves the panel's No of Subst. unchanged (see ApplyPresetValues); Plant
  // 3's angle "22,5" relies on ParseAngle accepting a comma.
  static const std::array<Definition, PresetCount> table{
      preset("Koch Curve", "F", "F+F--F+F", "G", "1/3", "60", 2, "-0.1", "1.1", "-0.4", "0.7", Curve),
      preset("Koch Island", "F--F--F", "F+F--F+F", "G", "1/3", "60", 2, "-0.3", "0.9", "-0.1", "1.1", Curve),
      preset("Plant 1", "F", "G(+F)G(-F)+F", "G", "2/3", "20", 5, "-1", "1", "-0.1", "1.9", Plant),
      preset("Plant 2", "F", "G(+F)G(-F)+F", "GG", "0.49", "20", 8, "-1", "1", "-0.1", "1.9", Plant),
      preset("Plant 3", "F", "G-((F)+F)+G(+GF)-F", "GG", "20/46", "22,5", 7, "-0.6", "0.6", "-0.1", "1.1", Plant),
      preset("Plant 4", "F", "G(+F)(-F)GF", "GG", "0.455", "26", -1, "-0.6", "0.6", "-0.1", "1.1", Plant),
      preset("Sierp. Curve 1", "F", "G-F-G", "F+G+F", "1/2", "60", 2, "-0.1", "1.1", "-0.1", "1.1", Curve),
      preset("Sierp. Curve 2", "F-G-G", "F-G+F+G-F", "GG", "1/2", "120", 2, "-0.1", "1.1", "-0.1", "1.1", Curve),
  };
  return table;
}

// A field read through the evaluator, or the message that names the field.
bool EvaluateField(g2d::DrawingPlane& plane, std::string_view field, const std::string& text, double& value,
                   std::string& message) {
  // Failure comes back through plane.EvalError, which is checked before the value; a value that
  // evaluates but is infinite or NaN is refused next.
  value = plane.Evaluate(text, plane.EvalError);
  if (!plane.EvalError.empty()) {
    message = g2d::FormatText(g2d::Translate("growthplot", "%1: \"%2\" cannot be evaluated: %3"),
                              {field, text, plane.EvalError});
    return false;
  }
  if (!std::isfinite(value)) {
    message = g2d::FormatText(g2d::Translate("growthplot", "%1: \"%2\" gives no finite number."), {field, text});
    return false;
  }
  return true;
}

// The values of the fields that both Draw and Fit Window read, read the same
// way: through the plane's evaluator (with its variables).
struct WalkValues {
  double length = 0.0, angle = 0.0, amplitude = 0.0;
  std::vector<LetterRule> extraRules;

  // The rules of the rewriting: F and G from their fields, and the others.
  [[nodiscard]] RuleSet Rules(const DrawFields& fields) const {
    RuleSet rules(fields.ruleF, fields.ruleG);
    for (const LetterRule& rule : extraRules) rules.Set(rule.letter, rule.text);
    return rules;
  }
};
// Reads length, angle, random amplitude and the other rules in that order and stops at the first
// failure, with message naming that field; v may be partly filled then.
bool ReadWalkValues(g2d::DrawingPlane& plane, const DrawFields& fields, WalkValues& v, std::string& message) {
  if (!EvaluateField(plane, g2d::Translate("growthplot::ControlPanel", "Length"), fields.length, v.length, message))
    return false;
  // The angle does not go through the evaluator: only a plain decimal number is accepted.
  if (!ParseAngle(fields.angle, v.angle)) {
    message = g2d::FormatText(
        g2d::Translate("growthplot", "Angle: \"%1\" is not a decimal number (such as 60 or 22.5)."), {fields.angle});
    return false;
  }
  if (!EvaluateField(plane, g2d::Translate("growthplot::ControlPanel", "Random"), fields.random, v.amplitude, message))
    return false;
  if (!ParseRules(fields.otherRules, v.extraRules, message)) {
    // ParseRules's own message is prefixed so the user sees which field it came from.
    message = g2d::FormatText(g2d::Translate("growthplot", "Other rules, %1"), {message});
    return false;
  }
  return true;
}

std::string FormatNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", v);
  return text;
}

// Starts at KB and divides by 1024 while the value is 1024 or more, up to EB: 5,368,709,120 bytes
// gives "5.0 GB", while 512 bytes gives "0.5 KB".
std::string FormatBytes(uint64_t bytes) {
  static constexpr const char* Units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
  double value = static_cast<double>(bytes) / 1024;
  int unit = 0;
  while (value >= 1024 && unit < 5) {
    value /= 1024;
    ++unit;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %s", value, Units[unit]);
  return text;
}

std::string FormatCount(uint64_t n) {
  // LengthOverflow marks a length past the largest uint64_t, so it is shown as more than that
  // value.
  if (n == LengthOverflow)
    return g2d::FormatText(g2d::Translate("growthplot", "more than %1"), {"18,446,744,073,709,551,615"});
  std::string digits = std::to_string(n), out;
  // A comma goes before each digit that starts a group of three counted from the right: 1234567
  // gives "1,234,567".
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The segments a walk of the word draws: one per F or G, or with the
// classic symbols one per F or D in either case.
uint64_t DrawnSegments(std::string_view word, bool classic) {
  uint64_t count = 0;
  if (classic) {
    // (c | 0x20) folds an ASCII capital to lower case, so F, f, D and d each count one segment.
    for (const char c : word) count += static_cast<uint64_t>((c | 0x20) == 'f' || (c | 0x20) == 'd');
  } else {
    for (const char c : word) count += static_cast<uint64_t>(c == 'F' || c == 'G');
  }
  return count;
}

// Passes everything on to the host and tells it how far the walk has come:
// the turtle shows every segment it draws (Repaint), so the segments are
// counted there, and the fraction reported every so many of them.
class WalkProgress : public g2d::Host {
 public:
  // The walk is what the fraction measures: the rewriting and the counting
  // before it stay out of the estimate.
  WalkProgress(g2d::Host& host, uint64_t segments) : host_(host), segments_(segments) { host_.ProgressStarts(); }
  // Each Repaint stands for one drawn segment; every Every segments the fraction drawn_/segments_
  // goes to the host, and a zero total skips the report.
  void Repaint() override {
    host_.Repaint();
    if (++drawn_ % Every == 0 && segments_ > 0)
      host_.Progress(static_cast<double>(drawn_) / static_cast<double>(segments_));
  }
  void RepaintNow() override { host_.RepaintNow(); }
  void ProcessMessages() override { host_.ProcessMessages(); }
  void Sleep(int milliseconds) override { host_.Sleep(milliseconds); }
  void LetMessagesRunFor(int milliseconds) override { host_.LetMessagesRunFor(milliseconds); }
  void WaitUntil(const std::function<bool()>& done) override { host_.WaitUntil(done); }
  [[nodiscard]] bool Quitting() const override { return host_.Quitting(); }
  void Progress(double fraction) override { host_.Progress(fraction); }
  [[nodiscard]] bool WantsProgress() const override { return host_.WantsProgress(); }
  void ProgressStarts() override { host_.ProgressStarts(); }

 private:
  // 65,536 segments between reports keeps progress calls rare beside the segment count.
  static constexpr uint64_t Every = 1 << 16;
  g2d::Host& host_;
  uint64_t segments_;
  uint64_t drawn_ = 0;
};

}  // namespace

// Casts the enumeration to an index, so it holds only for values below PresetCount.
const Definition& PresetFor(Preset preset) { return PresetTable()[static_cast<size_t>(preset)]; }

// Differs from the Koch Curve preset in its y from of -0.5 instead of -0.4 and in having no name.
const Definition& StartValues() {
  static const Definition start{.axiom = "F", .ruleF = "F+F--F+F", .ruleG = "G", .angle = "60", .length = "1/3",
                                .substCount = 2, .x1 = "-0.1", .x2 = "1.1", .y1 = "-0.5", .y2 = "0.7",
                                .preset = Preset::KochCurve};
  return start;
}

// Copies every preset field shown except the name; a negative substCount, as in Plant 4, keeps the
// panel's own count.
void ApplyPresetValues(const Definition& preset, Definition& fields) {
  fields.axiom = preset.axiom;
  fields.ruleF = preset.ruleF;
  fields.ruleG = preset.ruleG;
  fields.length = preset.length;
  fields.angle = preset.angle;
  if (preset.substCount >= 0) fields.substCount = preset.substCount;
  fields.x1 = preset.x1;
  fields.x2 = preset.x2;
  fields.y1 = preset.y1;
  fields.y2 = preset.y2;
  fields.style = preset.style;
  fields.preset = preset.preset;
  fields.classic = preset.classic;
}

// After trimming spaces and tabs, accepts an optional sign, digits and at most one '.' or ','
// separator: " -22,5 " becomes -22.5, while "1e3", "1.2.3" and a lone "." are refused; a '+' is
// dropped.
bool ParseAngle(std::string_view text, double& degrees) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // sign? digits [separator digits], at least one digit in all
  std::string plain;
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  bool digit = false, separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digit = true;
      plain += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      plain += '.';
    } else {
      return false;
    }
  }
  if (!digit) return false;
  double value = 0.0;
  const auto [end, error] = g2d::FromChars(plain.data(), plain.data() + plain.size(), value);
  // The rebuilt text must be consumed completely and give a finite value; degrees is written only
  // on success.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) return false;
  degrees = value;
  return true;
}

std::string LSystemPlotter::Draw(const std::function<DrawFields()>& readFields, g2d::DrawingPlane& plane,
                                 g2d::Host& host, const PanelState& panel) {
  if (drawing_) {
    // Called from inside the running walk: stop it; the outer Draw begins
    // again once it has returned.
    restart_ = true;
    StopFlag = true;
    return {};
  }
  // drawing_ is cleared on every exit, including an exception, so a later Draw is not taken for a
  // nested one.
  drawing_ = true;
  std::string message;
  try {
    // Each pass reads the fields afresh, so a restart draws what the panel holds now; the loop
    // ends when no nested Draw asked for a restart or the program is quitting.
    do {
      restart_ = false;
      message = DrawOnce(readFields(), plane, host, panel);
    } while (restart_ && !host.Quitting());
  } catch (...) {
    drawing_ = false;
    throw;
  }
  drawing_ = false;
  return message;
}

std::string LSystemPlotter::FitWindowFor(const DrawFields& fields, g2d::DrawingPlane& plane, FittedWindow& window) {
  std::string message;
  WalkValues values;
  if (!ReadWalkValues(plane, fields, values, message)) return message;
  const RuleSet rules = values.Rules(fields);

  // The word is built beside the one Draw keeps, within what is left of the
  // budget, and given back at once.
  const int32_t n = fields.substCount;
  const uint64_t limit = MemoryBudget();
  // The budget left is the limit minus Draw's word and the builder's kept blocks, or zero when
  // those exceed it: a 1 GB limit with 700 MB held leaves 300 MB.
  const uint64_t held = CurrentWord.Capacity() + builder_.KeptBytes();
  GenerationBuilder builder;
  WordBuffer word;
  GenerationOutcome outcome;
  try {
    outcome = builder.Build(fields.axiom, rules, n, limit > held ? limit - held : 0, word);
  } catch (const std::bad_alloc&) {
    // A failed allocation is reported the same way as a word that does not fit.
    outcome.complete = false;
  }
  if (!outcome.complete)
    return g2d::FormatText(
        g2d::Translate("growthplot", "No of Subst. %1: the word is too large to measure beside the drawing's word."),
        {std::to_string(n)});

  WalkParameters walk;
  walk.stepLength = StepLengthFor(values.length, n);
  walk.angleStep = values.angle;
  walk.randomAmplitude = values.amplitude;
  // Without a checked preset, the panel gets Koch Curve with its checked flag false.
  walk.panel = {fields.preset.value_or(Preset::KochCurve), n, fields.preset.has_value(), fields.classic};
  const WalkBounds bounds = MeasureWalk(word.View(), walk, random);
  if (!bounds.complete)
    return g2d::Translate("growthplot", "The brackets of the word nest too deep to measure its walk.");
  window = growthplot::FitWindow(bounds, plane.ImageWidth(), plane.ImageHeight());
  return {};
}

// A nonzero memoryLimit overrides the machine's figure from WordMemoryLimit.
uint64_t LSystemPlotter::MemoryBudget() const { return memoryLimit != 0 ? memoryLimit : WordMemoryLimit(); }

bool LSystemPlotter::TraceLastDrawing(const std::function<void(const PixelSegment&)>& segment,
                                      uint64_t maxSegments) const {
  // Replays the walk with a new turtle from copies of the recorded globals and random generator,
  // leaving the plotter's own state alone, and stops at the segments actually drawn or at
  // maxSegments, whichever is fewer. False only when no drawing is recorded; zero segments succeed
  // without a walk.
  if (!last_.available) return false;
  const uint64_t drawn = LastDrawingSegments();
  if (drawn == 0) return true;
  Turtle tracer;
  tracer.SetWidthScale(last_.widthNumerator, last_.widthDenominator);
  tracer.stackLimit = turtle_.stackLimit;
  WalkGlobals globals = last_.globals;
  UniformRandom random = last_.random;
  tracer.TraceWord(CurrentWord.View(), globals, random, last_.frame, last_.panel, std::min(drawn, maxSegments),
                   segment);
  return true;
}

uint64_t LSystemPlotter::LastDrawingSegments() const {
  if (!last_.available) return 0;
  // During a walk the turtle's running count is used, afterwards the count stored from the
  // finished walk.
  return drawing_ ? turtle_.SegmentsDrawn() : lastWalk_.segments;
}

std::string LSystemPlotter::DrawOnce(const DrawFields& fields, g2d::DrawingPlane& plane, g2d::Host& host,
                                     const PanelState& panel) {
  // Cleared on every pass, so the Stop that caused a restart does not end the new walk.
  StopFlag = false;

  // Every field is read and checked before anything changes, so a Draw that
  // reports an error leaves the window, the word and the picture as they were.
  std::string message;
  double x1, x2, y1, y2;
  if (!EvaluateField(plane, g2d::Translate("growthplot", "2D Window, x from"), fields.x1, x1, message) ||
      !EvaluateField(plane, g2d::Translate("growthplot", "2D Window, x to"), fields.x2, x2, message) ||
      !EvaluateField(plane, g2d::Translate("growthplot", "2D Window, y from"), fields.y1, y1, message) ||
      !EvaluateField(plane, g2d::Translate("growthplot", "2D Window, y to"), fields.y2, y2, message))
    return message;
  // Equal bounds are reported here with their value; other bounds SetWindow rejects get the later
  // message.
  if (x1 == x2)
    return g2d::FormatText(
        g2d::Translate("growthplot", "2D Window: x from and x to are both %1; the window needs two different bounds."),
        {FormatNumber(x1)});
  if (y1 == y2)
    return g2d::FormatText(
        g2d::Translate("growthplot", "2D Window: y from and y to are both %1; the window needs two different bounds."),
        {FormatNumber(y1)});
  WalkValues values;
  if (!ReadWalkValues(plane, fields, values, message)) return message;
  const RuleSet rules = values.Rules(fields);

  // The memory guard decides before anything changes: a refused Draw leaves
  // the window, the colour, the width, the word and the picture as they were.
  const int32_t n = fields.substCount;
  const uint64_t limit = MemoryBudget();
  // Check judges the rewriting against the limit before anything is built; on refusal it gives the
  // word's length, the bytes needed and the largest count that fits, negative when none does.
  const GenerationOutcome verdict = builder_.Check(fields.axiom, rules, n, limit, CurrentWord);
  if (!verdict.complete) {
    // LengthOverflow as the byte count means the size exceeds uint64_t, so no number can be shown.
    const std::string needed = verdict.refusedBytes == LengthOverflow
                                   ? g2d::Translate("growthplot", "more memory than exists")
                                   : FormatBytes(verdict.refusedBytes);
    if (verdict.largestFitting >= 0)
      return g2d::FormatText(g2d::Translate("growthplot",
                                            "No of Subst. %1 would make a word of %2 characters, needing %3 of memory; "
                                            "this machine can spare %4, enough for %5 substitutions at most. "
                                            "Nothing was drawn."),
                             {std::to_string(n), FormatCount(verdict.refusedLength), needed, FormatBytes(limit),
                              std::to_string(verdict.largestFitting)});
    return g2d::FormatText(g2d::Translate("growthplot",
                                          "No of Subst. %1 would make a word of %2 characters, needing %3 of memory; "
                                          "this machine can spare %4. Nothing was drawn."),
                           {std::to_string(n), FormatCount(verdict.refusedLength), needed, FormatBytes(limit)});
  }

  if (!plane.SetWindow(x1, x2, y1, y2))
    return g2d::FormatText(
        g2d::Translate("growthplot", "2D Window: the bounds %1 to %2 and %3 to %4 do not give a usable window."),
        {FormatNumber(x1), FormatNumber(x2), FormatNumber(y1), FormatNumber(y2)});
  // The window is stored only after SetWindow has accepted the bounds.
  plane.WinXMin = x1;
  plane.WinXMax = x2;
  plane.WinYMin = y1;
  plane.WinYMax = y2;

  // Without a checked preset the style names a kind: a curve preset and a
  // plant preset stand for it, as colour and width depend only on the kind.
  const Preset stylePreset = fields.preset                       ? *fields.preset
                             : fields.style == DrawStyle::Plant ? Preset::Plant2
                                                                 : Preset::KochCurve;
  // LineColourFor gets the style preset, n and the plane's current colour; its result becomes the
  // plane's colour.
  const g2d::Rgb colour = LineColourFor(stylePreset, n, {plane.ColourR, plane.ColourG, plane.ColourB});
  plane.ColourR = colour.r;
  plane.ColourG = colour.g;
  plane.ColourB = colour.b;
  // These plotter fields are the walk's globals: the turtle reads them through *this, and
  // last_.globals copies them for a replay.
  RuleF = fields.ruleF;
  RuleG = fields.ruleG;
  ExtraRules = std::move(values.extraRules);
  LengthFactor = values.length;
  AngleStep = values.angle;
  SubstCount = n;
  LineWidth = StartLineWidth(stylePreset, n);
  RandomAmplitude = values.amplitude;
  StepLength = StepLengthFor(LengthFactor, n);

  // A rewriting of hundreds of megabytes takes a while: the window keeps
  // answering, and Stop, a new Draw or the program's end abandon it.
  const auto keepGoing = [this, &host] {
    host.ProcessMessages();
    return !host.Quitting() && !StopFlag;
  };
  builder_.ProgressBytes = rewritingProgressBytes;
  // The word of the last drawing is about to be replaced.
  last_.available = false;
  GenerationOutcome outcome;
  try {
    outcome = builder_.Build(fields.axiom, rules, n, limit, CurrentWord, keepGoing);
  } catch (const std::bad_alloc&) {
    // After a failed allocation CurrentWord is set back to the axiom rather than left as a partial
    // rewriting.
    CurrentWord.Assign(fields.axiom);
    return g2d::FormatText(
        g2d::Translate(
            "growthplot",
            "No of Subst. %1: there is not enough memory to rewrite the axiom that often. Nothing was drawn."),
        {std::to_string(n)});
  }
  if (!outcome.complete)
    return g2d::FormatText(g2d::Translate("growthplot", "No of Subst. %1: the word does not fit. Nothing was drawn."),
                           {std::to_string(n)});
  // An abandoned rewriting is not an error: nothing is drawn, and last_ stays unavailable, so
  // nothing can be traced.
  if (outcome.abandoned) return {};

  // The bracket stack takes what the budget leaves beside the word and the
  // builder's blocks.
  const uint64_t held = CurrentWord.Capacity() + builder_.KeptBytes();
  // The bracket stack gets the states that fit in the budget left beside the word and the
  // builder's kept blocks, but never fewer than MinimumStackStates, even when nothing is left.
  turtle_.stackLimit = static_cast<size_t>(std::max<uint64_t>(limit > held ? (limit - held) / sizeof(TurtleState) : 0,
                                                              MinimumStackStates));
  ++walksBegun_;
  last_.available = true;
  last_.random = random;
  // The copy's StopFlag is cleared so a replay is not cut short by a Stop that ended this walk.
  last_.globals = *this;
  last_.globals.StopFlag = false;
  last_.frame = PictureFrame::Of(plane);
  last_.panel = panel;
  last_.width = plane.ImageWidth();
  last_.height = plane.ImageHeight();
  last_.substCount = n;
  last_.widthNumerator = widthNumerator_;
  last_.widthDenominator = widthDenominator_;
  // The walk is wrapped for progress only when the host wants it, since counting the segments
  // first costs a pass over the word.
  if (host.WantsProgress()) {
    WalkProgress progress(host, DrawnSegments(CurrentWord.View(), panel.classic));
    lastWalk_ = turtle_.DrawWord(CurrentWord.View(), *this, random, plane, progress, panel);
  } else {
    lastWalk_ = turtle_.DrawWord(CurrentWord.View(), *this, random, plane, host, panel);
  }
  host.RepaintNow();  // the finished (or stopped) picture, whatever was paced
  if (lastWalk_.end == WalkResult::End::StackLimit)
    return g2d::FormatText(
        g2d::Translate("growthplot",
                       "The brackets of the word nest deeper than %1: the memory left for saving the "
                       "turtle's states (%2 beside the word) is used up. The drawing stopped there."),
        {FormatCount(turtle_.DeepestNesting()), FormatBytes(uint64_t{turtle_.stackLimit} * sizeof(TurtleState))});
  return {};
}

}  // namespace growthplot
