// Text on the pictures, set by the typography of the pictures' language and
// checked while it is laid out: no one-letter word at a line's end, no
// formula broken across lines, the intended line spacing, no text outside
// its box or over another text of the same picture.
#pragma once

#include <QColor>
#include <QCoreApplication>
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
// Names the picture that is drawn next (in the checks' reports) and forgets
// the texts of the one before it.
void BeginPicture(const QString& name);
// --check: a text (or formula) covers this rectangle of the picture; it must
// not run into one placed before it.
void TextPlaced(const QRectF& taken, const QString& what);

// The pictures' texts are written in Czech; the translator installed in the
// application (the program's catalogue, context "binomgrid::pictures") gives
// them in another language.  The tool that reads the catalogues finds the
// calls by this function's name.
inline QString Translate(const char* context, const char* source) {
  return QCoreApplication::translate(context, source);
}

// The typography of the pictures' language for one of their texts:
//  - a one-letter word that must not end a line (in Czech the prepositions
//    and conjunctions v, k, s, z, o, u, a, i; in English "a" and "I"; the
//    catalogue lists them for each language) is tied to the next word;
//  - a formula written between $ signs is one unbreakable piece (its spaces
//    become no-break spaces; tags inside it stay as they are).
[[nodiscard]] QString Typeset(const QString& text);

// The formulas of a text, as they show (tags and $ signs gone, no-break spaces).
[[nodiscard]] QStringList Formulas(const QString& text);

// Rich text (a small HTML subset, with Typeset() applied) in the box; returns
// the height it took.
double Text(QPainter& p, const QRectF& box, const QString& source, double px = 22,
            Qt::Alignment align = Qt::AlignLeft);

// Plain text in a box.
void Label(QPainter& p, const QRectF& box, const QString& text, double px, const QColor& colour,
           int flags = Qt::AlignCenter, bool bold = false);

}  // namespace binomgrid::pictures
