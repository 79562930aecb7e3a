// Inline part of Canvas.h: the line walk shared by the canvas and its tests.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace g2d {

namespace line_detail {

__extension__ typedef __int128 Int128;  // 2 * steps * difference needs 66 bits

// The walk steps once along the major axis (the larger of |dx| and |dy|) per
// pixel.  After step i the minor coordinate has moved by the integer nearest
// to i * dminor / dmajor, a half rounded towards the start:
// ceil((2 i dminor - dmajor) / (2 dmajor)).  This is what the integer-error
// loop below produces step by step, so a walk may start at any step.
inline long long MinorOffset(long long i, long long dmajor, long long dminor) {
  if (dmajor == 0) return 0;
  const Int128 num = Int128{2} * i * dminor - dmajor;  // >= -dmajor
  const Int128 den = Int128{2} * dmajor;
  return static_cast<long long>((num + den - 1) / den);
}

struct Walk {
  long long dMajor, dMinor;
  int major1, minor1;  // start, in major/minor terms
  int sMajor, sMinor;  // step directions
  bool steep;

  Walk(int x1, int y1, int x2, int y2) {
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = std::llabs(static_cast<long long>(y2) - y1);
    steep = dy > dx;
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    dMajor = steep ? dy : dx;
    dMinor = steep ? dx : dy;
    major1 = steep ? y1 : x1;
    minor1 = steep ? x1 : y1;
    sMajor = steep ? sy : sx;
    sMinor = steep ? sx : sy;
  }
  // The steps i with lo <= major1 + sMajor * i <= hi.
  void MajorSteps(long long lo, long long hi, long long& from, long long& to) const {
    from = sMajor > 0 ? lo - major1 : major1 - hi;
    to = sMajor > 0 ? hi - major1 : major1 - lo;
  }
  // The steps i with lo <= minor1 + sMinor * MinorOffset(i) <= hi; the offset
  // never decreases, so they form one interval, found by bisection.
  void MinorSteps(long long lo, long long hi, long long& from, long long& to) const {
    const long long offLo = sMinor > 0 ? lo - minor1 : minor1 - hi;
    const long long offHi = sMinor > 0 ? hi - minor1 : minor1 - lo;
    // First step whose offset reaches offLo.
    long long a = 0, b = dMajor + 1;
    while (a < b) {
      const long long m = a + (b - a) / 2;
      if (MinorOffset(m, dMajor, dMinor) >= offLo) b = m; else a = m + 1;
    }
    from = a;
    // Last step whose offset stays at or below offHi.
    a = -1;
    b = dMajor;
    while (a < b) {
      const long long m = b - (b - a) / 2;
      if (MinorOffset(m, dMajor, dMinor) <= offHi) a = m; else b = m - 1;
    }
    to = a;
  }
};

}  // namespace line_detail

template <typename Plot>
void ForEachLinePixel(int x1, int y1, int x2, int y2, long long first, long long last, Plot&& plot) {
  const line_detail::Walk w(x1, y1, x2, y2);
  first = std::max(first, 0LL);
  last = std::min(last, w.dMajor);
  if (first > last) return;
  // The walk from step `first` on, its error term as the loop from step 0
  // would have left it: err = 2 dminor (i + 1) - dmajor - 2 dmajor offset.
  long long offset = line_detail::MinorOffset(first, w.dMajor, w.dMinor);
  long long err = static_cast<long long>(line_detail::Int128{2} * w.dMinor * (first + 1) - w.dMajor -
                                         line_detail::Int128{2} * w.dMajor * offset);
  int major = static_cast<int>(w.major1 + w.sMajor * first);
  int minor = static_cast<int>(w.minor1 + w.sMinor * offset);
  for (long long i = first; i <= last; ++i) {
    if (w.steep) plot(minor, major); else plot(major, minor);
    if (err > 0) {
      minor += w.sMinor;
      err -= 2 * w.dMajor;
    }
    err += 2 * w.dMinor;
    major += w.sMajor;
  }
}

template <typename Plot>
void ForEachLinePixel(int x1, int y1, int x2, int y2, Plot&& plot) {
  ForEachLinePixel(x1, y1, x2, y2, 0, line_detail::Walk(x1, y1, x2, y2).dMajor, plot);
}

inline long long LineSteps(int x1, int y1, int x2, int y2) { return line_detail::Walk(x1, y1, x2, y2).dMajor; }

inline bool LineStepsInBox(int x1, int y1, int x2, int y2, long long lo, long long hiX, long long hiY,
                           long long& first, long long& last) {
  const line_detail::Walk w(x1, y1, x2, y2);
  const auto inBox = [&](long long x, long long y) { return lo <= x && x <= hiX && lo <= y && y <= hiY; };
  first = 0;
  last = w.dMajor;
  if (inBox(x1, y1) && inBox(x2, y2)) return true;
  long long from, to;
  w.MajorSteps(lo, w.steep ? hiY : hiX, from, to);
  first = std::max(first, from);
  last = std::min(last, to);
  if (first > last) return false;
  w.MinorSteps(lo, w.steep ? hiX : hiY, from, to);
  first = std::max(first, from);
  last = std::min(last, to);
  return first <= last;
}

}  // namespace g2d
