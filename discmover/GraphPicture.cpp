/*
 * Fits the towers' state graph into a rectangle of pixels and draws it: the edges, a marked path,
 * every point and the current position. GraphFrame::For derives the scale from the surface size.
 * X, Y and PointAt use that same frame to map points to pixels and pixels back to points, so
 * drawing and picking agree when both frames come from the same size and graph. PlaybackMarks and
 * GameMarks turn a playback or a game into the GraphMarks that DrawStateGraph paints. MoveToPoint
 * turns a picked point into the move that reaches it from the game's current position.
 */
#include "discmover/GraphPicture.h"

#include <algorithm>
#include <cmath>

#include "Graph2d/core/Canvas.h"

namespace discmover {

namespace {

// Splits a 0xRRGGBB value into its bytes; the casts drop the higher bits, so 0x336699 gives 0x33,
// 0x66 and 0x99.
g2d::Rgb Colour(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// Rounds halves upward: 2.5 gives 3 and -2.5 gives -2.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

void Dot(g2d::Canvas& canvas, int x, int y, int radius, g2d::Rgb colour) {
  canvas.pen = {colour, 1};
  canvas.brush = colour;
  // The box runs from x − radius to x + radius + 1, so radius 3 at x = 10 gives 7 to 14.
  canvas.Ellipse(x - radius, y - radius, x + radius + 1, y + radius + 1);
}

}  // namespace

GraphFrame GraphFrame::For(int width, int height, const StateGraph& graph) {
  GraphFrame f;
  // side is the widest triangle base that fits the width, and whose height side·√3/2 fits the
  // height, inside the margins, centred; for 700x700 the margin is 28, side = min(644, 743.6) =
  // 644, left = 28 and top ≈ 71.1.
  const double h = std::sqrt(3.0) / 2;
  const auto fit = [&](double margin) {
    f.side = std::max(0.0, std::min(width - 2 * margin, (height - 2 * margin) / h));
    f.left = (width - f.side) / 2;
    f.top = (height - f.side * h) / 2;
    f.edge = f.side * graph.EdgeLength();
  };
  const double margin = std::max(6.0, 0.04 * std::min(width, height));
  fit(margin);
  // Sizes follow the edge length in pixels within clamps: an edge of 20 gives point radius
  // round(4.4) = 4, current radius 8 and path width 5.
  f.pointRadius = std::clamp(Round(f.edge * 0.22), 1, 6);
  f.currentRadius = std::max(f.pointRadius * 2, 4);
  f.pathWidth = std::clamp(Round(f.edge * 0.25), 2, 7);
  // The mark of the current position stays whole at the corners.
  fit(std::max(margin, f.currentRadius + 3.0));
  return f;
}

int GraphFrame::X(const GraphPoint& p) const { return Round(left + p.x * side); }
int GraphFrame::Y(const GraphPoint& p) const { return Round(top + p.y * side); }

std::optional<std::size_t> GraphFrame::PointAt(const StateGraph& graph, double x, double y) const {
  // Half the way to the next point at most, so that a pick is never ambiguous.
  const double reach = std::min(std::max(pointRadius + 3.0, edge * 0.3), edge * 0.5);
  std::optional<std::size_t> best;
  if (graph.Discs() == 0) return best;  // nothing drawn, nothing to pick
  double bestDistance = reach * reach;
  for (std::size_t i = 0; i < graph.Size(); ++i) {
    const double dx = X(graph.Point(i)) - x, dy = Y(graph.Point(i)) - y;
    const double d = dx * dx + dy * dy;
    if (d <= bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

// Empty marks when the disc counts differ. While a move is under way (k > 0 and progress below 1),
// current is the point before step k and to is the one at it, so the marker slides between them.
GraphMarks PlaybackMarks(const StateGraph& graph, const Playback& playback) {
  GraphMarks marks;
  if (graph.Size() == 0 || graph.Discs() != playback.Discs()) return marks;
  const std::vector<std::size_t> solution = SolutionPath(graph);
  const std::uint64_t k = std::min<std::uint64_t>(playback.Step(), solution.size() - 1);
  marks.path.assign(solution.begin(), solution.begin() + static_cast<std::ptrdiff_t>(k) + 1);
  if (k > 0 && playback.Progress() < 1.0) {
    marks.current = solution[k - 1];
    marks.to = solution[k];
    marks.progress = playback.Progress();
  } else {
    marks.current = solution[k];
  }
  return marks;
}

GraphMarks GameMarks(const StateGraph& graph, const TowersGame& game) {
  GraphMarks marks;
  if (graph.Size() == 0 || graph.Discs() != game.Discs()) return marks;
  // Replays the history from the starting position, so the path has one entry per move plus one.
  Position p(game.Discs());
  marks.path.push_back(graph.IndexOf(p));
  for (const Move& m : game.History()) {
    p.Place(m.disc, m.to);
    marks.path.push_back(graph.IndexOf(p));
  }
  marks.current = marks.path.back();
  return marks;
}

std::optional<Move> MoveToPoint(const StateGraph& graph, const TowersGame& game, std::size_t index) {
  if (graph.Size() == 0 || graph.Discs() != game.Discs()) return std::nullopt;
  return graph.MoveBetween(graph.IndexOf(game.Current()), index);
}

// Paints in layers: background, edges, path lines, all points, path points, then the current
// marker on top; indices outside the graph are skipped so that stale marks never index past it.
void DrawStateGraph(g2d::Surface& surface, const StateGraph& graph, const GraphMarks& marks) {
  surface.Fill(Colour(BackgroundColour));
  if (graph.Discs() == 0 || surface.Empty()) return;
  const GraphFrame f = GraphFrame::For(surface.Width(), surface.Height(), graph);
  g2d::Canvas canvas(surface);
  const auto x = [&](std::size_t i) { return f.X(graph.Point(i)); };
  const auto y = [&](std::size_t i) { return f.Y(graph.Point(i)); };

  canvas.pen = {Colour(GraphEdgeColour), 1};
  for (const auto& [a, b] : graph.Edges()) canvas.Line(x(a), y(a), x(b), y(b));

  const auto valid = [&](std::size_t i) { return i < graph.Size(); };
  canvas.pen = {Colour(GraphPathColour), f.pathWidth};
  for (std::size_t k = 1; k < marks.path.size(); ++k) {
    const std::size_t a = marks.path[k - 1], b = marks.path[k];
    if (valid(a) && valid(b)) canvas.Line(x(a), y(a), x(b), y(b));
  }

  for (std::size_t i = 0; i < graph.Size(); ++i) Dot(canvas, x(i), y(i), f.pointRadius, Colour(GraphPointColour));
  for (const std::size_t i : marks.path)
    if (valid(i)) Dot(canvas, x(i), y(i), f.pointRadius, Colour(GraphPathColour));

  if (marks.current && valid(*marks.current)) {
    double cx = x(*marks.current), cy = y(*marks.current);
    if (marks.to && valid(*marks.to)) {
      // With progress 0.25 from x = 100 to x = 140 the marker sits at 110.
      const double t = std::clamp(marks.progress, 0.0, 1.0);
      cx += (x(*marks.to) - cx) * t;
      cy += (y(*marks.to) - cy) * t;
    }
    // A highlight disc one pixel larger than currentRadius lies under the current colour, leaving
    // a two-pixel-wide ring.
    Dot(canvas, Round(cx), Round(cy), f.currentRadius + 1, Colour(HighlightColour));
    Dot(canvas, Round(cx), Round(cy), f.currentRadius - 1, Colour(GraphCurrentColour));
  }
}

}  // namespace discmover
