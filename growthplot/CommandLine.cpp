/*
 * Registers growthplot's own options on the shared g2d::CommandLine and, after parsing, turns
 * their values into a PanelSetting. Read first refuses any option given more than once, sends
 * --list to List, lets ReadSettingOptions build the setting and then records the --save file. Save
 * runs later and writes the setting's definition, fitting its window first when the setting asks
 * for it. Failures become single "growthplot: ..." lines on stderr with exit status 1, while bad
 * usage goes through the command line's UsageError.
 */
#include "growthplot/CommandLine.h"

#include <QCommandLineOption>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "Graph2d/qt/Language.h"
#include "growthplot/ClassicFile.h"
#include "growthplot/LSystemFile.h"

namespace growthplot {

namespace {

std::string Utf8(const QString& s) { return s.toStdString(); }
// The size is passed along, so the view does not need a terminating null.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The names carry no dashes; the same strings register the options and query the parser, so
// renaming one here renames the option itself.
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
const QString OptEntry = QStringLiteral("entry");
const QString OptFit = QStringLiteral("fit");
const QString OptList = QStringLiteral("list");

// Each line of text through form (a text with %1, or none: the line alone).
void WriteLines(const QString& form, std::string_view text, FILE* stream) {
  // SkipEmptyParts means an empty text writes nothing and a trailing "\n" adds no blank line; for
  // example, "a\n\nb\n" writes two lines.
  for (const QString& line : FromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QByteArray bytes = ((form.isEmpty() ? line : form.arg(line)) + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  }
  // Flushed on every call, even when nothing was written.
  std::fflush(stream);
}

QString WarningLine() { return g2d::QtTranslate("growthplot", "growthplot: warning: %1"); }

QString PresetCaptions() {
  QStringList captions;
  // Walks the Preset values 0 to PresetCount-1 and quotes each name, so two presets would give
  // "\"A\", \"B\"" in the help text.
  for (int i = 0; i < PresetCount; ++i) captions << QLatin1Char('"') + FromUtf8(PresetFor(static_cast<Preset>(i)).name) + QLatin1Char('"');
  return captions.join(QStringLiteral(", "));
}

}  // namespace

// Only a reference is kept, so the command line must outlive these options.
CommandLineOptions::CommandLineOptions(g2d::CommandLine& commandLine) : commandLine_(commandLine) {
  // The value argument becomes the QCommandLineOption value name, which makes the option take a
  // value and names it in --help.
  const auto add = [&commandLine](const QString& name, const QString& value, const QString& description) {
    commandLine.AddOption(QCommandLineOption(name, description, value));
  };
  add(OptPreset, g2d::QtTranslate("growthplot command line", "NAME"),
      g2d::QtTranslate("growthplot command line",
                       "Start from a preset of the panel: %1. Example: --preset \"Koch Island\"")
          .arg(PresetCaptions()));
  add(OptGallery, g2d::QtTranslate("growthplot command line", "NAME"),
      g2d::QtTranslate("growthplot command line",
                       "Start from an entry of the gallery, by its name. Example: --gallery \"Hilbert curve\""));
  add(OptOpen, g2d::QtTranslate("growthplot command line", "FILE"),
      g2d::QtTranslate("growthplot command line",
                       "Start from a definition file (.lsys) or an entry of a classic L-system collection (.l, "
                       "drawn with its classic symbols in a window fitted to it). Example: --open plant.lsys"));
  add(OptEntry, g2d::QtTranslate("growthplot command line", "NAME"),
      g2d::QtTranslate("growthplot command line",
                       "The entry of the .l collection given with --open, by its name in any case (without it the "
                       "first entry that can be drawn). Example: --open fractals.l --entry Dragon"));
  // A flag has no value name, so Qt treats it as a switch.
  const auto flag = [&commandLine](const QString& name, const QString& description) {
    commandLine.AddOption(QCommandLineOption(name, description));
  };
  flag(OptList, g2d::QtTranslate("growthplot command line",
                                 "Print the names of the entries of the .l collection given with --open, one a line, "
                                 "and end. Example: --open fractals.l --list"));
  add(OptAxiom, g2d::QtTranslate("growthplot command line", "TEXT"),
      g2d::QtTranslate("growthplot command line", "The axiom. Example: --axiom F--F--F"));
  add(OptRuleF, g2d::QtTranslate("growthplot command line", "TEXT"),
      g2d::QtTranslate("growthplot command line", "Production rule F->. Example: --rule-f F+F--F+F"));
  add(OptRuleG, g2d::QtTranslate("growthplot command line", "TEXT"),
      g2d::QtTranslate("growthplot command line", "Production rule G->. Example: --rule-g GG"));
  // The value name stays untranslated because it shows the syntax the reader expects.
  add(OptRule, QStringLiteral("X=TEXT"),
      g2d::QtTranslate("growthplot command line",
                       "A rule for another letter (not F, G or f); repeatable, one letter each. "
                       "Example: --rule \"A=+BF-AFA-FB+\" --rule \"B=-AF+BFB+FA-\""));
  add(OptAngle, g2d::QtTranslate("growthplot command line", "DEGREES"),
      g2d::QtTranslate("growthplot command line",
                       "The angle in degrees, a number or an expression. Example: --angle 22.5 or --angle 360/7"));
  add(OptLength, g2d::QtTranslate("growthplot command line", "EXPR"),
      g2d::QtTranslate("growthplot command line", "The length factor, an expression. Example: --length 1/3"));
  add(OptWindow, QStringLiteral("X1,X2,Y1,Y2"),
      g2d::QtTranslate("growthplot command line",
                       "The world window, four expressions. Example: --window -0.3,0.9,-0.1,1.1"));
  flag(OptFit, g2d::QtTranslate("growthplot command line",
                                "Fit the world window to the drawing, as Fit Window does. Example: --gallery "
                                "\"Hilbert curve\" --subst 6 --fit"));
  add(OptSubst, QStringLiteral("N"),
      g2d::QtTranslate("growthplot command line", "Number of substitutions, 0 to 10. Example: --subst 5"));
  add(OptRandom, g2d::QtTranslate("growthplot command line", "EXPR"),
      g2d::QtTranslate("growthplot command line", "The random amplitude, an expression. Example: --random 0.01"));
  add(OptSave, g2d::QtTranslate("growthplot command line", "FILE"),
      g2d::QtTranslate("growthplot command line",
                       "Write the definition the other options built to a file, with or without --output. "
                       "Example: --preset \"Plant 2\" --subst 6 --save plant.lsys"));
}

// Every failure path returns this 1 as the exit status.
int CommandLineOptions::Failure(const QString& message) const {
  const QByteArray line = (QStringLiteral("growthplot: %1\n").arg(message)).toUtf8();
  std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
  std::fflush(stderr);
  return 1;
}

std::optional<int> CommandLineOptions::Read() {
  // Each option once; the reader checks its own options, --save is checked here, after them.
  QStringList once;
  // --rule is taken out because it may repeat, and --fit because a flag has no values to count.
  // --save is added because this method checks it rather than the reader.
  for (const char* name : SettingOptionNames) once << QString::fromLatin1(name);
  once.removeAll(OptRule);
  once << OptSave;
  once.removeAll(OptFit);
  // This catches, for example, "--axiom F --axiom G" before any value is read.
  for (const QString& name : once)
    if (commandLine_.Parser().values(name).size() > 1)
      return commandLine_.UsageError(g2d::QtTranslate("growthplot", "--%1 is given more than once").arg(name));
  // --list ends the run before the settings are read, so the other options go unchecked in that
  // case.
  if (commandLine_.Parser().isSet(OptList)) return List();
  const SettingReading reading = ReadSettingOptions(commandLine_.Values());
  // A usage problem wins over a failure, and a failure wins over a warning; only a warning lets
  // Read go on.
  if (!reading.usage.empty()) return commandLine_.UsageError(FromUtf8(reading.usage));
  if (!reading.failure.empty()) return Failure(FromUtf8(reading.failure));
  if (!reading.warning.empty()) WriteLines(WarningLine(), reading.warning, stderr);
  setting_ = reading.setting;
  given_ = reading.given;
  if (commandLine_.Parser().isSet(OptSave)) {
    const QString file = commandLine_.Parser().value(OptSave);
    // "--save=" with an empty name is a usage error rather than an attempt to write a file with no
    // name.
    if (file.isEmpty()) return commandLine_.UsageError(g2d::QtTranslate("growthplot", "--save needs a file name"));
    saveFile_ = file;
  }
  // nullopt tells the caller to keep going.
  return std::nullopt;
}

int CommandLineOptions::List() const {
  const QString file = commandLine_.Parser().value(OptOpen);
  // Only the extension is checked here; whether the file reads is left to LoadClassicCollection.
  if (file.isEmpty() || !IsClassicFileName(Utf8(file)))
    return commandLine_.UsageError(
        g2d::QtTranslate("growthplot", "--list lists the entries of the .l collection given with --open"));
  ClassicCollection collection;
  std::string error;
  if (!LoadClassicCollection(Utf8(file), collection, error)) return Failure(FromUtf8(error));
  std::string names;
  // Every entry is named, broken ones included, in file order.
  for (const ClassicEntry& entry : collection.entries) names += entry.name + "\n";
  WriteLines(QString(), names, stdout);
  std::string problems;
  for (const ClassicEntry& entry : collection.entries)
    if (!entry.Usable()) problems += entry.name + ": " + entry.error + "\n";
  for (const std::string& w : collection.warnings) problems += w + "\n";
  WriteLines(WarningLine(), problems, stderr);
  return 0;
}

int CommandLineOptions::Save() const {
  std::string error;
  // A copy, so fitting the window for the file leaves setting_ as it was.
  PanelSetting saved = setting_;
  if (saved.fit) {
    // The file keeps the window fitted for the window's picture.
    g2d::DrawingPlane plane(WindowPictureSide, WindowPictureSide);
    LSystemPlotter plotter;
    // A non-empty message means the window could not be fitted, and nothing is written.
    if (const std::string message = FitSettingWindow(saved, plane, plotter); !message.empty())
      return Failure(FromUtf8(message));
  }
  if (!SaveDefinitionFile(Utf8(saveFile_), saved.definition, error)) return Failure(FromUtf8(error));
  return 0;
}

}  // namespace growthplot
