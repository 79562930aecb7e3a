// binomgrid's picture options, read alike from the command line and from a
// web page's address: --parity, or --modulus N (2..16).  Messages are UTF-8
// Czech, one line each, without the program's name: the command line's own.
#pragma once

#include <optional>
#include <string>

#include "Graph2d/core/OptionValues.h"
#include "binomgrid/TrianglePicture.h"

namespace binomgrid {

// Where the options come from.
enum class OptionSource {
  // After the command line's own parsing, which has refused unknown names
  // and values given to --parity.
  CommandLine,
  // A page's address: unknown names are refused here, --output and --size
  // belong to the command line only, and the flag may say 1 or 0.
  Address,
};

// The picture chosen, none (the presentation, as always), or why the
// options cannot be used.
struct ChoiceReading {
  std::optional<TriangleChoice> choice;
  std::string error;  // empty when the options are good
  [[nodiscard]] bool Ok() const { return error.empty(); }
};

[[nodiscard]] ChoiceReading ReadTriangleChoice(const g2d::OptionValues& values, OptionSource source);

}  // namespace binomgrid
