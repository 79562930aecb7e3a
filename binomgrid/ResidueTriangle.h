// Pascal's triangle drawn three ways on the drawing plane: written out as
// numbers one at a time, as the parity picture, and as the picture of
// residues modulo n.  All three take their rows from PascalRows.
//
// Pixel contracts (W = the image width, ImageWidth()):
//  - parity:  entry j of row q (1..511) is pixel (W/2 - q/2 + j, q + 10);
//  - residue: entry j of row q (1..689) is pixel (c - q/2 + j, q + 10), c = W/2
//    rounded halves to even;
//  - row 0, the apex, is the seed and gets no pixel.
// Pixels go straight into the rows of the image surface and are clipped to
// that surface, whatever size a loaded picture has given it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"

namespace binomgrid {

// Colour of each residue, in the residue picture and in the panel's legend.
// Residue 0 is the white background and is never painted.  Residue 9 is the
// light red (255, 128, 128): of the two candidates it is the one that stays
// apart from its nearest neighbour in the table (residue 10), where teal
// would almost merge with residue 13.
inline constexpr std::array<g2d::Rgb, 16> ResidueColours{{
    {255, 255, 255},
    {255, 0, 0},
    {0, 180, 0},
    {0, 0, 255},
    {128, 64, 0},
    {255, 0, 255},
    {0, 255, 255},
    {200, 200, 0},
    {0, 0, 0},
    {255, 128, 128},
    {255, 100, 100},
    {100, 100, 255},
    {0, 200, 0},
    {0, 150, 150},
    {150, 0, 150},
    {255, 140, 0},
}};

inline constexpr g2d::Rgb ParityColour{0, 200, 0};
inline constexpr int NumberRows = 15;    // rows 0..15 written out
inline constexpr int ParityRows = 511;   // rows 1..511
inline constexpr int ResidueRows = 689;  // rows 1..689
// Pause after each tenth row of a residue picture: 68 pauses, about 1.7 s.
inline constexpr int ResidueRowPauseMs = 25;
inline constexpr int MinModulus = 2;
inline constexpr int MaxModulus = 16;

// W / 2 rounded to the nearest integer, a half to the even neighbour: the
// centre column of the residue picture on an image W pixels wide.
[[nodiscard]] int ResidueCentreColumn(int w);

// The text of one number of the numbered triangle: its decimal form, or
// "+++" above 1000.
[[nodiscard]] std::string NumberText(int32_t value);

// Top left corner of the text of entry j of row q (q >= 1) of the numbered
// triangle on an image w pixels wide; length is the text's character count.
// Numbers stand 43 pixels apart, rows 44 pixels apart, centred on w/2.
[[nodiscard]] g2d::PixelPoint NumberPosition(int w, int q, int j, int length);

// Sets HaltFlag and sleeps until a key press on, or a click into, the drawing
// window clears it, or the program is ending.
void WaitForUser(g2d::Host& host);

// Clears the image to white and writes rows 0..15, waiting for the user after
// every number (136 waits).  Sets the canvas font to 15 points with a
// transparent background; both stay set.  Returns early when the program is
// ending.
void DrawNumberTriangle(g2d::DrawingPlane& plane, g2d::Host& host);

// Clears the image to white and sets the odd entries of rows 1..511 in green.
// Lets no messages run and does not wait.
void DrawParityTriangle(g2d::DrawingPlane& plane, g2d::Host& host);

// Draws rows 1..689 modulo n (2..16) over what the image holds: cells of
// residue 0 are left untouched.  Clears HaltFlag at the start; messages run
// only while rows whose number is a multiple of 10 are drawn, and the flag is
// tested after each whole row, so a "Stop" (HaltFlag set) ends the picture
// after such a row.  Returns the last row drawn (689 unless stopped or the
// program is ending).  n outside 2..16 draws nothing and returns 0.
int DrawResidueTriangle(g2d::DrawingPlane& plane, g2d::Host& host, int n);

}  // namespace binomgrid
