/*
 * Builds the control panel: the buttons, the definition fields, the preset radio buttons and the
 * extra controls from BuildDefinitionControls, laid out and wired to their handlers. The panel
 * then places itself and creates the drawing window. Form1 and Plotter are shared across the whole
 * run, and Draw hands Plotter a callback that reads the fields as they are at that moment. Preset
 * buttons refill the fields, and the start values are written exactly once, on the panel's first
 * activation.
 */
#include "growthplot/ControlPanel.h"

#include <limits>

#include <QCheckBox>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/SpinEdit.h"
#include "Graph2d/qt/WindowPlacement.h"

namespace growthplot {

// Set by the first panel constructed and cleared by that panel's destructor.
ControlPanel* Form1 = nullptr;
// Kept for the whole run because it remembers the last drawing between Draw, Clear and Stop.
LSystemPlotter Plotter;

namespace {

// The accessible name is the caption itself.
QPushButton* MakeButton(const QString& caption) {
  auto* button = new QPushButton(caption);
  button->setAccessibleName(caption);
  return button;
}

// An edit with its label as buddy and accessible name.
QLineEdit* MakeEdit(const QString& text, QLabel* label, const QString& accessibleName) {
  auto* edit = new QLineEdit(text);
  // Qt cuts typed or pasted text at 32767 characters by default; a rule or
  // an axiom may be longer.
  edit->setMaxLength(std::numeric_limits<int>::max());
  // The "to" edits pass null because they share the row label of their "from" edit.
  if (label != nullptr) label->setBuddy(edit);
  edit->setAccessibleName(accessibleName);
  return edit;
}

}  // namespace

ControlPanel::ControlPanel(QWidget* parent) : QWidget(parent) {
  setWindowTitle(tr("Control Panel"));
  // Closing the panel only hides it; the drawing window is the main window.
  setAttribute(Qt::WA_QuitOnClose, false);

  Button1 = MakeButton(tr("Draw"));
  Button3 = MakeButton(tr("Clear"));
  Button2 = MakeButton(tr("Stop"));
  Button4 = MakeButton(tr("Exit"));

  auto* labelAxiom = new QLabel(tr("Axiom"));
  auto* labelRuleF = new QLabel(tr("Production rule F->"));
  auto* labelRuleG = new QLabel(tr("Production rule G->"));
  auto* labelAngle = new QLabel(tr("Angle"));
  auto* labelLength = new QLabel(tr("Length"));
  auto* labelWindow = new QLabel(tr("2D Window"));
  auto* labelX = new QLabel(QStringLiteral("x"));
  auto* labelY = new QLabel(QStringLiteral("y"));
  auto* labelSubst = new QLabel(tr("No of Subst."));
  auto* labelRandom = new QLabel(tr("Random"));

  // The values stored in the form; the start values replace them at once.
  EditAxiom = MakeEdit(QStringLiteral("F"), labelAxiom, labelAxiom->text());
  EditRuleF = MakeEdit(QStringLiteral("F+F--F+F"), labelRuleF, labelRuleF->text());
  EditRuleG = MakeEdit(QStringLiteral("G"), labelRuleG, labelRuleG->text());
  EditAngle = MakeEdit(QStringLiteral("60"), labelAngle, labelAngle->text());
  EditLength = MakeEdit(QStringLiteral("1/3"), labelLength, labelLength->text());
  EditX1 = MakeEdit(QStringLiteral("-0.1"), labelX, tr("x from"));
  EditX2 = MakeEdit(QStringLiteral("1.1"), nullptr, tr("x to"));
  EditY1 = MakeEdit(QStringLiteral("-0.5"), labelY, tr("y from"));
  EditY2 = MakeEdit(QStringLiteral("0.7"), nullptr, tr("y to"));
  // The spin edit starts at 6, and the copy of that value into panel_.substValue is made further
  // down, once the signal is connected.
  SpinEdit1 = new TSpinEdit;
  SpinEdit1->setValue(6);
  labelSubst->setBuddy(SpinEdit1);
  SpinEdit1->setAccessibleName(labelSubst->text());
  EditRandom = MakeEdit(QStringLiteral("0"), labelRandom, labelRandom->text());

  RadioButtonKochC = new QRadioButton(tr("Koch Curve"));
  RadioButtonKochIs = new QRadioButton(tr("Koch Island"));
  RadioButtonPlant1 = new QRadioButton(tr("Plant 1"));
  RadioButtonPlant2 = new QRadioButton(tr("Plant 2"));
  RadioButtonPlant3 = new QRadioButton(tr("Plant 3"));
  RadioButtonPlant4 = new QRadioButton(tr("Plant 4"));
  RadioButtonSierp1 = new QRadioButton(tr("Sierp. Curve 1"));
  RadioButtonSierp2 = new QRadioButton(tr("Sierp. Curve 2"));
  // Each button's id is its Preset index, so an id maps straight back to a Preset.
  auto* presets = presetGroup_ = new QButtonGroup(this);
  presets->setExclusive(true);
  for (int i = 0; i < PresetCount; ++i) {
    QRadioButton* radio = RadioFor(static_cast<Preset>(i));
    radio->setAccessibleName(radio->text());
    presets->addButton(radio, i);
  }
  // Checked before the toggled signals are connected, so PresetChecked does not run now; it needs
  // CheckClassic, which BuildDefinitionControls only creates later.
  RadioButtonKochC->setChecked(true);

  // Layout: the buttons on top, the fields on the left, the presets beside.
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Button1, Button3, Button2, Button4}) buttons->addWidget(b);

  auto* fields = new QGridLayout;
  int row = 0;
  // The label goes in column 0, and the edit spans columns 1 and 2, which the window rows use for
  // their "from" and "to" edits.
  const auto addRow = [&](QLabel* label, QWidget* edit) {
    fields->addWidget(label, row, 0);
    fields->addWidget(edit, row, 1, 1, 2);
    ++row;
  };
  addRow(labelAxiom, EditAxiom);
  addRow(labelRuleF, EditRuleF);
  addRow(labelRuleG, EditRuleG);
  addRow(labelAngle, EditAngle);
  addRow(labelLength, EditLength);
  fields->addWidget(labelWindow, row++, 0, 1, 3);
  fields->addWidget(labelX, row, 0, Qt::AlignRight);
  fields->addWidget(EditX1, row, 1);
  fields->addWidget(EditX2, row, 2);
  ++row;
  fields->addWidget(labelY, row, 0, Qt::AlignRight);
  fields->addWidget(EditY1, row, 1);
  fields->addWidget(EditY2, row, 2);
  ++row;
  addRow(labelSubst, SpinEdit1);
  addRow(labelRandom, EditRandom);

  auto* presetColumn = new QVBoxLayout;
  for (int i = 0; i < PresetCount; ++i) presetColumn->addWidget(RadioFor(static_cast<Preset>(i)));
  // Adds its own rows and advances row through the reference, so the stretch below lands under the
  // last of them.
  BuildDefinitionControls(fields, row, presetColumn);
  fields->setRowStretch(row, 1);
  presetColumn->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addLayout(fields, 1);
  body->addSpacing(8);
  body->addLayout(presetColumn);

  auto* main = new QVBoxLayout(this);
  main->addLayout(buttons);
  main->addSpacing(6);
  main->addLayout(body, 1);

  connect(Button1, &QPushButton::clicked, this, &ControlPanel::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &ControlPanel::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &ControlPanel::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &ControlPanel::Button4Click);
  // In an exclusive group, checking one radio also emits toggled(false) for the one before it, so
  // the handler runs only for the button that became checked.
  const auto onChecked = [this](QRadioButton* radio, void (ControlPanel::*handler)()) {
    connect(radio, &QRadioButton::toggled, this, [this, handler](bool checked) {
      if (checked) (this->*handler)();
    });
  };
  onChecked(RadioButtonKochC, &ControlPanel::RadioButtonKochCClick);
  onChecked(RadioButtonKochIs, &ControlPanel::RadioButtonKochIsClick);
  onChecked(RadioButtonPlant1, &ControlPanel::RadioButtonPlant1Click);
  onChecked(RadioButtonPlant2, &ControlPanel::RadioButtonPlant2Click);
  onChecked(RadioButtonPlant3, &ControlPanel::RadioButtonPlant3Click);
  onChecked(RadioButtonPlant4, &ControlPanel::RadioButtonPlant4Click);
  onChecked(RadioButtonSierp1, &ControlPanel::RadioButtonSierp1Click);
  onChecked(RadioButtonSierp2, &ControlPanel::RadioButtonSierp2Click);
  // Keeps panel_.substValue, which the walk reads, in step with the spin edit.
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int value) { panel_.substValue = value; });
  // Return in any field presses Draw (the spin edit's own line edit included).
  for (QLineEdit* field : findChildren<QLineEdit*>())
    connect(field, &QLineEdit::returnPressed, Button1, &QAbstractButton::click);
  // setValue(6) ran before the connection, so this first copy is made by hand.
  panel_.substValue = SpinEdit1->value();

  // The panel measures 415 x 448 with its frame, at the screen's left edge.
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(this);
  placement.SetOuterSize({415, 448});
  placement.SetPosition({0, 36});
  // The frame size and position only take effect here.
  placement.Apply();

  if (Form1 == nullptr) Form1 = this;
  // Draw2D is created before zoom and the picture menu are set up, and the start values come last,
  // once every field exists.
  SetDraw2D();
  SetUpZoom();
  SetUpPictureMenu();
  FormActivate();
}

