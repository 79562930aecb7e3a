// chaosdice: the chaos game on a triangle, then four preset iterated function
// systems.  The control panel creates the drawing window, the main window.
// With --output the program draws a picture into a file instead, with no
// display (CommandLine.h).
#include <QApplication>
#include <cstdio>
#include <memory>
#include <new>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/CommandLineProgress.h"
#include "Graph2d/qt/PictureExport.h"
#include "chaosdice/CommandLine.h"
#include "chaosdice/ControlPanel.h"

namespace chaosdice {
namespace {

void PrintLine(const QString& line) {
  const QByteArray bytes = (QStringLiteral("chaosdice: ") + line + QLatin1Char('\n')).toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

int DrawToFile(const PictureRequest& request, const g2d::PictureOutput& output) {
  std::unique_ptr<g2d::DrawingPlane> plane;
  try {
    plane = std::make_unique<g2d::DrawingPlane>(output.Size().width(), output.Size().height());
  } catch (const std::bad_alloc&) {
    PrintLine(g2d::QtTranslate("chaosdice::PictureOptions", "nedostatek paměti pro obrázek %1 x %2")
                  .arg(output.Size().width())
                  .arg(output.Size().height()));
    return 1;
  }
  // A long drawing shows its progress on a terminal; Ctrl+C ends it without a file.
  g2d::CommandLineProgress progress("chaosdice", g2d::CommandLine::Language::Czech);
  const RenderOutcome outcome = RenderPicture(request, *plane, progress);
  progress.Clear();
  if (g2d::CommandLineProgress::Interrupted()) return 130;
  if (outcome.status != 0) {
    PrintLine(QString::fromStdString(outcome.error));
    return outcome.status;
  }
  for (const std::string& note : outcome.notes) PrintLine(QString::fromStdString(note));
  if (!outcome.warning.empty()) PrintLine(QString::fromStdString(outcome.warning));
  return output.Write(plane->Image());
}

}  // namespace
}  // namespace chaosdice

int main(int argc, char** argv) {
  g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("chaosdice"), argc, argv);
  g2d::UseOffscreenPlatformForOutput(argc, argv);
  g2d::CommandLine commandLine(
      QStringLiteral("chaosdice"),
      g2d::QtTranslate("chaosdice::PictureOptions", "Hra chaosu na trojúhelníku a čtyři systémy iterovaných funkcí."),
      g2d::CommandLine::Language::Czech);
  g2d::PictureOutput output(commandLine, {700, 700}, false);
  chaosdice::PictureOptions picture(commandLine);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;
  if (const auto status = output.Read()) return *status;
  if (const auto status = picture.Read(output.Requested())) return *status;

  if (output.Requested()) {
    QApplication app(argc, argv);
    const int status = chaosdice::DrawToFile(picture.Request(), output);
    g2d::CommandLineProgress::EndIfInterrupted();
    return status;
  }

  g2d::PreferX11WhereAvailable();
  QApplication app(argc, argv);
  g2d::InstallQtTextRenderer();
  chaosdice::ControlPanel panel;
  ControlPanel = &panel;
  panel.show();
  return app.exec();
}
