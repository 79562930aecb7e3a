// The cells of a residue picture on the screen: which cell a pixel shows,
// where the arrow keys lead, the picture redrawn with only some residues,
// and the texts that tell what a cell holds.  The panel and the page share
// it; neither draws anything before a picture has been drawn to its end.
//
// Pixel contract, as the pictures are drawn (ResidueTriangle.h): entry j of
// row q (1..rows) is pixel (centre - q/2 + j, q + 10).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Graph2d/core/Geometry.h"
#include "Graph2d/core/Surface.h"
#include "binomgrid/CellFacts.h"

namespace binomgrid {

// A residue picture on the screen, or none.
struct ShownTriangle {
  int modulus = 0;  // 2..16; 0: no picture whose cells can be chosen
  bool parity = false;  // the presentation's parity picture (modulus 2, one green)
  int centre = 0;  // row q starts at column centre - q/2
  int rows = 0;    // rows 1..rows are drawn
  [[nodiscard]] bool Shown() const { return modulus != 0 && rows > 0; }
};

// The residue picture modulo n (2..16) with rows 1..rows on an image w wide;
// none for another n or no rows.
[[nodiscard]] ShownTriangle ResiduePictureShown(int w, int n, int rows);
// The presentation's parity picture on an image w wide.
[[nodiscard]] ShownTriangle ParityPictureShown(int w);

// The cell that pixel (x, y) shows; none off the triangle.
[[nodiscard]] std::optional<Cell> CellAtPixel(const ShownTriangle& shown, int x, int y);
// The pixel of a cell of the picture.
[[nodiscard]] g2d::PixelPoint PixelOfCell(const ShownTriangle& shown, const Cell& cell);

enum class Step { Left, Right, Up, Down };
// The cell an arrow key leads to: left and right along the row, up and
// down to the row above or below, staying in the same pixel column where
// that row has a cell there (else its nearest end).  The picture's edges
// stop it.  From no cell, every step starts at (1, 0).
[[nodiscard]] Cell Neighbour(const ShownTriangle& shown, std::optional<Cell> from, Step step);

// Residue r is shown when bit r is set.
using ResidueMask = uint32_t;
[[nodiscard]] constexpr ResidueMask AllResidues() { return 0xffffu; }
// Cells of residues not chosen: a light grey, so that the triangle keeps
// its outline and residue 0, the white background, can be left out too.
inline constexpr g2d::Rgb HiddenCellColour{222, 222, 222};

// Makes the surface white and draws the picture's rows, the cells of
// chosen residues in their colours (residue 0 white), the others in
// HiddenCellColour.  With every residue chosen it is the picture drawn on a
// white image.  Pixels outside the surface are left out.
void DrawChosenResidues(g2d::Surface& surface, const ShownTriangle& shown, ResidueMask chosen);

// What the panel and the page show of a cell, in Czech.
struct CellTexts {
  std::string place;    // "řádek q = 10, pozice j = 4"
  std::string name;     // "C(10, 4) ="
  std::string value;    // grouped by thousands: "210"
  std::string residue;  // "C(10, 4) mod 3 = 0"
  std::string lucas;    // for a prime modulus: "Lucasova věta: 10 = (1 0 1)_3, ..."; else empty
};
[[nodiscard]] CellTexts DescribeCell(const Cell& cell, int modulus);

}  // namespace binomgrid
