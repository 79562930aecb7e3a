#include "growthplot/SpinEdit.h"

#include <algorithm>

namespace growthplot {

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent) { setRange(0, 10); }

QValidator::State TSpinEdit::validate(QString& text, int& pos) const {
  (void)pos;
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (ok && value >= minimum() && value <= maximum()) return QValidator::Acceptable;
  // Anything else may stand while typing; fixup settles it.
  return QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& text) const {
  const QString t = text.trimmed();
  const qsizetype signs = (t.startsWith(u'-') || t.startsWith(u'+')) ? 1 : 0;
  bool whole = t.size() > signs;
  for (qsizetype i = signs; i < t.size() && whole; ++i) whole = t[i] >= u'0' && t[i] <= u'9';
  if (!whole) {
    text = QString::number(0);
    return;
  }
  bool ok = false;
  const qlonglong value = t.toLongLong(&ok);
  if (!ok) {
    // Too many digits for 64 bits: far out of range on the side of its sign.
    text = QString::number(t.startsWith(u'-') ? minimum() : maximum());
    return;
  }
  text = QString::number(std::clamp<qlonglong>(value, minimum(), maximum()));
}

}  // namespace growthplot
