// growthplot's page: the desktop's panel logic behind plain functions that
// the page's script calls.  The panel's fields live in the page; before an
// action the page hands them over (SetField), and what an action changes in
// them comes back as JSON.  Drawing suspends (the web host yields to the
// browser once a frame): the page calls Draw through an async ccall and
// starts nothing else until it has returned.
#include <emscripten.h>

#include <memory>
#include <optional>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/OptionValues.h"
#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"
#include "Graph2d/core/WorldWindow.h"
#include "growthplot/ClassicFile.h"
#include "growthplot/Fit.h"
#include "growthplot/Gallery.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Options.h"
#include "growthplot/Plotter.h"
#include "growthplot/SvgPicture.h"
#include "web/host/WebHost.h"
#include "web/pages/Json.h"

using growthplot::Definition;
using growthplot::Preset;

namespace {

struct Page {
  g2d::DrawingPlane plane{growthplot::WindowPictureSide, growthplot::WindowPictureSide};
  std::unique_ptr<growthplot::LSystemPlotter> plotter = std::make_unique<growthplot::LSystemPlotter>();
  web::WebHost host{plane.Image(), "picture"};
  Definition panel = growthplot::StartSetting().definition;
  g2d::OptionValues options;
  // The .l collection opened last, whose entries the page lists.
  std::optional<growthplot::ClassicCollection> collection;
  // A zoom or pan not yet drawn: the next one starts from it.
  std::optional<g2d::WorldWindow> zoomWaiting;
  bool drawing = false;
  // What the last call returned; a drawing has its own, as other calls
  // answer while it is suspended.
  std::string answer;
  std::string drawAnswer;

  Page() { growthplot::LSystemPlotter::Clear(plane); }
};

Page& P() {
  static Page page;
  return page;
}

const char* Answer(std::string text) {
  P().answer = std::move(text);
  return P().answer.c_str();
}

std::string DefinitionJson(const Definition& d) {
  web::JsonObject o;
  o.Add("name", d.name)
      .Add("axiom", d.axiom)
      .Add("ruleF", d.ruleF)
      .Add("ruleG", d.ruleG)
      .Add("otherRules", d.otherRules)
      .Add("angle", d.angle)
      .Add("length", d.length)
      .Add("subst", d.substCount)
      .Add("x1", d.x1)
      .Add("x2", d.x2)
      .Add("y1", d.y1)
      .Add("y2", d.y2)
      .Add("random", d.random)
      .Add("style", growthplot::StyleName(d.style))
      .Add("preset", d.preset ? static_cast<int>(*d.preset) : -1)
      .Add("classic", d.classic);
  return o.Text();
}

growthplot::PanelState PanelOf(const Definition& d) {
  growthplot::PanelState p;
  p.checked = d.preset.value_or(Preset::KochCurve);
  p.presetChecked = d.preset.has_value();
  p.substValue = d.substCount;
  p.classic = d.classic;
  return p;
}

// A setting that asks for it gets its window fitted to the page's picture.
std::string Fitted(growthplot::PanelSetting& setting) {
  if (!setting.fit) return {};
  return growthplot::FitSettingWindow(setting, P().plane, *P().plotter);
}

// The window the picture shows (or a zoom waiting to be drawn shows); none
// before the first drawing or for a mirrored window.
std::optional<g2d::WorldWindow> ShownWindow() {
  Page& p = P();
  if (p.zoomWaiting) return p.zoomWaiting;
  if (p.plotter->WalksBegun() == 0) return std::nullopt;
  const g2d::WorldWindow w{p.plane.WinXMin, p.plane.WinXMax, p.plane.WinYMin, p.plane.WinYMax};
  if (!(w.x1 < w.x2) || !(w.y1 < w.y2)) return std::nullopt;
  return w;
}

const char* WindowAnswer(const std::optional<g2d::WorldWindow>& w) {
  web::JsonObject o;
  o.Add("ok", w.has_value());
  if (w) {
    o.Add("x1", growthplot::FormatBound(w->x1))
        .Add("x2", growthplot::FormatBound(w->x2))
        .Add("y1", growthplot::FormatBound(w->y1))
        .Add("y2", growthplot::FormatBound(w->y2));
  }
  return Answer(o.Text());
}

}  // namespace

