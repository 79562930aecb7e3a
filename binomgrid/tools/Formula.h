// A small formula language, enough for the presentation's pictures:
//   {a|b}  binomial coefficient "a over b"     [a|b]  fraction a / b
//   ^{x}   superscript    _{x}  subscript       ~r ~g ~b ~o ~k  colour (k: ink)
// Anything else is text.  Brackets and bars are strokes, never filled.
#pragma once

#include <QColor>
#include <QPainter>
#include <cstddef>
#include <string_view>

#include "binomgrid/tools/Design.h"

namespace binomgrid::pictures {

class Formula {
 public:
  struct Size {
    double w = 0, asc = 0, desc = 0;
  };

  explicit Formula(QPainter& p, const QColor& colour = Ink) : p_(p), ink_(colour) {}

  [[nodiscard]] Size Measure(std::string_view s, double px);
  // Draws with the baseline at y; align left, centre or right of x.  Returns
  // the width drawn.
  double Draw(std::string_view s, double px, double x, double y, Qt::Alignment align = Qt::AlignLeft);

 private:
  [[nodiscard]] QColor Colour(char c) const;
  Size Run(std::string_view s, double px, double x, double base, bool draw, QColor& colour);

  QPainter& p_;
  QColor ink_;
};

// One formula drawn in `colour`, the baseline at y.
double Math(QPainter& p, std::string_view s, double px, double x, double y, Qt::Alignment align = Qt::AlignLeft,
            const QColor& colour = Ink);

}  // namespace binomgrid::pictures
