#include "chaosdice/ControlPanel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>

#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "Graph2d/qt/WindowPlacement.h"
#include "chaosdice/IfsEditor.h"
#include "chaosdice/PictureZoom.h"
#include "chaosdice/PresetByMap.h"

chaosdice::ControlPanel* ControlPanel = nullptr;

namespace chaosdice {

namespace {

constexpr int FontPixels = 16;
constexpr int LargeFontPixels = 19;  // the centres' letters and the die faces
// Left edges of the three face columns: under the letters A, B and C of
// Label5 as the font lays out its caption (Label5 stands at FaceColumnX[0]).
constexpr std::array<int, 3> FaceColumnX{24, 98, 179};
constexpr std::array<int, 2> FaceRowY{184, 212};

// A custom IFS's name as a file name: ASCII letters and digits, the rest as
// dashes ("Barnsleyho kapradí" -> "barnsleyho-kapradi").
QString IfsFileName(const QString& name) {
  QString ascii;
  for (const QChar c : name.normalized(QString::NormalizationForm_KD)) {
    if (c.isMark()) continue;
    if (c.unicode() < 128 && c.isLetterOrNumber()) {
      ascii += c.toLower();
    } else if (!ascii.isEmpty() && !ascii.endsWith(QLatin1Char('-'))) {
      ascii += QLatin1Char('-');
    }
  }
  while (ascii.endsWith(QLatin1Char('-'))) ascii.chop(1);
  return ascii.isEmpty() ? QStringLiteral("vlastni-ifs") : ascii;
}

QFont PanelFont(int pixels) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

}  // namespace

// The game's host: the window's, except that once "Konec" waits for the
// automatic run to return, the run's pauses are skipped so that it ends soon.
class ControlPanel::PanelHost : public g2d::Host {
 public:
  PanelHost(g2d::Host& inner, const bool& endRequested) : inner_(inner), endRequested_(endRequested) {}
  void Repaint() override { inner_.Repaint(); }
  void RepaintNow() override { inner_.RepaintNow(); }
  void ProcessMessages() override { inner_.ProcessMessages(); }
  void Sleep(int milliseconds) override {
    if (!endRequested_) inner_.Sleep(milliseconds);
  }
  void WaitUntil(const std::function<bool()>& done) override { inner_.WaitUntil(done); }
  [[nodiscard]] bool Quitting() const override { return inner_.Quitting(); }

