/*
 * Builds the panel's widgets at fixed pixel positions, creates the drawing window and routes every
 * button and radio button through g2d::RunGuarded to one handler each. The panel starts compact,
 * with only the top row. Button6Click runs the presentation, and when it returns true, OpenPanel
 * shows the legend, the moduli and "Stop" and enables "Konec". The handlers share the drawing
 * window through Draw2D and the CellSection Cells, and they keep pictureName_ up to date, which
 * the picture menu's hook reads as the name a saved picture gets. FormCreate colours the frames
 * that BuildControls made, so it must run after it.
 */
#include "binomgrid/ControlPanel.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "Graph2d/qt/WindowPlacement.h"
#include "binomgrid/CellSection.h"
#include "binomgrid/PictureFolder.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"

binomgrid::ControlPanel* ControlPanel = nullptr;
QString ProgramFolder;

namespace binomgrid {

namespace {

// Top of legend row r, residue r.
constexpr int LegendRowTop(int r) { return ControlPanel::LegendTop + ControlPanel::LegendStep * r; }

// The legend's colour rectangles stand at ShapeX. Each residue's number stands ShapeWidth + 8
// pixels to the right of its rectangle.
constexpr int ShapeX = 112, ShapeWidth = 65, ShapeHeight = 17;
constexpr int TextHeight = 23;  // a 19-pixel font's line
// Texts stand centred on the legend rectangle of their row.
constexpr int TextTop(int r) { return LegendRowTop(r) + (ShapeHeight - TextHeight) / 2; }

}  // namespace

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr("Control Panel"));
  // The drawing window is the main window; closing the panel only hides it.
  setAttribute(Qt::WA_QuitOnClose, false);
  // A pixel size of 19 matches TextHeight, so labels of height 23 hold one line of text.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(19);
  setFont(font);
  // BuildControls must come first: FormCreate styles the Shape frames it creates.
  BuildControls();
  FormCreate();
}

ControlPanel::~ControlPanel() {
  // The global is cleared only while it still names this panel, so destroying some other panel
  // leaves it alone.
  if (::ControlPanel == this) ::ControlPanel = nullptr;
}

