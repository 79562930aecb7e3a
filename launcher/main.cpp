// fraktaly: the launcher of the suite's five programs.
#include <QApplication>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "launcher/Launcher.h"

int main(int argc, char* argv[]) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("fraktaly"), argc, argv);
  g2d::CommandLine commandLine(QStringLiteral("fraktaly"),
                               QStringLiteral("Spouštěč pěti výukových programů o fraktálech a rekurzi."),
                               g2d::CommandLine::Language::Czech);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("fraktaly"));
  fraktaly::Launcher window;
  window.show();
  return app.exec();
}
