// Drawing a custom IFS, and fitting its window.
#include "chaosdice/IfsRender.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "chaosdice/ChaosGame.h"
#include "chaosdice/PointLoop.h"

namespace chaosdice {

namespace {

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Light to dark: pale yellow, orange, red, deep purple.
constexpr std::array<g2d::Rgb, 4> DensityStops{{{255, 236, 160}, {250, 150, 40}, {200, 30, 30}, {50, 0, 60}}};

g2d::Rgb DensityAt(double t) {
  t = std::clamp(t, 0.0, 1.0) * (DensityStops.size() - 1);
  const size_t i = std::min(static_cast<size_t>(t), DensityStops.size() - 2);
  const double f = t - static_cast<double>(i);
  const auto mix = [f](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * f)); };
  const g2d::Rgb a = DensityStops[i], b = DensityStops[i + 1];
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

// The step of the palette, 0..DensitySteps, for a pixel hit 1..most times.
constexpr int DensitySteps = 1024;
size_t DensityStep(uint32_t hits, double logMost) {
  return static_cast<size_t>(std::lround(std::log1p(static_cast<double>(hits)) / logMost * DensitySteps));
}

// The image coloured from the hits; untouched pixels are left as they are (white).
void ColourByDensity(g2d::Surface& image, const std::vector<uint32_t>& hits) {
  const uint32_t most = hits.empty() ? 0 : *std::max_element(hits.begin(), hits.end());
  if (most == 0) return;
  std::array<g2d::Rgb, DensitySteps + 1> table;
  for (int k = 0; k <= DensitySteps; ++k) table[k] = DensityAt(static_cast<double>(k) / DensitySteps);
  const double logMost = std::log1p(static_cast<double>(most));
  // The steps of the counts most pixels have, worked out once.
  std::vector<uint16_t> steps(std::min<size_t>(most, 65535) + 1);
  for (size_t h = 1; h < steps.size(); ++h) {
    steps[h] = static_cast<uint16_t>(std::min<size_t>(DensityStep(static_cast<uint32_t>(h), logMost), DensitySteps));
  }
  const int width = image.Width();
  for (int y = 0; y < image.Height(); ++y) {
    uint8_t* row = image.Bits() + static_cast<size_t>(y) * static_cast<size_t>(image.Stride());
    const uint32_t* h = hits.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width; ++x) {
      if (h[x] == 0) continue;
      const g2d::Rgb c = table[h[x] < steps.size() ? steps[h[x]] : std::min<size_t>(DensityStep(h[x], logMost), DensitySteps)];
      row[3 * x] = c.b;
      row[3 * x + 1] = c.g;
      row[3 * x + 2] = c.r;
    }
  }
}

}  // namespace

MapChooser::MapChooser(const Ifs& ifs) {
  const int n = std::clamp(static_cast<int>(ifs.maps.size()), 1, MaxIfsMaps);
  count_ = n;
  double sum = 0;
  for (int k = 0; k < n && k < static_cast<int>(ifs.maps.size()); ++k) sum += std::max(0.0, ifs.maps[k].p);
  std::array<double, MaxIfsMaps> scaled{};
  for (int k = 0; k < n; ++k) {
    const double p = k < static_cast<int>(ifs.maps.size()) ? std::max(0.0, ifs.maps[k].p) : 0.0;
    scaled[k] = sum > 0 ? p / sum * n : 1.0;
  }
  // Vose's construction: a column that holds less than its share is topped
  // up from one that holds more.
  std::vector<int> small, large;
  for (int k = 0; k < n; ++k) (scaled[k] < 1.0 ? small : large).push_back(k);
  for (int k = 0; k <= MaxIfsMaps; ++k) {
    threshold_[k] = 1.0;
    alias_[k] = std::min(k, n - 1);
  }
  while (!small.empty() && !large.empty()) {
    const int s = small.back(), l = large.back();
    small.pop_back();
    large.pop_back();
    threshold_[s] = scaled[s];
    alias_[s] = l;
    scaled[l] -= 1.0 - scaled[s];
    (scaled[l] < 1.0 ? small : large).push_back(l);
  }
  // What is left holds its share up to rounding.
  threshold_[MaxIfsMaps] = 0.0;
  alias_[MaxIfsMaps] = n - 1;
  if (n < MaxIfsMaps) {
    threshold_[n] = 0.0;
    alias_[n] = n - 1;
  }
}

