/*
 * Turns the parsed discs, after and graph values into a ListReading, stopping at the first problem
 * with a translated one-line message. The checks run in a fixed order: unknown names (address
 * only), repeated options, the graph value (address only), a missing --discs, the range of discs,
 * then the range of after. Only a successful reading with --discs carries a request; an address
 * without --discs gives a good reading with no request.
 */
#include "discmover/Options.h"

#include <string_view>

#include "Graph2d/core/Translate.h"
#include "discmover/Hanoi.h"
#include "discmover/StateGraph.h"
#include "discmover/Towers.h"

namespace discmover {

namespace {

// A whole number without sign, blanks or anything else around it.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  // At most 19 digits: the largest such number is below 2^64, so value * 10 + digit cannot
  // overflow.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

std::string Fill(const std::string& text, std::initializer_list<std::string_view> args) {
  return g2d::FormatText(text, args);
}

// The message of a move number out of range for n discs: one text for each
// of the Czech forms "kotouč", "kotouče", "kotoučů" after the number n.
std::string AfterOutOfRange(std::uint64_t last, int n, const std::string& given) {
  const std::string lastText = std::to_string(last), nText = std::to_string(n);
  // n is 1, 2..4 or more, choosing the Czech form of "disc" that follows the number; for 3 discs,
  // last is 7.
  if (n == 1) {
    return Fill(g2d::Translate("discmover::Options", "tah musí být celé číslo od 0 do %1 pro %2 kotouč, ne „%3“"),
                {lastText, nText, given});
  }
  if (n <= 4) {
    return Fill(g2d::Translate("discmover::Options", "tah musí být celé číslo od 0 do %1 pro %2 kotouče, ne „%3“"),
                {lastText, nText, given});
  }
  return Fill(g2d::Translate("discmover::Options", "tah musí být celé číslo od 0 do %1 pro %2 kotoučů, ne „%3“"),
              {lastText, nText, given});
}

}  // namespace

ListReading ReadListOptions(const g2d::OptionValues& values, OptionSource source) {
  const auto error = [](std::string message) { return ListReading{std::nullopt, std::move(message)}; };
  const bool address = source == OptionSource::Address;
  if (address) {
    // An empty name is let through here.
    for (const auto& [name, value] : values.All()) {
      if (!name.empty() && name != "discs" && name != "after" && name != "graph")
        return error(Fill(g2d::Translate("discmover::Options", "neznámá volba „--%1“"), {name}));
    }
  }
  for (const char* name : {"discs", "after", "graph"}) {
    if (values.Values(name).size() > 1)
      return error(Fill(g2d::Translate("discmover::Options", "volba --%1 je zadána víckrát"), {name}));
  }
  const bool graph = values.IsSet("graph");
  if (graph && address) {
    // Last is dereferenced safely because IsSet was just checked; only a bare "graph" or "graph=1"
    // passes.
    const std::string value = *values.Last("graph");
    if (!value.empty() && value != "1") return error(g2d::Translate("discmover::Options", "volba --graph nemá hodnotu"));
  }
  // Without --discs, after is refused on both sources and graph only on the command line; an
  // address then gives a good reading with no request, keeping the graph flag.
  if (!values.IsSet("discs")) {
    if (values.IsSet("after")) return error(g2d::Translate("discmover::Options", "volba --after potřebuje i volbu --discs"));
    if (graph && !address) return error(g2d::Translate("discmover::Options", "volba --graph potřebuje i volbu --discs"));
    if (address) {
      ListReading reading;
      reading.graph = graph;
      return reading;
    }
    return error(g2d::Translate("discmover::Options", "chybí volba --discs"));
  }

  // An address allows MaxDiscs even with graph; the command line allows 7 with graph, otherwise
  // 30.
  const int most = address ? MaxDiscs : graph ? MaxGraphDiscs : MaxListedDiscs;
  const std::string discsText = *values.Last("discs");
  const std::optional<std::uint64_t> discs = WholeNumber(discsText);
  // For example "0", "+5", " 3" or, on the command line without graph, "31" are refused.
  if (!discs || *discs < 1 || *discs > static_cast<std::uint64_t>(most)) {
    const std::string mostText = std::to_string(most);
    if (graph && !address) {
      return error(Fill(g2d::Translate("discmover::Options",
                                       "pro graf stavů musí být počet kotoučů celé číslo od 1 do %1, ne „%2“"),
                        {mostText, discsText}));
    }
    return error(Fill(g2d::Translate("discmover::Options", "počet kotoučů musí být celé číslo od 1 do %1, ne „%2“"),
                      {mostText, discsText}));
  }
  ListRequest request;
  request.discs = static_cast<int>(*discs);
  if (const auto afterText = values.Last("after")) {
    const std::optional<std::uint64_t> after = WholeNumber(*afterText);
    // after may run from 0 to 2^n - 1: with 3 discs, 7 is taken and 8 refused.
    const std::uint64_t last = SolutionLength(request.discs);
    if (!after || *after > last) return error(AfterOutOfRange(last, request.discs, *afterText));
    request.after = *after;
  }
  ListReading reading{request, {}};
  reading.graph = graph;
  return reading;
}

}  // namespace discmover
