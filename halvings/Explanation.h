// The explanatory picture: what it holds and where.  The presentation pastes
// its regions (Homothety.h) onto the drawing; the generator draws it at build
// time; the tests check the generated picture against this table.
#pragma once

#include <array>
#include <string_view>

#include "halvings/Homothety.h"
#include "Graph2d/core/Surface.h"

namespace halvings::explanation {

inline constexpr int Width = 697;
inline constexpr int Height = 649;

inline constexpr g2d::Rgb DarkRed{63, 0, 0};     // M1, H1, S1
inline constexpr g2d::Rgb Blue{0, 0, 255};       // M2, H2, S2
inline constexpr g2d::Rgb Purple{127, 0, 127};   // M3, H3, S3
inline constexpr g2d::Rgb EdgeGrey{208, 207, 192};  // column Width - 1 and row Height - 1

struct Item {
  std::string_view name;
  Region box;    // every non-white pixel of the item lies inside
  Region paste;  // the region of the presentation that carries it
  std::array<g2d::Rgb, 4> colours;
  int colourCount;
};

inline constexpr std::array<Item, 7> Items{{
    {"text 1", {23, 306, 193, 390}, regions::Text1, {DarkRed}, 1},
    {"label 1", {91, 478, 124, 524}, regions::Label1, {g2d::Black, DarkRed}, 2},
    {"text 2", {509, 305, 687, 390}, regions::Text2, {Blue}, 1},
    {"label 2", {573, 478, 611, 523}, regions::Label2, {g2d::Black, Blue}, 2},
    {"text 3", {124, 123, 298, 207}, regions::Text3, {Purple}, 1},
    {"label 3", {340, 44, 363, 91}, regions::Label3, {g2d::Black, Purple}, 2},
    {"union", {151, 534, 531, 610}, regions::Union, {g2d::Black, DarkRed, Blue, Purple}, 4},
}};

// The black vertex dots, 12 pixels across: the pixels left..left+11 and
// top..top+11, centred on (left + 5.5, top + 5.5).  Each covers the pixel on
// which a vertex of M falls in the first world window.
struct Dot {
  int left, top;
};
inline constexpr int DotSize = 12;
inline constexpr std::array<Dot, 3> Dots{{{113, 478}, {573, 478}, {342, 80}}};

}  // namespace halvings::explanation
