// binomgrid: Pascal's triangle as a guided presentation, then coloured by the
// residues of its numbers modulo 2..16.
#include <QApplication>

#include "Control_Panel.h"
#include "Graph2d.h"

int main(int argc, char* argv[]) {
  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  TControlPanel panel;  // creates the drawing window
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
