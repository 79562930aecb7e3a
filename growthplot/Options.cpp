/*
 * Turns command-line options into a PanelSetting and draws it. ReadSettingOptions first checks
 * option counts and exclusions. It then takes a base definition from at most one of --preset,
 * --gallery, a given .l collection or --open, and lays the single-field options over it in the
 * panel's order. It stops at the first problem with a usage or failure message in the returned
 * SettingReading. RenderSetting clears the plane, fits a copy's window through FitSettingWindow
 * when the setting asks for it, and passes the fields and panel state to the plotter's Draw.
 */
#include "growthplot/Options.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"
#include "Graph2d/core/WorldWindow.h"
#include "growthplot/Gallery.h"
#include "growthplot/LSystemFile.h"

namespace growthplot {

namespace {

// ASCII letters in either case; other bytes as they are.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Strings of different sizes never match, which also keeps the loop inside b.
  if (a.size() != b.size()) return false;
  // Only A to Z are lowered, by adding 32 to each.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string Trimmed(std::string_view s) {
  // The six ASCII whitespace characters are trimmed from both ends.
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return std::string(s);
}

// A whole decimal number with an optional sign, nothing else.
bool WholeNumber(std::string_view text, int& value) {
  // One leading '+' is dropped because std::from_chars accepts only '-'. A second '+' fails, so
  // "+5" and "-5" read while "++5" does not.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  long long n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Parsed as a long long and range-checked, so values beyond int are refused rather than wrapped.
  // Every byte must also be consumed, so "5x" fails.
  if (error != std::errc() || end != text.data() + text.size() || n < -2147483648LL || n > 2147483647LL) return false;
  value = static_cast<int>(n);
  return true;
}

// An expression field's text: evaluates to a finite number, or the reason.
bool Evaluates(const std::string& text, std::string& reason) {
  std::string error;
  const double value = g2d::Evaluate(text, error);
  if (!error.empty()) {
    reason = error;
    return false;
  }
  // A result that evaluates without error but is not finite is refused too.
  if (!std::isfinite(value)) {
    reason = g2d::Translate("growthplot", "no finite number");
    return false;
  }
  return true;
}

std::string Quoted(std::string_view s) {
  std::string quoted(1, '"');
  quoted.append(s);
  quoted.push_back('"');
  return quoted;
}

// The quoted captions in enum order, for error messages.
std::string PresetCaptions() {
  std::string captions;
  for (int i = 0; i < PresetCount; ++i) captions += (i ? ", " : "") + Quoted(PresetFor(static_cast<Preset>(i)).name);
  return captions;
}

// The quoted gallery names in gallery order, for error messages.
std::string GalleryNames() {
  std::string names;
  for (const GalleryEntry& entry : Gallery()) names += (names.empty() ? "" : ", ") + Quoted(entry.definition.name);
  return names;
}

bool OneLine(std::string_view text) { return text.find_first_of("\n\r") == std::string_view::npos; }

// Every comma splits, and empty parts are kept: "1,,2" gives three parts and an empty text gives
// one empty part.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

}  // namespace

DrawFields PanelSetting::Fields() const { return definition; }

PanelState PanelSetting::Panel() const {
  PanelState p;
  // With no preset, the panel marks Preset::KochCurve as checked, while presetChecked stays false.
  p.checked = definition.preset.value_or(Preset::KochCurve);
  p.presetChecked = definition.preset.has_value();
  p.substValue = definition.substCount;
  p.classic = definition.classic;
  return p;
}

// The definition's own name comes first, then the preset's caption; otherwise the name is empty.
std::string PanelSetting::PictureName() const {
  if (!definition.name.empty()) return definition.name;
  if (definition.preset) return PresetFor(*definition.preset).name;
  return {};
}

// The start values with a substitution count of 0.
PanelSetting StartSetting() {
  PanelSetting s;
  s.definition = StartValues();
  s.definition.substCount = 0;
  return s;
}

