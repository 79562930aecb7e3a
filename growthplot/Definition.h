// One L-system as the panel shows it: the texts of its fields, its number of
// substitutions and how it is drawn.  The presets, the gallery, the panel's
// fields, the command line and the definition files all speak in this one
// record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace growthplot {

// The preset radio buttons of the control panel, in the panel's order.
enum class Preset : uint8_t { KochCurve, KochIsland, Plant1, Plant2, Plant3, Plant4, Sierp1, Sierp2 };
inline constexpr int PresetCount = 8;

// Koch Curve, Koch Island and the two Sierpinski curves; the rest are plants.
[[nodiscard]] constexpr bool IsCurve(Preset p) {
  return p == Preset::KochCurve || p == Preset::KochIsland || p == Preset::Sierp1 || p == Preset::Sierp2;
}

// How a drawing is styled when no preset button is checked: "curve" colours
// by N as the curve presets do, width 1; "plant" draws dark green, 2N wide.
enum class DrawStyle : uint8_t { Curve, Plant };

[[nodiscard]] std::string_view StyleName(DrawStyle style);  // "curve", "plant"

struct Definition {
  std::string name;  // a preset's caption, a gallery entry's or a file's name
  std::string axiom;
  std::string ruleF = "F", ruleG = "G";
  // Rules for letters other than F and G, as the "Other rules" field holds
  // them: one "X -> text" a line (ParseRules), empty when there are none.
  std::string otherRules;
  std::string angle, length;  // as the fields hold them
  // 0 to 10; a preset's -1 leaves the number of substitutions as it is.
  int32_t substCount = 0;
  std::string x1, x2, y1, y2;
  std::string random = "0";
  DrawStyle style = DrawStyle::Curve;
  // Drawn as this preset's button draws, not by `style`: the rotation of the
  // segments, the colours and the widths of that preset, as when the button
  // is checked (the fields need not hold the preset's own values).
  std::optional<Preset> preset;
  // Walked with the classic turtle symbols of the .l collections (F and D
  // draw, G and M move, [ ] branch, | ! @ \ / C < >) instead of ours.
  bool classic = false;

  bool operator==(const Definition&) const = default;
};

}  // namespace growthplot
