// fraktaly: the launcher of the suite's five programs.
#include <QApplication>
#include <vector>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "launcher/Launcher.h"

int main(int argc, char* argv[]) {
  // The language chosen in the launcher's switch, unless --lang says otherwise.
  QByteArray stored = fraktaly::StoredLanguage().toUtf8();
  QByteArray option = QByteArrayLiteral("--lang");
  // A copy of argv lets --lang be inserted after the program name while argv stays unchanged for
  // the parser and QApplication.
  std::vector<char*> arguments(argv, argv + argc);
  // The stored choice is added only when the command line names no language, so an explicit --lang
  // wins.
  if (!stored.isEmpty() && g2d::LanguageArgument(argc, argv).isEmpty()) {
    arguments.insert(arguments.begin() + 1, {option.data(), stored.data()});
  }
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("fraktaly"), static_cast<int>(arguments.size()),
                      arguments.data());
  g2d::CommandLine commandLine(QStringLiteral("fraktaly"),
                               g2d::QtTranslate("fraktaly::main", "Spouštěč pěti výukových programů o fraktálech a rekurzi."),
                               g2d::CommandLine::Language::Czech);
  // A status from Parse ends the program before any window exists.
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("fraktaly"));
  fraktaly::Launcher window;
  window.show();
  return app.exec();
}
