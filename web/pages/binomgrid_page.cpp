// binomgrid in a web page: the presentation behind "Trojúhelník", the
// residue pictures of the open panel, and the picture that the page's
// address asks for (the command line's options).  The page's script calls
// these functions; those that draw hand the thread back to the browser
// while they wait (WebHost), so the script calls them with ccall's
// {async: true}, one at a time.  The others return at once and may be
// called any time: a click or key on the picture, "Vymaž", "Stop".
//
// The picture's clicks and keys reach the same flag as the desktop's
// drawing window (HaltFlag, cleared by a click or key), and when the
// desktop would see them: while the program waits or lets messages run.
// Input that arrives while the desktop would hold it (a repaint, the
// animation's pauses) is held and delivered at the next wait, as the
// desktop's event queue does.
//
// Once a picture of residues is on the page (the presentation's end, a
// modulus drawn to its end, the address's picture), a click or an arrow key
// chooses one of its cells, whose facts the page shows; check boxes show
// only the cells of chosen residues.  Nothing is chosen while a call draws.
//
// Strings go in and out as UTF-8; a returned string stays valid until the
// next call.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/OptionValues.h"
#include "binomgrid/CellFacts.h"
#include "binomgrid/CellPicture.h"
#include "binomgrid/Options.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"
#include "web/host/CanvasText.h"
#include "web/pages/Json.h"
#include "web/host/WebHost.h"

namespace {

using namespace binomgrid;

constexpr int Busy = -1;

// The web host with the desktop's timing of input.
class PageHost final : public g2d::Host {
 public:
  explicit PageHost(web::WebHost& web) : web_(web) {}

  void Repaint() override { web_.Repaint(); }
  void RepaintNow() override { web_.RepaintNow(); }
  void ProcessMessages() override { Listening([&] { web_.ProcessMessages(); }); }
  void Sleep(int milliseconds) override { web_.Sleep(milliseconds); }
  void LetMessagesRunFor(int milliseconds) override { Listening([&] { web_.LetMessagesRunFor(milliseconds); }); }
  void WaitUntil(const std::function<bool()>& done) override {
    ++waits;
    Listening([&] { web_.WaitUntil(done); });
  }
  [[nodiscard]] bool Quitting() const override { return web_.Quitting(); }

  // A click into the picture or a key on it.
  void Input() {
    if (!drawing || listening_) {
      g2d::HaltFlag = false;
    } else {
      held_ = true;
    }
  }

  bool drawing = false;  // a call that draws is running
  uint64_t waits = 0;    // waits begun, each one for the user or a drawing's end

 private:
  template <class F>
  void Listening(F run) {
    if (held_) {
      held_ = false;
      g2d::HaltFlag = false;
    }
    listening_ = true;
    run();
    listening_ = false;
  }

  web::WebHost& web_;
  bool listening_ = false;
  bool held_ = false;
};

struct Page {
  g2d::DrawingPlane plane{PictureSide, PictureSide};
  web::WebHost web{plane.Image(), "picture"};
  PageHost host{web};
  g2d::OptionValues address;
  ChoiceReading addressReading;
  bool waitingForUser = false;  // in one of the presentation's waits
  ShownTriangle shown;          // the picture whose cells can be chosen
  std::optional<Cell> chosen;
  std::string pictureName;      // what the picture shows, as a saved file's name
  std::string pictureFolder;    // the presentation's pictures: "" Czech, "CODE/" another language's
  std::string message;
  std::string text;
};

Page& ThePage() {
  static Page* page = [] {
    static web::CanvasTextRenderer renderer;
    g2d::SetTextRenderer(&renderer);
    return new Page;
  }();
  return *page;
}

// Marks the page drawing while a call that may suspend runs.
class DrawingScope {
 public:
  explicit DrawingScope(Page& page) : page_(page) { page_.host.drawing = true; }
  ~DrawingScope() { page_.host.drawing = false; }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;

 private:
  Page& page_;
};

const char* Return(Page& page, std::string text) {
  page.text = std::move(text);
  return page.text.c_str();
}

std::string ModulusName(int n) { return "pascal-mod-" + std::to_string(n); }

// The picture on the page, whose cells can be chosen; none while drawing.
void Shows(Page& page, const ShownTriangle& shown) {
  page.shown = shown;
  page.chosen.reset();
}

// The user's waits as the presentation makes them, seen from the page.
class UserWaitHost final : public g2d::Host {
 public:
  explicit UserWaitHost(Page& page) : page_(page) {}
  void Repaint() override { page_.host.Repaint(); }
  void RepaintNow() override { page_.host.RepaintNow(); }
  void ProcessMessages() override { page_.host.ProcessMessages(); }
  void Sleep(int milliseconds) override { page_.host.Sleep(milliseconds); }
  void LetMessagesRunFor(int milliseconds) override { page_.host.LetMessagesRunFor(milliseconds); }
  void WaitUntil(const std::function<bool()>& done) override {
    page_.waitingForUser = true;
    page_.host.WaitUntil(done);
    page_.waitingForUser = false;
  }
  [[nodiscard]] bool Quitting() const override { return page_.host.Quitting(); }

