// binomgrid: Pascal's triangle as a guided presentation, then coloured by the
// residues of its numbers modulo 2..16.  From the command line it draws the
// parity or a residue picture into a file instead.
#include <QApplication>
#include <QCoreApplication>

#include "Graph2d/qt/CommandLine.h"
#include "Control_Panel.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "PictureCommandLine.h"
#include "Graph2d/qt/PictureExport.h"

int main(int argc, char* argv[]) {
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(QStringLiteral("binomgrid"),
                               QStringLiteral("Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16."),
                               g2d::CommandLine::Language::Czech);
  binomgrid::PictureCommandLine picture(commandLine);
  if (const auto status = picture.Parse(argc, argv)) return *status;
  if (picture.Requested()) {
    QCoreApplication app(argc, argv);  // the image writers' plugins
    return picture.Render();
  }

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  TControlPanel panel;  // creates the drawing window
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
