// Form1: the one window of discmover.  The number of discs on top, the
// numbered move list below it; the list is rebuilt on every change.
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class DiscSpinEdit;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // Controls, top to bottom.
  QLabel* StaticText1;
  DiscSpinEdit* SpinEditN;
  QLabel* Label1;
  QPlainTextEdit* Memo1;

  // Rebuilds Memo1 from scratch for the number shown in SpinEditN.
  void Hanojske_veze();
};
