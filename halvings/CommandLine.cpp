/*
 * Draws M into a picture file when the command line asks for one, with no window. RunCommandLine
 * parses the Czech command line, with --depth added before the picture output's options, reads the
 * depth and the output, and then draws and writes. Any step that fails returns its exit status at
 * once; std::nullopt means no --output was given and nothing was written.
 */
#include "halvings/CommandLine.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <new>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "halvings/FigurePicture.h"
#include "halvings/Homothety.h"
#include "halvings/Options.h"

namespace halvings {

namespace {

const QString DepthName = QStringLiteral("depth");

// Adds --depth, so that --help lists it before --output and --size.
g2d::CommandLine& WithDepth(g2d::CommandLine& commandLine) {
  commandLine.AddOption(QCommandLineOption(
      DepthName,
      g2d::QtTranslate("halvings::CommandLine",
                       "Hloubka obrazce M v souboru z --output, 0 až %1 (výchozí %2 jako v okně; "
                       "např. --depth 9 --output sierpinski.png --size 2780x2588).")
          .arg(MaxFigureDepth)
          .arg(FigureDepth),
      QStringLiteral("D")));
  return commandLine;
}

// The depth given by --depth (FigureDepth without it), after
// CommandLine::Parse; an exit status for bad usage.
std::optional<int> ReadDepth(const g2d::CommandLine& commandLine, int& depth) {
  // A reading that is not Ok becomes a usage error carrying its message; an absent value leaves
  // the default FigureDepth.
  const DepthReading reading = ReadDepthOption(commandLine.Values(), OptionSource::CommandLine);
  if (!reading.Ok()) return commandLine.UsageError(QString::fromStdString(reading.error));
  depth = reading.depth.value_or(FigureDepth);
  return std::nullopt;
}

// Draws into a plane of the output's size. A size too large to allocate throws std::bad_alloc,
// which is reported as a message naming w x h instead of ending the program, and that report's
// status is returned.
int WriteFigure(const g2d::PictureOutput& output, int depth) {
  const int w = output.Size().width(), h = output.Size().height();
  try {
    g2d::DrawingPlane plane(w, h);
    DrawFigurePicture(plane, depth);
    return output.Write(plane.Image());
  } catch (const std::bad_alloc&) {
    return output.Report(g2d::QtTranslate("halvings::CommandLine", "na obrázek %1x%2 není dost paměti").arg(w).arg(h));
  }
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(QStringLiteral("halvings"),
                               g2d::QtTranslate("halvings::CommandLine",
                                                "Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů."),
                               g2d::CommandLine::Language::Czech);
  g2d::PictureOutput output(WithDepth(commandLine), QSize(FigureImageWidth, FigureImageHeight), false);
  if (const auto status = commandLine.Parse(argc, argv)) return status;
  // Parse must come first, because ReadDepth and output.Read take their values from the parsed
  // command line.
  int depth = FigureDepth;
  if (const auto status = ReadDepth(commandLine, depth)) return status;
  if (const auto status = output.Read()) return status;
  // Checked after both reads, so a bad depth or output is reported first; --depth without --output
  // is an error even when its value is valid.
  if (commandLine.Parser().isSet(DepthName) && !output.Requested())
    return commandLine.UsageError(
        g2d::QtTranslate("halvings::CommandLine", "volba --depth potřebuje i volbu --output SOUBOR"));
  if (!output.Requested()) return std::nullopt;

  QCoreApplication app(argc, argv);  // the image writers' plugins
  return WriteFigure(output, depth);
}

}  // namespace halvings
