// halvings in a web page: the figure M, the presentation of its three
// halved copies with "Pokračuj" and "Konec", and the figure of any depth
// that the page's address asks for (the command line's --depth).  The
// presentation is the desktop's (Homothety.h) on the page's host: its waits
// and its frames' sleeps hand the thread back to the browser, so the page
// calls halv_homot with ccall's {async: true}; the others return at once
// and may be called while it is suspended.
#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/OptionValues.h"
#include "halvings/FigurePicture.h"
#include "halvings/Homothety.h"
#include "halvings/Options.h"
#include "web/host/WebHost.h"

// The explanatory picture drawn at build time (picture_source.py).
namespace explanation_picture {
extern const int Width;
extern const int Height;
extern const std::size_t RunBytes;
extern const std::uint8_t Runs[];
}  // namespace explanation_picture
#ifdef HALVINGS_EXPLANATION_EN
namespace explanation_picture_en {
extern const int Width;
extern const int Height;
extern const std::size_t RunBytes;
extern const std::uint8_t Runs[];
}  // namespace explanation_picture_en
#endif

namespace {

using namespace halvings;

constexpr int Busy = -1;

// Tells the page which buttons the presentation shows: 1 the twin
// "Pokračuj", 2 "Konec" alone.
EM_JS(void, TellPage, (int kind), {
  if (typeof Module['halvingsPanel'] === 'function') Module['halvingsPanel'](kind);
});

// Whether the page speaks English (common.js chose its language).
EM_JS(int, PageInEnglish, (), {
  return (typeof Fractals === 'object' && Fractals && Fractals.language === 'en') ? 1 : 0;
});

g2d::Surface PictureFromRuns(int width, int height, const std::uint8_t* runs, std::size_t runBytes) {
  g2d::Surface s(width, height);
  int x = 0, y = 0;
  for (std::size_t i = 0; i + 3 < runBytes && y < height; i += 4) {
    for (int n = runs[i]; n > 0 && y < height; --n) {
      uint8_t* p = s.Row(y) + 3 * x;
      p[0] = runs[i + 1];
      p[1] = runs[i + 2];
      p[2] = runs[i + 3];
      if (++x == width) {
        x = 0;
        ++y;
      }
    }
  }
  return s;
}

// The picture of the page's language, as the desktop chooses it: the
// English one for English, the Czech one otherwise.
g2d::Surface ExplanationSurface() {
#ifdef HALVINGS_EXPLANATION_EN
  if (PageInEnglish() != 0) {
    namespace en = explanation_picture_en;
    return PictureFromRuns(en::Width, en::Height, en::Runs, en::RunBytes);
  }
#endif
  namespace ex = explanation_picture;
  return PictureFromRuns(ex::Width, ex::Height, ex::Runs, ex::RunBytes);
}

// The web host, ending the presentation when the page's "Konec" asks.
class PageHost final : public g2d::Host {
 public:
  explicit PageHost(web::WebHost& web) : web_(web) {}
  void Repaint() override { web_.Repaint(); }
  void RepaintNow() override { web_.RepaintNow(); }
  void ProcessMessages() override { web_.ProcessMessages(); }
  void Sleep(int milliseconds) override { web_.Sleep(milliseconds); }
  void LetMessagesRunFor(int milliseconds) override { web_.LetMessagesRunFor(milliseconds); }
  void WaitUntil(const std::function<bool()>& done) override {
    web_.WaitUntil([&] { return ending || done(); });
  }
  [[nodiscard]] bool Quitting() const override { return web_.Quitting() || ending; }

  bool ending = false;

 private:
  web::WebHost& web_;
};

// The control panel's part that the presentation sees: the buttons are the
// page's, the background file a picture kept in memory.
class PagePanel final : public PanelPieces {
 public:
  explicit PagePanel(g2d::Host& host) : host_(host) {}

  void WaitForContinue() override {
    continueFlag_ = pressHeld_;
    pressHeld_ = false;
    waiting_ = true;
    host_.WaitUntil([this] { return continueFlag_; });
    waiting_ = false;
  }
  void ShowContinueTwin() override { TellPage(1); }
  void ShowCloseOnly() override { TellPage(2); }
  void SaveBackground(const g2d::Surface& picture) override { background_ = picture; }
  [[nodiscard]] g2d::Surface LoadBackground() override { return background_; }