 private:
  Page& page_;
};

}  // namespace

extern "C" {

// ------------------------------------------------------------- the address

// Forgets the options read before.
EMSCRIPTEN_KEEPALIVE void binom_options_clear() { ThePage().address = {}; }
// One name=value pair of the address, in the order given (a flag: empty value).
EMSCRIPTEN_KEEPALIVE void binom_options_add(const char* name, const char* value) {
  ThePage().address.Add(name, value);
}
// Reads the pairs added: "" when they are good, else the command line's
// message for them.
EMSCRIPTEN_KEEPALIVE const char* binom_options_apply() {
  Page& page = ThePage();
  page.addressReading = ReadTriangleChoice(page.address, OptionSource::Address);
  return Return(page, page.addressReading.error);
}
// What the options read ask for: 0 nothing, 1 the parity picture, 100 + n
// the residue picture modulo n.
EMSCRIPTEN_KEEPALIVE int binom_options_choice() {
  const std::optional<TriangleChoice>& choice = ThePage().addressReading.choice;
  if (!choice) return 0;
  return choice->parity ? 1 : 100 + choice->modulus;
}

// Draws what the address asks for, as the command line's --output draws it
// at the window's size: 0, 1 nothing asked for, Busy.
EMSCRIPTEN_KEEPALIVE int binom_draw_address() {
  Page& page = ThePage();
  if (page.host.drawing) return Busy;
  if (!page.addressReading.choice) return 1;
  const TriangleChoice choice = *page.addressReading.choice;
  if (page.plane.ImageWidth() != PictureSide || page.plane.ImageHeight() != PictureSide)
    page.plane.ResizeImage(PictureSide, PictureSide);
  DrawTrianglePicture(page.plane.Image(), choice);
  page.pictureName = choice.parity ? "pascal-parity" : ModulusName(choice.modulus);
  Shows(page, choice.parity ? ParityPictureShown(PictureSide)
                            : ResiduePictureShown(PictureSide, choice.modulus, PictureRows(PictureSide, PictureSide, choice)));
  page.web.RepaintNow();
  return 0;
}

// ------------------------------------------------------------ the language

// The page's language ("cs", "en", ...): the presentation shows the pictures
// of that language when the page carries them (binomgrid-pictures-CODE.pack,
// read by PackedPictures.cpp as the folder CODE/), else the Czech ones.
EMSCRIPTEN_KEEPALIVE void binom_language(const char* code) {
  Page& page = ThePage();
  const std::string language = code;
  page.pictureFolder.clear();
  if (language.empty() || language == "cs" || language.find_first_of("/.") != std::string::npos) return;
  if (std::FILE* pack = std::fopen(("/binomgrid-pictures-" + language + ".pack").c_str(), "rb")) {
    std::fclose(pack);
    page.pictureFolder = language + "/";
  }
}

// --------------------------------------------------------------- the panel

// "Trojúhelník": the whole presentation.  1 when it ran to its end (the
// panel opens), 0 when the page is ending, 2 when a picture could not be
// loaded (binom_message says which), Busy.
EMSCRIPTEN_KEEPALIVE int binom_present() {
  Page& page = ThePage();
  if (page.host.drawing) return Busy;
  const DrawingScope scope(page);
  page.message.clear();
  Shows(page, {});
  UserWaitHost host(page);
  try {
    const bool ran = RunPresentation(page.plane, host, page.pictureFolder,
                                     [&page](const std::string& name) { page.pictureName = name; });
    if (ran) Shows(page, ParityPictureShown(page.plane.ImageWidth()));
    page.web.RepaintNow();
    return ran ? 1 : 0;
  } catch (const g2d::PlatformError& e) {
    page.message = e.what();
    page.web.RepaintNow();
    return 2;
  }
}

// A radio button "mod n": the residue picture drawn over what the image
// holds, as the window draws it.  The last row drawn, or Busy.
EMSCRIPTEN_KEEPALIVE int binom_residue(int n) {
  Page& page = ThePage();
  if (page.host.drawing) return Busy;
  const DrawingScope scope(page);
  page.pictureName = ModulusName(n);
  Shows(page, {});
  const int rows = DrawResidueTriangle(page.plane, page.host, n);
  Shows(page, ResiduePictureShown(page.plane.ImageWidth(), n, rows));
  return rows;
}

// "Vymaž": the image white.  Returns at once, also during a drawing.
EMSCRIPTEN_KEEPALIVE void binom_clear() {
  Page& page = ThePage();
  page.plane.FillBackground(255, 255, 255);
  page.web.RepaintNow();
  page.pictureName.clear();
  Shows(page, {});
}

// "Stop": a residue picture ends after its next tenth row.
EMSCRIPTEN_KEEPALIVE void binom_stop() { g2d::HaltFlag = true; }

// A click into the picture or a key on it (the page leaves out what the
// desktop's window leaves out: other buttons, modifier keys alone).
EMSCRIPTEN_KEEPALIVE void binom_input() { ThePage().host.Input(); }

// ---------------------------------------------------------------- the cells

// The modulus of the picture whose cells can be chosen; 0 for none (also
// while a call draws).
EMSCRIPTEN_KEEPALIVE int binom_cell_modulus() {
  const Page& page = ThePage();
  return page.host.drawing || !page.shown.Shown() ? 0 : page.shown.modulus;
}
// Chooses the cell under pixel (x, y) of the picture: 1 when there is one.
EMSCRIPTEN_KEEPALIVE int binom_cell_at(int x, int y) {
  Page& page = ThePage();
  if (binom_cell_modulus() == 0) return 0;
  const std::optional<Cell> cell = CellAtPixel(page.shown, x, y);
  if (!cell) return 0;
  page.chosen = cell;
  return 1;
}
// An arrow key: 0 left, 1 right, 2 up, 3 down.  1 when a cell is chosen.
EMSCRIPTEN_KEEPALIVE int binom_cell_step(int step) {
  Page& page = ThePage();
  if (binom_cell_modulus() == 0 || step < 0 || step > 3) return 0;
  page.chosen = Neighbour(page.shown, page.chosen, static_cast<Step>(step));
  return 1;
}
// The chosen cell as JSON: {"q", "j", "x", "y" (its pixel), "place", "name",
// "value", "residue", "lucas"}; "" when none is chosen.
EMSCRIPTEN_KEEPALIVE const char* binom_cell_facts() {
  Page& page = ThePage();
  if (binom_cell_modulus() == 0 || !page.chosen) return Return(page, "");
  const Cell cell = *page.chosen;
  const g2d::PixelPoint p = PixelOfCell(page.shown, cell);
  const CellTexts texts = DescribeCell(cell, page.shown.modulus);
  return Return(page, web::JsonObject()
                          .Add("q", cell.q)
                          .Add("j", cell.j)
                          .Add("x", p.x)
                          .Add("y", p.y)
                          .Add("place", texts.place)
                          .Add("name", texts.name)
                          .Add("value", texts.value)
                          .Add("residue", texts.residue)
                          .Add("lucas", texts.lucas)
                          .Text());
}

// The check boxes: residue r shown when bit r of `chosen` is set, the other
// cells grey.  The picture is drawn again on white.
EMSCRIPTEN_KEEPALIVE void binom_cell_residues(int chosen) {
  Page& page = ThePage();
  if (binom_cell_modulus() == 0) return;
  DrawChosenResidues(page.plane.Image(), page.shown, static_cast<ResidueMask>(chosen));
  page.web.RepaintNow();
}

// --------------------------------------------------------------- the rest

// 1 while the presentation waits for a click or a key.
EMSCRIPTEN_KEEPALIVE int binom_waiting() {
  const Page& page = ThePage();
  return page.waitingForUser && g2d::HaltFlag ? 1 : 0;
}
// The waits begun so far (the presentation's 166 among them).
EMSCRIPTEN_KEEPALIVE double binom_waits() { return static_cast<double>(ThePage().host.waits); }
// 1 while a call that draws is suspended.
EMSCRIPTEN_KEEPALIVE int binom_busy() { return ThePage().host.drawing ? 1 : 0; }
// The name a saved picture gets ("" for a white image).
EMSCRIPTEN_KEEPALIVE const char* binom_picture_name() {
  Page& page = ThePage();
  return Return(page, page.pictureName);
}
// The legend's colours of residues 0..15, "#rrggbb" separated by commas.
EMSCRIPTEN_KEEPALIVE const char* binom_residue_colours() {
  std::string colours;
  for (const g2d::Rgb& c : ResidueColours) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
    colours += (colours.empty() ? "" : ",") + std::string(hex);
  }
  return Return(ThePage(), colours);
}
// What the last call had to say ("" for nothing).
EMSCRIPTEN_KEEPALIVE const char* binom_message() { return ThePage().message.c_str(); }
// Paints the picture into the canvas now.
EMSCRIPTEN_KEEPALIVE void binom_paint() { ThePage().web.RepaintNow(); }
// "W x H hash" of the picture, as the desktop's tests describe one.
EMSCRIPTEN_KEEPALIVE const char* binom_picture_hash() {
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