 private:
  g2d::Host& inner_;
  const bool& endRequested_;
};

ControlPanel::ControlPanel(g2d::Host* host, QWidget* parent) : QWidget(parent), hostOverride_(host) {
  setObjectName(QStringLiteral("ControlPanel"));
  setWindowTitle(tr("Control Panel"));
  // Closing the panel only hides it; the drawing window is the main window.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(PanelFont(FontPixels));
  CreateControls();
  // 261 x 531 with the frame, but never so small that a control is cut off.
  g2d::KeepControlsShown(this, true, 10);
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(this);
  placement.SetOuterSize({261, 531});
  placement.SetPosition({6, 7});
  placement.Apply();
  ConnectControls();
  g2d::RunGuarded(this, [this] { FormCreate(); });
}

ControlPanel::~ControlPanel() {
  game_.reset();
  host_.reset();
  draw2D_.reset();
  if (::ControlPanel == this) ::ControlPanel = nullptr;
}

void ControlPanel::CreateControls() {
  const auto label = [this](const char* name, const QString& text, QRect place) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(place);
    return l;
  };
  const auto button = [this](const char* name, const QString& caption, QRect place) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setGeometry(place);
    return b;
  };
  const auto radio = [this](const char* name, int face, QRect place) {
    auto* r = new QRadioButton(QString::number(face), this);  // all twelve in the form's one group
    r->setObjectName(QString::fromLatin1(name));
    r->setAccessibleName(QString::number(face));
    r->setFont(PanelFont(LargeFontPixels));
    r->setGeometry(place);
    return r;
  };
  const auto facePlace = [](int face) {
    const int column = (face - 1) / 2, row = (face - 1) % 2;
    return QRect(FaceColumnX[column], FaceRowY[row], 62, 26);
  };

  Label1 = label("Label1", tr("Startovací bod"), {12, 10, 237, 22});
  Edit1 = new QLineEdit(QStringLiteral("3"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setAccessibleName(tr("Startovací bod x"));
  Edit1->setGeometry(12, 36, 114, 28);
  Edit2 = new QLineEdit(QStringLiteral("3*sqrt(3)/2"), this);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setAccessibleName(tr("Startovací bod y"));
  Edit2->setGeometry(135, 36, 114, 28);
  Label1->setBuddy(Edit1);
  Button1 = button("Button1", tr("Nastav"), {12, 70, 237, 30});

  Label2 = label("Label2", tr("Střed stejnolehlosti"), {12, 110, 237, 22});
  Label5 = label("Label5", QStringLiteral("A         B          C"), {FaceColumnX[0], 134, 225, 24});
  Label5->setFont(PanelFont(LargeFontPixels));
  Label3 = label("Label3", QStringLiteral("[0;0]     [6;0]      [3;6]"), {FaceColumnX[0] - 14, 158, 240, 22});

  RadioButton1 = radio("RadioButton1", 1, facePlace(1));
  RadioButton2 = radio("RadioButton2", 2, facePlace(2));
  RadioButton3 = radio("RadioButton3", 3, facePlace(3));
  RadioButton4 = radio("RadioButton4", 4, facePlace(4));
  RadioButton5 = radio("RadioButton5", 5, facePlace(5));
  RadioButton6 = radio("RadioButton6", 6, facePlace(6));
  faces_ = {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};

  Label4 = label("Label4", tr("Hod číslo"), {12, 252, 110, 24});
  SpinEdit3 = new QSpinBox(this);
  SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
  SpinEdit3->setAccessibleName(tr("Hod číslo"));
  SpinEdit3->setRange(0, 100000);  // larger counts show as 100000
  SpinEdit3->setValue(0);
  // Display only, yet legible: read-only in the normal colours, no arrows.
  SpinEdit3->setReadOnly(true);
  SpinEdit3->setButtonSymbols(QAbstractSpinBox::NoButtons);
  SpinEdit3->setGeometry(130, 250, 119, 28);
  // A longer caption (another language's) pushes the display to the right.
  const int captionWidth = Label4->fontMetrics().horizontalAdvance(Label4->text());
  if (captionWidth > Label4->width()) {
    Label4->resize(captionWidth, Label4->height());
    const int left = Label4->x() + captionWidth + 8;
    SpinEdit3->setGeometry(left, 250, 249 - left, 28);
  }
  Label4->setBuddy(SpinEdit3);

  CheckBox2 = new QCheckBox(tr("Tajemné políčko 1"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setAccessibleName(CheckBox2->text());
  CheckBox2->setGeometry(12, 290, 237, 26);
  CheckBox1 = new QCheckBox(tr("Tajemné políčko 2"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setAccessibleName(CheckBox1->text());
  CheckBox1->setGeometry(12, 320, 237, 26);

  Button2 = button("Button2", tr("A teď losuje počítač..."), {12, 356, 237, 32});
  Button2->hide();

  RadioButton7 = radio("RadioButton7", 1, facePlace(1));
  RadioButton8 = radio("RadioButton8", 2, facePlace(2));
  RadioButton9 = radio("RadioButton9", 3, facePlace(3));
  RadioButton10 = radio("RadioButton10", 4, facePlace(4));
  RadioButton11 = radio("RadioButton11", 5, facePlace(5));
  RadioButton12 = radio("RadioButton12", 6, facePlace(6));
  faceCopies_ = {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12};
  for (QRadioButton* copy : faceCopies_) {
    // The copies only show the die: a click passes through them, and the
    // keyboard never lands on them.
    copy->setAttribute(Qt::WA_TransparentForMouseEvents);
    copy->setFocusPolicy(Qt::NoFocus);
    copy->hide();
  }

  Button3 = button("Button3", QStringLiteral("1"), {12, 398, 54, 30});
  Button4 = button("Button4", QStringLiteral("2"), {73, 398, 54, 30});
  Button6 = button("Button6", QStringLiteral("3"), {134, 398, 54, 30});
  Button7 = button("Button7", QStringLiteral("4"), {195, 398, 54, 30});
  for (QPushButton* b : {Button3, Button4, Button6, Button7}) b->hide();

  Button5 = button("Button5", tr("Konec"), {12, 486, 237, 32});

  ButtonCustomIfs = button("ButtonCustomIfs", tr("Vlastní IFS…"), {12, 432, 237, 26});
  ButtonCustomIfs->hide();
  CheckBoxColourByMap = new QCheckBox(tr("Barvit podle zobrazení"), this);
  CheckBoxColourByMap->setObjectName(QStringLiteral("CheckBoxColourByMap"));
  CheckBoxColourByMap->setAccessibleName(CheckBoxColourByMap->text());
  CheckBoxColourByMap->setGeometry(12, 460, 237, 24);
  CheckBoxColourByMap->hide();
  CheckBoxDensity = new QCheckBox(tr("Barvit podle hustoty"), this);
  CheckBoxDensity->setObjectName(QStringLiteral("CheckBoxDensity"));
  CheckBoxDensity->setAccessibleName(CheckBoxDensity->text());
  CheckBoxDensity->setGeometry(12, 522, 237, 24);
  CheckBoxDensity->hide();
}

void ControlPanel::ConnectControls() {
  const auto onClick = [this](QAbstractButton* b, void (ControlPanel::*handler)()) {
    connect(b, &QAbstractButton::clicked, this, [this, handler] { Handle(handler); });
  };
  // A face throws when it becomes checked, and only then: selecting the
  // face that is already selected registers nothing.
  const auto onChecked = [this](QRadioButton* b, void (ControlPanel::*handler)()) {
    connect(b, &QAbstractButton::toggled, this, [this, handler](bool checked) {
      if (checked) Handle(handler);
    });
  };
  onClick(Button1, &ControlPanel::Button1Click);
  onChecked(RadioButton1, &ControlPanel::Transform1);
  onChecked(RadioButton2, &ControlPanel::Transform1);
  onChecked(RadioButton3, &ControlPanel::Transform2);
  onChecked(RadioButton4, &ControlPanel::Transform2);
  onChecked(RadioButton5, &ControlPanel::Transform3);
  onChecked(RadioButton6, &ControlPanel::Transform3);
  // A check box's handler runs whenever its state changes, whether by mouse,
  // keyboard or an accessibility client (which toggles without a click).
  const auto onToggled = [this](QCheckBox* b, void (ControlPanel::*handler)()) {
    connect(b, &QAbstractButton::toggled, this, [this, handler] { Handle(handler); });
  };
  onToggled(CheckBox2, &ControlPanel::CheckBox2Click);
  onToggled(CheckBox1, &ControlPanel::CheckBox1Click);
  onClick(Button2, &ControlPanel::DrawIFS);
  onClick(Button3, &ControlPanel::Button3Click);
  onClick(Button4, &ControlPanel::Button4Click);
  onClick(Button6, &ControlPanel::Button6Click);
  onClick(Button7, &ControlPanel::Button7Click);
  onClick(Button5, &ControlPanel::Button5Click);
  onClick(ButtonCustomIfs, &ControlPanel::CustomIfsClick);
  // The two colourings exclude each other.
  connect(CheckBoxColourByMap, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) CheckBoxDensity->setChecked(false);
  });
  connect(CheckBoxDensity, &QAbstractButton::toggled, this, [this](bool on) {
    if (on) CheckBoxColourByMap->setChecked(false);
  });
  // Return in a start point field presses "Nastav".
  for (QLineEdit* field : {Edit1, Edit2}) connect(field, &QLineEdit::returnPressed, Button1, &QAbstractButton::click);
}

void ControlPanel::Handle(void (ControlPanel::*handler)()) {
  g2d::RunGuarded(this, [this, handler] { (this->*handler)(); });
  // What the handler drew shows up when messages next run.
  if (draw2D_ != nullptr) draw2D_->Image1->update();
}

// ------------------------------------------------------------------ handlers

void ControlPanel::FormCreate() {
  g2d::Draw2DLayout layout = g2d::Draw2DLayout::Chaosdice();
  layout.position = {276, 7};
  draw2D_ = std::make_unique<TDraw2D>(layout);
  ::Draw2D = draw2D_.get();
  // The picture menu's texts come from the library's catalogue of the run's
  // language; Czech is the program's own when none is chosen.
  draw2D_->SetPictureMenuHooks({g2d::CommandLine::Language::Czech, [this] { return PictureName(); }, {}});
  draw2D_->show();
  g2d::Host& inner = hostOverride_ != nullptr ? *hostOverride_ : draw2D_->WindowHost();
  host_ = std::make_unique<PanelHost>(inner, endRequested_);
  GameControls& controls = *this;
  game_ = std::make_unique<ChaosGame>(draw2D_->Plane(), *host_, controls);
  game_->SetUpBoard();
  pictureName_ = QStringLiteral("hra-chaosu");
  zoom_ = new PictureZoom(*draw2D_, *host_);
  zoom_->windowChanged = [this](const IfsWindow& w) {
    if (zoomFromEditor_ && ifsEditor_ != nullptr) ifsEditor_->SetWindowFields(w);
  };
  zoom_->otherRunning = [this] { return ifsEditor_ != nullptr && ifsEditor_->Running(); };
  zoom_->stopOther = [this] {
    if (ifsEditor_ != nullptr) ifsEditor_->StopClick();
  };
  draw2D_->Image1->update();
}

void ControlPanel::Button1Click() {
  zoom_->Disable();  // the disc marks the game's picture
  const CoordinateReading x = game_->ReadCoordinate(Edit1->text().toStdString());
  const CoordinateReading y = game_->ReadCoordinate(Edit2->text().toStdString());
  QStringList problems;
  const auto problem = [](const QLineEdit* field, const std::string& error) {
    return tr("%1: %2", "a start point field's name, its error")
        .arg(field->accessibleName(), QString::fromStdString(error));
  };
  if (!x.error.empty()) problems << problem(Edit1, x.error);
  if (!y.error.empty()) problems << problem(Edit2, y.error);
  if (!problems.isEmpty()) {
    // The start point stays where it was.
    g2d::ShowErrorBox(this, problems.join(QLatin1Char('\n')));
    return;
  }
  game_->SetStartPoint(x.value, y.value);
}

void ControlPanel::Transform1() { game_->ThrowByHand(1); }
void ControlPanel::Transform2() { game_->ThrowByHand(2); }
void ControlPanel::Transform3() { game_->ThrowByHand(3); }

void ControlPanel::CheckBox2Click() { Button2->show(); }

void ControlPanel::CheckBox1Click() {
  zoom_->Disable();  // the axes belong to the game's picture
  game_->DrawSymmetryAxes();
  Button2->show();
}

void ControlPanel::DrawIFS() {
  zoom_->Disable();
  pictureName_ = QStringLiteral("hra-chaosu");
  ++runDepth_;
  try {
    game_->DrawIFS();
  } catch (...) {
    --runDepth_;
    throw;
  }
  --runDepth_;
  // "Konec" pressed during the run takes effect once the outermost run has returned.
  if (runDepth_ == 0 && endRequested_) g2d::QuitApplication();
}

void ControlPanel::Button3Click() { Preset(1); }
void ControlPanel::Button4Click() { Preset(2); }
void ControlPanel::Button6Click() { Preset(3); }
void ControlPanel::Button7Click() { Preset(4); }

void ControlPanel::Preset(int n) {
  const bool byMap = CheckBoxColourByMap->isChecked();
  const bool density = CheckBoxDensity->isChecked();
  const PresetDefinition preset = PresetDefinitionOf(n);
  if (density) {
    // The preset's maps drawn by density, as a custom IFS in the preset's window.
    IfsDrawOptions options;
    options.points = PresetPoints;
    options.density = true;
    DrawIfs(draw2D_->Plane(), *host_, PresetIfs(n), preset.window, options, densityRandom_);
  } else if (byMap) {
    RunPresetByMap(*game_, draw2D_->Plane(), *host_, n);
  } else {
    game_->RunPreset(n);
  }
  // Zoom draws the preset's maps again in other windows, apart from the
  // game: its state and random sequence stay as the preset left them.
  IfsDrawOptions look;
  look.colourByMap = byMap;
  look.density = density;
  look.colour = preset.colour;
  zoomFromEditor_ = false;
  zoom_->SetPicture(PresetIfs(n), preset.window, PresetPoints, look);
  static const char* const names[] = {"ifs-preset-1", "ifs-preset-2", "kapradi", "sierpinskeho-trojuhelnik"};
  pictureName_ = QString::fromLatin1(names[n - 1]);
  if (byMap) pictureName_ += QStringLiteral("-podle-zobrazeni");
  if (density) pictureName_ += QStringLiteral("-podle-hustoty");
}

QString ControlPanel::PictureName() const {
  if (zoom_ != nullptr && zoom_->Zoomed()) return pictureName_ + QStringLiteral("-detail");
  return pictureName_;
}

void ControlPanel::CustomIfsClick() {
  if (ifsEditor_ == nullptr) {
    ifsEditor_ = new IfsEditor(draw2D_->Plane(), *host_, [this] { return CheckBoxColourByMap->isChecked(); }, this);
    ifsEditor_->density = [this] { return CheckBoxDensity->isChecked(); };
    ifsEditor_->setWindowFlag(Qt::Window);
    ifsEditor_->drawingStarted = [this](const Ifs& ifs, const IfsWindow& window,
                                        const IfsDrawOptions& options) {
      zoomFromEditor_ = true;
      zoom_->SetPicture(ifs, window, options.points, options);
      pictureName_ = IfsFileName(ifsEditor_->IfsName());
    };
    // Below the panel, beside the drawing window where the screen allows, and
    // always inside the screen's available area.
    g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(ifsEditor_);
    placement.SetClientSize(ifsEditor_->sizeHint());
    placement.SetPosition({6, 560});
    placement.Apply();
  }
  ifsEditor_->show();
  ifsEditor_->raise();
  ifsEditor_->activateWindow();
}

void ControlPanel::Button5Click() {
  if (RunActive())
    endRequested_ = true;
  else
    g2d::QuitApplication();
}

// ------------------------------------------------------------- game controls

bool ControlPanel::MirrorOn() const { return CheckBox1->isChecked(); }

void ControlPanel::ShowThrowCount(int count) { SpinEdit3->setValue(count); }

void ControlPanel::SwitchToFaceDisplay() {
  for (QRadioButton* face : faces_) {
    face->hide();
    face->setEnabled(false);
  }
  for (QRadioButton* copy : faceCopies_) copy->show();
}

void ControlPanel::ShowFace(int face) {
  if (face >= 1 && face <= 6) {
    faceCopies_[face - 1]->setChecked(true);
    return;
  }
  // The checked button of an exclusive group refuses to uncheck itself;
  // take it out of the group for a moment.
  for (QRadioButton* b : faces_) {
    if (!b->isChecked()) continue;
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
  for (QRadioButton* b : faceCopies_) {
    if (!b->isChecked()) continue;
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
  }
}

void ControlPanel::ShowPresetButtons() {
  for (QPushButton* b : {Button3, Button4, Button6, Button7, ButtonCustomIfs}) b->show();
  CheckBoxColourByMap->show();
  CheckBoxDensity->show();
}

}  // namespace chaosdice