IfsSteps::IfsSteps(const Ifs& ifs) : chooser_(ifs) {
  for (size_t k = 0; k < ifs.maps.size() && k < maps_.size(); ++k) maps_[k] = AffineMapOf(ifs.maps[k]);
}

g2d::HPoint IfsStartPoint(const Ifs& ifs, g2d::Xoshiro256& random) {
  if (ifs.maps.empty()) return {0, 0, 1};
  const IfsMap& m = *std::max_element(ifs.maps.begin(), ifs.maps.end(),
                                      [](const IfsMap& l, const IfsMap& r) { return l.p < r.p; });
  // (I - A) z = t
  const double det = (1 - m.a) * (1 - m.d) - m.b * m.c;
  if (std::fabs(det) > 1e-9) {
    const double x = (m.e * (1 - m.d) + m.b * m.f) / det;
    const double y = ((1 - m.a) * m.f + m.c * m.e) / det;
    if (Finite(x, y)) return {x, y, 1};
  }
  const IfsSteps steps(ifs);
  double x = 0, y = 0;
  for (int i = 0; i < 64; ++i) steps.Step(random.Uniform(), x, y);
  return {x, y, 1};
}

IfsDrawResult DrawIfs(g2d::DrawingPlane& plane, g2d::Host& host, const Ifs& ifs, const IfsWindow& window,
                      const IfsDrawOptions& options, g2d::Xoshiro256& random) {
  IfsDrawResult result;
  if (!window.Usable() || ifs.maps.empty() || ifs.maps.size() > static_cast<size_t>(MaxIfsMaps)) return result;
  if (!SetWindow(plane, window)) return result;
  plane.FillBackground(255, 255, 255);
  // Whatever ran while messages were let run may have drawn another picture
  // with another window; then this run ends rather than draw into it.
  const std::array<double, 4> mapping{plane.ScaleX, plane.OffsetX, plane.ScaleY, plane.OffsetY};

  const IfsSteps steps(ifs);
  // Copies that no pointer has seen: the bytes written into the image cannot
  // alias them, so the loop keeps them in registers.
  const std::array<AffineMap, MaxIfsMaps> maps = steps.Maps();
  const MapChooser chooser = steps.Chooser();
  std::array<g2d::Rgb, MaxIfsMaps> colours{};
  colours.fill(options.colour);
  if (options.colourByMap) {
    for (size_t k = 0; k < ifs.maps.size(); ++k) colours[k] = ifs.maps[k].colour;
  }
  const int64_t total = std::clamp<int64_t>(options.points, 0, std::max<int64_t>(0, options.maxPoints));
  const g2d::HPoint start = IfsStartPoint(ifs, random);
  double x = start.x, y = start.y;
  int64_t done = 0;
  int64_t nextRepaint = NextPresetRepaint(0);
  // Density: the hits are counted, and the image coloured from them at
  // repaints from 10,000 points on that come twice as many points apart each
  // time, and at the end, so that colouring the whole image costs little
  // beside the points.
  std::vector<uint32_t> hits;
  if (options.density) hits.assign(static_cast<size_t>(plane.ImageWidth()) * static_cast<size_t>(plane.ImageHeight()), 0);
  int64_t nextColouring = 10000;
  while (done < total) {
    const int64_t end = std::min(nextRepaint, total);
    const auto pick = [chooser](double r) { return chooser.Choose(r); };
    if (options.density) {
      CountPoints(plane, pick, maps.data(), hits.data(), end - done, x, y, random);
      if (end >= nextColouring || end == total) {
        ColourByDensity(plane.Image(), hits);
        nextColouring = 2 * end;
      }
    } else if (options.colourByMap) {
      PlotPoints<false>(plane, pick, maps.data(), [&colours](int k) { return colours[k]; }, end - done, x, y, random);
    } else {
      PlotPoints<false>(plane, pick, maps.data(), SingleColour{options.colour}, end - done, x, y, random);
    }
    done = end;
    if (done == nextRepaint) {
      host.Repaint();
      host.Progress(static_cast<double>(done) / static_cast<double>(total));
      nextRepaint = NextPresetRepaint(done);
    }
    if (!Finite(x, y)) {
      result.escaped = true;
      if (options.density) ColourByDensity(plane.Image(), hits);
      break;
    }
    host.ProcessMessages();
    const std::array<double, 4> now{plane.ScaleX, plane.OffsetX, plane.ScaleY, plane.OffsetY};
    if (done < total && (host.Quitting() || now != mapping || (options.stopRequested && options.stopRequested()))) {
      result.stopped = true;
      if (options.density && now == mapping) ColourByDensity(plane.Image(), hits);
      break;
    }
  }
  host.RepaintNow();
  result.plotted = done;
  result.last = {x, y, 1};
  return result;
}

