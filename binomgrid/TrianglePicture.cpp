#include "TrianglePicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ResidueTriangle.h"

namespace binomgrid {

namespace {

constexpr int TopMargin = 10;  // pixel row of the apex, which gets no pixel

// The window's centre columns: W / 2 for the parity picture; for the residue
// picture W / 2 rounded to the nearest integer, a half to the even neighbour.
int CentreColumn(int w, const TriangleChoice& choice) {
  const int half = w / 2;
  if (choice.parity) return half;
  return (w % 2 != 0 && half % 2 != 0) ? half + 1 : half;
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

  // Residues of the previous and the current row; entries right of row q
  // stay 0.  A sum of two residues is below 32, so bytes hold it.
  std::vector<uint8_t> previous(static_cast<size_t>(rows) + 1, 0), current(previous.size(), 0);
  previous[0] = 1;
  for (int q = 1; q <= rows; ++q) {
    current[0] = 1;
    current[q] = 1;
    for (int j = 1; j < q; ++j) current[j] = static_cast<uint8_t>((previous[j - 1] + previous[j]) % n);
    uint8_t* p = surface.Row(q + TopMargin) + 3 * (c - q / 2);
    for (int j = 0; j <= q; ++j, p += 3) {
      const uint8_t r = current[j];
      if (r == 0) continue;
      const g2d::Rgb colour = choice.parity ? ParityColour : ResidueColours[r];
      p[0] = colour.b;
      p[1] = colour.g;
      p[2] = colour.r;
    }
    previous.swap(current);
  }
}

}  // namespace binomgrid
