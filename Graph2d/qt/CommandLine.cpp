/*
 * Wraps a QCommandLineParser holding three fixed options (help, version, lang) and any a program
 * adds, and answers a run's arguments with an exit status or with nothing. Parse first runs its
 * own pass for value errors, so those messages come in the program's language. It then runs Qt's
 * parse and checks help, version, stray arguments and the language code, in that order. options_
 * mirrors the parser's options in the order they were added, which fixes the order of the help
 * lines and of the entries in Values.
 */
#include "Graph2d/qt/CommandLine.h"

#include "Graph2d/qt/Language.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#ifndef FRACTALS_VERSION
// When the build defines no version, --version prints "unknown".
#define FRACTALS_VERSION "unknown"
#endif

namespace g2d {

namespace {

void Print(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  // Writes the UTF-8 bytes unchanged and flushes them, so the text appears before the program
  // exits.
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

}  // namespace

CommandLine::CommandLine(QString program, QString summary, Language language)
    : program_(std::move(program)),
      summary_(std::move(summary)),
      language_(language),
      help_({QStringLiteral("h"), QStringLiteral("help")},
            Say(language, LibraryText("g2d::CommandLine", "Print this help and exit.", "Vypíše tuto nápovědu a skončí."))),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               Say(language, LibraryText("g2d::CommandLine", "Print the program's version and exit.",
                                         "Vypíše verzi programu a skončí."))),
      lang_(QStringLiteral("lang"),
            Say(language, LibraryText("g2d::CommandLine", "Language of the texts, the messages and the pictures: %1.",
                                      "Jazyk textů, hlášení a obrázků: %1."))
                .arg(AvailableLanguages().join(QStringLiteral(", "))),
            QStringLiteral("CODE")) {
  // Qt's own compacted short options would read "-help" as "-h -e -l -p".
  parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Added through AddOption so they also enter options_ and come first in the help.
  AddOption(help_);
  AddOption(version_);
  // Read by ChooseLanguage before anything else; listed and checked here.
  AddOption(lang_);
}

void CommandLine::AddOption(const QCommandLineOption& option) {
  // Both lists get every option: HelpText, Values and OptionNamed read options_, while Parse reads
  // parser_.
  options_.append(option);
  parser_.addOption(option);
}

QString CommandLine::HelpText() const {
  QString text = Say(language_, LibraryText("g2d::CommandLine", "Usage: %1 [OPTION]\n", "Použití: %1 [VOLBA]\n")).arg(program_);
  text += summary_ + QLatin1Char('\n');
  text += Say(language_, LibraryText("g2d::CommandLine", "Without options the program opens its windows.\n\nOptions:\n",
                                     "Bez voleb otevře okna programu.\n\nVolby:\n"));
  QStringList heads;
  qsizetype width = 0;
  for (const QCommandLineOption& option : options_) {
    QStringList names;
    for (const QString& name : option.names())
      names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString head = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) head += QLatin1Char(' ') + option.valueName();
    // The widest head sets one column for all descriptions. With "-h, --help" (10 characters) and
    // "--lang CODE" (11), each head is padded to 13 characters after the two-space indent.
    width = std::max(width, head.size());
    heads << head;
  }
  for (qsizetype i = 0; i < options_.size(); ++i)
    text += QStringLiteral("  ") + heads[i].leftJustified(width + 2) + options_[i].description() + QLatin1Char('\n');
  return text;
}

int CommandLine::UsageError(const QString& message) const {
  const QString hint = Say(language_, LibraryText("g2d::CommandLine", "Try: %1 --help\n", "Nápověda: %1 --help\n"));
  Print(stderr, program_ + QStringLiteral(": ") + message + QLatin1Char('\n') + hint.arg(program_));
  return 2;
}

OptionValues CommandLine::Values() const {
  OptionValues values;
  for (const QCommandLineOption& option : options_) {
    if (!parser_.isSet(option)) continue;
    // The last name is the long one for help_ and version_. A flag is added once with no value,
    // while an option given several times adds one entry per value.
    const std::string name = option.names().constLast().toStdString();
    if (option.valueName().isEmpty()) {
      values.Add(name);
      continue;
    }
    for (const QString& value : parser_.values(option)) values.Add(name, value.toStdString());
  }
  return values;
}

const QCommandLineOption* CommandLine::OptionNamed(const QString& name) const {
  for (const QCommandLineOption& option : options_)
    if (option.names().contains(name)) return &option;
  return nullptr;
}

std::optional<int> CommandLine::ValueError(const QStringList& arguments) const {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Arguments after "--" are positional, so they are not checked here.
    if (argument == QStringLiteral("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) continue;
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString shown = equals < 0 ? argument : argument.left(equals);
    // Strips "--" or "-" before looking the name up, so the single-dash long form "-lang" matches
    // as well.
    const QCommandLineOption* option = OptionNamed(shown.mid(shown.startsWith(QStringLiteral("--")) ? 2 : 1));
    if (option == nullptr) continue;  // the parser names unknown options
    const QString& valueName = option->valueName();
    // Without "=", a value-taking option consumes the next argument, and ++i skips it so it is not
    // read as an option. When nothing follows, the value is missing: "prog --lang" fails here,
    // while "prog --lang cs" passes.
    if (!valueName.isEmpty() && equals < 0 && ++i == arguments.size())
      return UsageError(
          Say(language_, LibraryText("g2d::CommandLine", "option %1 needs a value %2", "volbě %1 chybí hodnota %2"))
              .arg(shown, valueName));
    // A flag written with "=", such as "--help=x", is refused.
    if (valueName.isEmpty() && equals >= 0)
      return UsageError(
          Say(language_, LibraryText("g2d::CommandLine", "option %1 takes no value", "volba %1 nemá hodnotu")).arg(shown));
  }
  return std::nullopt;
}

std::optional<int> CommandLine::Parse(const QStringList& arguments) {
  if (const auto status = ValueError(arguments)) return status;
  if (!parser_.parse(arguments)) {
    const QStringList unknown = parser_.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString& name = unknown.constFirst();
      const QString shown = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
      return UsageError(
          Say(language_, LibraryText("g2d::CommandLine", "unknown option '%1'", "neznámá volba „%1“")).arg(shown));
    }
    // Any other parse failure keeps Qt's own message.
    return UsageError(parser_.errorText());
  }
  // Help wins over version and over a stray argument or a bad language given alongside it.
  if (parser_.isSet(help_)) {
    Print(stdout, HelpText());
    return 0;
  }
  if (parser_.isSet(version_)) {
    Print(stdout, program_ + QStringLiteral(" " FRACTALS_VERSION "\n"));
    return 0;
  }
  if (!parser_.positionalArguments().isEmpty())
    return UsageError(Say(language_, LibraryText("g2d::CommandLine", "unexpected argument '%1'", "nečekaný argument „%1“"))
                          .arg(parser_.positionalArguments().constFirst()));
  if (parser_.isSet(lang_)) {
    const QStringList languages = AvailableLanguages();
    // The code is compared in lower case against AvailableLanguages, and the error message shows
    // it as typed.
    const QString asked = parser_.value(lang_).toLower();
    if (!languages.contains(asked))
      return UsageError(Say(language_, LibraryText("g2d::CommandLine", "unknown language '%1' (languages: %2)",
                                                   "neznámý jazyk „%1“ (jazyky: %2)"))
                            .arg(parser_.value(lang_), languages.join(QStringLiteral(", "))));
  }
  return std::nullopt;
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return Parse(arguments);
}

}  // namespace g2d
