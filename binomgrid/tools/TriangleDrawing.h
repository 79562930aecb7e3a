// Pascal's triangle on the pictures: its numbers, cells drawn as circles on
// a grid, arrows between cells, the residues as pixels, and Sierpiński's
// triangle.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "binomgrid/tools/Design.h"

namespace binomgrid::pictures {

// Exact values for rows 0..MaxExactRow.
inline constexpr int MaxExactRow = 39;

// C(n, k) for n in 0..MaxExactRow (aborts beyond); 0 for k outside 0..n.
[[nodiscard]] uint64_t Binom(int n, int k);

// Cells of the triangle: apex centre (cx, top), neighbours dx apart, rows dy
// apart, cells of radius r.
struct Grid {
  double cx, top, dx, dy, r;
  [[nodiscard]] QPointF At(int n, int k) const { return {cx + (k - n / 2.0) * dx, top + n * dy}; }
};

struct Cell {
  QColor fill = CellFill;
  QColor line = CellLine;
  QColor ink = Ink;
  QString text;
  bool formula = false;  // text in the formula language
  bool show = true;
};

using CellStyle = std::function<Cell(int n, int k)>;

// The number C(n, k) on the usual cell; OddCell: green when it is odd.
[[nodiscard]] Cell NumberCell(int n, int k);
[[nodiscard]] Cell OddCell(int n, int k);

// One cell as a circle of radius r at `at`, with its text fitted inside.
void DrawCell(QPainter& p, QPointF at, double r, const Cell& c);
// Rows 0..rows-1 of the grid, each cell styled by `style`.
void Cells(QPainter& p, const Grid& g, int rows, const CellStyle& style);

// The largest grid of `rows` rows that fits the box, apex at its top centre.
[[nodiscard]] Grid FitGrid(const QRectF& box, int rows, double maxStep = 60);

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 3);
// An arrow between two cells (row, place), from rim to rim.
void CellArrow(QPainter& p, const Grid& g, QPoint from, QPoint to, const QColor& colour);

void RoundBox(QPainter& p, const QRectF& box, const QColor& fill, const QColor& line);

// The residues of rows 0..rows-1 modulo n, one pixel each (white for 0, the
// parity green for n = 0), enlarged `scale` times without smoothing.
void ResiduePixels(QPainter& p, QPointF apex, int n, int rows, int scale);

// Sierpiński's triangle on a, b, c after `depth` steps of removing the
// middle quarter.
void Sierpinski(QPainter& p, QPointF a, QPointF b, QPointF c, int depth, const QColor& colour);

// Equilateral triangle with its apex at the top centre of a box of width w.
[[nodiscard]] std::array<QPointF, 3> Equilateral(QPointF apex, double w);

}  // namespace binomgrid::pictures
