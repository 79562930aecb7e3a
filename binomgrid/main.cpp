// binomgrid: Pascal's triangle as a guided presentation, then coloured by the
// residues of its numbers modulo 2..16.
#include <QApplication>

#include "CommandLine.h"
#include "Control_Panel.h"
#include "Graph2d.h"

int main(int argc, char* argv[]) {
  g2d::CommandLine commandLine(QStringLiteral("binomgrid"),
                               QStringLiteral("Pascalův trojúhelník: prezentace a zbytky čísel modulo 2 až 16."),
                               g2d::CommandLine::Language::Czech);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  TControlPanel panel;  // creates the drawing window
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
