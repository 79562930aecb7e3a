#include "discmover/CommandLine.h"

#include <QCommandLineOption>
#include <QString>

#include <cstdio>

#include "Graph2d/qt/CommandLine.h"
#include "discmover/Options.h"
#include "discmover/Towers.h"

namespace discmover {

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
  const ListReading reading = ReadListOptions(commandLine.Values(), OptionSource::CommandLine);
  if (!reading.Ok()) return commandLine.UsageError(QString::fromStdString(reading.error));
  const int n = reading.request->discs;

  if (!reading.request->after) {
    if (!WriteMoveList(n, stdout)) {
      std::fputs("discmover: seznam tahů nelze zapsat na standardní výstup\n", stderr);
      return 1;
    }
    return 0;
  }

  const Position position = PositionAfter(n, *reading.request->after);
  for (int peg = 1; peg <= 3; ++peg) std::printf("%s\n", PegLine(position, peg).c_str());
  if (std::fflush(stdout) != 0) {
    std::fputs("discmover: rozestavení nelze zapsat na standardní výstup\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace discmover
