// growthplot: L-systems drawn by a turtle.  The control panel creates the
// drawing window; closing the drawing window or pressing Exit ends the
// program, closing the panel only hides it.
//
// From the command line the L-system can be chosen (a preset, a gallery
// entry or a file, then single fields), its definition saved (--save), and
// its picture rendered to a file with no window (--output, --size).
#include <QApplication>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/CommandLineProgress.h"
#include "growthplot/CommandLine.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureExport.h"
#include "growthplot/Pictures.h"
#include "growthplot/ControlPanel.h"

namespace growthplot {
namespace {

// Draws the setting on a picture of the requested size and writes it.
int RenderToFile(const CommandLineOptions& options, const g2d::PictureOutput& output) {
  const QSize size = output.Size();
  g2d::DrawingPlane plane(size.width(), size.height());
  LSystemPlotter plotter;
  // Ctrl+C ends the rewriting or the drawing, and no file is written.
  g2d::CommandLineProgress host("growthplot", g2d::CommandLine::Language::English);
  const std::string message = RenderSetting(options.Setting(), plane, plotter, host);
  host.Clear();
  if (g2d::CommandLineProgress::Interrupted()) return 130;
  if (!message.empty()) return output.Report(QString::fromStdString(message));
  if (output.Format() == g2d::PictureFormat::Svg) {
    const QString title = PictureStem(options.Setting().PictureName(), plotter.LastDrawingSubstCount());
    return output.Report(WriteSvgFile(plotter, output.File(), title));
  }
  return output.Write(plane.Image());
}

}  // namespace
}  // namespace growthplot

int main(int argc, char* argv[]) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::English, QStringLiteral("growthplot"), argc, argv);
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(
      QStringLiteral("growthplot"),
      g2d::QtTranslate("growthplot command line",
                       "L-systems drawn by a turtle: the Koch curve and island, plants, Sierpinski curves.\n"
                       "The fields start from the start values (the Koch curve) unless --preset, "
                       "--gallery or --open is given; the options for single fields (--axiom to "
                       "--random) then change the fields over it."),
      g2d::CommandLine::Language::English);
  growthplot::CommandLineOptions options(commandLine);
  g2d::PictureOutput output(commandLine, QSize(growthplot::WindowPictureSide, growthplot::WindowPictureSide), true);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  if (const auto status = output.Read()) return *status;
  if (const auto status = options.Read()) return *status;
  if (options.SaveRequested()) {
    if (const int status = options.Save(); status != 0) return status;
    if (!output.Requested()) return 0;
  }
  if (output.Requested()) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("growthplot"));
    const int status = growthplot::RenderToFile(options, output);
    g2d::CommandLineProgress::EndIfInterrupted();
    return status;
  }

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("growthplot"));
  g2d::InstallQtTextRenderer();
  growthplot::ControlPanel form;
  // Options without a file to write open the window with the fields they set.
  if (options.Given()) form.ApplySetting(options.Setting());
  form.show();
  form.activateWindow();
  return app.exec();
}
