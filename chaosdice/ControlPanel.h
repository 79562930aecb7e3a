// The control panel of chaosdice: start point, die faces for throws by hand,
// the throw display, two check boxes that reveal the automatic run and the
// symmetry extras, the automatic run, four preset buttons and the end.  It
// creates the drawing window, which is the program's main window.
#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "Graph2d/qt/DrawingWindow.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/ChaosRandom.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace chaosdice {

class IfsEditor;
class PictureZoom;

class ControlPanel : public QWidget, private GameControls {
  Q_OBJECT
 public:
  // host: where the game repaints, lets messages run and sleeps; null means
  // the drawing window's own host.  Tests pass a headless one.
  explicit ControlPanel(g2d::Host* host = nullptr, QWidget* parent = nullptr);
  ~ControlPanel() override;

  QLabel* Label1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QPushButton* Button1;
  QLabel* Label2;
  QLabel* Label5;
  QLabel* Label3;
  QRadioButton* RadioButton1;
  QRadioButton* RadioButton2;
  QRadioButton* RadioButton3;
  QRadioButton* RadioButton4;
  QRadioButton* RadioButton5;
  QRadioButton* RadioButton6;
  QLabel* Label4;
  QSpinBox* SpinEdit3;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox1;
  QPushButton* Button2;
  QRadioButton* RadioButton7;
  QRadioButton* RadioButton8;
  QRadioButton* RadioButton9;
  QRadioButton* RadioButton10;
  QRadioButton* RadioButton11;
  QRadioButton* RadioButton12;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button5;
  // Beyond the game: the custom IFS editor, colour by map and by density,
  // shown with the presets.  The two colourings exclude each other: checking
  // one unchecks the other.
  QPushButton* ButtonCustomIfs;
  QCheckBox* CheckBoxColourByMap;
  QCheckBox* CheckBoxDensity;

  [[nodiscard]] ChaosGame& Game() { return *game_; }
  [[nodiscard]] TDraw2D& DrawingWindow() { return *draw2D_; }
  // Zoom and pan of the IFS pictures (null before FormCreate).
  [[nodiscard]] PictureZoom* Zoom() { return zoom_; }
  [[nodiscard]] IfsEditor* Editor() { return ifsEditor_; }
  // What the picture shows, as a file name without extension: "kapradi",
  // "ifs-preset-2", "hra-chaosu".
  [[nodiscard]] QString PictureName() const;
  // True while an automatic run is in progress (nested runs included).
  [[nodiscard]] bool RunActive() const { return runDepth_ > 0; }

  // Handlers, one per event.
  void FormCreate();
  void Button1Click();
  void Transform1();
  void Transform2();
  void Transform3();
  void CheckBox2Click();
  void CheckBox1Click();
  void DrawIFS();
  void Button3Click();
  void Button4Click();
  void Button6Click();
  void Button7Click();
  void Button5Click();
  void CustomIfsClick();

 private:
  class PanelHost;

  // GameControls
  [[nodiscard]] bool MirrorOn() const override;
  void ShowThrowCount(int count) override;
  void SwitchToFaceDisplay() override;
  void ShowFace(int face) override;
  void ShowPresetButtons() override;

  void CreateControls();
  void ConnectControls();
  // Runs a handler guarded; the image shows what it drew once messages run.
  void Handle(void (ControlPanel::*handler)());
  // Preset n, coloured by map while "Barvit podle zobrazení" is checked.
  void Preset(int n);

  std::array<QRadioButton*, 6> faces_{};
  std::array<QRadioButton*, 6> faceCopies_{};
  std::unique_ptr<TDraw2D> draw2D_;
  std::unique_ptr<PanelHost> host_;
  std::unique_ptr<ChaosGame> game_;
  g2d::Host* hostOverride_;
  IfsEditor* ifsEditor_ = nullptr;
  ChaosRandom densityRandom_;  // the presets drawn by density, apart from the game's sequence
  PictureZoom* zoom_ = nullptr;
  bool zoomFromEditor_ = false;
  QString pictureName_;
  int runDepth_ = 0;
  bool endRequested_ = false;
};

}  // namespace chaosdice

// The one control panel of the program.
extern chaosdice::ControlPanel* ControlPanel;
