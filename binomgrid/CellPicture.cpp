/*
 * Maps between the pixels of a drawn residue picture and the cells of Pascal's triangle.
 * ShownTriangle's centre and row count fix the layout: row q starts at column centre - q/2 and
 * lies TopMargin pixels down. On the drawn rows, CellAtPixel and PixelOfCell undo each other.
 * Neighbour moves a cell by arrow key within pixel columns, DrawChosenResidues redraws the rows
 * under a residue mask, and DescribeCell gathers the panel's texts from CellFacts.
 */
#include "binomgrid/CellPicture.h"

#include <algorithm>

#include "Graph2d/core/Translate.h"
#include "binomgrid/PascalRows.h"
#include "binomgrid/ResidueTriangle.h"

namespace binomgrid {

namespace {

constexpr int TopMargin = 10;  // pixel row of the apex, which gets no pixel

// Row q has q + 1 entries around centre: with centre 400, row 10 runs from column 395 to 405.
int FirstColumn(const ShownTriangle& shown, int q) { return shown.centre - q / 2; }

}  // namespace

ShownTriangle ResiduePictureShown(int w, int n, int rows) {
  // A modulus outside the drawable range, or no rows, gives the empty ShownTriangle, whose Shown()
  // is false.
  if (n < MinModulus || n > MaxModulus || rows <= 0) return {};
  return {n, false, ResidueCentreColumn(w), std::min(rows, ResidueRows)};
}

ShownTriangle ParityPictureShown(int w) { return {2, true, w / 2, ParityRows}; }

std::optional<Cell> CellAtPixel(const ShownTriangle& shown, int x, int y) {
  if (!shown.Shown()) return std::nullopt;
  // With centre 400, pixel (399, 20) gives q = 10, first column 395, j = 4. Row 0, the apex,
  // cannot be chosen.
  const int q = y - TopMargin;
  if (q < 1 || q > shown.rows) return std::nullopt;
  const int j = x - FirstColumn(shown, q);
  if (j < 0 || j > q) return std::nullopt;
  return Cell{q, j};
}

g2d::PixelPoint PixelOfCell(const ShownTriangle& shown, const Cell& cell) {
  return {FirstColumn(shown, cell.q) + cell.j, cell.q + TopMargin};
}

Cell Neighbour(const ShownTriangle& shown, std::optional<Cell> from, Step step) {
  // With no chosen cell or no picture, any step lands on the left entry of the top drawn row.
  if (!from || !shown.Shown()) return {1, 0};
  Cell c = *from;
  // The same pixel column in row q: the entry x - (centre - q/2).
  const auto sameColumn = [&](int q) {
    const int x = FirstColumn(shown, c.q) + c.j;
    // With centre 400, (10, 4) is in column 399. Up gives row 9, which starts at 396, so j = 3;
    // Down gives row 11, which starts at 395, so j = 4. Clamping picks the row's nearest end when
    // the column lies outside it.
    return Cell{q, std::clamp(x - FirstColumn(shown, q), 0, q)};
  };
  switch (step) {
    case Step::Left:
      c.j = std::max(c.j - 1, 0);
      break;
    case Step::Right:
      c.j = std::min(c.j + 1, c.q);
      break;
    case Step::Up:
      // Row 1 is the top drawn row and shown.rows the bottom; at either edge the cell stays put.
      if (c.q > 1) c = sameColumn(c.q - 1);
      break;
    case Step::Down:
      if (c.q < shown.rows) c = sameColumn(c.q + 1);
      break;
  }
  return c;
}

void DrawChosenResidues(g2d::Surface& surface, const ShownTriangle& shown, ResidueMask chosen) {
  surface.Fill(g2d::White);
  if (!shown.Shown()) return;
  // The loop calls Next once at the start of each row, before residues[j] is read for it.
  PascalRows<uint8_t> residues(shown.rows, shown.modulus);
  for (int q = 1; q <= shown.rows; ++q) {
    residues.Next();
    const int x0 = FirstColumn(shown, q);
    for (int j = 0; j <= q; ++j) {
      const int r = residues[j];
      // Bit r of chosen decides, because >> binds tighter than &. A chosen residue 0 sets no pixel
      // and stays white from the fill.
      if ((chosen >> r & 1u) == 0) {
        surface.SetPixel(x0 + j, q + TopMargin, HiddenCellColour);
      } else if (r != 0) {
        surface.SetPixel(x0 + j, q + TopMargin, shown.parity ? ParityColour : ResidueColours[r]);
      }
    }
  }
}

CellTexts DescribeCell(const Cell& cell, int modulus) {
  CellTexts texts;
  const std::string q = std::to_string(cell.q), j = std::to_string(cell.j);
  const std::string name = "C(" + q + ", " + j + ")";
  texts.place = g2d::FormatText(g2d::Translate("binomgrid", "řádek q = %1, pozice j = %2"), {q, j});
  texts.name = name + " =";
  texts.value = GroupedByThousands(ExactBinomial(cell.q, cell.j));
  // A modulus below 2 leaves the residue and lucas texts empty.
  if (modulus >= 2) {
    texts.residue = name + " mod " + std::to_string(modulus) + " = " +
                    std::to_string(BinomialResidue(cell.q, cell.j, modulus));
    if (IsPrime(modulus))
      texts.lucas = g2d::FormatText(g2d::Translate("binomgrid", "Lucasova věta: %1"), {LucasText(cell.q, cell.j, modulus)});
  }
  return texts;
}

}  // namespace binomgrid