ControlPanel::~ControlPanel() {
  if (Form1 == this) Form1 = nullptr;
  drawWindow_.reset();  // clears Draw2D
}

void ControlPanel::SetDraw2D() {
  g2d::Draw2DLayout layout = g2d::Draw2DLayout::Growthplot();
  layout.position = {415, 36};  // to the right of the panel
  drawWindow_ = std::make_unique<g2d::TDraw2D>(layout);
  Draw2D = drawWindow_.get();
  // The client area and the image are the same size, 700 by 700.
  Draw2D->SetClientSize(700, 700);
  Draw2D->SetImageSize(700, 700);
}

void ControlPanel::FormActivate() {
  if (startValuesWritten_) return;
  startValuesWritten_ = true;
  FillFields(StartValues());
}

void ControlPanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange fires on losing focus as well, so only gaining it counts.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

// -------------------------------------------------------------------- buttons

void ControlPanel::Button1Click() {
  // DrawStarts and DrawEnded bracket the drawing, so a zoom that arrives while it runs is drawn
  // once it has returned.
  DrawStarts();
  g2d::RunGuarded(this, [this] {
    if (Draw2D == nullptr) return;
    // The fields are passed as a callback rather than a value, so the plotter decides when to read
    // them.
    const std::string message =
        Plotter.Draw([this] { return ReadFields(); }, Draw2D->Plane(), Draw2D->WindowHost(), panel_);
    if (!message.empty()) g2d::ShowErrorBox(this, QString::fromStdString(message));
  });
  DrawEnded();
}

