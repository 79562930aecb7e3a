#include "discmover/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

#include "discmover/Towers.h"

namespace discmover {

namespace {

constexpr char kHelp[] =
    "Použití: discmover [volby]\n"
    "Bez voleb otevře okno Hanojské věže.\n"
    "\n"
    "Volby:\n"
    "  --discs N       vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek,\n"
    "                  stejně jako v okně\n"
    "                  příklad: discmover --discs 3\n"
    "  --after K       s volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1):\n"
    "                  tři řádky, kolík a jeho kotouče odspodu, 1 je nejmenší\n"
    "                  příklad: discmover --discs 5 --after 12\n"
    "  -h, --help      vypíše tuto nápovědu\n"
    "                  příklad: discmover --help\n"
    "  -v, --version   vypíše verzi programu\n"
    "                  příklad: discmover --version\n";

int Usage(const QString& problem) {
  std::fprintf(stderr, "discmover: %s\nNápověda: discmover --help\n", qPrintable(problem));
  return 2;
}

// A whole number without sign, blanks or anything else around it.
std::optional<qulonglong> WholeNumber(const QString& text) {
  if (text.isEmpty() || text.size() > 19) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toULongLong();
}

}  // namespace

int RunCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption discsOption(QStringLiteral("discs"), QString(), QStringLiteral("N"));
  const QCommandLineOption afterOption(QStringLiteral("after"), QString(), QStringLiteral("K"));
  const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOptions({discsOption, afterOption, helpOption, versionOption});

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) return Usage(QStringLiteral("neznámá volba „%1%2“").arg(unknown.first().size() > 1 ? QStringLiteral("--") : QStringLiteral("-"), unknown.first()));
    for (const QString& name : {QStringLiteral("discs"), QStringLiteral("after")}) {
      if (parser.errorText().contains(QLatin1Char('\'') + QStringLiteral("--") + name + QLatin1Char('\'')))
        return Usage(QStringLiteral("volbě --%1 chybí hodnota").arg(name));
    }
    return Usage(parser.errorText());
  }
  if (!parser.positionalArguments().isEmpty())
    return Usage(QStringLiteral("nečekaný argument „%1“").arg(parser.positionalArguments().first()));
  for (const QCommandLineOption* option : {&discsOption, &afterOption}) {
    if (parser.values(*option).size() > 1)
      return Usage(QStringLiteral("volba --%1 je zadána víckrát").arg(option->names().first()));
  }

  if (parser.isSet(helpOption)) {
    std::fputs(kHelp, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (parser.isSet(versionOption)) {
    std::printf("discmover %s\n", FRACTALS_VERSION);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (!parser.isSet(discsOption)) {
    if (parser.isSet(afterOption)) return Usage(QStringLiteral("volba --after potřebuje i volbu --discs"));
    return Usage(QStringLiteral("chybí volba --discs"));
  }

  const QString discsText = parser.value(discsOption);
  const std::optional<qulonglong> discs = WholeNumber(discsText);
  if (!discs || *discs < 1 || *discs > MaxListedDiscs)
    return Usage(QStringLiteral("počet kotoučů musí být celé číslo od 1 do %1, ne „%2“")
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
    return Usage(QStringLiteral("tah musí být celé číslo od 0 do %1 pro %2 %3, ne „%4“")
                     .arg(SolutionLength(n))
                     .arg(n)
                     .arg(n == 1 ? QStringLiteral("kotouč") : n <= 4 ? QStringLiteral("kotouče")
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
