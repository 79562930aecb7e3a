// chaosdice in a web page: the game on its board, the presets, a custom IFS
// from the page's table, the gallery and .ifs files, zoom and pan, and the
// pictures that the page's address asks for (the command line's options).
// The page's script calls these functions; those that draw may hand the
// thread back to the browser (WebHost), so the script calls them with
// ccall's {async: true} and waits for them.  While one of them is suspended
// the others that draw return Busy at once and do nothing; Stop, the mirror
// switch and the zoom requests only set state and may be called any time.
//
// Strings go in and out as UTF-8.  A returned string stays valid until the
// next call.  Tables of maps travel as text: one map a line, its cells
// a, b, c, d, e, f, p and the colour (#rrggbb) separated by tabs; a window
// as its four bounds separated by tabs.
#include <emscripten.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graph2d/core/Canvas.h"
#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/OptionValues.h"
#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"
#include "Graph2d/core/WorldWindow.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/IfsZoom.h"
#include "chaosdice/MapShapes.h"
#include "chaosdice/Options.h"
#include "chaosdice/PresetByMap.h"
#include "web/host/CanvasText.h"
#include "web/host/WebHost.h"

namespace {

using namespace chaosdice;

constexpr int Side = 700;  // the drawing window's picture
constexpr int Busy = -1;
constexpr int MaxMessageLines = 20;  // as the editor shows them

// ------------------------------------------------------------ the page's side

// Tells the page what the game's controls show: kind 1 the throw count,
// 2 the die's face (0: none), 3 the switch to the die's display, 4 the end
// of the automatic run (the presets appear).
EM_JS(void, TellPage, (int kind, int value), {
  if (typeof Module['chaosGame'] === 'function') Module['chaosGame'](kind, value);
});

// ------------------------------------------------------------------ the state

// The page's host: the web host, quiet while a picture is made that nobody
// sees until it is done (the game's run before a preset of the address), and
// ending a stoppable drawing once Stop is pressed.
class PageHost final : public g2d::Host {
 public:
  explicit PageHost(web::WebHost& web) : web_(web) {}
  void Repaint() override {
    if (!quiet) web_.Repaint();
  }
  void RepaintNow() override {
    if (!quiet) web_.RepaintNow();
  }
  void ProcessMessages() override {
    if (!quiet) web_.ProcessMessages();
  }
  void Sleep(int milliseconds) override {
    if (!quiet) web_.Sleep(milliseconds);
  }
  void LetMessagesRunFor(int milliseconds) override {
    if (!quiet) web_.LetMessagesRunFor(milliseconds);
  }
  void WaitUntil(const std::function<bool()>& done) override {
    if (!quiet) web_.WaitUntil(done);
  }
  [[nodiscard]] bool Quitting() const override { return web_.Quitting() || (stoppable && stop); }

  bool quiet = false;
  bool stoppable = false;  // a drawing that Stop ends (not the game's run, as in the window)
  bool stop = false;

 private:
  web::WebHost& web_;
};

// The panel's controls are the page's; silent while the game runs unseen.
class PageControls final : public GameControls {
 public:
  [[nodiscard]] bool MirrorOn() const override { return mirror && !silent; }
  void ShowThrowCount(int count) override {
    if (!silent) TellPage(1, count);
  }
  void SwitchToFaceDisplay() override {
    if (!silent) TellPage(3, 0);
  }
  void ShowFace(int face) override {
    if (!silent) TellPage(2, face);
  }
  void ShowPresetButtons() override {
    if (!silent) TellPage(4, 0);
  }
  bool mirror = false;
  bool silent = false;
};

// What zoom draws again: a preset or a custom IFS, from the window it was
// drawn in (PictureZoom's rules, without the window's input).
struct ZoomState {
  bool enabled = false;
  Ifs ifs;
  IfsWindow home{};
  int64_t homePoints = 0;
  IfsDrawOptions look;
  std::optional<IfsWindow> target;   // shown or being drawn
  std::optional<IfsWindow> pending;  // asked for, not yet started
  bool drawing = false;
  ChaosRandom random;

