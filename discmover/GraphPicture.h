// The picture of the graph of all positions on a Surface: the moves as thin
// lines, the positions as dots, the path walked so far as a thick line and
// the current position as a large dot.  The window, the command line and the
// web page all draw it here, so they show the same pixels.  Free of Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Graph2d/core/Surface.h"
#include "discmover/StateGraph.h"

namespace discmover {

inline constexpr std::uint32_t GraphEdgeColour = 0xa89f8c;
inline constexpr std::uint32_t GraphPointColour = 0x4a4a4a;
inline constexpr std::uint32_t GraphPathColour = 0x1f5fc4;
inline constexpr std::uint32_t GraphCurrentColour = 0xd62728;
// The picture's size when nothing else asks for one (the command line).
inline constexpr int GraphPictureWidth = 640;
inline constexpr int GraphPictureHeight = 580;

// Where the layout's triangle stands on a picture of width x height pixels:
// as large as fits inside a margin, centred.
struct GraphFrame {
  double left = 0, top = 0, side = 0;
  double edge = 0;    // pixels between neighbouring points
  int pointRadius = 0, currentRadius = 0, pathWidth = 0;

  [[nodiscard]] static GraphFrame For(int width, int height, const StateGraph& graph);
  // The pixel of a point of the layout (rounded to the nearest).
  [[nodiscard]] int X(const GraphPoint& p) const;
  [[nodiscard]] int Y(const GraphPoint& p) const;
  // The point whose dot a pixel position (x, y) touches, allowing a few
  // pixels around small dots; none when no point is that near.
  [[nodiscard]] std::optional<std::size_t> PointAt(const StateGraph& graph, double x, double y) const;
};

// What is marked on the graph.
struct GraphMarks {
  // The points walked, in order; each step joins neighbours.
  std::vector<std::size_t> path;
  // The current position; while a move is in flight (`to` set) the mark
  // stands at `progress` (0..1) of the way to `to`.
  std::optional<std::size_t> current;
  std::optional<std::size_t> to;
  double progress = 0;
};

// What the graph marks while the solution plays: the solution walked up to
// the shown step, a disc in flight carrying the mark along its edge.
[[nodiscard]] GraphMarks PlaybackMarks(const StateGraph& graph, const Playback& playback);
// What it marks in play mode: the student's own path from the start.
[[nodiscard]] GraphMarks GameMarks(const StateGraph& graph, const TowersGame& game);
// Play mode: the move that a click on a point makes, none unless the point
// is one move from the game's position.
[[nodiscard]] std::optional<Move> MoveToPoint(const StateGraph& graph, const TowersGame& game, std::size_t index);

// Fills the surface with the towers' background and draws the graph on it
// (nothing more for a graph of no discs).
void DrawStateGraph(g2d::Surface& surface, const StateGraph& graph, const GraphMarks& marks);

}  // namespace discmover
