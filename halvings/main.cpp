// halvings: the Sierpinski triangle as the union of its images under three
// homotheties of ratio 0.5, presented step by step.  From the command line it
// draws the figure M into a file instead.
#include <QApplication>
#include <QCoreApplication>

#include "Graph2d/qt/CommandLine.h"
#include "FigureCommandLine.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureExport.h"
#include "Sier.h"

int main(int argc, char** argv) {
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(QStringLiteral("halvings"),
                               QStringLiteral("Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů."),
                               g2d::CommandLine::Language::Czech);
  halvings::FigureCommandLine figure(commandLine);
  if (const auto status = figure.Parse(argc, argv)) return *status;
  if (figure.Requested()) {
    QCoreApplication app(argc, argv);  // the image writers' plugins
    return figure.Render();
  }

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  // The panel creates the drawing window, the program's main window.
  ControlPanel = new TControlPanel;
  ControlPanel->show();
  ControlPanel->activateWindow();
  const int code = app.exec();
  ControlPanel = nullptr;
  delete Draw2D;  // and the panel, which it holds
  return code;
}