// --entry chooses an entry by name; without it the first usable entry is taken. An unknown name is
// a usage error, and an entry that cannot be drawn is a failure. On success the entry's report
// lines are appended to reading.warning, one per line.
const ClassicEntry* ChooseEntry(const ClassicCollection& collection, const g2d::OptionValues& options,
                                std::string_view fileName, SettingReading& reading) {
  const ClassicEntry* entry = nullptr;
  if (const auto name = options.Last("entry")) {
    entry = collection.Find(*name);
    if (entry == nullptr) {
      reading.usage = g2d::FormatText(
          g2d::Translate("growthplot", "--entry '%1': %2 holds no entry of that name (--list shows the names)"),
          {*name, fileName});
      return nullptr;
    }
  } else {
    entry = collection.FirstUsable();
    if (entry == nullptr) {
      reading.failure =
          g2d::FormatText(g2d::Translate("growthplot", "%1: none of its %2 entries can be drawn; the first: %3"),
                          {fileName, std::to_string(collection.entries.size()), collection.entries.front().error});
      return nullptr;
    }
  }
  // An entry found by name may still be unusable, and its own error is then reported.
  if (!entry->Usable()) {
    reading.failure =
        g2d::FormatText(g2d::Translate("growthplot", "%1: entry \"%2\", %3"), {fileName, entry->name, entry->error});
    return nullptr;
  }
  for (const std::string& line : EntryReport(*entry)) reading.warning += (reading.warning.empty() ? "" : "\n") + line;
  return entry;
}

// Asks the plotter for a window that fits the picture. On success it writes the four bounds back
// as text and clears fit, so the window is not fitted again. A non-empty message leaves the
// setting unchanged.
std::string FitSettingWindow(PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter) {
  FittedWindow window;
  const std::string message = plotter.FitWindowFor(setting.Fields(), plane, window);
  if (!message.empty()) return message;
  Definition& d = setting.definition;
  d.x1 = FormatBound(window.x1);
  d.x2 = FormatBound(window.x2);
  d.y1 = FormatBound(window.y1);
  d.y2 = FormatBound(window.y2);
  setting.fit = false;
  return {};
}

