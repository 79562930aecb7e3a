// The slides of the presentation, one table of title, text and figure, and
// the picture of rows 0..15 written out ("S_Cisl").
#pragma once

#include <QPainter>
#include <cstddef>

namespace binomgrid::pictures {

// How many slides the table holds (SlideCount, checked before writing).
[[nodiscard]] std::size_t SlidesInTable();

// Slide index + 1 of the presentation on the whole page.
void DrawSlide(QPainter& p, int index);

// Rows 0..15 written out, the odd numbers green.
void DrawNumbersPicture(QPainter& p);

}  // namespace binomgrid::pictures
