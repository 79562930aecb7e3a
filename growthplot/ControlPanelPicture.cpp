// The panel's picture menu: English, the suggested file name after what is
// drawn, SVG by re-walking the last drawing.
#include <QLocale>
#include <QMessageBox>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "growthplot/ControlPanel.h"
#include "growthplot/Pictures.h"
#include "growthplot/SpinEdit.h"

namespace growthplot {

// The drawing window asks these hooks for the file name it suggests and for SVG output; the
// captured this must outlive drawWindow_'s use of them.
void ControlPanel::SetUpPictureMenu() {
  g2d::PictureMenuHooks hooks;
  hooks.language = g2d::CommandLine::Language::English;
  hooks.suggestedName = [this] { return PictureStem(); };
  hooks.writeSvg = [this](QWidget* parent, const QString& fileName) { return WriteSvg(parent, fileName); };
  drawWindow_->SetPictureMenuHooks(hooks);
}

QString ControlPanel::PictureStem() const {
  const std::string name = panel_.presetChecked ? PresetFor(panel_.checked).name : definitionName_;
  // When a drawing exists (a width above zero), its own N names the file; otherwise the spin box's
  // N does.
  const int32_t n = Plotter.LastDrawingWidth() > 0 ? Plotter.LastDrawingSubstCount() : SpinEdit1->value();
  return growthplot::PictureStem(name, n);
}

std::optional<QString> ControlPanel::WriteSvg(QWidget* parent, const QString& fileName) {
  const uint64_t segments = Plotter.LastDrawingSegments();
  // Above SvgQuestionSegments segments the user is asked first; No returns nullopt and writes no
  // file.
  if (segments > SvgQuestionSegments) {
    // Digits grouped as the chosen language writes them.
    const QLocale locale(g2d::ChosenLanguage() == QStringLiteral("cs") ? QLocale::Czech : QLocale::English);
    // About a dozen bytes a segment.
    const QString question = tr("The drawing has %1 segments: its SVG file would take about %2 MB and open slowly. "
                                "A PNG file keeps the picture small.\n\nWrite the SVG file anyway?")
                                 .arg(locale.toString(static_cast<qulonglong>(segments)),
                                      locale.toString(static_cast<qulonglong>((segments * 12 + (1 << 19)) >> 20)));
    if (QMessageBox::question(parent, tr("Save Picture"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
      return std::nullopt;
  }
  return WriteSvgFile(Plotter, fileName, PictureStem());
}

}  // namespace growthplot
