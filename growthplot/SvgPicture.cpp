/*
 * Turns walk segments into SVG text: the constructor writes the XML header, an svg element sized
 * in pixels, the escaped title and a white background rectangle. Add clips each segment and either
 * extends the open path or starts a new one, and Finish closes the last path and the document. All
 * text passes through a buffer that goes to out at 1 MiB and at Finish; once out refuses a piece,
 * failed_ stays set and nothing more is written.
 */
#include "growthplot/SvgPicture.h"
#include "Graph2d/core/Portable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace growthplot {

namespace {

// Clips the segment to the box [lo, hiX] x [lo, hiY] (Liang and Barsky);
// false when nothing of it lies inside.
bool Clip(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
  // t0 and t1 bound the inside part as fractions of the segment; each edge call passes the
  // direction component p toward that edge and the start's margin q. Example: x from -10 to 10
  // with lo 0 gives edge(-20, -10), so r is 0.5, t0 becomes 0.5 and x1 moves to 0.
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0.0, t1 = 1.0;
  const auto edge = [&](double p, double q) {
    if (p == 0.0) return q >= 0.0;
    const double r = q / p;
    if (p < 0.0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!edge(-dx, x1 - lo) || !edge(dx, hiX - x1) || !edge(-dy, y1 - lo) || !edge(dy, hiY - y1)) return false;
  // Both new ends are computed from the unclipped start, so the order of the two updates does not
  // matter.
  const double ax = x1, ay = y1;
  if (t1 < 1.0) {
    x2 = ax + t1 * dx;
    y2 = ay + t1 * dy;
  }
  if (t0 > 0.0) {
    x1 = ax + t0 * dx;
    y1 = ay + t0 * dy;
  }
  return true;
}

}  // namespace

SvgWriter::SvgWriter(int width, int height, std::string_view title, std::function<bool(std::string_view)> out)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), out_(std::move(out)) {
  std::string escaped;
  for (const char c : title) {
    switch (c) {
      // Only these three are replaced, which keeps the title plain text content.
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c;
    }
  }
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  Write("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + w + "\" height=\"" + h +
        "\" viewBox=\"0 0 " + w + " " + h + "\">\n");
  Write("<title>" + escaped + "</title>\n");
  Write("<rect x=\"0\" y=\"0\" width=\"" + w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n");
}

void SvgWriter::Write(std::string_view text) {
  if (failed_) return;
  buffer_ += text;
  if (buffer_.size() >= (size_t{1} << 20)) Flush();
}

void SvgWriter::Flush() {
  // The buffer is emptied whether or not out took it.
  if (!failed_ && !buffer_.empty() && !out_(buffer_)) failed_ = true;
  buffer_.clear();
}

void SvgWriter::Number(double v) {
  // Pixel centres end in .5; clipped ends take two decimals.
  char text[48];
  // Rounds to hundredths, and a result of -0.0 is written as 0; on a failed conversion nothing is
  // appended.
  const double r = std::round(v * 100.0) / 100.0;
  const auto [end, ec] = g2d::ToChars(text, text + sizeof text, r == 0.0 ? 0.0 : r, std::chars_format::fixed);
  buffer_.append(text, ec == std::errc() ? end : text);
}

void SvgWriter::ClosePath() {
  if (!pathOpen_) return;
  char attributes[160];
  // The leading quote ends the d attribute opened in Add; each colour channel goes out as two hex
  // digits.
  std::snprintf(attributes, sizeof attributes,
                "\" fill=\"none\" stroke=\"#%02x%02x%02x\" stroke-width=\"%d\" stroke-linecap=\"round\" "
                "stroke-linejoin=\"round\"/>\n",
                colour_.r, colour_.g, colour_.b, strokeWidth_);
  Write(attributes);
  pathOpen_ = false;
}

void SvgWriter::Add(const PixelSegment& s) {
  if (failed_) return;
  const int32_t width = std::clamp(s.width, 1, MaxWidth);
  if (width == 1 && s.x1 == s.x2 && s.y1 == s.y2) return;  // the end pixel is not drawn
  // Pixel centres; the pen reaches half its width (and a pixel) further.
  double x1 = s.x1 + 0.5, y1 = s.y1 + 0.5, x2 = s.x2 + 0.5, y2 = s.y2 + 0.5;
  // Example: width 10 gives a reach of 6, so the kept box runs from -6 to the picture's size plus
  // 6.
  const double reach = width / 2.0 + 1.0;
  if (!Clip(x1, y1, x2, y2, -reach, width_ + reach, height_ + reach)) return;
  ++segments_;
  if (pathOpen_ && (s.colour != colour_ || width != strokeWidth_)) ClosePath();
  if (!pathOpen_) {
    Write("<path d=\"");
    pathOpen_ = true;
    colour_ = s.colour;
    strokeWidth_ = width;
    ++paths_;
  } else if (x1 == endX_ && y1 == endY_) {
    buffer_ += 'L';
    Number(x2);
    buffer_ += ' ';
    Number(y2);
    endX_ = x2;
    endY_ = y2;
    if (buffer_.size() >= (size_t{1} << 20)) Flush();
    return;
  }
  buffer_ += 'M';
  Number(x1);
  buffer_ += ' ';
  Number(y1);
  buffer_ += 'L';
  Number(x2);
  buffer_ += ' ';
  Number(y2);
  endX_ = x2;
  endY_ = y2;
  if (buffer_.size() >= (size_t{1} << 20)) Flush();
}

bool SvgWriter::Finish() {
  ClosePath();
  Write("</svg>\n");
  Flush();
  return !failed_;
}

}  // namespace growthplot
