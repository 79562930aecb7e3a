// chaosdice's pictures from the command line: a preset (--preset 1..4), an
// IFS from a file (--ifs FILE [--entry NAME]) or from the gallery
// (--gallery NAME), with --points, --window and --colour-by-map, drawn
// headless onto a DrawingPlane of the size that --size asks for.
//
// A preset is drawn as the window draws it after the first automatic run of
// the game (no throws by hand, the default start point): the same random
// sequence, so that at 700 x 700 the picture equals the window's pixel for
// pixel.  An IFS is drawn as the editor's first "Kreslit" draws it.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/qt/CommandLine.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

inline constexpr int64_t CommandLineDefaultPoints = 1'000'000;

// What the options ask to draw.
struct PictureRequest {
  int preset = 0;      // 1..4, or 0
  QString ifsFile;     // --ifs
  QString entry;       // --entry
  QString gallery;     // --gallery
  int64_t points = CommandLineDefaultPoints;
  std::optional<IfsWindow> window;  // --window
  bool colourByMap = false;
};

// The result of a drawing: 0, or 1 with one line (without the program's
// name) saying why nothing could be drawn.
struct RenderOutcome {
  int status = 0;
  QString error;
  QString warning;  // drawn, but worth saying (the point ran off)
};

// Draws the request onto the plane (whatever its size).
[[nodiscard]] RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane);

// Reads "X1,X2,Y1,Y2", each bound an expression; an empty string on
// success, else the Czech reason.
[[nodiscard]] QString ParseWindowOption(const QString& text, IfsWindow& window);
// Reads a point count 1..10^10; an empty string on success, else the reason.
[[nodiscard]] QString ParsePointsOption(const QString& text, int64_t& points);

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