extern "C" {

// The presets' names (the suggested file names' stems) and their captions in
// the page's language, the gallery (each entry's name, as the address keeps
// it, and its name and source as shown) and the fields at the start.
EMSCRIPTEN_KEEPALIVE const char* Info() {
  std::string presets = "[", captions = "[";
  for (int i = 0; i < growthplot::PresetCount; ++i) {
    const std::string& name = growthplot::PresetFor(static_cast<Preset>(i)).name;
    presets += (i ? "," : "") + web::JsonString(name);
    // The panel's captions, as the desktop shows them.
    captions += (i ? "," : "") + web::JsonString(g2d::Translate("growthplot::ControlPanel", name.c_str()));
  }
  presets += "]";
  captions += "]";
  std::string gallery = "[";
  for (const growthplot::GalleryEntry& e : growthplot::Gallery()) {
    gallery += gallery.size() > 1 ? "," : "";
    gallery += web::JsonObject()
                   .Add("name", e.definition.name)
                   .Add("shown", growthplot::ShownName(e))
                   .Add("source", growthplot::ShownSource(e))
                   .Text();
  }
  gallery += "]";
  return Answer(web::JsonObject()
                    .Raw("presets", presets)
                    .Raw("captions", captions)
                    .Raw("gallery", gallery)
                    .Raw("start", DefinitionJson(P().panel))
                    .Add("width", P().plane.ImageWidth())
                    .Add("height", P().plane.ImageHeight())
                    .Text());
}

// One field of the panel, as the page holds it: name, axiom, ruleF, ruleG,
// otherRules, angle, length, subst, x1, x2, y1, y2, random, style ("curve",
// "plant"), preset (the checked button's index, -1 for none), classic ("1"
// for the classic symbols).
EMSCRIPTEN_KEEPALIVE void SetField(const char* key, const char* value) {
  Definition& d = P().panel;
  const std::string k = key, v = value;
  if (k == "name") d.name = v;
  else if (k == "axiom") d.axiom = v;
  else if (k == "ruleF") d.ruleF = v;
  else if (k == "ruleG") d.ruleG = v;
  else if (k == "otherRules") d.otherRules = v;
  else if (k == "angle") d.angle = v;
  else if (k == "length") d.length = v;
  else if (k == "x1") d.x1 = v;
  else if (k == "x2") d.x2 = v;
  else if (k == "y1") d.y1 = v;
  else if (k == "y2") d.y2 = v;
  else if (k == "random") d.random = v;
  else if (k == "classic") d.classic = v == "1";
  else if (k == "style") d.style = v == "plant" ? growthplot::DrawStyle::Plant : growthplot::DrawStyle::Curve;
  else if (k == "subst" || k == "preset") {
    int n = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (error != std::errc() || end != v.data() + v.size()) return;
    if (k == "subst" && n >= 0 && n <= 10) d.substCount = n;
    if (k == "preset") {
      if (n >= 0 && n < growthplot::PresetCount) {
        d.preset = static_cast<Preset>(n);
        d.style = growthplot::PresetFor(*d.preset).style;
      } else {
        d.preset.reset();
      }
    }
  }
}

// A preset button: its values into the fields (the other rules, Random and
// the name stay).
EMSCRIPTEN_KEEPALIVE const char* ChoosePreset(int index) {
  if (index < 0 || index >= growthplot::PresetCount) return Answer(DefinitionJson(P().panel));
  growthplot::ApplyPresetValues(growthplot::PresetFor(static_cast<Preset>(index)), P().panel);
  return Answer(DefinitionJson(P().panel));
}

// A gallery entry: its definition, Random as it was.
EMSCRIPTEN_KEEPALIVE const char* ChooseGalleryEntry(int index) {
  const auto gallery = growthplot::Gallery();
  if (index >= 0 && static_cast<size_t>(index) < gallery.size()) {
    Definition d = gallery[static_cast<size_t>(index)].definition;
    d.random = P().panel.random;
    P().panel = d;
  }
  return Answer(DefinitionJson(P().panel));
}

// The page's address options, one AddOption each, then ReadOptions.
EMSCRIPTEN_KEEPALIVE void ClearOptions() { P().options = {}; }
EMSCRIPTEN_KEEPALIVE void AddOption(const char* name, const char* value) { P().options.Add(name, value); }

// {"error": the command line's message or "", "definition": the fields}.
// "entry" names an entry of a .l collection: with no collection opened yet
// the answer is {"error": "", "entry": the name} and the page waits for Open.
// With `fromCollection` the options are read over the opened collection
// (its entry by "entry", or the first usable), as --open FILE.l would be.
EMSCRIPTEN_KEEPALIVE const char* ReadOptions(int fromCollection) {
  Page& p = P();
  for (const auto& [name, value] : p.options.All()) {
    bool known = false;
    for (const char* option : growthplot::SettingOptionNames) known = known || name == option;
    if (!known)
      return Answer(
          web::JsonObject()
              .Add("error", g2d::FormatText(g2d::Translate("growthplot page", "unknown option '--%1'"), {name}))
              .Text());
  }
  const growthplot::ClassicCollection* collection = fromCollection && p.collection ? &*p.collection : nullptr;
  if (collection == nullptr && p.options.IsSet("entry"))
    return Answer(web::JsonObject().Add("error", "").Add("entry", *p.options.Last("entry")).Text());
  growthplot::SettingReading reading = growthplot::ReadSettingOptions(p.options, false, collection);
  if (!reading.Ok()) return Answer(web::JsonObject().Add("error", reading.usage + reading.failure).Text());
  if (const std::string message = Fitted(reading.setting); !message.empty())
    return Answer(web::JsonObject().Add("error", message).Text());
  p.panel = reading.setting.definition;
  return Answer(web::JsonObject()
                    .Add("error", "")
                    .Add("warning", reading.warning)
                    .Raw("definition", DefinitionJson(p.panel))
                    .Text());
}

// Draw with the fields handed over.  fresh: with a new generator and on a
// white picture, as the command line draws (a page opened from an
// address); zoom: the redraw after zoom or pan (white picture, the random
// figure of the drawing zoomed).  {"busy"} when a drawing is running.
EMSCRIPTEN_KEEPALIVE const char* Draw(int fresh, int zoom) {
  Page& p = P();
  if (p.drawing) {
    p.drawAnswer = web::JsonObject().Add("busy", true).Text();
    return p.drawAnswer.c_str();
  }
  p.drawing = true;
  if (fresh) {
    p.plotter = std::make_unique<growthplot::LSystemPlotter>();
    growthplot::LSystemPlotter::Clear(p.plane);
  }
  if (zoom) {
    growthplot::LSystemPlotter::Clear(p.plane);
    p.plotter->ForgetLastDrawing();
    if (p.plotter->WalksBegun() > 0) p.plotter->random = p.plotter->RandomAtLastWalk();
  }
  p.zoomWaiting.reset();
  const Definition fields = p.panel;
  const std::string message = p.plotter->Draw([&fields] { return fields; }, p.plane, p.host, PanelOf(fields));
  p.host.RepaintNow();
  p.drawing = false;
  const growthplot::WalkResult& walk = p.plotter->LastWalk();
  p.drawAnswer = web::JsonObject()
                     .Add("busy", false)
                     .Add("message", message)
                     .Add("segments", static_cast<long long>(walk.segments))
                     .Add("stopped", walk.end == growthplot::WalkResult::End::Stopped)
                     .Text();
  return p.drawAnswer.c_str();
}

EMSCRIPTEN_KEEPALIVE void Stop() { P().plotter->Stop(); }
EMSCRIPTEN_KEEPALIVE int Drawing() { return P().drawing ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void Clear() {
  Page& p = P();
  growthplot::LSystemPlotter::Clear(p.plane);
  p.plotter->ForgetLastDrawing();
  p.host.RepaintNow();
}

// Fit Window for the fields handed over: {"error"} or the four bounds.
EMSCRIPTEN_KEEPALIVE const char* FitWindow() {
  growthplot::FittedWindow w;
  const std::string message = P().plotter->FitWindowFor(P().panel, P().plane, w);
  if (!message.empty()) return Answer(web::JsonObject().Add("ok", false).Add("error", message).Text());
  return WindowAnswer(g2d::WorldWindow{w.x1, w.x2, w.y1, w.y2});
}

// Zoom by factor about the picture pixel (x, y), or pan by (dx, dy) pixels:
// the new window's bounds as the fields take them ({"ok": false} before the
// first drawing).  The page writes them into the fields and draws again.
EMSCRIPTEN_KEEPALIVE const char* Zoom(double x, double y, double factor) {
  const auto shown = ShownWindow();
  if (!shown) return WindowAnswer(std::nullopt);
  P().zoomWaiting = g2d::ZoomAbout(*shown, P().plane.ImageWidth(), P().plane.ImageHeight(), x, y, factor);
  return WindowAnswer(P().zoomWaiting);
}
EMSCRIPTEN_KEEPALIVE const char* Pan(double dx, double dy) {
  const auto shown = ShownWindow();
  if (!shown) return WindowAnswer(std::nullopt);
  P().zoomWaiting = g2d::PanBy(*shown, P().plane.ImageWidth(), P().plane.ImageHeight(), dx, dy);
  return WindowAnswer(P().zoomWaiting);
}
// The shown window, for the page's record of where zooming began.
EMSCRIPTEN_KEEPALIVE const char* ShownWindowBounds() { return WindowAnswer(ShownWindow()); }
EMSCRIPTEN_KEEPALIVE void ForgetZoom() { P().zoomWaiting.reset(); }

// Open: a definition file's text.  {"error"} or {"warning", "definition"}.
EMSCRIPTEN_KEEPALIVE const char* OpenDefinition(const char* fileName, const char* text) {
  Definition d;
  std::string error, warning;
  if (!growthplot::ReadDefinition(text, fileName, d, error, warning))
    return Answer(web::JsonObject().Add("error", error).Text());
  P().panel = d;
  return Answer(
      web::JsonObject().Add("error", "").Add("warning", warning).Raw("definition", DefinitionJson(d)).Text());
}

// Open of a .l collection: its text (UTF-8).  {"error"} or {"entries": [{
// "name", "usable", "report"}], "warnings"}; the entries are then chosen
// with ChooseEntry.
EMSCRIPTEN_KEEPALIVE const char* OpenCollection(const char* fileName, const char* text) {
  growthplot::ClassicCollection c;
  std::string error;
  if (!growthplot::ReadClassicCollection(text, fileName, c, error))
    return Answer(web::JsonObject().Add("error", error).Text());
  std::string entries = "[";
  for (const growthplot::ClassicEntry& e : c.entries) {
    std::string report;
    for (const std::string& line : growthplot::EntryReport(e)) report += (report.empty() ? "" : "\n") + line;
    entries += entries.size() > 1 ? "," : "";
    entries += web::JsonObject().Add("name", e.name).Add("usable", e.Usable()).Add("report", report).Text();
  }
  entries += "]";
  std::string warnings;
  for (const std::string& w : c.warnings) warnings += (warnings.empty() ? "" : "\n") + w;
  P().collection = std::move(c);
  return Answer(web::JsonObject().Add("error", "").Raw("entries", entries).Add("warnings", warnings).Text());
}

// An entry of the opened collection into the fields, its window fitted:
// {"error"} or {"warning", "definition"}.
EMSCRIPTEN_KEEPALIVE const char* ChooseEntry(int index) {
  Page& p = P();
  if (!p.collection || index < 0 || static_cast<size_t>(index) >= p.collection->entries.size())
    return Answer(web::JsonObject().Add("error", g2d::Translate("growthplot page", "No collection is open.")).Text());
  const growthplot::ClassicEntry& e = p.collection->entries[static_cast<size_t>(index)];
  if (!e.Usable()) return Answer(web::JsonObject().Add("error", e.name + ": " + e.error).Text());
  growthplot::PanelSetting setting;
  setting.definition = e.definition;
  setting.fit = true;
  if (const std::string message = Fitted(setting); !message.empty())
    return Answer(web::JsonObject().Add("error", message).Text());
  p.panel = setting.definition;
  std::string warning;
  for (const std::string& line : growthplot::EntryReport(e)) warning += (warning.empty() ? "" : "\n") + line;
  return Answer(web::JsonObject().Add("error", "").Add("warning", warning).Raw("definition", DefinitionJson(p.panel)).Text());
}

// The symbols the classic walk would ignore in the fields handed over.
EMSCRIPTEN_KEEPALIVE const char* IgnoredSymbols() { return Answer(growthplot::IgnoredSymbols(P().panel)); }

// Save: the definition file's text of the fields handed over, or the error.
EMSCRIPTEN_KEEPALIVE const char* SaveDefinition() {
  std::vector<growthplot::LetterRule> rules;
  std::string error, text;
  if (!growthplot::ParseRules(P().panel.otherRules, rules, error))
    return Answer(web::JsonObject()
                      .Add("error", g2d::FormatText(g2d::Translate("growthplot", "Other rules, %1"), {error}))
                      .Text());
  if (!growthplot::WriteDefinition(P().panel, text, error)) return Answer(web::JsonObject().Add("error", error).Text());
  return Answer(web::JsonObject().Add("error", "").Add("text", text).Text());
}

// How many segments the picture as SVG would hold (0: no drawing to write).
EMSCRIPTEN_KEEPALIVE double SvgSegments() { return static_cast<double>(P().plotter->LastDrawingSegments()); }

// The last drawing as SVG: {"error"} or {"text"}.
EMSCRIPTEN_KEEPALIVE const char* PictureSvg(const char* title) {
  const growthplot::LSystemPlotter& plotter = *P().plotter;
  const std::string none = g2d::Translate("growthplot page", "There is no drawing to write; press Draw first");
  if (plotter.LastDrawingSegments() == 0 && plotter.LastDrawingWidth() <= 0)
    return Answer(web::JsonObject().Add("error", none).Text());
  std::string svg;
  growthplot::SvgWriter writer(plotter.LastDrawingWidth(), plotter.LastDrawingHeight(), title,
                               [&svg](std::string_view piece) {
                                 svg += piece;
                                 return true;
                               });
  if (!plotter.TraceLastDrawing([&writer](const growthplot::PixelSegment& s) { writer.Add(s); }))
    return Answer(web::JsonObject().Add("error", none).Text());
  writer.Finish();
  return Answer(web::JsonObject().Add("error", "").Add("text", svg).Text());
}

// The address options that give the fields handed over: the checked preset
// (or the gallery entry of that name, for its style, or the entry of the
// opened collection, for its symbols), then every field.
EMSCRIPTEN_KEEPALIVE const char* ShareQuery() {
  const Definition& d = P().panel;
  std::string q;
  const auto add = [&q](std::string_view name, std::string_view value) {
    q += q.empty() ? "" : "&";
    q += name;
    q += '=';
    q += web::QueryEscape(value);
  };
  if (d.preset)
    add("preset", growthplot::PresetFor(*d.preset).name);
  else if (!d.name.empty() && growthplot::FindGalleryEntry(d.name) != nullptr)
    add("gallery", d.name);
  else if (d.classic && P().collection && P().collection->Find(d.name) != nullptr)
    add("entry", d.name);  // the classic symbols come with the entry, once its collection is opened
  add("axiom", d.axiom);
  add("rule-f", d.ruleF);
  add("rule-g", d.ruleG);
  std::vector<growthplot::LetterRule> rules;
  std::string error;
  if (growthplot::ParseRules(d.otherRules, rules, error))
    for (const growthplot::LetterRule& r : rules) add("rule", std::string(1, r.letter) + "=" + r.text);
  add("angle", d.angle);
  add("length", d.length);
  add("window", d.x1 + "," + d.x2 + "," + d.y1 + "," + d.y2);
  add("subst", std::to_string(d.substCount));
  add("random", d.random);
  return Answer(q);
}

}  // extern "C"
