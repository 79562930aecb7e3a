// chaosdice's picture options, read alike from the command line and from a
// web page's address: a preset (preset 1..4), an IFS from a file (ifs FILE
// [entry NAME], command line only) or from the gallery (gallery NAME), with
// points, window, colour-by-map and density; and the drawing of what they ask for
// onto a DrawingPlane through any host.
//
// A preset is drawn as the window draws it after the first automatic run of
// the game (no throws by hand, the default start point): the same random
// sequence, so that at 700 x 700 the picture equals the window's pixel for
// pixel.  An IFS is drawn as the editor's first "Kreslit" draws it.
//
// Messages are UTF-8 Czech, one line each, without the program's name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/OptionValues.h"
#include "chaosdice/IfsModel.h"

namespace chaosdice {

inline constexpr int64_t CommandLineDefaultPoints = 1'000'000;

// What the options ask to draw.
struct PictureRequest {
  int preset = 0;       // 1..4, or 0
  std::string ifsFile;  // ifs
  std::string entry;    // entry
  std::string gallery;  // gallery
  int64_t points = CommandLineDefaultPoints;
  std::optional<IfsWindow> window;  // window
  bool colourByMap = false;
  bool showMaps = false;  // show-maps: each map's parallelogram over the attractor
  bool density = false;  // each pixel by the logarithm of its hits
};

// Where the options come from, which decides what else they need and allow.
enum class OptionSource {
  // After the command line's own parsing: every picture option needs
  // --output, which needs a picture.
  CommandLine,
  // A page's address: unknown names are refused here (the command line's
  // parser refuses its own), files are opened by the page instead of ifs
  // and entry, and a flag may say 1 or 0.
  Address,
};

// A picture to draw, nothing to draw (no picture options: the game as
// always), or why the options cannot be used.
struct OptionReading {
  std::optional<PictureRequest> request;
  std::string error;  // empty when the options are good
  [[nodiscard]] bool Ok() const { return error.empty(); }
};

// Reads the options by their long names.  A name given more than once counts
// with its last value, as the command line's parser takes it.
// outputRequested: whether --output was given (CommandLine only).
[[nodiscard]] OptionReading ReadPictureOptions(const g2d::OptionValues& values, OptionSource source,
                                               bool outputRequested = false);

// Reads "X1,X2,Y1,Y2", each bound an expression; an empty string on success,
// else the reason.
[[nodiscard]] std::string ParseWindowOption(std::string_view text, IfsWindow& window);
// Reads a point count 1..10^10; an empty string on success, else the reason.
[[nodiscard]] std::string ParsePointsOption(std::string_view text, int64_t& points);

// The result of a drawing: 0, or 1 with one line saying why nothing could be
// drawn.
struct RenderOutcome {
  int status = 0;
  std::string error;
  std::string warning;  // drawn, but worth saying (the point ran off)
  // Drawn from a file whose other entries are broken or skipped: a line for
  // each, said before the warning.
  std::vector<std::string> notes;
};

// Draws the request onto the plane (whatever its size), through the host.
[[nodiscard]] RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane, g2d::Host& host);

}  // namespace chaosdice
