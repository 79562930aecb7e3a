/*
 * Turns the discmover command line into one of three outputs: the move list for N discs, the three
 * peg lines of the position after move K, or a picture of the state graph written to the file
 * named by --output. RunCommandLine registers the three options and lets g2d::CommandLine handle
 * --help and --version. It then reads the values through ReadListOptions and the picture output's
 * own reading, and checks that --graph and --output come together. Only the graph path creates a
 * QCoreApplication, and a failed write to standard output ends with status 1 and a line from
 * PrintError.
 */
#include "discmover/CommandLine.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <new>

#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "discmover/GraphPicture.h"
#include "discmover/Options.h"
#include "discmover/StateGraph.h"
#include "discmover/Towers.h"

namespace discmover {

namespace {

// A line on standard error, "discmover: " and the message.
void PrintError(const QString& message) {
  // The whole line is built and converted to UTF-8 first, so it reaches stderr in a single fputs
  // call.
  std::fputs((QStringLiteral("discmover: ") + message + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

// The graph of n discs, the optimal path walked up to move `after` and the
// position after it marked; none of that without --after.
int WriteGraph(const g2d::PictureOutput& output, int n, std::optional<std::uint64_t> after) {
  g2d::Surface picture;
  // A picture too large to allocate is reported through output.Report rather than letting
  // bad_alloc escape; Report's return value becomes the exit status.
  try {
    picture.Reset(output.Size().width(), output.Size().height());
  } catch (const std::bad_alloc&) {
    return output.Report(
        g2d::QtTranslate("discmover::CommandLine", "na obrázek %1x%2 není dost paměti").arg(output.Size().width()).arg(output.Size().height()));
  }
  const StateGraph graph(n);
  GraphMarks marks;
  // Only with --after does a playback, reset to n discs and jumped to move K, supply the solution
  // path up to K and the current position.
  if (after) {
    Playback playback;
    playback.Reset(n);
    playback.JumpTo(*after);
    marks = PlaybackMarks(graph, playback);
  }
  DrawStateGraph(picture, graph, marks);
  return output.Write(picture);
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(
      QStringLiteral("discmover"),
      g2d::QtTranslate("discmover::CommandLine", "Vypíše tahy Hanojských věží nebo rozestavení kotoučů po kterémkoli z nich."),
      g2d::CommandLine::Language::Czech);
  const QCommandLineOption discsOption(
      QStringLiteral("discs"),
      g2d::QtTranslate("discmover::CommandLine", "Vypíše seznam tahů pro N kotoučů (1 až 30), jeden tah na řádek, stejně jako v okně "
                       "(příklad: discmover --discs 3)."),
      QStringLiteral("N"));
  const QCommandLineOption afterOption(
      QStringLiteral("after"),
      g2d::QtTranslate("discmover::CommandLine", "S volbou --discs vypíše rozestavení po tahu K (0 až 2^N − 1): tři řádky, kolík a jeho kotouče "
                       "odspodu, 1 je nejmenší (příklad: discmover --discs 5 --after 12)."),
      QStringLiteral("K"));
  const QCommandLineOption graphOption(
      QStringLiteral("graph"),
      g2d::QtTranslate("discmover::CommandLine", "S volbou --discs (1 až 7) nakreslí do souboru z --output graf stavů: každé rozestavení "
                       "kotoučů jako bod, každý tah jako čáru; s --after K vyznačí cestu řešení po tah K "
                       "(příklad: discmover --discs 4 --graph --after 5 --output graf.png)."));
  commandLine.AddOption(discsOption);
  commandLine.AddOption(afterOption);
  commandLine.AddOption(graphOption);
  g2d::PictureOutput output(commandLine, QSize(GraphPictureWidth, GraphPictureHeight), false);

  // --help and --version print through stdio: output that could not be
  // written is a failed operation.
  if (const auto status = commandLine.Parse(argc, argv)) return *status == 0 && std::ferror(stdout) ? 1 : *status;
  const ListReading reading = ReadListOptions(commandLine.Values(), OptionSource::CommandLine);
  if (!reading.Ok()) return commandLine.UsageError(QString::fromStdString(reading.error));
  if (const auto status = output.Read()) return *status;
  // --output and --graph must be given together; either one alone is a usage error.
  if (output.Requested() && !reading.graph)
    return commandLine.UsageError(g2d::QtTranslate("discmover::CommandLine", "volba --output potřebuje i volbu --graph"));
  if (!output.Requested() && reading.graph)
    return commandLine.UsageError(g2d::QtTranslate("discmover::CommandLine", "volba --graph potřebuje i volbu --output SOUBOR"));
  // Past the Ok() check, request is taken to hold the disc count.
  const int n = reading.request->discs;

  if (reading.graph) {
    QCoreApplication app(argc, argv);  // the image writers' plugins
    return WriteGraph(output, n, reading.request->after);
  }

  // Without --after the whole move list goes to stdout; WriteMoveList returns false when the write
  // fails.
  if (!reading.request->after) {
    if (!WriteMoveList(n, stdout)) {
      PrintError(g2d::QtTranslate("discmover::CommandLine", "seznam tahů nelze zapsat na standardní výstup"));
      return 1;
    }
    return 0;
  }

  // With --after, one line per peg, from 1 to 3; the printf results are not checked, so the result
  // of the flush decides the status.
  const Position position = PositionAfter(n, *reading.request->after);
  for (int peg = 1; peg <= 3; ++peg) std::printf("%s\n", PegLine(position, peg).c_str());
  if (std::fflush(stdout) != 0) {
    PrintError(g2d::QtTranslate("discmover::CommandLine", "rozestavení nelze zapsat na standardní výstup"));
    return 1;
  }
  return 0;
}

}  // namespace discmover
