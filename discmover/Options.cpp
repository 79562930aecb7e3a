#include "discmover/Options.h"

#include <string_view>

#include "discmover/Hanoi.h"
#include "discmover/StateGraph.h"
#include "discmover/Towers.h"

namespace discmover {

namespace {

// A whole number without sign, blanks or anything else around it.
std::optional<std::uint64_t> WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

// "kotouč", "kotouče", "kotoučů" after the number n.
const char* Discs(int n) { return n == 1 ? "kotouč" : n <= 4 ? "kotouče" : "kotoučů"; }

}  // namespace

ListReading ReadListOptions(const g2d::OptionValues& values, OptionSource source) {
  const auto error = [](std::string message) { return ListReading{std::nullopt, std::move(message)}; };
  const bool address = source == OptionSource::Address;
  if (address) {
    for (const auto& [name, value] : values.All()) {
      if (!name.empty() && name != "discs" && name != "after" && name != "graph") return error("neznámá volba „--" + name + "“");
    }
  }
  for (const char* name : {"discs", "after", "graph"}) {
    if (values.Values(name).size() > 1) return error("volba --" + std::string(name) + " je zadána víckrát");
  }
  const bool graph = values.IsSet("graph");
  if (graph && address) {
    const std::string value = *values.Last("graph");
    if (!value.empty() && value != "1") return error("volba --graph nemá hodnotu");
  }
  if (!values.IsSet("discs")) {
    if (values.IsSet("after")) return error("volba --after potřebuje i volbu --discs");
    if (graph && !address) return error("volba --graph potřebuje i volbu --discs");
    if (address) {
      ListReading reading;
      reading.graph = graph;
      return reading;
    }
    return error("chybí volba --discs");
  }

  const int most = address ? MaxDiscs : graph ? MaxGraphDiscs : MaxListedDiscs;
  const std::string discsText = *values.Last("discs");
  const std::optional<std::uint64_t> discs = WholeNumber(discsText);
  if (!discs || *discs < 1 || *discs > static_cast<std::uint64_t>(most))
    return error(std::string(graph && !address ? "pro graf stavů musí být počet kotoučů" : "počet kotoučů musí být") +
                 " celé číslo od 1 do " + std::to_string(most) + ", ne „" + discsText + "“");
  ListRequest request;
  request.discs = static_cast<int>(*discs);
  if (const auto afterText = values.Last("after")) {
    const std::optional<std::uint64_t> after = WholeNumber(*afterText);
    const std::uint64_t last = SolutionLength(request.discs);
    if (!after || *after > last) {
      return error("tah musí být celé číslo od 0 do " + std::to_string(last) + " pro " +
                   std::to_string(request.discs) + " " + Discs(request.discs) + ", ne „" + *afterText + "“");
    }
    request.after = *after;
  }
  ListReading reading{request, {}};
  reading.graph = graph;
  return reading;
}

}  // namespace discmover
