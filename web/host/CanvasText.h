// Canvas text in a web page: the browser's fonts draw the text on an
// offscreen canvas, and its coverage is blended into the surface with the
// desktop's metrics (a size in pixels is the height of the box, ascent plus
// descent; the box's top left corner is the position).  Without a document
// (Node) nothing is drawn.
#pragma once

#include <string_view>

#include "Graph2d/core/Canvas.h"

namespace web {

class CanvasTextRenderer final : public g2d::TextRenderer {
 public:
  void DrawText(g2d::Surface& surface, int x, int y, std::string_view utf8, const g2d::Font& font,
                const g2d::Rgb* background) override;
};

}  // namespace web
