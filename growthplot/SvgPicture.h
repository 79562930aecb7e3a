// A drawing written as SVG: the segments of a walk as vector paths in the
// picture's pixel frame (x to the right, y down, one unit a pixel), on the
// white picture.  Each run of consecutive segments of one colour and width is
// one <path>, stroked with that width, round caps and round joins, as the
// canvas draws wide pens; segment ends stand at pixel centres.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "growthplot/Turtle.h"

namespace growthplot {

class SvgWriter {
 public:
  // out receives the text piece by piece and returns false when it cannot
  // take more (the writer then stops writing).
  SvgWriter(int width, int height, std::string_view title, std::function<bool(std::string_view)> out);

  // Adds a segment.  Parts outside the picture (beyond the pen's reach) are
  // left out; a one-pixel line with both ends on one pixel draws nothing.
  void Add(const PixelSegment& segment);
  // Ends the document; false when out refused some of it.
  bool Finish();

  [[nodiscard]] uint64_t Paths() const { return paths_; }
  [[nodiscard]] uint64_t SegmentsWritten() const { return segments_; }

  // Widths beyond this draw as this, as on the canvas.
  static constexpr int32_t MaxWidth = 512;

 private:
  void Write(std::string_view text);
  void Flush();
  void Number(double v);
  void ClosePath();

  int width_, height_;
  std::function<bool(std::string_view)> out_;
  std::string buffer_;
  bool failed_ = false;
  bool pathOpen_ = false;
  g2d::Rgb colour_;
  int32_t strokeWidth_ = 0;
  double endX_ = 0.0, endY_ = 0.0;  // where the open path's last segment ended
  uint64_t paths_ = 0;
  uint64_t segments_ = 0;
};

}  // namespace growthplot