  [[nodiscard]] std::optional<IfsWindow> Window() const { return pending ? pending : target; }
};

// The editor's view of the maps as shapes, on a canvas of its own.
struct ShapesState {
  g2d::DrawingPlane plane{360, 360};
  web::WebHost web{plane.Image(), "shapes"};
  Ifs ifs;
  std::optional<MapSquare> square;
  IfsWindow window{0, 1, 0, 1};
  MapHold hold;
  IfsMap held;
  MapPoint pressed;
};

struct Page {
  ShapesState shapes;
  g2d::DrawingPlane plane{Side, Side};
  web::WebHost web{plane.Image(), "picture"};
  PageHost host{web};
  PageControls controls;
  std::unique_ptr<ChaosGame> game;
  bool gameRan = false;  // the first automatic run is over
  bool busy = false;
  ZoomState zoom;
  ChaosRandom editorRandom;
  ChaosRandom densityRandom;  // the presets by density, apart from the game's sequence
  g2d::OptionValues address;
  OptionReading addressReading;
  std::vector<Ifs> fileEntries;  // of the .ifs file opened last
  std::string text;              // the last string returned
  std::string message;           // what the last call has to say
  bool messageIsError = false;
};

Page& ThePage() {
  static Page* page = [] {
    static web::CanvasTextRenderer renderer;
    g2d::SetTextRenderer(&renderer);
    return new Page;
  }();
  return *page;
}

// Marks the page busy while a call that may suspend runs.
class BusyScope {
 public:
  explicit BusyScope(Page& page) : page_(page) { page_.busy = true; }
  ~BusyScope() {
    page_.busy = false;
    page_.host.stoppable = false;
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Page& page_;
};

void Say(Page& page, std::string message, bool error) {
  page.message = std::move(message);
  page.messageIsError = error;
}

void SayLines(Page& page, const std::vector<std::string>& lines, bool error) {
  std::string joined;
  for (size_t i = 0; i < lines.size() && i < MaxMessageLines; ++i) joined += (i ? "\n" : "") + lines[i];
  if (lines.size() > MaxMessageLines) {
    joined += "\n" + g2d::FormatText(g2d::Translate("chaosdice page", "… a další (%1)"),
                                     {std::to_string(lines.size() - MaxMessageLines)});
  }
  Say(page, joined, error);
}

const char* Return(Page& page, std::string text) {
  page.text = std::move(text);
  return page.text.c_str();
}

// The shortest text that reads back as the same number, as the editor writes a cell.
std::string Number(double v) { return CellNumber(v); }

// As the editor writes a window field: six significant digits.
std::string WindowNumber(double v) {
  return CellNumber(v, 6);
}

std::string WindowText(const IfsWindow& w) {
  return WindowNumber(w.xmin) + "\t" + WindowNumber(w.xmax) + "\t" + WindowNumber(w.ymin) + "\t" +
         WindowNumber(w.ymax);
}

std::string Hex(g2d::Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// A count as the Czech locale writes it: groups of three by no-break spaces.
std::string CzechCount(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), "\xc2\xa0");
  return (n < 0 ? "-" : "") + digits;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<g2d::Rgb> ParseHex(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  if (ec != std::errc() || end != text.data() + 7) return std::nullopt;
  return g2d::Rgb{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

// The page's table as the editor's cells; a row without a readable colour is black.
std::vector<MapCells> CellsOf(std::string_view table) {
  std::vector<MapCells> rows;
  if (table.empty()) return rows;
  for (const std::string_view line : Split(table, '\n')) {
    const std::vector<std::string_view> cells = Split(line, '\t');
    MapCells row;
    for (size_t k = 0; k < 6; ++k) row.coefficients[k] = k < cells.size() ? std::string(cells[k]) : std::string();
    row.probability = cells.size() > 6 ? std::string(cells[6]) : std::string();
    row.colour = cells.size() > 7 ? ParseHex(cells[7]).value_or(g2d::Rgb{0, 0, 0}) : g2d::Rgb{0, 0, 0};
    rows.push_back(std::move(row));
  }
  return rows;
}

// The four window fields, read as the editor reads them; problems named by the fields.
std::optional<IfsWindow> ReadWindowFields(std::string_view text, std::vector<std::string>& problems) {
  static const char* const names[] = {"x od", "x do", "y od", "y do"};
  const std::vector<std::string_view> fields = Split(text, '\t');
  std::array<double, 4> v{};
  bool ok = true;
  for (size_t k = 0; k < 4; ++k) {
    std::string error;
    v[k] = g2d::Evaluate(k < fields.size() ? std::string(fields[k]) : std::string(), error);
    if (error.empty() && !std::isfinite(v[k])) error = ifsmsg::Text(ifsmsg::NotFinite);
    if (!error.empty()) {
      problems.push_back(std::string(names[k]) + ": " + error);
      ok = false;
    }
  }
  if (!ok) return std::nullopt;
  const IfsWindow window{v[0], v[1], v[2], v[3]};
  if (!window.Usable()) {
    problems.push_back(g2d::Translate("chaosdice page", "Okno: musí být x od < x do a y od < y do"));
    return std::nullopt;
  }
  return window;
}

// An IFS for the page's editor: its name, its window fields (its own window,
// else the one fitted to the picture; empty when neither), then its maps.
std::string EditorText(const Page& page, const Ifs& ifs) {
  std::string text = ifs.name + "\n";
  if (const std::optional<IfsWindow> window = OwnOrFittedWindow(ifs, page.plane)) text += WindowText(*window);
  for (size_t k = 0; k < ifs.maps.size() && k < static_cast<size_t>(MaxIfsMaps); ++k) {
    const IfsMap& m = ifs.maps[k];
    text += "\n" + Number(m.a) + "\t" + Number(m.b) + "\t" + Number(m.c) + "\t" + Number(m.d) + "\t" + Number(m.e) +
            "\t" + Number(m.f) + "\t" + Number(m.p) + "\t" + Hex(m.colour);
  }
  return text;
}

// Zoom starts from this picture.
void SetZoomPicture(Page& page, const Ifs& ifs, const IfsWindow& window, int64_t points, const IfsDrawOptions& look) {
  ZoomState& z = page.zoom;
  z.enabled = true;
  z.ifs = ifs;
  z.home = window;
  z.homePoints = points;
  z.look = look;
  z.look.stopRequested = nullptr;
  z.target = window;
  z.pending.reset();
}

void DisableZoom(Page& page) {
  if (page.zoom.drawing) page.host.stop = true;
  page.zoom.enabled = false;
  page.zoom.target.reset();
  page.zoom.pending.reset();
}

g2d::WorldWindow ToWorld(const IfsWindow& w) { return {w.xmin, w.xmax, w.ymin, w.ymax}; }
IfsWindow FromWorld(const g2d::WorldWindow& w) { return {w.x1, w.x2, w.y1, w.y2}; }

// Zoom's next window, when it differs from the one shown or asked for: the
// drawing in progress is asked to stop.
int AskForWindow(Page& page, const IfsWindow& w) {
  if (!w.Usable() || page.zoom.Window() == w) return 0;
  page.zoom.pending = w;
  page.host.stop = true;
  return 1;
}

ChaosGame& Game(Page& page) {
  if (!page.game) page.game = std::make_unique<ChaosGame>(page.plane, page.host, page.controls);
  return *page.game;
}

// The presets start from the game's state after its first automatic run, as
// in the window; a page that skipped the game runs it unseen first.
void EnsureGameRan(Page& page) {
  if (page.gameRan) return;
  page.plane.FillBackground(255, 255, 255);
  page.game = std::make_unique<ChaosGame>(page.plane, page.host, page.controls);
  page.host.quiet = true;
  page.controls.silent = true;
  page.game->SetUpBoard();
  page.game->DrawIFS();
  page.host.quiet = false;
  page.controls.silent = false;
  page.gameRan = true;
}

void DrawPreset(Page& page, int n, int64_t points, bool byMap, bool density = false) {
  EnsureGameRan(page);
  // Unlike the game's run, a preset's points end at Stop.
  page.host.stop = false;
  page.host.stoppable = true;
  const PresetDefinition preset = PresetDefinitionOf(n);
  if (density) {
    // The preset's maps by density, as the panel draws them.
    IfsDrawOptions options;
    options.points = points;
    options.density = true;
    options.stopRequested = [&page] { return page.host.stop; };
    DrawIfs(page.plane, page.host, PresetIfs(n), preset.window, options, page.densityRandom);
  } else if (byMap) {
    RunPresetByMap(Game(page), page.plane, page.host, n, points);
  } else {
    Game(page).RunPreset(n, points);
  }
  IfsDrawOptions look;
  look.colourByMap = byMap;
  look.density = density;
  look.colour = preset.colour;
  SetZoomPicture(page, PresetIfs(n), preset.window, points, look);
}

}  // namespace

// The editor's shapes: the pixel of the canvas as a world point, and
// the picture drawn.
namespace {

MapPoint ShapesWorld(const ShapesState& v, double px, double py) {
  const double w = std::max(1, v.plane.ImageWidth()), h = std::max(1, v.plane.ImageHeight());
  return {v.window.xmin + px * (v.window.xmax - v.window.xmin) / w,
          v.window.ymax - py * (v.window.ymax - v.window.ymin) / h};
}

// The attractor in grey with the shapes over it, onto the shapes' canvas.
void RenderShapes(ShapesState& v, int points) {
  if (!v.square) {
    v.plane.FillBackground(255, 255, 255);
  } else {
    g2d::HeadlessHost quiet;
    IfsDrawOptions options;
    options.points = points;
    options.colour = {110, 110, 110};
    ChaosRandom random;
    DrawIfs(v.plane, quiet, v.ifs, v.window, options, random);
    DrawMapShapes(v.plane, v.ifs, *v.square, 1);
  }
  v.web.RepaintNow();
}

}  // namespace

extern "C" {

// ------------------------------------------------------------- the address

// Forgets the options read before.
EMSCRIPTEN_KEEPALIVE void chaos_options_clear() { ThePage().address = {}; }
// One name=value pair of the address, in the order given (a flag: empty value).
EMSCRIPTEN_KEEPALIVE void chaos_options_add(const char* name, const char* value) {
  ThePage().address.Add(name, value);
}
// Reads the pairs added: "" when they are good, else the command line's
// message for them.
EMSCRIPTEN_KEEPALIVE const char* chaos_options_apply() {
  Page& page = ThePage();
  page.addressReading = ReadPictureOptions(page.address, OptionSource::Address);
  return Return(page, page.addressReading.error);
}
// 1 when the options read ask for a picture (the page skips the game's
// board), 0 when they ask for nothing.
EMSCRIPTEN_KEEPALIVE int chaos_options_picture() { return ThePage().addressReading.request.has_value() ? 1 : 0; }

// Draws what the address asks for, as the command line's --output draws it.
// 0 drawn (chaos_message may hold a warning), 1 nothing could be drawn
// (chaos_message says why), Busy.
EMSCRIPTEN_KEEPALIVE int chaos_draw_address() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  if (!page.addressReading.request) return 1;
  const BusyScope scope(page);
  const PictureRequest& request = *page.addressReading.request;
  Say(page, {}, false);
  page.host.stop = false;
  if (request.preset >= 1 && request.preset <= 4 && !request.window && !request.density) {
    page.gameRan = false;  // an address's picture starts the program
    DrawPreset(page, request.preset, request.points, request.colourByMap);
    return 0;
  }
  page.host.stoppable = true;
  const RenderOutcome outcome = RenderPicture(request, page.plane, page.host);
  page.web.RepaintNow();
  if (outcome.status != 0) {
    Say(page, outcome.error, true);
    return outcome.status;
  }
  Say(page, outcome.warning, false);
  // Zoom starts from the picture drawn.
  Ifs ifs;
  IfsDrawOptions look;
  look.colourByMap = request.colourByMap;
  look.density = request.density;
  if (request.preset != 0) {
    ifs = PresetIfs(request.preset);
    look.colour = PresetDefinitionOf(request.preset).colour;
  } else {
    ifs = FindGalleryEntry(request.gallery)->ifs;
  }
  if (const std::optional<IfsWindow> window = request.window ? request.window : OwnOrFittedWindow(ifs, page.plane))
    SetZoomPicture(page, ifs, *window, request.points, look);
  return 0;
}

// ------------------------------------------------------------------ the game

// The board on a white picture and the game from its start; the automatic
// run and the presets start again from scratch.  Busy while a drawing runs.
EMSCRIPTEN_KEEPALIVE int chaos_board() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  DisableZoom(page);
  page.plane.FillBackground(255, 255, 255);
  page.game = std::make_unique<ChaosGame>(page.plane, page.host, page.controls);
  page.game->SetUpBoard();
  page.gameRan = false;
  page.web.RepaintNow();
  return 0;
}

// "Nastav": 0 set, 1 not (chaos_message names the fields).  Returns at once,
// and may be used while the automatic run goes on: the next throw starts
// there, as in the window.
EMSCRIPTEN_KEEPALIVE int chaos_set_start(const char* x, const char* y) {
  Page& page = ThePage();
  DisableZoom(page);
  ChaosGame& game = Game(page);
  const CoordinateReading rx = game.ReadCoordinate(x);
  const CoordinateReading ry = game.ReadCoordinate(y);
  std::vector<std::string> problems;
  if (!rx.error.empty())
    problems.push_back(g2d::FormatText(g2d::Translate("chaosdice page", "Startovací bod x: %1"), {rx.error}));
  if (!ry.error.empty())
    problems.push_back(g2d::FormatText(g2d::Translate("chaosdice page", "Startovací bod y: %1"), {ry.error}));
  if (!problems.empty()) {
    SayLines(page, problems, true);
    return 1;
  }
  game.SetStartPoint(rx.value, ry.value);
  page.web.RepaintNow();
  Say(page, {}, false);
  return 0;
}

// A throw by hand with centre k = 1 (A), 2 (B) or 3 (C): the throw count, or Busy.
EMSCRIPTEN_KEEPALIVE int chaos_throw(int k) {
  Page& page = ThePage();
  if (page.busy) return Busy;
  const BusyScope scope(page);
  ChaosGame& game = Game(page);
  game.ThrowByHand(k);
  page.web.RepaintNow();
  return game.ThrowCounter;
}

// "A teď losuje počítač...": the automatic run.  0 when it is over, Busy.
EMSCRIPTEN_KEEPALIVE int chaos_run() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  const BusyScope scope(page);
  DisableZoom(page);
  Game(page).DrawIFS();
  page.gameRan = true;
  page.web.RepaintNow();
  return 0;
}

// "Tajemné políčko 2" switched on or off: the mirror images at every move
// while it is on; the symmetry axes are drawn at every switch, as in the
// window.  Returns at once.
EMSCRIPTEN_KEEPALIVE void chaos_mirror(int on) {
  Page& page = ThePage();
  page.controls.mirror = on != 0;
  DisableZoom(page);
  Game(page).DrawSymmetryAxes();
  page.web.RepaintNow();
}

// Preset n = 1..4 as its button draws it, coloured by map, by density or
// neither.  0, Busy.
EMSCRIPTEN_KEEPALIVE int chaos_preset(int n, int byMap, int density) {
  Page& page = ThePage();
  if (page.busy) return Busy;
  if (n < 1 || n > 4) return 1;
  const BusyScope scope(page);
  DrawPreset(page, n, PresetPoints, byMap != 0 && density == 0, density != 0);
  return 0;
}

// ------------------------------------------------------------- custom IFS

// "Kreslit": the table and the window fields as the page's editor holds
// them.  0 drawn (chaos_message: notes, warnings, a stop or a runaway
// point), 1 nothing drawn (chaos_message: every problem), Busy.
EMSCRIPTEN_KEEPALIVE int chaos_ifs_draw(const char* table, const char* window, int points, int byMap, int density) {
  Page& page = ThePage();
  if (page.busy) return Busy;
  const IfsReading reading = ReadIfsCells(CellsOf(table));
  std::vector<std::string> problems = reading.errors;
  const std::optional<IfsWindow> w = ReadWindowFields(window, problems);
  if (!problems.empty()) {
    SayLines(page, problems, true);
    return 1;
  }
  std::vector<std::string> lines = reading.notes;
  lines.insert(lines.end(), reading.warnings.begin(), reading.warnings.end());
  const BusyScope scope(page);
  IfsDrawOptions options;
  options.points = std::clamp(points, 1, MaxIfsPoints);
  options.colourByMap = byMap != 0;
  options.density = density != 0;
  SetZoomPicture(page, reading.ifs, *w, options.points, options);
  page.host.stop = false;
  page.host.stoppable = true;
  options.stopRequested = [&page] { return page.host.stop; };
  const IfsDrawResult result = DrawIfs(page.plane, page.host, reading.ifs, *w, options, page.editorRandom);
  if (result.stopped) {
    lines.push_back(g2d::FormatText(g2d::Translate("chaosdice page", "Kreslení zastaveno po %1 bodech."),
                                    {CzechCount(result.plotted)}));
  }
  if (result.escaped)
    lines.push_back(
        g2d::FormatText(g2d::Translate("chaosdice page", "Bod utekl do nekonečna po %1 bodech; obrázek je neúplný."),
                        {CzechCount(result.plotted)}));
  SayLines(page, lines, false);
  return 0;
}

// ------------------------------------------------------ the maps as shapes


// The shapes of the table's maps on a canvas of width x height, drawn with
// `points` points; the square about the attractor and the window measured
// again unless a drag is under way.  0 shown, 1 not (chaos_message: why).
EMSCRIPTEN_KEEPALIVE int chaos_shapes_show(const char* table, int width, int height, int points) {
  Page& page = ThePage();
  ShapesState& v = page.shapes;
  const IfsReading reading = ReadIfsCells(CellsOf(table));
  if (!reading.Ok()) {
    SayLines(page, reading.errors, true);
    return 1;
  }
  width = std::clamp(width, 16, 2048);
  height = std::clamp(height, 16, 2048);
  if (v.plane.ImageWidth() != width || v.plane.ImageHeight() != height) v.plane.ResizeImage(width, height);
  v.ifs = reading.ifs;
  if (v.hold.map < 0) {
    v.square = AttractorSquare(v.ifs);
    if (v.square) v.window = ShapesWindow(v.ifs, *v.square, static_cast<double>(width) / height);
  }
  RenderShapes(v, std::clamp(points, 1, 4'000'000));
  if (!v.square) {
    SayLines(page, {g2d::Translate("chaosdice page", "Body utíkají do nekonečna: zobrazení nelze ukázat.")}, true);
    return 1;
  }
  SayLines(page, {}, false);
  return 0;
}

// A press on the shapes' canvas at pixel (x, y): 1 when it takes a corner
// or the inside of a map.
EMSCRIPTEN_KEEPALIVE int chaos_shapes_press(double x, double y) {
  ShapesState& v = ThePage().shapes;
  v.hold = {};
  if (!v.square) return 0;
  const MapPoint at = ShapesWorld(v, x, y);
  const double reach = 7.0 * (v.window.xmax - v.window.xmin) / std::max(1, v.plane.ImageWidth());
  v.hold = HoldAt(v.ifs, *v.square, at.x, at.y, reach);
  if (v.hold.map < 0) return 0;
  v.held = v.ifs.maps[static_cast<size_t>(v.hold.map)];
  v.pressed = at;
  return 1;
}

// The held map dragged to pixel (x, y): the shapes drawn again with 50,000
// points, and the row's new cells "row<TAB>a<TAB>b<TAB>c<TAB>d<TAB>e<TAB>f"
// (row from 0), or "" when nothing changed.
EMSCRIPTEN_KEEPALIVE const char* chaos_shapes_drag(double x, double y) {
  Page& page = ThePage();
  ShapesState& v = page.shapes;
  if (v.hold.map < 0 || !v.square) return Return(page, {});
  const MapPoint at = ShapesWorld(v, x, y);
  const IfsMap moved =
      RoundedForTable(Dragged(v.held, *v.square, v.hold.handle, at.x - v.pressed.x, at.y - v.pressed.y), *v.square);
  IfsMap& now = v.ifs.maps[static_cast<size_t>(v.hold.map)];
  if (moved == now) return Return(page, {});
  now = moved;
  RenderShapes(v, 50'000);
  const int shift = ShiftDecimals(*v.square);
  std::string row = std::to_string(v.hold.map);
  const std::array<double, 6> values{moved.a, moved.b, moved.c, moved.d, moved.e, moved.f};
  for (size_t k = 0; k < values.size(); ++k) row += "\t" + TableNumber(values[k], k < 4 ? 4 : shift);
  return Return(page, row);
}

EMSCRIPTEN_KEEPALIVE void chaos_shapes_release() { ThePage().shapes.hold = {}; }

// The pixel of corner c (0..3) of map k's shape, "x,y", or "" (for tests
// and for the keyboard's way in).
EMSCRIPTEN_KEEPALIVE const char* chaos_shapes_corner(int k, int c) {
  Page& page = ThePage();
  const ShapesState& v = page.shapes;
  if (!v.square || k < 0 || k >= static_cast<int>(v.ifs.maps.size()) || c < 0 || c > 3) return Return(page, {});
  const MapPoint p = ImageOfSquare(v.ifs.maps[static_cast<size_t>(k)], *v.square)[static_cast<size_t>(c)];
  const double x = (p.x - v.window.xmin) / (v.window.xmax - v.window.xmin) * v.plane.ImageWidth();
  const double y = (v.window.ymax - p.y) / (v.window.ymax - v.window.ymin) * v.plane.ImageHeight();
  char text[64];
  std::snprintf(text, sizeof text, "%.3f,%.3f", x, y);
  return Return(page, text);
}

// The rows of the table that do not contract, from 1, separated by commas
// (after the table is read by chaos_ifs_draw or chaos_ifs_check).
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_check(const char* table) {
  Page& page = ThePage();
  const IfsReading reading = ReadIfsCells(CellsOf(table));
  std::string rows;
  for (const int row : reading.nonContracting) rows += (rows.empty() ? "" : ",") + std::to_string(row);
  return Return(page, rows);
}

// "Přizpůsobit okno": the window fields for the table's attractor, or "" and
// chaos_message says why not.
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_fit(const char* table) {
  Page& page = ThePage();
  const IfsReading reading = ReadIfsCells(CellsOf(table));
  if (!reading.Ok()) {
    SayLines(page, reading.errors, true);
    return Return(page, {});
  }
  const std::optional<IfsWindow> window = FitIfsWindow(reading.ifs, ImageAspect(page.plane));
  if (!window) {
    Say(page, g2d::Translate("chaosdice page", "Body utíkají do nekonečna; okno nelze přizpůsobit."), true);
    return Return(page, {});
  }
  Say(page, g2d::Translate("chaosdice page", "Okno přizpůsobeno obrázku."), false);
  return Return(page, WindowText(*window));
}

// "Pravděpodobnosti podle obsahu": the probability cells, one a line (an
// empty cell counts as 1), or "" and chaos_message says why not.
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_area(const char* table) {
  Page& page = ThePage();
  std::vector<MapCells> cells = CellsOf(table);
  for (MapCells& row : cells) {
    if (row.probability.find_first_not_of(" \t") == std::string::npos) row.probability = "1";
  }
  IfsReading reading = ReadIfsCells(cells);
  if (!reading.Ok()) {
    SayLines(page, reading.errors, true);
    return Return(page, {});
  }
  ProbabilitiesFromAreas(reading.ifs);
  std::string text;
  for (size_t k = 0; k < reading.ifs.maps.size(); ++k) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", reading.ifs.maps[k].p);
    text += (k ? "\n" : "") + std::string(buffer);
  }
  Say(page, g2d::Translate("chaosdice page", "Pravděpodobnosti podle obsahu |ad − bc| nastaveny."), false);
  return Return(page, text);
}

// The gallery: one entry a line, its key, title and source (in the page's
// language) separated by tabs.
EMSCRIPTEN_KEEPALIVE const char* chaos_gallery() {
  std::string text;
  for (const GalleryEntry& e : IfsGallery())
    text += (text.empty() ? "" : "\n") + std::string(e.key) + "\t" + ShownIfsName(e.ifs.name) + "\t" + GallerySource(e);
  return Return(ThePage(), text);
}

// An IFS's name as shown: a gallery title in the page's language, any other
// name as it is.
EMSCRIPTEN_KEEPALIVE const char* chaos_shown_name(const char* name) {
  return Return(ThePage(), ShownIfsName(name != nullptr ? name : ""));
}

// A gallery entry for the editor (see EditorText), or "".
EMSCRIPTEN_KEEPALIVE const char* chaos_gallery_entry(const char* key) {
  Page& page = ThePage();
  const GalleryEntry* entry = FindGalleryEntry(key);
  return Return(page, entry != nullptr ? EditorText(page, entry->ifs) : std::string());
}

// Reads an .ifs file's text: the number of its good entries (chaos_ifs_names
// lists them); its broken and skipped entries in chaos_message, one line
// each, an error only when no entry is good.
EMSCRIPTEN_KEEPALIVE int chaos_ifs_open(const char* text, const char* fileName) {
  Page& page = ThePage();
  const IfsFileReading reading = ParseIfsText(text, fileName);
  page.fileEntries = reading.entries;
  std::vector<std::string> lines;
  for (const IfsFileError& e : reading.Problems()) lines.push_back(e.Text());
  SayLines(page, lines, page.fileEntries.empty() && !lines.empty());
  return static_cast<int>(page.fileEntries.size());
}

// The names of the file's entries, one a line.
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_names() {
  Page& page = ThePage();
  std::string names;
  for (const Ifs& e : page.fileEntries) names += (names.empty() ? "" : "\n") + e.name;
  return Return(page, names);
}

// Entry i of the file for the editor (see EditorText), or "".
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_entry(int i) {
  Page& page = ThePage();
  if (i < 0 || i >= static_cast<int>(page.fileEntries.size())) return Return(page, {});
  return Return(page, EditorText(page, page.fileEntries[static_cast<size_t>(i)]));
}

// "Uložit…": the editor's IFS as an .ifs file's text, or "" and chaos_message
// lists the problems.
EMSCRIPTEN_KEEPALIVE const char* chaos_ifs_save(const char* table, const char* window, const char* name) {
  Page& page = ThePage();
  IfsReading reading = ReadIfsCells(CellsOf(table));
  std::vector<std::string> problems = reading.errors;
  const std::optional<IfsWindow> w = ReadWindowFields(window, problems);
  if (!problems.empty()) {
    SayLines(page, problems, true);
    return Return(page, {});
  }
  reading.ifs.name = name;
  reading.ifs.window = w;
  Say(page, {}, false);
  return Return(page, WriteIfsText({reading.ifs}));
}

// ------------------------------------------------------------------ zoom

// Zoom about the picture's pixel (px, py) by `factor` (below 1 zooms in), a
// pan that follows the mouse by (dx, dy) pixels, or back to the picture's own
// window: 1 when a new window waits to be drawn (chaos_zoom_draw draws it;
// a drawing in progress is asked to stop), 0 when there is nothing to zoom.
// Return at once.
EMSCRIPTEN_KEEPALIVE int chaos_zoom_about(double px, double py, double factor) {
  Page& page = ThePage();
  const std::optional<IfsWindow> now = page.zoom.Window();
  if (!page.zoom.enabled || !now) return 0;
  return AskForWindow(page, FromWorld(g2d::ZoomAbout(ToWorld(*now), Side, Side, px, py, factor)));
}

EMSCRIPTEN_KEEPALIVE int chaos_pan_by(double dx, double dy) {
  Page& page = ThePage();
  const std::optional<IfsWindow> now = page.zoom.Window();
  if (!page.zoom.enabled || !now) return 0;
  return AskForWindow(page, FromWorld(g2d::PanBy(ToWorld(*now), Side, Side, dx, dy)));
}

EMSCRIPTEN_KEEPALIVE int chaos_zoom_home() {
  Page& page = ThePage();
  ZoomState& z = page.zoom;
  if (!z.enabled || z.Window() == z.home) return 0;
  z.pending = z.home;
  page.host.stop = true;
  return 1;
}

// Draws the windows asked for until none waits: 0, or Busy (another drawing
// runs: call again once it has returned).
EMSCRIPTEN_KEEPALIVE int chaos_zoom_draw() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  const BusyScope scope(page);
  ZoomState& z = page.zoom;
  page.host.stoppable = true;
  while (z.pending && z.enabled && !page.web.Quitting()) {
    const IfsWindow w = *z.pending;
    z.pending.reset();
    z.target = w;
    page.host.stop = false;
    IfsDrawOptions options = z.look;
    options.points = PointsForWindow(z.ifs, z.home, z.homePoints, w, MaxIfsPoints);
    options.maxPoints = MaxIfsPoints;
    options.stopRequested = [&page] { return page.host.stop; };
    z.drawing = true;
    DrawIfs(page.plane, page.host, z.ifs, w, options, z.random);
    z.drawing = false;
  }
  return 0;
}

