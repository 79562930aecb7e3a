/*
 * Draws Pascal's triangle and related figures for the pictures. Binom reads exact values from a
 * table built once. NumberCell and OddCell turn those values into Cell styles. Cells walks the
 * rows and hands each cell to DrawCell at the position its Grid gives, a grid usually made by
 * FitGrid. Arrows, rounded boxes, residue images and Sierpiński triangles draw on the same
 * QPainter. Most functions leave their pen, brush or font set on the painter; only ResiduePixels
 * saves and restores its state.
 */
#include "binomgrid/tools/TriangleDrawing.h"

#include <QImage>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "binomgrid/PascalRows.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/tools/Formula.h"

namespace binomgrid::pictures {

uint64_t Binom(int n, int k) {
  // The table is built on the first call only. Row 0 is read as constructed, and each Next()
  // advances to the following row, so row r is stored after r calls.
  static const auto table = [] {
    std::array<std::array<uint64_t, MaxExactRow + 1>, MaxExactRow + 1> t{};
    PascalRows<uint64_t> rows(MaxExactRow, 0);
    for (int r = 0; r <= MaxExactRow; ++r) {
      if (r > 0) rows.Next();
      for (int j = 0; j <= r; ++j) t[r][j] = rows[j];
    }
    return t;
  }();
  // The range of n is checked before k, so Binom(40, -1) aborts rather than returning 0.
  if (n < 0 || n > MaxExactRow) std::abort();
  return (k < 0 || k > n) ? 0 : table[n][k];
}

Cell NumberCell(int n, int k) {
  Cell c;
  c.text = QString::number(Binom(n, k));
  return c;
}

Cell OddCell(int n, int k) {
  Cell c = NumberCell(n, k);
  if (Binom(n, k) % 2 == 1) {
    c.fill = OddColour;
    c.line = DarkGreen;
  }
  return c;
}

void DrawCell(QPainter& p, QPointF at, double r, const Cell& c) {
  p.setPen(c.line.alpha() == 0 ? QPen(Qt::NoPen) : QPen(c.line, std::max(1.0, r / 14)));
  p.setBrush(c.fill);
  p.drawEllipse(at, r, r);
  if (c.text.isEmpty()) return;
  if (c.formula) {
    Formula(p, c.ink).Draw(c.text.toStdString(), r * 0.78, at.x(), at.y() + r * 0.25, Qt::AlignHCenter);
    return;
  }
  // The largest font, up to 0.95 r, whose text fits the circle.
  const double px = std::min(r * 0.95, 1.85 * r / (0.58 * std::max<qsizetype>(1, c.text.size())));
  p.setFont(Sans(px, true, c.text.size() > 2));
  p.setPen(c.ink);
  p.drawText(QRectF(at.x() - r * 1.2, at.y() - r, r * 2.4, r * 2), Qt::AlignCenter, c.text);
}

void Cells(QPainter& p, const Grid& g, int rows, const CellStyle& style) {
  for (int n = 0; n < rows; ++n)
    for (int k = 0; k <= n; ++k) {
      const Cell c = style(n, k);
      if (c.show) DrawCell(p, g.At(n, k), g.r, c);
    }
}

Grid FitGrid(const QRectF& box, int rows, double maxStep) {
  // Rows are 0.9 step apart, so the height bound divides by rows * 0.9. For example, a 600x400 box
  // with 10 rows gives min(60, 60, 44.4) = 44.4.
  const double step = std::min({maxStep, box.width() / rows, box.height() / (rows * 0.9)});
  return Grid{box.center().x(), box.top() + step * 0.47, step, step * 0.9, step * 0.46};
}

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF n(-d.y(), d.x());
  // The head is 4 widths long and 1.1 of that across.
  const double s = 4 * width;
  p.setBrush(colour);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({b, b - d * s + n * s * 0.55, b - d * s - n * s * 0.55}));
}

void CellArrow(QPainter& p, const Grid& g, QPoint from, QPoint to, const QColor& colour) {
  const QPointF a = g.At(from.x(), from.y()), b = g.At(to.x(), to.y());
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  // The arrow starts 2 px outside the source rim and stops 3 px short of the target rim.
  Arrow(p, a + d * (g.r + 2), b - d * (g.r + 3), colour, std::max(2.0, g.r / 9));
}

void RoundBox(QPainter& p, const QRectF& box, const QColor& fill, const QColor& line) {
  p.setPen(QPen(line, 2));
  p.setBrush(fill);
  p.drawRoundedRect(box, 10, 10);
}

void ResiduePixels(QPainter& p, QPointF apex, int n, int rows, int scale) {
  // The image is one column wider than rows. Row q starts at rows/2 - q/2 with integer division:
  // for rows = 8, row 3 covers columns 3..6.
  QImage image(rows + 1, rows, QImage::Format_RGB32);
  image.fill(Qt::white);
  // With n = 0 the residues are taken mod 2, and the nonzero ones are painted OddColour.
  PascalRows<uint8_t> residues(rows - 1, n == 0 ? 2 : n);
  for (int q = 0; q < rows; ++q) {
    if (q > 0) residues.Next();
    for (int j = 0; j <= q; ++j)
      if (residues[j] != 0)
        image.setPixelColor(rows / 2 - q / 2 + j, q, n == 0 ? OddColour : Rgb(binomgrid::ResidueColours[residues[j]]));
  }
  p.save();
  // Smoothing is turned off so each residue stays a sharp scale x scale block.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRectF(apex.x() - (rows / 2.0) * scale, apex.y(), (rows + 1) * scale, rows * scale), image);
  p.restore();
}

void Sierpinski(QPainter& p, QPointF a, QPointF b, QPointF c, int depth, const QColor& colour) {
  if (depth == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a, b, c}));
    return;
  }
  // The middle triangle ab-bc-ca is never filled, so depth d draws 3^d small triangles.
  const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
  Sierpinski(p, a, ab, ca, depth - 1, colour);
  Sierpinski(p, ab, b, bc, depth - 1, colour);
  Sierpinski(p, ca, bc, c, depth - 1, colour);
}

std::array<QPointF, 3> Equilateral(QPointF apex, double w) {
  const double h = w * std::sqrt(3.0) / 2;
  return {apex, QPointF(apex.x() - w / 2, apex.y() + h), QPointF(apex.x() + w / 2, apex.y() + h)};
}

}  // namespace binomgrid::pictures
