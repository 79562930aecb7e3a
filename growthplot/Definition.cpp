/*
 * Gives "plant" for DrawStyle::Plant and "curve" for any other style.
 */
#include "growthplot/Definition.h"

namespace growthplot {

std::string_view StyleName(DrawStyle style) { return style == DrawStyle::Plant ? "plant" : "curve"; }

}  // namespace growthplot
