// The animation between the numbered triangle and the parity picture: the
// numbers fade, then rows are added until one number is one pixel.
#pragma once

#include <QPainter>

namespace binomgrid::pictures {

// Frame 1..AnimationFrames on the whole page.
void DrawAnimationFrame(QPainter& p, int frame);

}  // namespace binomgrid::pictures
