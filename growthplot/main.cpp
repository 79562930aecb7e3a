// growthplot: L-systems drawn by a turtle.  The control panel creates the
// drawing window; closing the drawing window or pressing Exit ends the
// program, closing the panel only hides it.
#include <QApplication>

#include "CommandLine.h"
#include "Graph2d.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  g2d::CommandLine commandLine(QStringLiteral("growthplot"),
                               QStringLiteral("L-systems drawn by a turtle: the Koch curve and island, plants, Sierpinski curves."),
                               g2d::CommandLine::Language::English);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("growthplot"));
  g2d::InstallQtTextRenderer();
  TForm1 form;
  form.show();
  form.activateWindow();
  return app.exec();
}
