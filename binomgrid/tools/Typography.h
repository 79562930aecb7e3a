// Text on the pictures, set by Czech typography and checked while it is laid
// out: no one-letter word at a line's end, no formula broken across lines,
// the intended line spacing.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "binomgrid/tools/Design.h"

namespace binomgrid::pictures {

// While a list is given, what the checks find wrong is added to it; with
// none (nullptr, the start) the pictures are only drawn.
void CollectProblems(std::vector<std::string>* problems);
void Problem(const QString& what);

// Czech typography for a text of the pictures:
//  - a one-letter preposition or conjunction (v, k, s, z, o, u, a, i) is
//    tied to the next word, so it never ends a line;
//  - a formula written between $ signs is one unbreakable piece (its spaces
//    become no-break spaces; tags inside it stay as they are).
[[nodiscard]] QString Czech(const QString& text);

// The formulas of a text, as they show (tags and $ signs gone, no-break spaces).
[[nodiscard]] QStringList Formulas(const QString& text);

// Rich text (a small HTML subset, with Czech() applied) in the box; returns
// the height it took.
double Text(QPainter& p, const QRectF& box, const QString& source, double px = 22,
            Qt::Alignment align = Qt::AlignLeft);

// Plain text in a box.
void Label(QPainter& p, const QRectF& box, const QString& text, double px, const QColor& colour,
           int flags = Qt::AlignCenter, bool bold = false);

}  // namespace binomgrid::pictures
