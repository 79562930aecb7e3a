// The spin edit for the number of discs.  The arrows step from MinDiscs to
// MaxDiscs, but any text may be typed: the form reads the text itself on
// every change, so QSpinBox's validator must not swallow keystrokes such as
// "12" or "-3".  When the focus leaves, the box shows the value the text was
// bounded to ("12" becomes "10", "abc" becomes "1").
#pragma once

#include <QSpinBox>
#include <QString>

namespace discmover {

class DiscSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  explicit DiscSpinEdit(QWidget* parent = nullptr);

 signals:
  // The shown text has changed, whatever changed it: typing, the arrows,
  // setValue, or the correction when the focus leaves.  Emitted once per
  // change, after the spin box has updated its value.
  void shownTextChanged(const QString& text);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
  bool event(QEvent* e) override;

 private:
  void reportTextChange();

  QString reported_;
};

}  // namespace discmover
