#include "growthplot/CommandLine.h"

#include <QCommandLineOption>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>

#include "growthplot/LSystemFile.h"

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

QString PresetCaptions() {
  QStringList captions;
  for (int i = 0; i < PresetCount; ++i) captions << QLatin1Char('"') + FromUtf8(PresetFor(static_cast<Preset>(i)).name) + QLatin1Char('"');
  return captions.join(QStringLiteral(", "));
}

}  // namespace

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
  // Each option once; the reader checks its own options, --save is checked here, after them.
  QStringList once;
  for (const char* name : SettingOptionNames) once << QString::fromLatin1(name);
  once.removeAll(OptRule);
  once << OptSave;
  for (const QString& name : once)
    if (commandLine_.Parser().values(name).size() > 1)
      return commandLine_.UsageError(QStringLiteral("--%1 is given more than once").arg(name));
  const SettingReading reading = ReadSettingOptions(commandLine_.Values());
  if (!reading.usage.empty()) return commandLine_.UsageError(FromUtf8(reading.usage));
  if (!reading.failure.empty()) return Failure(FromUtf8(reading.failure));
  if (!reading.warning.empty()) {
    const QByteArray line = (QStringLiteral("growthplot: warning: ") + FromUtf8(reading.warning) + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  }
  setting_ = reading.setting;
  given_ = reading.given;
  if (commandLine_.Parser().isSet(OptSave)) {
    const QString file = commandLine_.Parser().value(OptSave);
    if (file.isEmpty()) return commandLine_.UsageError(QStringLiteral("--save needs a file name"));
    saveFile_ = file;
  }
  return std::nullopt;
}

int CommandLineOptions::Save() const {
  std::string error;
  if (!SaveDefinitionFile(Utf8(saveFile_), setting_.definition, error)) return Failure(FromUtf8(error));
  return 0;
}

}  // namespace growthplot
