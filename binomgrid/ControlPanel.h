// ControlPanel: binomgrid's panel.  It creates the drawing window, runs the
// presentation behind "Trojúhelník" and, once a presentation has been watched
// to its end, opens up to offer the moduli 2..16 with a legend of the residue
// colours.  The drawing window is the main window: closing it, or "Konec",
// ends the program; closing the panel only hides it.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "Graph2d/qt/DrawingWindow.h"

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace binomgrid {

class CellSection;

class ControlPanel : public QWidget {
  Q_OBJECT

 public:
  explicit ControlPanel(QWidget* parent = nullptr);
  ~ControlPanel() override;

  // Geometry of the panel (client area) and of its legend.
  static constexpr int PanelWidth = 278;
  static constexpr int CompactHeight = 100;
  static constexpr int OpenHeight = 535;
  static constexpr int LegendTop = 92;   // row of residue 0
  static constexpr int LegendStep = 24;  // rows 24 pixels apart

  // Top row.
  QPushButton* Button6;  // "Trojúhelník"
  QPushButton* Button1;  // "Vymaž"
  QPushButton* Button5;  // "Konec"
  // Shown once the panel is open.
  QPushButton* Button2;                       // "Stop"
  std::array<QRadioButton*, 17> RadioButton{};  // [2..16]: "mod 2" .. "mod 16"
  std::array<QFrame*, 17> Shape{};              // [1..16]: residue 0..15
  QLabel* StaticText1;                        // " zbytek"
  std::array<QLabel*, 19> StaticText{};         // [3..18]: " 0" .. "15"
  // What a cell of the finished picture holds, and the residues' check boxes.
  CellSection* Cells = nullptr;

  void FormCreate();
  void Button6Click();
  void Button1Click();
  void Button2Click();
  void Button5Click();
  void RadioButton17Click(int n);
  // The presentation's last step: the panel opens for good.
  void OpenPanel();
  [[nodiscard]] bool IsOpen() const { return open_; }

 private:
  void BuildControls();
  // The drawing window, created by FormCreate; Draw2D points to it.
  std::unique_ptr<g2d::TDraw2D> draw2D_;
  bool open_ = false;
  // What the drawing window shows, as the name a saved picture gets.
  QString pictureName_;
};

}  // namespace binomgrid

// The panel while it exists.
extern binomgrid::ControlPanel* ControlPanel;
// The folder of the running program, ending in one separator.
extern QString ProgramFolder;
