// The one window of discmover (Form1).  The number of discs on top, the
// numbered move list below it; the list is rebuilt on every change.  To the
// right the towers of the selected line, the player's controls and the
// play mode in which the student moves the discs; beside the towers, when
// asked for, the graph of all positions.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "discmover/Towers.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace discmover {

class DiscSpinEdit;
class GraphView;
class TowersView;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Controls, top to bottom.
  QLabel* StaticText1;
  DiscSpinEdit* SpinEditN;
  QLabel* Label1;
  QPlainTextEdit* Memo1;

  // The towers and their controls, right of the list.
  TowersView* Towers;
  QPushButton* StartButton;
  QPushButton* BackButton;
  QPushButton* PlayButton;
  QPushButton* ForwardButton;
  QLabel* SpeedLabel;
  QSlider* SpeedSlider;
  QPushButton* PlayYourselfButton;
  QPushButton* UndoButton;
  QCheckBox* HintCheckBox;
  // "Graf stavů": shows the graph beside the towers, the window widening
  // for it as far as the screen allows.
  QCheckBox* GraphCheckBox;
  GraphView* Graph;
  QLabel* StatusLabel;
  QLabel* MessageLabel;

  // Rebuilds Memo1 from scratch for the number shown in SpinEditN; the
  // towers go back to the start.
  void Hanojske_veze();

  // The line of the list whose position the towers show (0: the start).
  [[nodiscard]] std::uint64_t ShownStep() const { return playback_.Step(); }
  [[nodiscard]] bool InPlayMode() const { return playMode_; }
  [[nodiscard]] const TowersGame& Game() const { return game_; }

  // The player's commands, as the buttons and keys give them; they do
  // nothing in play mode.
  void TogglePlay();
  void StepBack();
  void StepForward();
  void GoToStart();
  void GoToStep(std::uint64_t k);
  // Play mode: a peg picked by key (1, 2, 3) or click.
  void PickPeg(int peg);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ListedDiscs() const;
  void Tick();
  void StopPlaying();
  void ShowPlayback();
  void SelectListLine(std::uint64_t k);
  void UpdateListMarks();
  void SetPlayMode(bool on);
  void ShowGame();
  void ReportMove(MoveCheck check);
  void UndoMove();
  bool HandleKey(int key, Qt::KeyboardModifiers modifiers);
  void ShowGraph(bool on);
  void UpdateGraph();
  void GraphPointClicked(std::size_t index);

  Playback playback_;
  QTimer frameTimer_;
  QElapsedTimer frameClock_;
  bool playMode_ = false;
  TowersGame game_;
  bool settingCursor_ = false;
  int widthWithoutGraph_ = 0;  // to go back to when the graph is hidden
};

}  // namespace discmover