  // The twin "Pokračuj": ends the wait, or the next one when pressed while
  // the frames run.
  void Continue() {
    continueFlag_ = true;
    if (!waiting_) pressHeld_ = true;
  }
  void Forget() { continueFlag_ = pressHeld_ = false; }

 private:
  g2d::Host& host_;
  g2d::Surface background_;
  bool continueFlag_ = false;
  bool pressHeld_ = false;
  bool waiting_ = false;
};

struct Page {
  Page() {
    plane.FillBackground(255, 255, 255);
    plane.ColourR = plane.ColourG = plane.ColourB = 0;
    plane.Image2Surface() = ExplanationSurface();
  }
  g2d::DrawingPlane plane{FigureImageWidth, FigureImageHeight};
  web::WebHost web{plane.Image(), "picture"};
  PageHost host{web};
  PagePanel panel{host};
  Presentation presentation{plane, host, panel};
  bool busy = false;
  g2d::OptionValues address;
  DepthReading reading;
  std::string text;
};

Page& ThePage() {
  static Page* page = new Page;
  return *page;
}

const char* Return(Page& page, std::string text) {
  page.text = std::move(text);
  return page.text.c_str();
}

}  // namespace

extern "C" {

// ------------------------------------------------------------- the address

// Forgets the options read before.
EMSCRIPTEN_KEEPALIVE void halv_options_clear() { ThePage().address = {}; }
// One name=value pair of the address, in the order given.
EMSCRIPTEN_KEEPALIVE void halv_options_add(const char* name, const char* value) {
  ThePage().address.Add(name, value);
}
// Reads the pairs added: "" when they are good, else the command line's message.
EMSCRIPTEN_KEEPALIVE const char* halv_options_apply() {
  Page& page = ThePage();
  page.reading = ReadDepthOption(page.address, OptionSource::Address);
  return Return(page, page.reading.error);
}
// The depth the address asks for, -1 when it asks for none.
EMSCRIPTEN_KEEPALIVE int halv_options_depth() {
  const DepthReading& r = ThePage().reading;
  return r.Ok() && r.depth ? *r.depth : -1;
}

// ----------------------------------------------------------------- drawing

// The program's start: M on a white picture, saved as the background of
// phase 1, as the window shows it when it opens.  0, or Busy.
EMSCRIPTEN_KEEPALIVE int halv_start() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  page.host.ending = false;
  page.panel.Forget();
  page.plane.FillBackground(255, 255, 255);
  page.presentation.Generace();
  return 0;
}

// M of the given depth, as the command line's --depth draws it.  0, 1 for a
// depth out of range, Busy.
EMSCRIPTEN_KEEPALIVE int halv_figure(int depth) {
  Page& page = ThePage();
  if (page.busy) return Busy;
  if (depth < 0 || depth > MaxFigureDepth) return 1;
  DrawFigurePicture(page.plane, depth);
  page.web.RepaintNow();
  return 0;
}

// The first "Pokračuj": the whole presentation, from the picture of
// halv_start.  0 when it has come to "Konec", 1 when it was ended on the
// way (halv_end), Busy.
EMSCRIPTEN_KEEPALIVE int halv_homot() {
  Page& page = ThePage();
  if (page.busy) return Busy;
  page.busy = true;
  page.host.ending = false;
  page.presentation.Homot();
  page.busy = false;
  const bool ended = page.host.ending;
  page.host.ending = false;
  return ended ? 1 : 0;
}

// The twin "Pokračuj"; returns at once.
EMSCRIPTEN_KEEPALIVE void halv_continue() { ThePage().panel.Continue(); }

// Ends the presentation at its next wait or frame; returns at once.
EMSCRIPTEN_KEEPALIVE void halv_end() {
  Page& page = ThePage();
  if (page.busy) page.host.ending = true;
}

// 1 while the presentation runs.
EMSCRIPTEN_KEEPALIVE int halv_busy() { return ThePage().busy ? 1 : 0; }

// The side of the halved copy being drawn (512 between the phases).
EMSCRIPTEN_KEEPALIVE int halv_side() { return ThePage().presentation.TriangleSide(); }

// "W x H hash" of the picture, as the desktop's tests describe one.
EMSCRIPTEN_KEEPALIVE const char* halv_picture_hash() {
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
