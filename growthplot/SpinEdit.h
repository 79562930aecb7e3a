// The "No of Subst." field: a spin edit for whole numbers from 0 to 10 that
// lets any text be typed and settles it when the field is left (or when Draw
// reads it): a number outside the range is brought into it, and a text that
// is no whole number counts as 0.
#pragma once

#include <QSpinBox>

namespace growthplot {

class TSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  void fixup(QString& text) const override;
};

}  // namespace growthplot
