// halvings: the Sierpinski triangle as the union of its images under three
// homotheties of ratio 0.5, presented step by step.  From the command line it
// draws the figure M into a file instead.
#include <QApplication>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "halvings/CommandLine.h"
#include "halvings/ControlPanel.h"
#include "halvings/Program.h"

int main(int argc, char** argv) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("halvings"), argc, argv);
  if (const auto status = halvings::RunCommandLine(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  int status = 0;
  {
    // A signal to end ends the program as its window does: the working
    // folder is removed with the panel.
    const halvings::EndOnSignals endOnSignals;
    // The panel creates the drawing window, the program's main window.
    const halvings::Program program;
    program.Panel().show();
    program.Panel().activateWindow();
    status = app.exec();
  }
  halvings::EndOnSignals::RaiseReceived();
  return status;
}