std::optional<IfsWindow> FitIfsWindow(const Ifs& ifs, double aspect, int points) {
  if (ifs.maps.empty() || ifs.maps.size() > static_cast<size_t>(MaxIfsMaps)) return std::nullopt;
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1.0;
  g2d::Xoshiro256 random(0x464954ULL);
  const IfsSteps steps(ifs);
  const g2d::HPoint start = IfsStartPoint(ifs, random);
  double x = start.x, y = start.y;
  if (!Finite(x, y)) return std::nullopt;
  double xmin = x, xmax = x, ymin = y, ymax = y;
  for (int i = 0; i < points; ++i) {
    steps.Step(random.Uniform(), x, y);
    xmin = std::min(xmin, x);
    xmax = std::max(xmax, x);
    ymin = std::min(ymin, y);
    ymax = std::max(ymax, y);
  }
  if (!Finite(x, y) || !Finite(xmax - xmin, ymax - ymin)) return std::nullopt;
  double w = xmax - xmin, h = ymax - ymin;
  const double cx = xmin + w / 2, cy = ymin + h / 2;
  // A point or a segment still gets a window of some size.
  const double floor = std::max({std::max(w, h) * 1e-3, (std::fabs(cx) + std::fabs(cy)) * 1e-9, 1e-9});
  if (w < floor && h < floor) w = h = std::max(floor, 1.0);
  if (w / h < aspect) {
    w = h * aspect;
  } else {
    h = w / aspect;
  }
  w *= 1.1;  // 5 % on either side
  h *= 1.1;
  IfsWindow window{cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
  if (!window.Usable()) return std::nullopt;
  return window;
}

double ImageAspect(const g2d::DrawingPlane& plane) {
  return static_cast<double>(plane.ImageWidth()) / std::max(1, plane.ImageHeight());
}

std::optional<IfsWindow> OwnOrFittedWindow(const Ifs& ifs, const g2d::DrawingPlane& plane) {
  if (ifs.window && ifs.window->Usable()) return ifs.window;
  return FitIfsWindow(ifs, ImageAspect(plane));
}

g2d::Rgb DensityColour(uint32_t hits, uint32_t most) {
  if (hits == 0 || most == 0) return {255, 255, 255};
  const size_t step = std::min<size_t>(DensityStep(std::min(hits, most), std::log1p(static_cast<double>(most))), DensitySteps);
  return DensityAt(static_cast<double>(step) / DensitySteps);
}

bool SetWindow(g2d::DrawingPlane& plane, const IfsWindow& w) { return plane.SetWindow(w.xmin, w.xmax, w.ymin, w.ymax); }

}  // namespace chaosdice