// The window zoom shows (four bounds separated by tabs), "" without zoom.
EMSCRIPTEN_KEEPALIVE const char* chaos_zoom_window() {
  Page& page = ThePage();
  const std::optional<IfsWindow> w = page.zoom.enabled ? page.zoom.Window() : std::nullopt;
  return Return(page, w ? WindowText(*w) : std::string());
}

// 1 when the window differs from the picture's own.
EMSCRIPTEN_KEEPALIVE int chaos_zoomed() {
  const ZoomState& z = ThePage().zoom;
  return z.enabled && z.Window() && !(*z.Window() == z.home) ? 1 : 0;
}

// --------------------------------------------------------------- the rest

// Asks the drawing in progress (an IFS, zoom) to stop; returns at once.
EMSCRIPTEN_KEEPALIVE void chaos_stop() { ThePage().host.stop = true; }
// 1 while a call that draws is suspended.
EMSCRIPTEN_KEEPALIVE int chaos_busy() { return ThePage().busy ? 1 : 0; }
// What the last call had to say ("" for nothing), and whether it is an error.
EMSCRIPTEN_KEEPALIVE const char* chaos_message() { return ThePage().message.c_str(); }
EMSCRIPTEN_KEEPALIVE int chaos_message_is_error() { return ThePage().messageIsError ? 1 : 0; }
// Paints the picture into the canvas now.
EMSCRIPTEN_KEEPALIVE void chaos_paint() { ThePage().web.RepaintNow(); }
// "W x H hash" of the picture, as the desktop's tests describe one.
EMSCRIPTEN_KEEPALIVE const char* chaos_picture_hash() {
  Page& page = ThePage();
  const g2d::Surface& s = page.plane.Image();
  uint64_t hash = 0xcbf29ce484222325u;
  for (int y = 0; y < s.Height(); ++y) {
    const uint8_t* row = s.Row(y);
    for (int i = 0; i < 3 * s.Width(); ++i) hash = (hash ^ row[i]) * 0x100000001b3u;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%d x %d %016llx", s.Width(), s.Height(), static_cast<unsigned long long>(hash));
  return Return(page, text);
}

}  // extern "C"