void ControlPanel::BuildControls() {
  // Each button is a child of the panel, which deletes it. Its caption also serves as its
  // accessible name.
  const auto button = [this](const QString& caption, QRect where) {
    auto* b = new QPushButton(caption, this);
    b->setAccessibleName(caption);
    b->setGeometry(where);
    return b;
  };
  Button6 = button(tr("Trojúhelník"), {4, 8, 120, 36});
  Button1 = button(tr("Vymaž"), {127, 8, 76, 36});
  Button5 = button(tr("Konec"), {206, 8, 68, 36});
  Button6->setObjectName(QStringLiteral("Button6"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setEnabled(false);
  // "Konec" ends the program at once, also during the animation's pauses.
  g2d::KeepAnsweringDuringSleeps(Button5);

  // "Stop" stands level with " zbytek", the heading of the legend.
  Button2 = button(tr("Stop"), {6, LegendTop - 40, 90, 32});
  Button2->setObjectName(QStringLiteral("Button2"));
  StaticText1 = new QLabel(tr(" zbytek"), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setGeometry(ShapeX - 6, LegendTop - 40 + (32 - TextHeight) / 2, 110, TextHeight);

  // Residue r fills slots Shape[r + 1] and StaticText[r + 3]; the lower slots of both arrays stay
  // null. For example, residue 0's number label sits at top 92 + 0 + (17 - 23) / 2 = 89, three
  // pixels above its rectangle, so the two share a centre line.
  for (int r = 0; r < 16; ++r) {
    QFrame* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape%1").arg(r + 1));
    shape->setAccessibleName(tr("zbytek %1").arg(r));
    shape->setGeometry(ShapeX, LegendRowTop(r), ShapeWidth, ShapeHeight);
    Shape[r + 1] = shape;

    // A field width of 2 right-aligns the one-digit residues under the two-digit ones.
    const QString number = QStringLiteral("%1").arg(r, 2);  // " 0" .. "15"
    QLabel* label = new QLabel(number, this);
    label->setObjectName(QStringLiteral("StaticText%1").arg(r + 3));
    label->setGeometry(ShapeX + ShapeWidth + 8, TextTop(r), 40, TextHeight);
    StaticText[r + 3] = label;
  }

  // The radio button of modulus n stands in the legend row of residue n - 1,
  // the largest residue that n can give.
  for (int n = 2; n <= 16; ++n) {
    // Modulus 2 lands in residue 1's row at top 92 + 24 - 3 = 113; modulus 16 lands in residue
    // 15's row, the last one.
    auto* radio = new QRadioButton(tr("mod %1").arg(n), this);
    radio->setObjectName(QStringLiteral("RadioButton%1").arg(n));
    radio->setAccessibleName(radio->text());
    radio->setGeometry(6, TextTop(n - 1), 100, TextHeight);
    RadioButton[n] = radio;
    // Radio buttons with one parent exclude each other, so one choice emits toggled twice: false
    // for the old button, true for the new one. Acting only on true draws the picture once.
    connect(radio, &QRadioButton::toggled, this, [this, n](bool checked) {
      if (checked) g2d::RunGuarded(this, [this, n] { RadioButton17Click(n); });
    });
  }

  connect(Button6, &QPushButton::clicked, this, [this] { g2d::RunGuarded(this, [this] { Button6Click(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { g2d::RunGuarded(this, [this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { g2d::RunGuarded(this, [this] { Button2Click(); }); });
  connect(Button5, &QPushButton::clicked, this, [this] { g2d::RunGuarded(this, [this] { Button5Click(); }); });

  // Everything below the top row stays hidden until OpenPanel shows it.
  Button2->hide();
  StaticText1->hide();
  for (int n = 2; n <= 16; ++n) RadioButton[n]->hide();
  for (int i = 1; i <= 16; ++i) Shape[i]->hide();
  for (int i = 3; i <= 18; ++i) StaticText[i]->hide();
}

void ControlPanel::FormCreate() {
  // PictureFolder and the presentation's paths expect the folder to end in exactly one '/'.
  ProgramFolder = QCoreApplication::applicationDirPath();
  if (!ProgramFolder.endsWith(QLatin1Char('/'))) ProgramFolder += QLatin1Char('/');

  g2d::Draw2DLayout layout = g2d::Draw2DLayout::Binomgrid();
  layout.position = {302, 1};
  layout.caption = tr("Pascalův trojúhelník");
  // draw2D_ owns the window, and the global Draw2D only points to it. The window lives as long as
  // the panel.
  draw2D_ = std::make_unique<g2d::TDraw2D>(layout);
  ::Draw2D = draw2D_.get();
  // The menu's texts come from the library's catalogue of the run's language.
  Draw2D->SetPictureMenuHooks({g2d::CommandLine::Language::Czech,
                               [this] { return pictureName_; },
                               {}});
  Draw2D->show();
  // Cells needs the drawing window, so it is created only after the window exists.
  Cells = new CellSection(this, Draw2D);

  g2d::KeepControlsShown(this, false);
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(this);
  // The compact height covers only the top row of buttons. OpenPanel later sets the same width
  // with OpenHeight.
  placement.SetOuterSize({PanelWidth, CompactHeight});
  placement.SetPosition({22, 1});
  placement.Apply();

  // Each legend frame gets its residue's colour from ResidueColours, the same table the residue
  // pictures use, inside a one-pixel black border.
  for (int r = 0; r < 16; ++r) {
    const g2d::Rgb c = ResidueColours[r];
    Shape[r + 1]->setStyleSheet(
        QStringLiteral("QFrame { background-color: rgb(%1, %2, %3); border: 1px solid black; }")
            .arg(c.r)
            .arg(c.g)
            .arg(c.b));
  }
}

void ControlPanel::Button6Click() {
  // The pictures ask for a key: it must reach the drawing window, not press
  // "Trojúhelník" again.
  Draw2D->raise();
  Draw2D->activateWindow();
  // The Leaves call tells drawing what the window keeps showing. It is made only when the
  // presentation ran to its end.
  CellSection::Drawing drawing(*Cells);
  // RunPresentation gets the picture folder of the chosen language. Its callback stores the name
  // of each picture it shows, so saving from the menu names the picture on screen. A true result
  // opens the panel; OpenPanel may run again on later runs without harm to its layout.
  if (RunPresentation(Draw2D->Plane(), Draw2D->WindowHost(),
                                PictureFolderOfLanguage(PictureFolder(ProgramFolder.toStdString()),
                                                        g2d::ChosenLanguage().toStdString()),
                                [this](const std::string& name) { pictureName_ = QString::fromStdString(name); })) {
    OpenPanel();
    drawing.Leaves(ParityPictureShown(Draw2D->Plane().ImageWidth()));
  }
}

void ControlPanel::Button1Click() {
  // The plane is cleared to white, and only then is the window repainted. The saved name and the
  // cell data are dropped with the picture.
  Draw2D->Plane().FillBackground(255, 255, 255);
  Draw2D->WindowHost().Repaint();
  pictureName_.clear();
  Cells->Forget();
}

// HaltFlag is only set here; whatever draws reads it.
void ControlPanel::Button2Click() { HaltFlag = true; }

void ControlPanel::Button5Click() {
  // Closing the drawing window, which is the main window, ends the program; the panel then closes
  // too.
  Draw2D->close();  // the main window: the program ends
  close();
}

// For n = 5 the saved name becomes "pascal-mod-5". DrawResidueTriangle returns how many rows it
// drew, and drawing.Leaves passes that count on.
void ControlPanel::RadioButton17Click(int n) {
  pictureName_ = QStringLiteral("pascal-mod-%1").arg(n);
  CellSection::Drawing drawing(*Cells);
  const int rows = DrawResidueTriangle(Draw2D->Plane(), Draw2D->WindowHost(), n);
  drawing.Leaves(ResiduePictureShown(Draw2D->Plane().ImageWidth(), n, rows));
}

// open_ makes IsOpen true. The panel grows to OpenHeight so the legend rows, down to residue 15's
// at 92 + 24 * 15 = 452, fit inside.
void ControlPanel::OpenPanel() {
  open_ = true;
  for (int n = 2; n <= 16; ++n) RadioButton[n]->show();
  for (int i = 1; i <= 16; ++i) Shape[i]->show();
  StaticText1->show();
  for (int i = 3; i <= 18; ++i) StaticText[i]->show();
  Button2->show();
  Button5->setEnabled(true);
  g2d::KeepControlsShown(this, false);
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(this);
  placement.SetOuterSize({PanelWidth, OpenHeight});
  placement.Apply();
}

}  // namespace binomgrid
