// The programs' command line: --help, --version and whatever options a
// program adds, read before any QApplication exists, so that these paths need
// no display.  Exit statuses: 0 done, 2 bad usage (one line on stderr and a
// hint to --help).
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "Graph2d/core/OptionValues.h"

namespace g2d {

class CommandLine {
 public:
  enum class Language { English, Czech };

  // program: the name printed in the usage and version lines; summary: one
  // line of what the program does, in the program's language.
  CommandLine(QString program, QString summary, Language language);

  // Further options of a program; each shows in --help with its description.
  void AddOption(const QCommandLineOption& option);

  // Reads the arguments (the first one is the program itself).  Returns an
  // exit status when the program must end now: after --help or --version
  // (0), or after a bad option or argument (2), having printed what it had
  // to; returns nothing when the program goes on.
  [[nodiscard]] std::optional<int> Parse(const QStringList& arguments);
  [[nodiscard]] std::optional<int> Parse(int argc, char** argv);

  [[nodiscard]] const QCommandLineParser& Parser() const { return parser_; }
  // After Parse: the options given, each by its long name (a flag with an
  // empty value), for the readers that a web page's address shares.
  [[nodiscard]] OptionValues Values() const;
  [[nodiscard]] QString HelpText() const;
  // The name and language given to the constructor, for a program's messages.
  [[nodiscard]] const QString& Program() const { return program_; }
  [[nodiscard]] Language ProgramLanguage() const { return language_; }

  // For a program's own checks of option values: prints "PROGRAM: message"
  // and the hint to --help on stderr; returns 2, the exit status.
  [[nodiscard]] int UsageError(const QString& message) const;

 private:
  // Reads the arguments as Qt's parser does ("--" ends the options; an option
  // with a value name takes "=value" or the next argument) and tells, in the
  // program's language, an option whose value is missing or one that takes
  // no value but was given one.
  [[nodiscard]] std::optional<int> ValueError(const QStringList& arguments) const;
  [[nodiscard]] const QCommandLineOption* OptionNamed(const QString& name) const;

  QString program_;
  QString summary_;
  Language language_;
  QList<QCommandLineOption> options_;
  QCommandLineParser parser_;
  QCommandLineOption help_;
  QCommandLineOption version_;
  QCommandLineOption lang_;
};

}  // namespace g2d
