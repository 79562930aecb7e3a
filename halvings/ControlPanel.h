// The control panel of halvings: "Continue", its twin and "Close", above the
// top left corner of the drawing window, which it creates.  It is a tool
// window of the drawing window, kept above it; closing either ends the
// program.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <memory>

#include "Graph2d/qt/DrawingWindow.h"
#include "halvings/Homothety.h"
#include "halvings/WorkingFolder.h"

namespace halvings {

class ControlPanel : public QWidget, private PanelPieces {
  Q_OBJECT
 public:
  // Creates the drawing window into `drawingWindow`, the place of the object
  // that owns it, and stands on it as its tool window: the drawing window
  // deletes the panel with itself.
  explicit ControlPanel(std::unique_ptr<g2d::TDraw2D>& drawingWindow);
  ~ControlPanel() override;

  QPushButton* Button1;  // "Continue": starts the presentation
  QPushButton* Button3;  // "Continue": its twin, ends each wait
  QPushButton* Button2;  // "Close"

  bool ContinueFlag = false;

  // OnCreate: the panel and the drawing window, both borderless at (50, 50).
  void SetDraw2D(std::unique_ptr<g2d::TDraw2D>& drawingWindow);
  // OnActivate: draws M and writes the background file, at the first
  // activation only; later activations draw nothing.
  void Generace();
  void Homot();     // Button1
  void Continue();  // Button3
  void Button2Click();

  // Returns after the next press of the twin "Continue"; a press made while
  // no wait was pending (between the frames of a phase) ends it at once.
  void WaitForContinue() override;
  [[nodiscard]] bool Waiting() const { return waiting_; }
  // The working file "podklad.bmp", in a cache folder of this program's own.
  [[nodiscard]] const std::string& BackgroundPath() const { return background_.path; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowContinueTwin() override;
  void ShowCloseOnly() override;
  void SaveBackground(const g2d::Surface& picture) override;
  [[nodiscard]] g2d::Surface LoadBackground() override;
  void LoadExplanation();

  WorkingFolder workingFolder_;
  BackgroundFile background_{workingFolder_.FilePath(QStringLiteral("podklad.bmp"))};
  std::unique_ptr<Presentation> presentation_;
  bool generated_ = false;
  bool waiting_ = false;
  bool pressHeld_ = false;
};

}  // namespace halvings

// The panel while it exists.
extern halvings::ControlPanel* ControlPanel;
