#include "binomgrid/ResidueTriangle.h"

#include <algorithm>

#include "binomgrid/PascalRows.h"

namespace binomgrid {

namespace {

// Columns [first, last] of a row of `count` cells starting at column x0 that
// fall inside a surface of width w; first > last when none does.
struct Span {
  int first, last;
};
Span ClipRow(int x0, int count, int w) {
  return {std::max(0, -x0), std::min(count - 1, w - 1 - x0)};
}

}  // namespace

int ResidueCentreColumn(int w) {
  const int half = w / 2;
  return (w % 2 != 0 && half % 2 != 0) ? half + 1 : half;
}

std::string NumberText(int32_t value) { return value > 1000 ? "+++" : std::to_string(value); }

g2d::PixelPoint NumberPosition(int w, int q, int j, int length) {
  return {w / 2 - (43 * q) / 2 + 43 * j - 5 * length, 44 * q};
}

void WaitForUser(g2d::Host& host) {
  g2d::HaltFlag = true;
  host.WaitUntil([] { return !g2d::HaltFlag; });
}

void DrawNumberTriangle(g2d::DrawingPlane& plane, g2d::Host& host) {
  plane.FillBackground(255, 255, 255);
  // The numbers themselves: rows 0..15 stay far below 2^32.
  PascalRows<uint32_t> numbers(NumberRows, 0);
  host.Repaint();

  g2d::Canvas& canvas = plane.ImageCanvas();
  canvas.font.size = 15;
  canvas.font.inPixels = false;
  canvas.transparentText = true;

  const int w = plane.ImageWidth();
  canvas.TextOut(w / 2, 3, "1");
  host.Repaint();
  WaitForUser(host);
  if (host.Quitting()) return;

  for (int q = 1; q <= NumberRows; ++q) {
    numbers.Next();
    for (int j = 0; j <= q; ++j) {
      const std::string text = NumberText(static_cast<int32_t>(numbers[j]));
      const g2d::PixelPoint at = NumberPosition(w, q, j, static_cast<int>(text.size()));
      canvas.TextOut(at.x, at.y, text);
      host.Repaint();
      WaitForUser(host);
      if (host.Quitting()) return;
    }
  }
}

void DrawParityTriangle(g2d::DrawingPlane& plane, g2d::Host& host) {
  plane.FillBackground(255, 255, 255);
  PascalRows<uint8_t> parities(ParityRows, 2);
  const int w = plane.ImageWidth();

  for (int q = 1; q <= ParityRows && !host.Quitting(); ++q) {
    parities.Next();
    const int y = q + 10;
    const int x0 = w / 2 - q / 2;
    g2d::Surface& s = plane.Image();
    if (q % 10 == 0) {
      // Shown cell by cell: a repaint after every entry.
      for (int j = 0; j <= q; ++j) {
        if (parities[j] != 0) s.SetPixel(x0 + j, y, ParityColour);
        host.Repaint();
      }
    } else if (y < s.Height()) {
      // No messages run while a parity picture draws, so the surface cannot
      // change under the row pointer.
      uint8_t* row = s.Row(y);
      const Span span = ClipRow(x0, q + 1, s.Width());
      for (int j = span.first; j <= span.last; ++j) {
        if (parities[j] == 0) continue;
        uint8_t* p = row + 3 * (x0 + j);
        p[0] = ParityColour.b;
        p[1] = ParityColour.g;
        p[2] = ParityColour.r;
      }
    }
  }
  host.Repaint();
}

int DrawResidueTriangle(g2d::DrawingPlane& plane, g2d::Host& host, int n) {
  if (n < MinModulus || n > MaxModulus) return 0;
  const int c = ResidueCentreColumn(plane.ImageWidth());
  // Residues 0..n-1: a sum of two never exceeds 30.
  PascalRows<uint8_t> residues(ResidueRows, n);
  g2d::HaltFlag = false;

  int last = 0;
  for (int q = 1; q <= ResidueRows; ++q) {
    residues.Next();
    const int y = q + 10;
    const int x0 = c - q / 2;
    if (q % 10 == 0) {
      // Messages run after every entry of this row.  A handler among them may
      // clear or replace the image, so the surface is looked up per pixel.
      for (int j = 0; j <= q; ++j) {
        if (residues[j] != 0) plane.Image().SetPixel(x0 + j, y, ResidueColours[residues[j]]);
        host.Repaint();
        host.ProcessMessages();
      }
      // The picture grows visibly, ten rows at a time, and "Stop" (or a
      // radio button) is answered within one pause: drawn at full speed the
      // whole picture would be there before a click could land.
      host.LetMessagesRunFor(ResidueRowPauseMs);
    } else {
      g2d::Surface& s = plane.Image();
      if (y < s.Height()) {
        uint8_t* row = s.Row(y);
        const Span span = ClipRow(x0, q + 1, s.Width());
        for (int j = span.first; j <= span.last; ++j) {
          const uint8_t r = residues[j];
          if (r == 0) continue;
          uint8_t* p = row + 3 * (x0 + j);
          p[0] = ResidueColours[r].b;
          p[1] = ResidueColours[r].g;
          p[2] = ResidueColours[r].r;
        }
      }
    }
    last = q;
    if (g2d::HaltFlag || host.Quitting()) break;
  }
  host.Repaint();
  return last;
}

}  // namespace binomgrid
