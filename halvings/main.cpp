// halvings: the Sierpinski triangle as the union of its images under three
// homotheties of ratio 0.5, presented step by step.
#include <QApplication>

#include "CommandLine.h"
#include "Graph2d.h"
#include "Sier.h"

int main(int argc, char** argv) {
  g2d::CommandLine commandLine(QStringLiteral("halvings"),
                               QStringLiteral("Sierpińského trojúhelník jako sjednocení tří stejnolehlých obrazů."),
                               g2d::CommandLine::Language::Czech);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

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
