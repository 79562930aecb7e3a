// chaosdice: the chaos game on a triangle, then four preset iterated function
// systems.  The control panel creates the drawing window, the main window.
#include <QApplication>

#include "Control_Panel.h"

int main(int argc, char** argv) {
  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  TControlPanel panel;
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
