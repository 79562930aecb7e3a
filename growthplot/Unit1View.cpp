// The panel's side of the picture beyond the Parts: the command line's
// setting, the suggested file name, and zoom and pan in the drawing window
// (each zoom or pan rewrites the four window fields and draws again).
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <charconv>

#include "CommandLineOptions.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureExport.h"
#include "Pictures.h"
#include "SpinEdit.h"
#include "Unit1.h"

namespace {

// The shortest plain decimal that reads back as exactly this number (the
// evaluator reads no exponents).
QString ExactBound(double value) {
  char text[400];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  if (error != std::errc()) return QString::number(value, 'f', 17);
  return QString::fromLatin1(text, end - text);
}

}  // namespace

void TForm1::ApplySetting(const growthplot::PanelSetting& setting) {
  ApplyDefinition(setting.definition);
  if (!setting.presetChecked) return;
  // The preset button without its handler: the fields already hold what
  // the options built over the preset's values.
  QRadioButton* radio = RadioFor(setting.preset);
  const bool blocked = radio->blockSignals(true);
  radio->setChecked(true);
  radio->blockSignals(blocked);
  panel_.checked = setting.preset;
  panel_.presetChecked = true;
  // A preset's name is its caption, as without a name.
  if (setting.definition.name == growthplot::PresetFor(setting.preset).caption) definitionName_.clear();
}

QString TForm1::PictureStem() const {
  const std::string name = panel_.presetChecked ? std::string(growthplot::PresetFor(panel_.checked).caption)
                                                : definitionName_;
  const int32_t n = Plotter.LastDrawingWidth() > 0 ? Plotter.LastDrawingSubstCount() : SpinEdit1->value();
  return growthplot::PictureStem(name, n);
}

std::optional<QString> TForm1::WriteSvg(QWidget* parent, const QString& fileName) {
  const uint64_t segments = Plotter.LastDrawingSegments();
  if (segments > growthplot::SvgQuestionSegments) {
    const QLocale english(QLocale::English);
    // About a dozen bytes a segment.
    const QString question =
        QStringLiteral("The drawing has %1 segments: its SVG file would take about %2 MB and open slowly. "
                       "A PNG file keeps the picture small.\n\nWrite the SVG file anyway?")
            .arg(english.toString(static_cast<qulonglong>(segments)),
                 english.toString(static_cast<qulonglong>((segments * 12 + (1 << 19)) >> 20)));
    if (QMessageBox::question(parent, QStringLiteral("Save Picture"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
      return std::nullopt;
  }
  return growthplot::WriteSvgFile(Plotter, fileName, PictureStem());
}

// ------------------------------------------------------------- zoom and pan

void TForm1::SetUpPicture() {
  zoomRedraw_ = new QTimer(this);
  zoomRedraw_->setSingleShot(true);
  zoomRedraw_->setInterval(0);
  connect(zoomRedraw_, &QTimer::timeout, this, &TForm1::RedrawAfterZoom);
  zoomPan_ = new g2d::ZoomPan(
      drawWindow_, [this] { return ShownWindow(); }, [this](const g2d::WorldWindow& w) { ZoomTo(w); });
  zoomPan_->SetEnabled(true);

  // The picture menu: English, named after what is drawn, SVG by re-walking
  // the last drawing.
  g2d::PictureMenuHooks hooks;
  hooks.language = g2d::CommandLine::Language::English;
  hooks.suggestedName = [this] { return PictureStem(); };
  hooks.writeSvg = [this](QWidget* parent, const QString& fileName) { return WriteSvg(parent, fileName); };
  drawWindow_->SetPictureMenuHooks(hooks);
}

std::optional<g2d::WorldWindow> TForm1::ShownWindow() const {
  if (zoomWaiting_) return zoomWaiting_;
  if (Draw2D == nullptr || Plotter.WalksBegun() == 0) return std::nullopt;
  const g2d::WorldWindow w{Draw2D->Plane().WinXMin, Draw2D->Plane().WinXMax, Draw2D->Plane().WinYMin, Draw2D->Plane().WinYMax};
  // A mirrored window (bounds typed the other way round) is not zoomed.
  if (!(w.x1 < w.x2) || !(w.y1 < w.y2)) return std::nullopt;
  return w;
}

void TForm1::ZoomTo(const g2d::WorldWindow& window) {
  QLineEdit* const fields[4] = {EditX1, EditX2, EditY1, EditY2};
  if (!zoomHomeTexts_) {
    zoomHomeTexts_ = {EditX1->text(), EditX2->text(), EditY1->text(), EditY2->text()};
    zoomHomeWindow_ = ShownWindow();
  }
  if (zoomHomeWindow_ && window == *zoomHomeWindow_) {
    // Back home: the texts as they were typed.
    for (int i = 0; i < 4; ++i) fields[i]->setText((*zoomHomeTexts_)[static_cast<size_t>(i)]);
    zoomHomeTexts_.reset();
    zoomHomeWindow_.reset();
  } else {
    const double bounds[4] = {window.x1, window.x2, window.y1, window.y2};
    for (int i = 0; i < 4; ++i) fields[i]->setText(ExactBound(bounds[i]));
  }
  // The leading digits are the ones that tell.
  for (QLineEdit* field : fields) field->setCursorPosition(0);
  zoomWaiting_ = window;
  zoomRedrawPending_ = true;
  // The drawing in progress stops; its Draw returns through the message pump
  // it is in, and the new one begins from the event loop.
  if (Plotter.Drawing())
    Plotter.Stop();
  else
    zoomRedraw_->start();
}

void TForm1::RedrawAfterZoom() {
  if (!zoomRedrawPending_ || Draw2D == nullptr || g2d::ApplicationQuitting()) return;
  if (Plotter.Drawing()) {
    // Nested in a drawing's message pump: that drawing ends first.
    Plotter.Stop();
    return;
  }
  zoomRedrawPending_ = false;
  zoomWaiting_.reset();
  g2d::RunGuarded(this, [this] {
    growthplot::LSystemPlotter::Clear(Draw2D->Plane());
    Plotter.ForgetLastDrawing();
    // The same figure, also with Random: the generator starts where the
    // drawing being zoomed started.
    if (Plotter.WalksBegun() > 0) Plotter.random = Plotter.RandomAtLastWalk();
    const std::string message =
        Plotter.Draw([this] { return ReadFields(); }, Draw2D->Plane(), Draw2D->WindowHost(), panel_);
    if (!message.empty()) g2d::ShowErrorBox(this, QString::fromStdString(message));
  });
  DrawEnded();
}

void TForm1::DrawStarts() {
  if (zoomPan_ != nullptr) zoomPan_->ForgetHome();
  zoomHomeTexts_.reset();
  zoomHomeWindow_.reset();
  zoomRedrawPending_ = false;
  zoomWaiting_.reset();
}

void TForm1::DrawEnded() {
  if (zoomRedrawPending_ && !Plotter.Drawing()) zoomRedraw_->start();
}
