// discmover in a web page: the window's move list for 1..10 discs, the
// towers of the selected line, the player (play, pause, steps, speed, a
// jump to any line) and the play mode with its hint and undo, over the
// program's own logic (Hanoi.h, Towers.h).  The page's script keeps only
// the clock and the pointer: it asks here what to show and paints the
// towers' shapes as this module lays them out.  The graph of all positions
// is drawn here, on the same Surface as the desktop's, and put on its canvas.
// Every call returns at once.
//
// Strings go out as UTF-8 and stay valid until the next call.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "Graph2d/core/OptionValues.h"
#include "Graph2d/core/Surface.h"
#include "Graph2d/core/Translate.h"
#include "discmover/GraphPicture.h"
#include "discmover/Hanoi.h"
#include "discmover/Options.h"
#include "discmover/StateGraph.h"
#include "discmover/Towers.h"
#include "web/pages/Json.h"

namespace {

using namespace discmover;

// The window's slider: 0..100, one move a second at the start.
constexpr int SpeedSteps = 100;
constexpr int StartSpeed = 15;

// "1 tah", "3 tahy", "7 tahů", in the window's texts.
std::string Moves(std::uint64_t count) {
  if (count == 1) return g2d::Translate("discmover::MainWindow", "1 tah");
  if (count >= 2 && count <= 4) return g2d::FormatText(g2d::Translate("discmover::MainWindow", "%1 tahy"), {std::to_string(count)});
  return g2d::FormatText(g2d::Translate("discmover::MainWindow", "%1 tahů"), {std::to_string(count)});
}

std::string Hex(std::uint32_t rgb) {
  static const char digits[] = "0123456789abcdef";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += digits[(rgb >> shift) & 15];
  return text;
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

// The window (MainWindow) without its widgets: what its labels, list marks
// and buttons show follows from this state.
struct Page {
  std::string discsText = "1";
  Playback playback;
  bool playMode = false;
  TowersGame game;
  bool hint = false;
  std::string message;  // the message label
  std::uint64_t selected = 0;  // the list's cursor line (0: the first, scrolled to the top)
  g2d::OptionValues address;
  ListReading reading;
  std::string text;
  StateGraph graph;
  g2d::Surface graphSurface;
  std::vector<std::uint8_t> rgba;

  Page() { playback.SetMovesPerSecond(MovesPerSecond(StartSpeed, SpeedSteps)); }

  [[nodiscard]] int ListedDiscs() const { return std::clamp(DiscCountFromText(discsText), 0, MaxDiscs); }

  void StopPlaying() {
    if (playback.Playing()) playback.Pause();
  }

  void ShowPlayback() {
    selected = playback.Step();
    message.clear();
  }

  void ShowGame() {
    message.clear();
    if (!hint || game.Solved()) return;
    const Position& p = game.Current();
    if (const auto k = StepOnSolution(p)) {
      const Move next = MoveAt(game.Discs(), *k + 1);
      message = g2d::FormatText(g2d::Translate("discmover::MainWindow", "Další tah je na řádku %1: z %2 na %3."),
                                {std::to_string(*k + 1), std::to_string(next.from), std::to_string(next.to)});
      selected = *k + 1;
    } else if (const auto move = OptimalMove(p)) {
      message = g2d::FormatText(
          g2d::Translate("discmover::MainWindow", "Mimo nejkratší řešení. Nejlepší tah: z %1 na %2, do cíle pak %3."),
          {std::to_string(move->from), std::to_string(move->to), Moves(MovesToSolve(p) - 1)});
    }
  }

  void ReportMove(MoveCheck check) {
    ShowGame();
    switch (check) {
      case MoveCheck::Legal:
      case MoveCheck::SamePeg:
        break;
      case MoveCheck::EmptySource:
        message = g2d::Translate("discmover::MainWindow", "Tento tah nejde: na kolíku není žádný kotouč.");
        break;
      case MoveCheck::LargerOnSmaller:
        message = g2d::Translate("discmover::MainWindow", "Tento tah nejde: větší kotouč nesmí ležet na menším.");
        break;
      case MoveCheck::BadPeg:
        message = g2d::Translate("discmover::MainWindow", "Tento tah nejde: kolíky jsou jen 1, 2 a 3.");
        break;
    }
  }

  void GoToStep(std::uint64_t k) {
    if (playMode) return;
    StopPlaying();
    playback.JumpTo(k);
    ShowPlayback();
  }

  // What the towers show now: the position at rest, or the one before the
  // move in flight.
  [[nodiscard]] Position Shown() const {
    if (playMode) return game.Current();
    const std::uint64_t k = playback.Step();
    const bool flying = k > 0 && playback.Progress() < 1.0;
    return PositionAfter(playback.Discs(), flying ? k - 1 : k);
  }
};

// Puts red, green, blue, alpha bytes on a canvas, one pixel per pixel.
EM_JS(void, PutOnCanvas, (const char* id, const std::uint8_t* rgba, int width, int height), {
  const canvas = document.getElementById(UTF8ToString(id));
  if (!canvas || width <= 0 || height <= 0) return;
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
  canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
});

// The graph for the discs shown (none for more than it is drawn for).
const StateGraph& GraphOf(Page& page) {
  const int n = page.playMode ? page.game.Discs() : page.playback.Discs();
  const int drawn = n > MaxGraphDiscs ? 0 : n;
  if (page.graph.Discs() != drawn) page.graph = StateGraph(drawn);
  return page.graph;
}

Page& ThePage() {
  static Page* page = new Page;
  return *page;
}

const char* Return(Page& page, std::string text) {
  page.text = std::move(text);
  return page.text.c_str();
}

std::string Rect(double x, double y, double w, double h) {
  return "[" + Number(x) + "," + Number(y) + "," + Number(w) + "," + Number(h) + "]";
}

std::string DiscJson(const TowersGeometry& g, int disc, double centreX, double top, bool highlighted) {
  const double w = g.DiscWidth(disc);
  return web::JsonObject()
      .Add("disc", disc)
      .Raw("rect", Rect(centreX - w / 2, top, w, g.discHeight - 1))
      .Add("colour", Hex(DiscColours[static_cast<size_t>(std::clamp(disc, 1, 10) - 1)]))
      .Add("highlighted", highlighted)
      .Text();
}

}  // namespace

extern "C" {

// ------------------------------------------------------------- the address

EMSCRIPTEN_KEEPALIVE void dm_options_clear() { ThePage().address = {}; }
EMSCRIPTEN_KEEPALIVE void dm_options_add(const char* name, const char* value) { ThePage().address.Add(name, value); }
// "" when the pairs added are good, else the command line's message.
EMSCRIPTEN_KEEPALIVE const char* dm_options_apply() {
  Page& page = ThePage();
  page.reading = ReadListOptions(page.address, OptionSource::Address);
  return Return(page, page.reading.error);
}
// The discs the address asks for, 0 for none; the move after which the
// towers stand, -1 for none.
EMSCRIPTEN_KEEPALIVE int dm_options_discs() {
  const ListReading& r = ThePage().reading;
  return r.request ? r.request->discs : 0;
}
EMSCRIPTEN_KEEPALIVE double dm_options_after() {
  const ListReading& r = ThePage().reading;
  return r.request && r.request->after ? static_cast<double>(*r.request->after) : -1;
}
// 1 when the address asks for the graph of all positions.
EMSCRIPTEN_KEEPALIVE int dm_options_graph() { return ThePage().reading.graph ? 1 : 0; }

// ------------------------------------------------------------ the list

// The spin edit's text changed: the list for the number it stands for, one
// line a move separated by newlines; the towers go back to the start, and a
// game in play mode begins again with the new discs.
EMSCRIPTEN_KEEPALIVE const char* dm_set_discs(const char* text) {
  Page& page = ThePage();
  page.discsText = text;
  std::string list;
  TowersRun run([&list](const std::string& line) {
    if (!list.empty()) list += '\n';
    list += line;
  });
  run.Solve(DiscCountFromText(page.discsText));
  page.StopPlaying();
  page.playback.Reset(page.ListedDiscs());
  if (page.playMode) {
    page.game = TowersGame(page.ListedDiscs());
    page.ShowGame();
  } else {
    page.ShowPlayback();
  }
  return Return(page, list);
}

// The value the spin edit shows once the focus leaves it: the text bounded
// to 1..10.
EMSCRIPTEN_KEEPALIVE int dm_bounded_discs(const char* text) {
  return std::clamp(DiscCountFromText(text), MinDiscs, MaxDiscs);
}

// ------------------------------------------------------------ the player

// "Přehrát" / "Pozastavit" (Space): 1 when it plays now.
EMSCRIPTEN_KEEPALIVE int dm_toggle_play() {
  Page& page = ThePage();
  if (page.playMode) return 0;
  if (page.playback.Playing()) {
    page.StopPlaying();
  } else {
    page.playback.Start();
  }
  page.ShowPlayback();
  return page.playback.Playing() ? 1 : 0;
}

// The clock of the playing: seconds since the last frame.  1 while it
// still plays.
EMSCRIPTEN_KEEPALIVE int dm_advance(double seconds) {
  Page& page = ThePage();
  page.playback.Advance(seconds);
  page.ShowPlayback();
  return page.playback.Playing() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void dm_step_back() {
  Page& page = ThePage();
  if (page.playMode) return;
  page.StopPlaying();
  if (page.playback.Step() > 0) page.playback.JumpTo(page.playback.Step() - 1);
  page.ShowPlayback();
}

EMSCRIPTEN_KEEPALIVE void dm_step_forward() {
  Page& page = ThePage();
  if (page.playMode) return;
  page.StopPlaying();
  page.playback.JumpTo(page.playback.Step() + 1);
  page.ShowPlayback();
}

// The towers after move k (a line of the list, 0 the start; beyond the last
// move the last).
EMSCRIPTEN_KEEPALIVE void dm_go_to(double k) {
  ThePage().GoToStep(k <= 0 ? 0 : static_cast<std::uint64_t>(k));
}
EMSCRIPTEN_KEEPALIVE void dm_go_to_end() {
  Page& page = ThePage();
  page.GoToStep(page.playback.Last());
}

// The speed slider, 0..100.
EMSCRIPTEN_KEEPALIVE void dm_speed(int value) {
  ThePage().playback.SetMovesPerSecond(MovesPerSecond(value, SpeedSteps));
}

// ------------------------------------------------------------- play mode

// "Hraj sám" pressed in or out.
EMSCRIPTEN_KEEPALIVE void dm_play_mode(int on) {
  Page& page = ThePage();
  if ((on != 0) == page.playMode) return;
  page.StopPlaying();
  page.playMode = on != 0;
  if (page.playMode) {
    page.game = TowersGame(page.ListedDiscs());
    page.ShowGame();
  } else {
    page.ShowPlayback();
  }
}

// A peg picked by key (1, 2, 3) or click: the first pick names the source,
// the second the target.
EMSCRIPTEN_KEEPALIVE void dm_pick(int peg) {
  Page& page = ThePage();
  if (!page.playMode) return;
  const auto result = page.game.Pick(peg);
  if (result.kind == TowersGame::PickResult::Moved || result.kind == TowersGame::PickResult::Refused) {
    page.ReportMove(result.check);
  } else {
    page.ShowGame();
  }
}

// A top disc dragged from one peg and dropped on another.
EMSCRIPTEN_KEEPALIVE void dm_drag(int from, int to) {
  Page& page = ThePage();
  if (!page.playMode) return;
  page.game.DropSource();
  page.ReportMove(page.game.TryMove(from, to));
}

// Escape: the picked peg is let go.
EMSCRIPTEN_KEEPALIVE void dm_drop_source() {
  Page& page = ThePage();
  if (!page.playMode) return;
  page.game.DropSource();
  page.ShowGame();
}

// "Zpět" (Backspace).
EMSCRIPTEN_KEEPALIVE void dm_undo() {
  Page& page = ThePage();
  if (!page.playMode) return;
  page.game.Undo();
  page.ShowGame();
}

// "Nápověda".
EMSCRIPTEN_KEEPALIVE void dm_hint(int on) {
  Page& page = ThePage();
  page.hint = on != 0;
  if (page.playMode) page.ShowGame();
}

// ------------------------------------------------------------ what shows

// The labels, the list's marks and the buttons, as JSON: status, message,
// select (the cursor's line, 0 for the top), current (the line marked as
// shown, 0 none), hintLine (marked as the next move, 0 none), playing,
// playMode, step, last, discs, pegs (the three lines of the shown position
// as the command line writes them) and enabled (each control's state).
EMSCRIPTEN_KEEPALIVE const char* dm_state() {
  Page& page = ThePage();
  const Playback& pb = page.playback;
  const bool idle = !page.playMode;
  std::string status;
  std::uint64_t current = 0, hintLine = 0;
  Position shown = page.Shown();
  if (page.playMode) {
    const std::uint64_t least = SolutionLength(page.game.Discs());
    if (page.game.Solved() && page.game.MovesMade() > 0) {
      status = g2d::FormatText(g2d::Translate("discmover::MainWindow", "Vyřešeno! Počet tahů: %1 (nejméně %2)."),
                               {std::to_string(page.game.MovesMade()), std::to_string(least)});
    } else {
      status = g2d::FormatText(g2d::Translate("discmover::MainWindow", "Tahy: %1 (nejméně %2)"),
                               {std::to_string(page.game.MovesMade()), std::to_string(least)});
    }
    if (page.hint && !page.game.Solved()) {
      if (const auto k = StepOnSolution(page.game.Current())) hintLine = *k + 1;
    }
  } else {
    if (pb.Discs() == 0) {
      status = g2d::Translate("discmover::MainWindow", "Žádný kotouč.");
    } else if (pb.Step() == 0) {
      status = g2d::FormatText(g2d::Translate("discmover::MainWindow", "Začátek, řešení má %1."), {Moves(pb.Last())});
    } else {
      status = g2d::FormatText(g2d::Translate("discmover::MainWindow", "Tah %1 z %2"),
                               {std::to_string(pb.Step()), std::to_string(pb.Last())});
    }
    current = pb.Step();
    shown = PositionAfter(pb.Discs(), pb.Step());  // where the disc in flight lands
  }
  std::string pegs = "[";
  for (int peg = 1; peg <= 3; ++peg) pegs += (peg > 1 ? "," : "") + web::JsonString(PegLine(shown, peg));
  pegs += "]";
  const int n = pb.Discs();
  const std::string enabled = web::JsonObject()
                                  .Add("start", idle && n > 0)
                                  .Add("back", idle && pb.Step() > 0)
                                  .Add("forward", idle && pb.Step() < pb.Last())
                                  .Add("play", idle && n > 0)
                                  .Add("speed", idle)
                                  .Add("playYourself", n > 0 || page.playMode)
                                  .Add("undo", page.playMode && page.game.MovesMade() > 0)
                                  .Add("hint", page.playMode)
                                  .Text();
  return Return(page, web::JsonObject()
                          .Add("status", status)
                          .Add("message", page.message)
                          .Add("select", static_cast<long long>(page.selected))
                          .Add("current", static_cast<long long>(current))
                          .Add("hintLine", static_cast<long long>(hintLine))
                          .Add("playing", pb.Playing())
                          .Add("playMode", page.playMode)
                          .Add("step", static_cast<long long>(pb.Step()))
                          .Add("last", static_cast<long long>(pb.Last()))
                          .Add("discs", page.playMode ? page.game.Discs() : n)
                          .Add("source", page.playMode ? page.game.Source() : 0)
                          .Raw("pegs", pegs)
                          .Raw("enabled", enabled)
                          .Text());
}

// The peg whose column holds x on a picture `width` wide.
EMSCRIPTEN_KEEPALIVE int dm_peg_at(double x, double width) {
  Page& page = ThePage();
  return TowersGeometry::For(width, 1, page.Shown().Discs()).PegAt(x);
}

// The top disc of a peg in the shown position, 0 when it is empty.
EMSCRIPTEN_KEEPALIVE int dm_top_of(int peg) { return ThePage().Shown().TopOf(peg); }

// The towers laid out on a picture of width x height pixels, as JSON:
// background, wood, sourceRod and outline (colours), board (a rectangle
// [x, y, w, h]), rods ({rect, source}), labels ({rect, text}, the pegs'
// numbers), and discs ({disc, rect, colour, highlighted}) in the order to
// paint them, the moving one last.  dragPeg != 0: its top disc is dragged
// and hangs from the pointer at (dragX, dragY).
EMSCRIPTEN_KEEPALIVE const char* dm_scene(double width, double height, int dragPeg, double dragX, double dragY) {
  Page& page = ThePage();
  const Position position = page.Shown();
  const TowersGeometry g = TowersGeometry::For(width, height, position.Discs());
  const int sourcePeg = page.playMode ? page.game.Source() : 0;
  int highlighted = 0;
  std::optional<Move> flight;
  double progress = 0;
  if (page.playMode) {
    if (const auto last = page.game.LastMove()) highlighted = last->disc;
  } else {
    const std::uint64_t k = page.playback.Step();
    if (k > 0) highlighted = MoveAt(page.playback.Discs(), k).disc;
    if (k > 0 && page.playback.Progress() < 1.0) {
      flight = MoveAt(page.playback.Discs(), k);
      progress = page.playback.Progress();
    }
  }
  const bool dragging = page.playMode && dragPeg >= 1 && dragPeg <= 3 && position.TopOf(dragPeg) != 0;

  const double boardMargin = g.width * 0.02;
  std::string rods = "[", labels = "[";
  for (int peg = 1; peg <= 3; ++peg) {
    const double x = g.PegX(peg);
    rods += (peg > 1 ? "," : "") + web::JsonObject()
                                       .Raw("rect", Rect(x - g.rodWidth / 2, g.rodTop, g.rodWidth, g.baseTop - g.rodTop + 1))
                                       .Add("source", peg == sourcePeg)
                                       .Text();
    labels += (peg > 1 ? "," : "") + web::JsonObject()
                                         .Raw("rect", Rect(x - g.width / 6, g.labelTop, g.width / 3, g.labelHeight))
                                         .Add("text", std::to_string(peg))
                                         .Text();
  }
  rods += "]";
  labels += "]";

  const int lifted = flight ? flight->disc : (dragging ? position.TopOf(dragPeg) : 0);
  const int raised = page.playMode && !dragging ? position.TopOf(sourcePeg) : 0;
  std::string discs = "[";
  const auto add = [&discs](const std::string& json) { discs += (discs.size() > 1 ? "," : "") + json; };
  for (int d = position.Discs(); d >= 1; --d) {
    if (d == lifted) continue;
    double top = g.DiscTop(position.LevelOf(d));
    if (d == raised) top -= g.discHeight * 0.6;
    add(DiscJson(g, d, g.PegX(position.PegOf(d)), top, d == highlighted || d == raised));
  }
  if (flight) {
    const double fromTop = g.DiscTop(position.LevelOf(flight->disc));
    const double toTop = g.DiscTop(static_cast<int>(position.DiscsOn(flight->to).size()));
    const PathPoint at = FlightPoint(g.PegX(flight->from), fromTop, g.flightTop, g.PegX(flight->to), toTop, progress);
    add(DiscJson(g, flight->disc, at.x, at.y, true));
  } else if (lifted != 0) {
    add(DiscJson(g, lifted, dragX, dragY - g.discHeight / 2, true));
  }
  discs += "]";

  return Return(page, web::JsonObject()
                          .Add("background", Hex(BackgroundColour))
                          .Add("wood", Hex(WoodColour))
                          .Add("sourceRod", Hex(SourceRodColour))
                          .Add("outline", Hex(HighlightColour))
                          .Raw("board", Rect(boardMargin, g.baseTop, g.width - 2 * boardMargin, g.baseHeight))
                          .Raw("rods", rods)
                          .Raw("labels", labels)
                          .Raw("discHeight", Number(g.discHeight))
                          .Raw("discs", discs)
                          .Text());
}

// ------------------------------------------------------------ the graph

// Draws the graph of all positions with what it marks now (the solution
// walked, or the game's own path) on the canvas `graphPicture`, width x
// height pixels.  0 when it has no points to draw (more discs than the
// graph is drawn for); the canvas then shows the bare background.
EMSCRIPTEN_KEEPALIVE int dm_graph_paint(int width, int height) {
  Page& page = ThePage();
  const StateGraph& graph = GraphOf(page);
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  page.graphSurface.Reset(width, height);
  DrawStateGraph(page.graphSurface, graph,
                 page.playMode ? GameMarks(graph, page.game) : PlaybackMarks(graph, page.playback));
  page.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::uint8_t* to = page.rgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = page.graphSurface.Row(y);
    for (int x = 0; x < width; ++x, from += 3, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = 255;
    }
  }
  PutOnCanvas("graphPicture", page.rgba.data(), width, height);
  return graph.Discs() > 0 ? 1 : 0;
}

// The point under (x, y) on a graph picture of width x height pixels, -1
// when none is that near.
EMSCRIPTEN_KEEPALIVE int dm_graph_point_at(double x, double y, int width, int height) {
  Page& page = ThePage();
  const StateGraph& graph = GraphOf(page);
  const auto point = GraphFrame::For(width, height, graph).PointAt(graph, x, y);
  return point ? static_cast<int>(*point) : -1;
}

// The centre of a point on a picture of width x height pixels, as [x, y].
EMSCRIPTEN_KEEPALIVE const char* dm_graph_point(int index, int width, int height) {
  Page& page = ThePage();
  const StateGraph& graph = GraphOf(page);
  if (index < 0 || static_cast<std::size_t>(index) >= graph.Size()) return Return(page, "null");
  const GraphFrame f = GraphFrame::For(width, height, graph);
  const GraphPoint p = graph.Point(static_cast<std::size_t>(index));
  return Return(page, "[" + std::to_string(f.X(p)) + "," + std::to_string(f.Y(p)) + "]");
}

// A point's position as one line, "1: 3 2  2: 1  3:"; "" for no point.
EMSCRIPTEN_KEEPALIVE const char* dm_graph_text(int index) {
  Page& page = ThePage();
  const StateGraph& graph = GraphOf(page);
  if (index < 0 || static_cast<std::size_t>(index) >= graph.Size()) return Return(page, "");
  return Return(page, PositionText(graph.PositionAt(static_cast<std::size_t>(index))));
}

// A click on a point in play mode: the move to it when it is one move from
// the game's position; anything else does nothing.  1 when a move was made.
EMSCRIPTEN_KEEPALIVE int dm_graph_click(int index) {
  Page& page = ThePage();
  if (!page.playMode || index < 0) return 0;
  const auto move = MoveToPoint(GraphOf(page), page.game, static_cast<std::size_t>(index));
  if (!move) return 0;
  page.game.DropSource();
  page.ReportMove(page.game.TryMove(move->from, move->to));
  return 1;
}

}  // extern "C"
