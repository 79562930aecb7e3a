// The figure M as a picture of any size and depth, for the command line: the
// green Sierpinski triangle on white in the first world window, as the
// window draws it at start (at depth 7 on 695 x 647 pixels).
#pragma once

#include "Graph2d/core/DrawingPlane.h"
#include "halvings/Homothety.h"

namespace halvings {

// The window's image size, and the deepest figure worth drawing: on the
// largest picture (16384 pixels wide, M 2/3 of it) the triangles of depth 14
// are already smaller than a pixel, and each further step triples the work.
inline constexpr int FigureImageWidth = 695;
inline constexpr int FigureImageHeight = 647;
inline constexpr int MaxFigureDepth = 14;

// The world window of a w x h picture: the first world window as the
// window's 695 x 647 image shows it, widened or heightened about its centre
// to the picture's proportions, so that M stands whole, undistorted and at
// the same place in every picture.  At the window's proportions it is the
// window's own (PhaseWindow).
[[nodiscard]] WorldWindow FigureWindow(int w, int h);

// Makes the plane's image white, sets FigureWindow for its size and draws M
// of the given depth in the figure's green, as Generace does.
void DrawFigurePicture(g2d::DrawingPlane& plane, int depth);

}  // namespace halvings
