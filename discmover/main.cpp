#include <QApplication>

#include "Graph2d/qt/Language.h"
#include "discmover/CommandLine.h"
#include "discmover/MainWindow.h"

int main(int argc, char* argv[]) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("discmover"), argc, argv);
  // Any argument asks for the command line: text on standard output, no
  // window and no display.
  if (argc > 1) return discmover::RunCommandLine(argc, argv);

  // A Wayland client cannot place its own window; take XWayland when there is
  // one, so that Form1 stands where it should.  Wayland stays as the fallback.
  if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsSet("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  }

  QApplication app(argc, argv);
  discmover::MainWindow Form1;
  Form1.show();
  return app.exec();
}
