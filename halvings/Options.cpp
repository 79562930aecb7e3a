/*
 * ReadDepthOption checks the depth option and returns either the depth or one message. From a
 * page's address, any name other than depth is refused before the value is looked at. From either
 * source, depth may be given at most once, must be digits alone and may not exceed MaxFigureDepth.
 * An absent option gives an empty depth with no error.
 */
#include "halvings/Options.h"

#include <string_view>
#include <vector>

#include "Graph2d/core/Translate.h"
#include "halvings/FigurePicture.h"

namespace halvings {

namespace {

constexpr std::string_view DepthName = "depth";

// Digits alone (no sign, blanks or point), few enough to convert exactly.
std::optional<int> Digits(std::string_view text) {
  // Four digits at most keep the value at 9999 or below, so value * 10 never overflows an int.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

DepthReading ReadDepthOption(const g2d::OptionValues& values, OptionSource source) {
  const auto error = [](std::string message) { return DepthReading{std::nullopt, std::move(message)}; };
  if (source == OptionSource::Address) {
    // Only the first foreign name is reported; output and size get their own message because the
    // command line does accept them.
    for (const auto& [name, value] : values.All()) {
      if (name.empty() || name == DepthName) continue;  // "&&" in an address
      if (name == "output" || name == "size")
        return error(g2d::FormatText(g2d::Translate("halvings::Options", "volba --%1 platí jen na příkazové řádce"), {name}));
      return error(g2d::FormatText(g2d::Translate("halvings::Options", "neznámá volba „--%1“"), {name}));
    }
  }
  const std::vector<std::string> given = values.Values(DepthName);
  if (given.size() > 1) return error(g2d::Translate("halvings::Options", "volba --depth je zadána víckrát"));
  // Absent option: both depth and error stay empty, so Ok() holds and the caller keeps its
  // default.
  if (given.empty()) return {};
  const std::string& text = given.front();
  const std::optional<int> depth = Digits(text);
  // Non-digit text and a too-large number share one message, which quotes the text as it was
  // given.
  if (!depth || *depth > MaxFigureDepth) {
    return error(g2d::FormatText(g2d::Translate("halvings::Options", "hloubka musí být celé číslo od 0 do %1, ne „%2“"),
                                 {std::to_string(MaxFigureDepth), text}));
  }
  return {depth, {}};
}

}  // namespace halvings
