#include "binomgrid/TrianglePicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "binomgrid/PascalRows.h"
#include "binomgrid/ResidueTriangle.h"

namespace binomgrid {

namespace {

constexpr int TopMargin = 10;  // pixel row of the apex, which gets no pixel

// The window's centre columns: W / 2 for the parity picture, the residue
// picture's own for a modulus.
int CentreColumn(int w, const TriangleChoice& choice) {
  return choice.parity ? w / 2 : ResidueCentreColumn(w);
}

}  // namespace

int RowsThatFit(int w, int h, const TriangleChoice& choice) {
  const int c = CentreColumn(w, choice);
  // The left end moves left and the right end right as q grows: the first
  // row that sticks out ends the count.
  int q = 0;
  while (q + 1 + TopMargin < h) {
    const int next = q + 1;
    const int x0 = c - next / 2;
    if (x0 < 0 || x0 + next > w - 1) break;
    q = next;
  }
  return q;
}

int PictureRows(int w, int h, const TriangleChoice& choice) {
  const int fit = RowsThatFit(w, h, choice);
  if (!choice.parity) return fit;
  return fit > ResidueRows ? fit : std::min(fit, ParityRows);
}

void DrawTrianglePicture(g2d::Surface& surface, const TriangleChoice& choice) {
  surface.Fill(g2d::White);
  const int n = choice.parity ? 2 : choice.modulus;
  if (n < MinModulus || n > MaxModulus) return;
  const int w = surface.Width();
  const int rows = PictureRows(w, surface.Height(), choice);
  const int c = CentreColumn(w, choice);

  // A sum of two residues is below 32, so bytes hold it.
  PascalRows<uint8_t> residues(rows, n);
  for (int q = 1; q <= rows; ++q) {
    residues.Next();
    uint8_t* p = surface.Row(q + TopMargin) + 3 * (c - q / 2);
    for (int j = 0; j <= q; ++j, p += 3) {
      const uint8_t r = residues[j];
      if (r == 0) continue;
      const g2d::Rgb colour = choice.parity ? ParityColour : ResidueColours[r];
      p[0] = colour.b;
      p[1] = colour.g;
      p[2] = colour.r;
    }
  }
}

}  // namespace binomgrid
