#include "growthplot/CommandLine.h"

#include <QCommandLineOption>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Host.h"

namespace growthplot {

namespace {

const QString OptPreset = QStringLiteral("preset");
const QString OptGallery = QStringLiteral("gallery");
const QString OptOpen = QStringLiteral("open");
const QString OptAxiom = QStringLiteral("axiom");
const QString OptRuleF = QStringLiteral("rule-f");
const QString OptRuleG = QStringLiteral("rule-g");
const QString OptRule = QStringLiteral("rule");
const QString OptAngle = QStringLiteral("angle");
const QString OptLength = QStringLiteral("length");
const QString OptWindow = QStringLiteral("window");
const QString OptSubst = QStringLiteral("subst");
const QString OptRandom = QStringLiteral("random");
const QString OptSave = QStringLiteral("save");

std::string Utf8(const QString& s) { return s.toStdString(); }
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// An expression field's text: evaluates to a finite number, or the reason.
bool Evaluates(const QString& text, QString& reason) {
  std::string error;
  const double value = g2d::Evaluate(Utf8(text), error);
  if (!error.empty()) {
    reason = FromUtf8(error);
    return false;
  }
  if (!std::isfinite(value)) {
    reason = QStringLiteral("no finite number");
    return false;
  }
  return true;
}

QString PresetCaptions() {
  QStringList captions;
  for (int i = 0; i < PresetCount; ++i) captions << QLatin1Char('"') + FromUtf8(PresetFor(static_cast<Preset>(i)).name) + QLatin1Char('"');
  return captions.join(QStringLiteral(", "));
}

QString GalleryNames() {
  QStringList names;
  for (const GalleryEntry& entry : Gallery()) names << QLatin1Char('"') + FromUtf8(entry.definition.name) + QLatin1Char('"');
  return names.join(QStringLiteral(", "));
}

}  // namespace

DrawFields PanelSetting::Fields() const { return definition; }

PanelState PanelSetting::Panel() const {
  PanelState p;
  p.checked = definition.preset.value_or(Preset::KochCurve);
  p.presetChecked = definition.preset.has_value();
  p.substValue = definition.substCount;
  return p;
}

std::string PanelSetting::PictureName() const {
  if (!definition.name.empty()) return definition.name;
  if (definition.preset) return PresetFor(*definition.preset).name;
  return {};
}

PanelSetting StartSetting() {
  PanelSetting s;
  s.definition = StartValues();
  s.definition.substCount = 0;
  return s;
}

CommandLineOptions::CommandLineOptions(g2d::CommandLine& commandLine) : commandLine_(commandLine) {
  const auto add = [&commandLine](const QString& name, const QString& value, const QString& description) {
    commandLine.AddOption(QCommandLineOption(name, description, value));
  };
  add(OptPreset, QStringLiteral("NAME"),
      QStringLiteral("Start from a preset of the panel: ") + PresetCaptions() +
          QStringLiteral(". Example: --preset \"Koch Island\""));
  add(OptGallery, QStringLiteral("NAME"),
      QStringLiteral("Start from an entry of the gallery, by its name. Example: --gallery \"Hilbert curve\""));
  add(OptOpen, QStringLiteral("FILE"),
      QStringLiteral("Start from a definition file (.lsys). Example: --open plant.lsys"));
  add(OptAxiom, QStringLiteral("TEXT"), QStringLiteral("The axiom. Example: --axiom F--F--F"));
  add(OptRuleF, QStringLiteral("TEXT"), QStringLiteral("Production rule F->. Example: --rule-f F+F--F+F"));
  add(OptRuleG, QStringLiteral("TEXT"), QStringLiteral("Production rule G->. Example: --rule-g GG"));
  add(OptRule, QStringLiteral("X=TEXT"),
      QStringLiteral("A rule for another letter (not F, G or f); repeatable, one letter each. "
                     "Example: --rule \"A=+BF-AFA-FB+\" --rule \"B=-AF+BFB+FA-\""));
  add(OptAngle, QStringLiteral("DEGREES"), QStringLiteral("The angle, a decimal number. Example: --angle 22.5"));
  add(OptLength, QStringLiteral("EXPR"), QStringLiteral("The length factor, an expression. Example: --length 1/3"));
  add(OptWindow, QStringLiteral("X1,X2,Y1,Y2"),
      QStringLiteral("The world window, four expressions. Example: --window -0.3,0.9,-0.1,1.1"));
  add(OptSubst, QStringLiteral("N"), QStringLiteral("Number of substitutions, 0 to 10. Example: --subst 5"));
  add(OptRandom, QStringLiteral("EXPR"), QStringLiteral("The random amplitude, an expression. Example: --random 0.01"));
  add(OptSave, QStringLiteral("FILE"),
      QStringLiteral("Write the definition the other options built to a file, with or without --output. "
                     "Example: --preset \"Plant 2\" --subst 6 --save plant.lsys"));
}

int CommandLineOptions::Failure(const QString& message) const {
  const QByteArray line = (QStringLiteral("growthplot: ") + message + QLatin1Char('\n')).toUtf8();
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  std::fflush(stderr);
  return 1;
}

std::optional<int> CommandLineOptions::Read() {
  const QCommandLineParser& parser = commandLine_.Parser();
  const auto usage = [this](const QString& message) -> std::optional<int> { return commandLine_.UsageError(message); };
  const auto single = [&parser](const QString& name) {
    const QStringList values = parser.values(name);
    return values.isEmpty() ? std::optional<QString>() : std::optional<QString>(values.constLast());
  };
  const auto oneLine = [](const QString& text) {
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
  };

  for (const QString& name : {OptPreset, OptGallery, OptOpen, OptAxiom, OptRuleF, OptRuleG, OptRule, OptAngle,
                              OptLength, OptWindow, OptSubst, OptRandom, OptSave})
    if (name != OptRule && parser.values(name).size() > 1)
      return usage(QStringLiteral("--%1 is given more than once").arg(name));

  setting_ = StartSetting();
  const int bases = int(parser.isSet(OptPreset)) + int(parser.isSet(OptGallery)) + int(parser.isSet(OptOpen));
  if (bases > 1) return usage(QStringLiteral("--preset, --gallery and --open exclude one another"));
  given_ = false;
  for (const QString& name : {OptPreset, OptGallery, OptOpen, OptAxiom, OptRuleF, OptRuleG, OptRule, OptAngle,
                              OptLength, OptWindow, OptSubst, OptRandom})
    given_ = given_ || parser.isSet(name);
  Definition& d = setting_.definition;

  // The base: a preset, a gallery entry or a file.
  if (const auto name = single(OptPreset)) {
    bool found = false;
    for (int i = 0; i < PresetCount && !found; ++i) {
      const Preset preset = static_cast<Preset>(i);
      if (name->compare(FromUtf8(PresetFor(preset).name), Qt::CaseInsensitive) != 0) continue;
      found = true;
      ApplyPresetValues(PresetFor(preset), d);
      d.name = PresetFor(preset).name;
    }
    if (!found) return usage(QStringLiteral("unknown preset '%1'; the presets are %2").arg(*name, PresetCaptions()));
  } else if (const auto name = single(OptGallery)) {
    const GalleryEntry* entry = nullptr;
    for (const GalleryEntry& e : Gallery())
      if (name->compare(FromUtf8(e.definition.name), Qt::CaseInsensitive) == 0) entry = &e;
    if (entry == nullptr)
      return usage(QStringLiteral("unknown gallery entry '%1'; the gallery holds %2").arg(*name, GalleryNames()));
    // As in the panel, Random stays as it was.
    const std::string random = d.random;
    d = entry->definition;
    d.random = random;
  } else if (const auto file = single(OptOpen)) {
    Definition opened;
    std::string error, warning;
    if (!LoadDefinitionFile(Utf8(*file), opened, error, warning)) return Failure(FromUtf8(error));
    if (!warning.empty()) {
      const QByteArray line = (QStringLiteral("growthplot: warning: ") + FromUtf8(warning) + QLatin1Char('\n')).toUtf8();
      std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    }
    d = opened;
  }

  // The single fields over it, in the panel's order.
  for (const auto& [option, field] : {std::pair{OptAxiom, &Definition::axiom}, std::pair{OptRuleF, &Definition::ruleF},
                                      std::pair{OptRuleG, &Definition::ruleG}})
    if (const auto text = single(option)) {
      if (!oneLine(*text)) return usage(QStringLiteral("--%1: the text must stand on one line").arg(option));
      d.*field = Utf8(*text);
    }
  std::vector<char> ruled;
  std::vector<LetterRule> otherRules;
  std::string unused;
  ParseRules(d.otherRules, otherRules, unused);  // a file's or an entry's rules: they parse
  for (const QString& value : parser.values(OptRule)) {
    if (!oneLine(value)) return usage(QStringLiteral("--rule '%1': the rule must stand on one line").arg(value));
    std::vector<LetterRule> rules;
    std::string message;
    if (!ParseRules(Utf8(value), rules, message, true) || rules.size() != 1) {
      if (rules.empty() && message.empty()) message = "\"\" is not a rule; write it as X=text";
      const std::string prefix = "line 1: ";
      if (message.rfind(prefix, 0) == 0) message.erase(0, prefix.size());
      return usage(QStringLiteral("--rule '%1': %2").arg(value, FromUtf8(message)));
    }
    const LetterRule& rule = rules.front();
    if (rule.letter == 'F' || rule.letter == 'G')
      return usage(QStringLiteral("--rule '%1': give the rule for %2 with --rule-%3")
                       .arg(value, QChar::fromLatin1(rule.letter), QChar::fromLatin1(char(rule.letter + 32))));
    if (std::find(ruled.begin(), ruled.end(), rule.letter) != ruled.end())
      return usage(QStringLiteral("--rule: %1 is given a rule twice").arg(QChar::fromLatin1(rule.letter)));
    ruled.push_back(rule.letter);
    auto existing = std::find_if(otherRules.begin(), otherRules.end(),
                                 [&rule](const LetterRule& r) { return r.letter == rule.letter; });
    if (existing != otherRules.end())
      existing->text = rule.text;
    else
      otherRules.push_back(rule);
  }
  if (!ruled.empty()) d.otherRules = RulesText(otherRules);
  if (const auto text = single(OptAngle)) {
    double degrees = 0.0;
    if (!ParseAngle(Utf8(*text), degrees))
      return usage(QStringLiteral("--angle '%1' is not a decimal number (such as 60 or 22.5)").arg(*text));
    d.angle = Utf8(*text);
  }
  // An expression field: the text must evaluate, as Draw will evaluate it.
  const auto expression = [&](const QString& option, std::string Definition::*field) -> std::optional<int> {
    const auto text = single(option);
    if (!text) return std::nullopt;
    QString reason;
    if (!Evaluates(*text, reason))
      return usage(QStringLiteral("--%1 '%2' cannot be evaluated: %3").arg(option, *text, reason));
    d.*field = Utf8(*text);
    return std::nullopt;
  };
  if (const auto status = expression(OptLength, &Definition::length)) return status;
  if (const auto text = single(OptWindow)) {
    const QStringList bounds = text->split(QLatin1Char(','));
    if (bounds.size() != 4)
      return usage(QStringLiteral("--window '%1' needs four bounds X1,X2,Y1,Y2 (such as -0.3,0.9,-0.1,1.1)").arg(*text));
    double values[4];
    for (int i = 0; i < 4; ++i) {
      QString reason;
      if (!Evaluates(bounds[i], reason))
        return usage(QStringLiteral("--window: bound %1 '%2' cannot be evaluated: %3").arg(i + 1).arg(bounds[i], reason));
      std::string error;
      values[i] = g2d::Evaluate(Utf8(bounds[i]), error);
    }
    if (values[0] == values[1] || values[2] == values[3])
      return usage(QStringLiteral("--window '%1': X1 and X2, and Y1 and Y2, must differ").arg(*text));
    d.x1 = Utf8(bounds[0]);
    d.x2 = Utf8(bounds[1]);
    d.y1 = Utf8(bounds[2]);
    d.y2 = Utf8(bounds[3]);
  }
  if (const auto text = single(OptSubst)) {
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 10) return usage(QStringLiteral("--subst '%1' is not a whole number from 0 to 10").arg(*text));
    d.substCount = n;
  }
  if (const auto status = expression(OptRandom, &Definition::random)) return status;
  // A preset's style follows the preset, as the panel's Save writes it.
  if (d.preset) d.style = PresetFor(*d.preset).style;

  if (const auto file = single(OptSave)) {
    if (file->isEmpty()) return usage(QStringLiteral("--save needs a file name"));
    saveFile_ = *file;
  }
  return std::nullopt;
}

int CommandLineOptions::Save() const {
  std::string error;
  if (!SaveDefinitionFile(Utf8(saveFile_), setting_.definition, error)) return Failure(FromUtf8(error));
  return 0;
}

std::string RenderSetting(const PanelSetting& setting, g2d::DrawingPlane& plane, LSystemPlotter& plotter) {
  LSystemPlotter::Clear(plane);
  plotter.SetWidthScale(std::min(plane.ImageWidth(), plane.ImageHeight()), WindowPictureSide);
  g2d::HeadlessHost host;
  const DrawFields fields = setting.Fields();
  return plotter.Draw([&fields] { return fields; }, plane, host, setting.Panel());
}

}  // namespace growthplot