SettingReading ReadSettingOptions(const g2d::OptionValues& options, bool filesAllowed,
                                  const ClassicCollection* collection) {
  SettingReading r;
  // Stores the message and returns a copy of r, so every check can end in a single return
  // statement.
  const auto usage = [&r](std::string message) {
    r.usage = std::move(message);
    return r;
  };
  // Only --rule may be repeated; every other setting option may be given once at most.
  for (const char* name : SettingOptionNames)
    if (std::string_view(name) != "rule" && options.Values(name).size() > 1)
      return usage(g2d::FormatText(g2d::Translate("growthplot", "--%1 is given more than once"), {name}));

  r.setting = StartSetting();
  // The three base options are counted, and more than one is a usage error.
  const int bases = int(options.IsSet("preset")) + int(options.IsSet("gallery")) + int(options.IsSet("open"));
  if (bases > 1) return usage(g2d::Translate("growthplot", "--preset, --gallery and --open exclude one another"));
  const auto openedFile = options.Last("open");
  // The setting comes from a .l collection when one was passed in or when the --open name is one.
  const bool classicFile = collection != nullptr || (openedFile && IsClassicFileName(*openedFile));
  if (options.IsSet("entry") && !classicFile)
    return usage(g2d::Translate("growthplot", "--entry names an entry of the .l collection given with --open"));
  if (options.IsSet("fit") && options.IsSet("window"))
    return usage(g2d::Translate("growthplot", "--fit and --window exclude one another"));
  // given records whether any setting option appeared at all.
  for (const char* name : SettingOptionNames) r.given = r.given || options.IsSet(name);
  Definition& d = r.setting.definition;

  // The base: a preset, a gallery entry or a file.
  if (const auto name = options.Last("preset")) {
    bool found = false;
    // The first preset whose caption matches without case wins, and the loop stops there.
    for (int i = 0; i < PresetCount && !found; ++i) {
      const Preset preset = static_cast<Preset>(i);
      if (!SameIgnoringCase(*name, PresetFor(preset).name)) continue;
      found = true;
      // The name becomes the caption as stored, not as it was typed.
      ApplyPresetValues(PresetFor(preset), d);
      d.name = PresetFor(preset).name;
    }
    if (!found)
      return usage(g2d::FormatText(g2d::Translate("growthplot", "unknown preset '%1'; the presets are %2"),
                                   {*name, PresetCaptions()}));
  } else if (const auto name = options.Last("gallery")) {
    const GalleryEntry* entry = nullptr;
    for (const GalleryEntry& e : Gallery())
      if (SameIgnoringCase(*name, e.definition.name)) entry = &e;
    if (entry == nullptr)
      return usage(g2d::FormatText(g2d::Translate("growthplot", "unknown gallery entry '%1'; the gallery holds %2"),
                                   {*name, GalleryNames()}));
    // As in the panel, Random stays as it was.
    const std::string random = d.random;
    d = entry->definition;
    d.random = random;
  } else if (collection != nullptr) {
    const ClassicEntry* entry = ChooseEntry(*collection, options, g2d::Translate("growthplot", "the collection"), r);
    if (entry == nullptr) return r;
    d = entry->definition;
    // An entry's window is fitted unless a later --window turns fitting off.
    r.setting.fit = true;
  } else if (const auto file = options.Last("open")) {
    if (!filesAllowed) return usage(g2d::Translate("growthplot", "--open: open the file with the page's Open button"));
    if (classicFile) {
      ClassicCollection opened;
      std::string error;
      if (!LoadClassicCollection(*file, opened, error)) {
        r.failure = error;
        return r;
      }
      const ClassicEntry* entry = ChooseEntry(opened, options, *file, r);
      if (entry == nullptr) return r;
      d = entry->definition;
      r.setting.fit = true;
    } else {
    // A definition file's warning, for example about skipped keys, is passed on with its values.
    Definition opened;
    std::string error, warning;
    if (!LoadDefinitionFile(*file, opened, error, warning)) {
      r.failure = error;
      return r;
    }
    r.warning = warning;
    d = opened;
    }
  }

  // The single fields over it, in the panel's order.
  for (const auto& [option, field] : {std::pair{"axiom", &Definition::axiom}, std::pair{"rule-f", &Definition::ruleF},
                                      std::pair{"rule-g", &Definition::ruleG}})
    if (const auto text = options.Last(option)) {
      // Each of these options replaces its field only when given, and a line break is refused
      // because the field holds one line.
      if (!OneLine(*text))
        return usage(g2d::FormatText(g2d::Translate("growthplot", "--%1: the text must stand on one line"), {option}));
      d.*field = *text;
    }
  // ruled holds the letters given with --rule, to catch repeats. otherRules starts from the base's
  // rules, so a --rule replaces a letter's text in place or appends a new letter.
  std::vector<char> ruled;
  std::vector<LetterRule> otherRules;
  std::string unused;
  ParseRules(d.otherRules, otherRules, unused);  // a file's or an entry's rules: they parse
  for (const std::string& value : options.Values("rule")) {
    if (!OneLine(value))
      return usage(
          g2d::FormatText(g2d::Translate("growthplot", "--rule '%1': the rule must stand on one line"), {value}));
    std::vector<LetterRule> rules;
    std::string message;
    // Each --rule must hold exactly one rule. F and G are parsed too, so that they can receive the
    // hint below.
    if (!ParseRules(value, rules, message, true) || rules.size() != 1) {
      if (rules.empty() && message.empty())
        message = g2d::Translate("growthplot", "\"\" is not a rule; write it as X=text");
      const std::string prefix = g2d::FormatText(g2d::Translate("growthplot", "line %1: %2"), {"1", ""});
      if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
      return usage(g2d::FormatText(g2d::Translate("growthplot", "--rule '%1': %2"), {value, message}));
    }
    const LetterRule& rule = rules.front();
    if (rule.letter == 'F' || rule.letter == 'G')
      return usage(
          g2d::FormatText(g2d::Translate("growthplot", "--rule '%1': give the rule for %2 with --rule-%3"),
                          {value, std::string(1, rule.letter), std::string(1, static_cast<char>(rule.letter + 32))}));
    if (std::find(ruled.begin(), ruled.end(), rule.letter) != ruled.end())
      return usage(g2d::FormatText(g2d::Translate("growthplot", "--rule: %1 is given a rule twice"),
                                   {std::string(1, rule.letter)}));
    ruled.push_back(rule.letter);
    auto existing = std::find_if(otherRules.begin(), otherRules.end(),
                                 [&rule](const LetterRule& other) { return other.letter == rule.letter; });
    if (existing != otherRules.end())
      existing->text = rule.text;
    else
      otherRules.push_back(rule);
  }
  // The rules text is rebuilt only when some --rule was given; otherwise the base's text stays
  // exactly as it was.
  if (!ruled.empty()) d.otherRules = RulesText(otherRules);
  if (const auto text = options.Last("angle")) {
    // A decimal number goes into the field as typed; an expression as its
    // value, the shortest decimal that reads back exactly.
    double degrees = 0.0;
    // "22.5" is stored as typed, while "360/7" is evaluated and stored as FormatBound's text of
    // the value.
    if (ParseAngle(*text, degrees)) {
      d.angle = *text;
    } else {
      std::string reason;
      if (!Evaluates(*text, reason))
        return usage(g2d::FormatText(
            g2d::Translate("growthplot", "--angle '%1' cannot be evaluated: %2 (such as 60, 22.5 or 360/7)"),
            {*text, reason}));
      std::string error;
      // Evaluated again because Evaluates reports only success and does not return the value.
      d.angle = FormatBound(g2d::Evaluate(*text, error));
    }
  }
  // An expression field: the text must evaluate, as Draw will evaluate it.
  const auto expression = [&](const char* option, std::string Definition::*field) {
    const auto text = options.Last(option);
    if (!text) return true;
    std::string reason;
    if (!Evaluates(*text, reason)) {
      r.usage =
          g2d::FormatText(g2d::Translate("growthplot", "--%1 '%2' cannot be evaluated: %3"), {option, *text, reason});
      return false;
    }
    d.*field = *text;
    return true;
  };
  if (!expression("length", &Definition::length)) return r;
  if (const auto text = options.Last("window")) {
    // "-0.3,0.9,-0.1,1.1" gives four bounds, and each one may be an expression.
    const std::vector<std::string> bounds = SplitCommas(*text);
    if (bounds.size() != 4)
      return usage(g2d::FormatText(
          g2d::Translate("growthplot", "--window '%1' needs four bounds X1,X2,Y1,Y2 (such as -0.3,0.9,-0.1,1.1)"),
          {*text}));
    double values[4];
    for (int i = 0; i < 4; ++i) {
      std::string reason;
      if (!Evaluates(bounds[i], reason))
        return usage(g2d::FormatText(g2d::Translate("growthplot", "--window: bound %1 '%2' cannot be evaluated: %3"),
                                     {std::to_string(i + 1), bounds[i], reason}));
      std::string error;
      values[i] = g2d::Evaluate(bounds[i], error);
    }
    // A zero width or height gets its own message before the general check on whether the window
    // can be used.
    if (values[0] == values[1] || values[2] == values[3])
      return usage(g2d::FormatText(g2d::Translate("growthplot", "--window '%1': X1 and X2, and Y1 and Y2, must differ"),
                                   {*text}));
    // The same rule as zooming in the window: a window the picture can be
    // drawn in, neither mirrored nor beyond what a double tells apart.
    if (!g2d::UsableWindow({values[0], values[1], values[2], values[3]}))
      return usage(
          g2d::FormatText(g2d::Translate("growthplot",
                                         "--window '%1' is not a usable window: X1 < X2 and Y1 < Y2 are needed, "
                                         "the width and the height at most 1e12 and more than 1e-12 of "
                                         "the bounds' size"),
                          {*text}));
    // The bounds are stored as typed, not as their values, and the window is not fitted.
    d.x1 = bounds[0];
    d.x2 = bounds[1];
    d.y1 = bounds[2];
    d.y2 = bounds[3];
    r.setting.fit = false;
  }
  // --fit turns fitting on for any base; together with --window it was refused above.
  if (options.IsSet("fit")) r.setting.fit = true;
  if (const auto text = options.Last("subst")) {
    int n = 0;
    // Blanks around the number are allowed; the range 0 to 10 matches a definition file's n.
    if (!WholeNumber(Trimmed(*text), n) || n < 0 || n > 10)
      return usage(
          g2d::FormatText(g2d::Translate("growthplot", "--subst '%1' is not a whole number from 0 to 10"), {*text}));
    d.substCount = n;
  }
  if (!expression("random", &Definition::random)) return r;
  // A preset's style follows the preset, as the panel's Save writes it.
  if (d.preset) d.style = PresetFor(*d.preset).style;
  return r;
}

// Fits on a copy, so the caller's setting keeps fit and its old bounds. The panel state comes from
// the caller's setting, whose definition fitting does not change.
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter,
                          g2d::Host& host) {
  LSystemPlotter::Clear(plane);
  // SetWidthScale receives the smaller side of the image together with WindowPictureSide.
  plotter.SetWidthScale(std::min(plane.ImageWidth(), plane.ImageHeight()), WindowPictureSide);
  PanelSetting fitted = setting;
  if (setting.fit)
    if (std::string message = FitSettingWindow(fitted, plane, plotter); !message.empty()) return message;
  const DrawFields fields = fitted.Fields();
  // Draw takes a callable that yields the fields; this one returns the fields fixed here.
  return plotter.Draw([&fields] { return fields; }, plane, host, setting.Panel());
}

// For callers without a host of their own: draws through a HeadlessHost.
std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter) {
  g2d::HeadlessHost host;
  return RenderSetting(setting, plane, plotter, host);
}

}  // namespace growthplot
