// growthplot's pictures outside the window: the suggested file name and the
// SVG file of the last drawing.
#pragma once

#include <QString>
#include <string_view>

#include "growthplot/Plotter.h"

namespace growthplot {

// A file name without extension saying what the picture is: the name in
// lower case ASCII (diacritics dropped, other characters as single hyphens)
// and N ("Koch Island", 5 -> "koch-island-n5").  An empty name gives
// "lsystem-n5".
[[nodiscard]] QString PictureStem(std::string_view name, int32_t substCount);

// Writes the plotter's last drawing as SVG (SvgWriter) to the file, which is
// replaced only by a complete file.  Returns an empty string on success,
// otherwise one line naming the file and the reason (also when there is no
// drawing to write).
[[nodiscard]] QString WriteSvgFile(const LSystemPlotter& plotter, const QString& fileName, const QString& title);

// Drawings of more segments than this ask before they are written as SVG.
inline constexpr uint64_t SvgQuestionSegments = 1'000'000;

}  // namespace growthplot