void ControlPanel::Button2Click() { Plotter.Stop(); }

void ControlPanel::Button3Click() {
  g2d::RunGuarded(this, [] {
    if (Draw2D == nullptr) return;
    // The picture is wiped and the plotter forgets its last drawing, then the window is repainted.
    LSystemPlotter::Clear(Draw2D->Plane());
    Plotter.ForgetLastDrawing();
    Draw2D->WindowHost().Repaint();
  });
}

void ControlPanel::Button4Click() { g2d::QuitApplication(); }

DrawFields ControlPanel::ReadFields() { return CurrentDefinition(); }

// -------------------------------------------------------------------- presets

void ControlPanel::FillFields(const Definition& v) {
  const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); };
  EditAxiom->setText(text(v.axiom));
  EditRuleF->setText(text(v.ruleF));
  EditRuleG->setText(text(v.ruleG));
  EditLength->setText(text(v.length));
  EditAngle->setText(text(v.angle));
  // A negative substCount leaves the spin edit as it is.
  if (v.substCount >= 0) SpinEdit1->setValue(v.substCount);
  EditX1->setText(text(v.x1));
  EditX2->setText(text(v.x2));
  EditY1->setText(text(v.y1));
  EditY2->setText(text(v.y2));
}

void ControlPanel::PresetChecked(Preset preset) {
  panel_.checked = preset;
  panel_.presetChecked = true;
  // Unchecking classic symbols comes before the fields are filled.
  CheckClassic->setChecked(false);  // the presets use our own symbols
  FillFields(PresetFor(preset));
}

void ControlPanel::RadioButtonKochCClick() { PresetChecked(Preset::KochCurve); }
void ControlPanel::RadioButtonKochIsClick() { PresetChecked(Preset::KochIsland); }
void ControlPanel::RadioButtonPlant1Click() { PresetChecked(Preset::Plant1); }
void ControlPanel::RadioButtonPlant2Click() { PresetChecked(Preset::Plant2); }
void ControlPanel::RadioButtonPlant3Click() { PresetChecked(Preset::Plant3); }
void ControlPanel::RadioButtonPlant4Click() { PresetChecked(Preset::Plant4); }
void ControlPanel::RadioButtonSierp1Click() { PresetChecked(Preset::Sierp1); }
void ControlPanel::RadioButtonSierp2Click() { PresetChecked(Preset::Sierp2); }

QRadioButton* ControlPanel::RadioFor(Preset preset) const {
  switch (preset) {
    case Preset::KochCurve:
      return RadioButtonKochC;
    case Preset::KochIsland:
      return RadioButtonKochIs;
    case Preset::Plant1:
      return RadioButtonPlant1;
    case Preset::Plant2:
      return RadioButtonPlant2;
    case Preset::Plant3:
      return RadioButtonPlant3;
    case Preset::Plant4:
      return RadioButtonPlant4;
    case Preset::Sierp1:
      return RadioButtonSierp1;
    case Preset::Sierp2:
      return RadioButtonSierp2;
  }
  // Reached only by a value outside the enum, which then falls back to the Koch curve button.
  return RadioButtonKochC;
}

}  // namespace growthplot
