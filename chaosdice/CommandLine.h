// chaosdice's picture options on the command line: --preset 1..4, --ifs FILE
// [--entry NAME], --gallery NAME, with --points, --window and
// --colour-by-map, drawn headless onto a DrawingPlane of the size that
// --size asks for.  Options.h reads them and draws; this adds them to the
// program's CommandLine and tells a bad one there.
#pragma once

#include <optional>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/qt/CommandLine.h"
#include "chaosdice/Options.h"

namespace chaosdice {

// Draws the request onto the plane (whatever its size), with no window.
[[nodiscard]] RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane);

// The picture options on a CommandLine.
class PictureOptions {
 public:
  explicit PictureOptions(g2d::CommandLine& commandLine);

  // After CommandLine::Parse: checks the values and how they go together.
  // outputRequested: whether --output was given, which every picture option
  // needs and which needs a picture.  Returns 2 (having printed one line and
  // the hint to --help) for bad usage, nothing when all is well.
  [[nodiscard]] std::optional<int> Read(bool outputRequested);
  [[nodiscard]] const PictureRequest& Request() const { return request_; }

 private:
  g2d::CommandLine& commandLine_;
  PictureRequest request_;
};

}  // namespace chaosdice
