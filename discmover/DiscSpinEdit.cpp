#include "discmover/DiscSpinEdit.h"

#include <QLineEdit>

#include "discmover/Hanoi.h"

namespace discmover {

DiscSpinEdit::DiscSpinEdit(QWidget* parent) : QSpinBox(parent) {
  setRange(MinDiscs, MaxDiscs);
  setValue(MinDiscs);
  reported_ = text();
  // Typing reaches us through the line edit; a change of value made by the
  // spin box itself (arrows, setValue) rewrites the line edit with its
  // signals blocked and shows up only as QSpinBox::textChanged.
  connect(lineEdit(), &QLineEdit::textChanged, this, &DiscSpinEdit::reportTextChange);
  connect(this, &QSpinBox::textChanged, this, &DiscSpinEdit::reportTextChange);
}

QValidator::State DiscSpinEdit::validate(QString&, int&) const {
  return QValidator::Acceptable;
}

int DiscSpinEdit::valueFromText(const QString& text) const {
  // QSpinBox bounds the result to the range itself.
  return DiscCountFromText(text.toStdString());
}

bool DiscSpinEdit::event(QEvent* e) {
  // The correction on focus loss (and a step that leaves the value at its
  // bound) rewrites the text without any signal; catch it here.
  const bool handled = QSpinBox::event(e);
  reportTextChange();
  return handled;
}

void DiscSpinEdit::reportTextChange() {
  const QString shown = text();
  if (shown == reported_) return;
  reported_ = shown;
  emit shownTextChanged(shown);
}

}  // namespace discmover
