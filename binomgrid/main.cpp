// binomgrid: Pascal's triangle as a guided presentation, then coloured by the
// residues of its numbers modulo 2..16.  From the command line it draws the
// parity or a residue picture into a file instead.
#include <QApplication>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/CommandLine.h"
#include "binomgrid/ControlPanel.h"

int main(int argc, char* argv[]) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("binomgrid"), argc, argv);
  if (const auto status = binomgrid::RunCommandLine(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  binomgrid::ControlPanel panel;  // creates the drawing window
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
