// discmover's options, read alike from the command line and from a web
// page's address: the number of discs (discs N), the move after which the
// position is shown (after K) and the graph of all positions (graph).
// Messages are UTF-8, one line each, without the program's name, in the
// language chosen for the run (Czech as written).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Graph2d/core/OptionValues.h"

namespace discmover {

enum class OptionSource {
  // After the command line's own parsing (which refuses unknown names):
  // --discs is needed, up to MaxListedDiscs.
  CommandLine,
  // A page's address: names other than discs, after and graph are refused,
  // discs may be left out (the window's start) and goes up to MaxDiscs, as
  // the window's list does.
  Address,
};

struct ListRequest {
  int discs = 0;
  std::optional<std::uint64_t> after;  // a position rather than the list
};

struct ListReading {
  std::optional<ListRequest> request;  // nothing: no options on an address
  std::string error;                   // empty when the options are good
  // The graph of all positions asked for; on the command line it allows
  // discs up to MaxGraphDiscs only.  A page's address takes it as "graph"
  // or "graph=1".
  bool graph = false;
  [[nodiscard]] bool Ok() const { return error.empty(); }
};

[[nodiscard]] ListReading ReadListOptions(const g2d::OptionValues& values, OptionSource source);

}  // namespace discmover
