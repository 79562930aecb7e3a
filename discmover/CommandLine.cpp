#include "discmover/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include <cstdio>
#include <optional>

#include "Graph2d/qt/CommandLine.h"
#include "discmover/Towers.h"

namespace discmover {

namespace {

// A whole number without sign, blanks or anything else around it.
std::optional<qulonglong> WholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 19) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toULongLong();
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  g2d::CommandLine commandLine(
      QStringLiteral("discmover"),
      QStringLiteral("Vypíše tahy Hanojských věží nebo rozestavení kotoučů po kterémkoli z nich."),
      g2d::CommandLine::Language::Czech);
  const QCommandLineOption discsOption(
      QStringLiteral("discs"),
      QStringLiteral("Vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek, stejně jako v okně "
                     "(příklad: discmover --discs 3)."),
      QStringLiteral("N"));
  const QCommandLineOption afterOption(
      QStringLiteral("after"),
      QStringLiteral("S volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1): tři řádky, kolík a jeho kotouče "
                     "odspodu, 1 je nejmenší (příklad: discmover --discs 5 --after 12)."),
      QStringLiteral("K"));
  commandLine.AddOption(discsOption);
  commandLine.AddOption(afterOption);

  // --help and --version print through stdio: output that could not be
  // written is a failed operation.
  if (const auto status = commandLine.Parse(argc, argv)) return *status == 0 && std::ferror(stdout) ? 1 : *status;
  const QCommandLineParser& parser = commandLine.Parser();
  for (const QCommandLineOption* option : {&discsOption, &afterOption}) {
    if (parser.values(*option).size() > 1)
      return commandLine.UsageError(QStringLiteral("volba --%1 je zadána víckrát").arg(option->names().first()));
  }
  if (!parser.isSet(discsOption)) {
    if (parser.isSet(afterOption)) return commandLine.UsageError(QStringLiteral("volba --after potřebuje i volbu --discs"));
    return commandLine.UsageError(QStringLiteral("chybí volba --discs"));
  }

  const QString discsText = parser.value(discsOption);
  const std::optional<qulonglong> discs = WholeNumber(discsText);
  if (!discs || *discs < 1 || *discs > MaxListedDiscs)
    return commandLine.UsageError(QStringLiteral("počet kotoučů musí být celé číslo od 1 do %1, ne „%2“")
                                      .arg(MaxListedDiscs)
                                      .arg(discsText));
  const int n = static_cast<int>(*discs);

  if (!parser.isSet(afterOption)) {
    if (!WriteMoveList(n, stdout)) {
      std::fputs("discmover: seznam tahů nelze zapsat na standardní výstup\n", stderr);
      return 1;
    }
    return 0;
  }

  const QString afterText = parser.value(afterOption);
  const std::optional<qulonglong> after = WholeNumber(afterText);
  if (!after || *after > SolutionLength(n))
    return commandLine.UsageError(QStringLiteral("tah musí být celé číslo od 0 do %1 pro %2 %3, ne „%4“")
                                      .arg(SolutionLength(n))
                                      .arg(n)
                                      .arg(n == 1   ? QStringLiteral("kotouč")
                                           : n <= 4 ? QStringLiteral("kotouče")
                                                    : QStringLiteral("kotoučů"))
                                      .arg(afterText));
  const Position position = PositionAfter(n, *after);
  for (int peg = 1; peg <= 3; ++peg) std::printf("%s\n", PegLine(position, peg).c_str());
  if (std::fflush(stdout) != 0) {
    std::fputs("discmover: rozestavení nelze zapsat na standardní výstup\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace discmover
