// The one design of the presentation's pictures: a 700 x 700 page with a dark
// blue title band, text at 22 pixels or more, figures in the colours of the
// program (odd numbers green as in the parity picture, residues in the
// colours of the legend).
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "Graph2d/core/Surface.h"
#include "binomgrid/Presentation.h"

namespace binomgrid::pictures {

inline constexpr int Side = binomgrid::PictureSide;

inline const QColor Ink(26, 26, 26);
inline const QColor BandColour(31, 58, 95);
inline const QColor Muted(105, 116, 132);
inline const QColor RuleColour(200, 210, 222);
inline const QColor CellFill(236, 241, 247);
inline const QColor CellLine(150, 165, 185);
inline const QColor OddColour(0, 200, 0);  // the parity picture's green
inline const QColor Red(214, 40, 40);
inline const QColor Blue(30, 100, 210);
inline const QColor Orange(235, 130, 0);
inline const QColor Purple(140, 60, 170);
inline const QColor DarkGreen(0, 130, 0);

inline const QRectF Body(28, 96, 644, 556);  // below the title band, above the footer

inline QFont Sans(double px, bool bold = false, bool condensed = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  if (condensed) f.setStretch(QFont::Condensed);
  return f;
}

inline QColor Rgb(const g2d::Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace binomgrid::pictures
