// The parity and residue pictures as pictures of any size, for the command
// line.  At the window's size (700 x 700) they are pixel for pixel what the
// window shows after "Vymaž" and a modulus, or after the presentation's
// parity step; on a larger surface the triangle grows by rows, one pixel per
// coefficient, as many rows as fit.
//
// Pixel contract (W x H the surface): entry j of row q (q >= 1) is pixel
// (x0 + j, q + 10) with x0 = W/2 - q/2 for the parity picture and
// x0 = c - q/2, c = W/2 rounded halves to even, for the residue picture, as
// in the window.  Every row drawn lies wholly inside the surface.
#pragma once

#include "Graph2d/core/Surface.h"

namespace binomgrid {

// Which picture: the parity picture (modulus 2 in ParityColour) or the
// residue picture of a modulus 2..16.
struct TriangleChoice {
  bool parity = false;
  int modulus = 2;  // for the residue picture
};

// The rows of the triangle whose pixels lie wholly inside a w x h surface,
// the apex (row 0) standing at pixel row 10 above row 1.  0 when none does.
[[nodiscard]] int RowsThatFit(int w, int h, const TriangleChoice& choice);

// The rows the picture draws on a w x h surface: the residue picture as many
// as fit; the parity picture the window's 511 (fewer when they do not fit)
// unless more rows fit than the window's residue picture holds (689), then
// as many as fit.
[[nodiscard]] int PictureRows(int w, int h, const TriangleChoice& choice);

// Makes the surface white and draws PictureRows of the chosen picture.  A
// modulus outside 2..16 leaves the surface white.
void DrawTrianglePicture(g2d::Surface& surface, const TriangleChoice& choice);

}  // namespace binomgrid
