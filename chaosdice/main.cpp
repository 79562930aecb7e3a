// chaosdice: the chaos game on a triangle, then four preset iterated function
// systems.  The control panel creates the drawing window, the main window.
#include <QApplication>

#include "CommandLine.h"
#include "Control_Panel.h"

int main(int argc, char** argv) {
  g2d::CommandLine commandLine(QStringLiteral("chaosdice"),
                               QStringLiteral("Hra chaosu na trojúhelníku a čtyři systémy iterovaných funkcí."),
                               g2d::CommandLine::Language::Czech);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  TControlPanel panel;
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
