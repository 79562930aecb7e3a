// halvings' picture option, read alike from the command line and from a web
// page's address: the depth of the figure M (depth D).  The command line
// draws it into a file (with --output), a page shows it in its picture.
// Messages are UTF-8, one line each, without the program's name, in the
// language chosen for the run (Czech as written).
#pragma once

#include <optional>
#include <string>

#include "Graph2d/core/OptionValues.h"

namespace halvings {

// Where the options come from.
enum class OptionSource {
  // After the command line's own parsing, which refuses unknown names.
  CommandLine,
  // A page's address: names other than depth are refused here.
  Address,
};

struct DepthReading {
  // The depth asked for; nothing when the option was not given.
  std::optional<int> depth;
  std::string error;  // empty when the options are good
  [[nodiscard]] bool Ok() const { return error.empty(); }
};

// Reads depth: given once, digits alone, 0 to MaxFigureDepth.
[[nodiscard]] DepthReading ReadDepthOption(const g2d::OptionValues& values, OptionSource source);

}  // namespace halvings
