#include "halvings/ControlPanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "Graph2d/qt/WindowPlacement.h"

halvings::ControlPanel* ControlPanel = nullptr;

namespace halvings {

namespace {

constexpr int PanelLeft = 50, PanelTop = 50;
constexpr QSize DrawingClientArea{890, 647};
constexpr QSize DrawingImage{695, 647};
// The explanatory picture of the program's own language, and beside it the
// picture of each other language: explanation_CODE.bmp.
const char* const ExplanationResource = ":/halvings/explanation.bmp";

// The picture of the language chosen for the run; the program's own where
// no picture of that language exists.
QString ExplanationPicture() {
  const QString chosen = g2d::ChosenLanguage();
  if (!chosen.isEmpty() && chosen != QStringLiteral("cs")) {
    const QString translated = QStringLiteral(":/halvings/explanation_%1.bmp").arg(chosen);
    if (QFile::exists(translated)) return translated;
  }
  return QString::fromLatin1(ExplanationResource);
}

}  // namespace

ControlPanel::ControlPanel(std::unique_ptr<g2d::TDraw2D>& drawingWindow) {
  setWindowTitle(QCoreApplication::translate("halvings::ControlPanel", "Control Panel "));
  resize(203, 101);

  Button1 = new QPushButton(QCoreApplication::translate("halvings::ControlPanel", "Continue"), this);
  Button1->setGeometry(7, 7, 75, 25);
  Button3 = new QPushButton(QCoreApplication::translate("halvings::ControlPanel", "Continue"), this);
  Button3->setGeometry(8, 8, 75, 25);
  Button3->hide();
  Button2 = new QPushButton(QCoreApplication::translate("halvings::ControlPanel", "Close"), this);
  Button2->setGeometry(96, 8, 75, 25);
  Button2->hide();
  for (QPushButton* b : {Button1, Button3, Button2}) b->setAccessibleName(b->text());
  g2d::KeepControlsShown(this, true);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button3->setObjectName(QStringLiteral("Button3"));
  Button2->setObjectName(QStringLiteral("Button2"));

  connect(Button1, &QPushButton::clicked, this, &ControlPanel::Homot);
  connect(Button3, &QPushButton::clicked, this, &ControlPanel::Continue);
  connect(Button2, &QPushButton::clicked, this, &ControlPanel::Button2Click);

  SetDraw2D(drawingWindow);
}

ControlPanel::~ControlPanel() {
  if (::ControlPanel == this) ::ControlPanel = nullptr;
}

void ControlPanel::SetDraw2D(std::unique_ptr<g2d::TDraw2D>& drawingWindow) {
  g2d::Draw2DLayout layout = g2d::Draw2DLayout::Halvings();
  layout.position = {PanelLeft, PanelTop};
  drawingWindow = std::make_unique<g2d::TDraw2D>(layout);
  ::Draw2D = drawingWindow.get();
  Draw2D->SetPictureMenuHooks(
      {g2d::CommandLine::Language::Czech, [] { return QStringLiteral("sierpinski-m-depth-%1").arg(FigureDepth); }, {}});
  Draw2D->setWindowFlag(Qt::FramelessWindowHint, true);
  Draw2D->SetClientSize(DrawingClientArea.width(), DrawingClientArea.height());
  Draw2D->SetImageSize(DrawingImage.width(), DrawingImage.height());
  // SetImageSize grows the window to hold Panel1 (649 high); the client area
  // stays 890 x 647 and the panel's lowest rows stay out of sight.
  Draw2D->SetClientSize(DrawingClientArea.width(), DrawingClientArea.height());
  Draw2D->Plane().FillBackground(255, 255, 255);
  Draw2D->Plane().ColourR = Draw2D->Plane().ColourG = Draw2D->Plane().ColourB = 0;
  Draw2D->show();
  g2d::RunGuarded(this, [this] { LoadExplanation(); });

  // The panel stands over the empty top left corner of the drawing window
  // and must stay above it when the picture is clicked: a tool window
  // transient for the drawing window, which window managers keep on top of
  // it.
  setParent(Draw2D, Qt::Tool | Qt::FramelessWindowHint);
  move(PanelLeft, PanelTop);

  presentation_ =
      std::make_unique<Presentation>(Draw2D->Plane(), Draw2D->WindowHost(), static_cast<PanelPieces&>(*this));
}

void ControlPanel::LoadExplanation() {
  const QString file = ExplanationPicture();
  const QImage picture(file);
  if (picture.isNull()) throw g2d::PlatformError("Cannot open file " + file.toStdString());
  Draw2D->Plane().Image2Surface() = g2d::SurfaceFromImage(picture);
}

void ControlPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Generace();
}

void ControlPanel::Generace() {
  if (generated_ || !presentation_) return;
  generated_ = true;
  g2d::RunGuarded(this, [this] { presentation_->Generace(); });
}

void ControlPanel::Homot() {
  g2d::RunGuarded(this, [this] { presentation_->Homot(); });
}

void ControlPanel::Continue() {
  ContinueFlag = true;
  if (!waiting_) pressHeld_ = true;  // between frames: kept for the next wait
}

void ControlPanel::Button2Click() { g2d::QuitApplication(); }

void ControlPanel::closeEvent(QCloseEvent* event) {
  // Without the panel nothing on the screen could continue or end the
  // presentation: closing it (Alt+F4) ends the program.
  QWidget::closeEvent(event);
  g2d::QuitApplication();
}

void ControlPanel::WaitForContinue() {
  ContinueFlag = pressHeld_;
  pressHeld_ = false;
  waiting_ = true;
  Draw2D->WindowHost().WaitUntil([this] { return ContinueFlag; });
  waiting_ = false;
}

void ControlPanel::ShowContinueTwin() {
  Button1->hide();
  Button3->show();
  Button3->setFocus();
}

void ControlPanel::ShowCloseOnly() {
  Button1->hide();
  Button3->hide();
  Button2->show();
  Button2->setFocus();
}

void ControlPanel::SaveBackground(const g2d::Surface& picture) { background_.Save(picture); }

g2d::Surface ControlPanel::LoadBackground() { return background_.Load(); }

}  // namespace halvings
