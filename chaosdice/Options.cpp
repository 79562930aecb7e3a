/*
 * Turns picture options into a PictureRequest and draws it. ReadPictureOptions first checks the
 * names (for an address only), then checks that at most one source is given, which other options
 * need one, and the flags. It parses points and window through the two public parsers, which rely
 * on the trimming and integer helpers in the anonymous namespace. RenderPicture then takes one of
 * two paths. A preset with neither window nor density is replayed through ChaosGame behind a quiet
 * PictureHost. Any other request builds an Ifs from a preset, the gallery or a file (ChosenEntry
 * picks the file's entry), finds a window and draws with DrawIfs, after which ShowMaps may draw
 * the maps' shapes on top.
 */
#include "chaosdice/Options.h"

#include <array>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Translate.h"
#include "Graph2d/core/WorldWindow.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/IfsRender.h"
#include "chaosdice/MapShapes.h"
#include "chaosdice/PresetByMap.h"

namespace chaosdice {

namespace {

// The picture options by their long names.
constexpr std::array<std::string_view, 9> PictureOptionNames{
    "preset", "ifs", "entry", "gallery", "points", "window", "colour-by-map", "density", "show-maps"};

// Each map's image of the square about the attractor, over the picture;
// the presets' maps in the palette's colours (their own are one colour).
void ShowMaps(g2d::DrawingPlane& plane, Ifs ifs, bool paletteColours) {
  // The Ifs is taken by value, so recolouring its maps here leaves the caller's copy alone. Map k
  // takes palette colour k modulo the palette size, so the colours repeat once the maps outnumber
  // the palette.
  if (paletteColours) {
    for (size_t k = 0; k < ifs.maps.size(); ++k) ifs.maps[k].colour = MapPalette[k % MapPalette.size()];
  }
  const std::optional<MapSquare> square = AttractorSquare(ifs);
  // Without a square, nothing is drawn over the picture and no message is given.
  if (!square) return;
  // The line width is one pixel per 500 of the image's smaller side, and at least one: 700 x 700
  // gives 1, and 2000 x 1500 gives 3.
  const int width = std::max(1, std::min(plane.ImageWidth(), plane.ImageHeight()) / 500);
  DrawMapShapes(plane, ifs, *square, width);
}

// The six ASCII white space bytes: space, and tab through carriage return.
bool AsciiSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The length of the Unicode white space character at the start of text, or
// 0: ASCII's, next line, no-break space and the other spaces of Unicode.
size_t LeadingSpace(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  // Single bytes give a length of 1: the ASCII spaces and each of the four bytes 0x1c to 0x1f.
  if (AsciiSpace(byte(0)) || byte(0) == 0x1c || byte(0) == 0x1d || byte(0) == 0x1e || byte(0) == 0x1f) return 1;
  // Both two-byte sequences share the lead byte 0xc2 and differ only in the second byte, and the
  // size is checked before that byte is read.
  if (text.size() >= 2 && byte(0) == 0xc2 && (byte(1) == 0x85 || byte(1) == 0xa0)) return 2;
  if (text.size() >= 3) {
    // The first three bytes are packed into one number, with the first byte highest, so each
    // three-byte sequence is compared, or checked against a range, as a single value.
    const unsigned c = (byte(0) << 16) | (byte(1) << 8) | byte(2);
    if (c == 0xe19a80 || (c >= 0xe28080 && c <= 0xe2808a) || c == 0xe280a8 || c == 0xe280a9 || c == 0xe280af ||
        c == 0xe2819f || c == 0xe38080)
      return 3;
  }
  // Anything else is not space, including a lone continuation byte or a sequence cut short by the
  // end of the text.
  return 0;
}

// Tries suffixes of one, two and three bytes and takes the first that LeadingSpace consumes whole.
// For a three-byte space at the end, the one- and two-byte suffixes begin with a continuation
// byte, which LeadingSpace rejects, so 3 is returned.
size_t TrailingSpace(std::string_view text) {
  for (size_t n = 1; n <= 3 && n <= text.size(); ++n) {
    if (LeadingSpace(text.substr(text.size() - n)) == n) return n;
  }
  return 0;
}

// Without white space at either end, Unicode's as well as ASCII's.
std::string_view Trimmed(std::string_view text) {
  while (const size_t n = LeadingSpace(text)) text.remove_prefix(n);
  while (const size_t n = TrailingSpace(text)) text.remove_suffix(n);
  return text;
}

// Strips only the six ASCII white space bytes, so a Unicode space around a preset number stays in
// place and Integer then refuses the number.
std::string_view AsciiTrimmed(std::string_view text) {
  while (!text.empty() && AsciiSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && AsciiSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// A decimal integer with an optional sign, nothing else; none when it does
// not fit 64 bits.
std::optional<int64_t> Integer(std::string_view text) {
  bool negative = false;
  // At most one sign is taken off: "--5" and "+-5" both fail in the digit loop.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A lone sign, or an empty text, is not a number.
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // The check comes before the multiplication, so value * 10 + 9 can never wrap. Every value it
    // turns away would already be above INT64_MAX.
    if (value > (UINT64_MAX - 9) / 10) return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  // The magnitude must fit int64_t, so the smallest value accepted is -INT64_MAX and
  // "-9223372036854775808" is refused.
  if (value > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
  return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

// Every comma splits and nothing is dropped: "1,2,,3" gives four parts, one of them empty, ""
// gives one empty part, and a trailing comma gives an empty last part.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

std::string ErrorText(const IfsFileError& e) {
  // A file that cannot be read at all has no line to name.
  return e.line > 0 ? e.Text() : e.file + ": " + e.message;
}

// Needs at least one problem. It names the first problem and, when there are 3, adds a count of
// the other 2.
std::string ErrorWithCount(const std::vector<IfsFileError>& problems) {
  std::string text = ErrorText(problems.front());
  if (problems.size() > 1)
    text = g2d::FormatText(g2d::Translate("chaosdice::Options", "%1 (a další chyby: %2)"),
                           {text, std::to_string(problems.size() - 1)});
  return text;
}

// The entry the request names, or the file's first usable one; or why none
// can be drawn.  notes: the file's problems, when an entry is drawn.
const Ifs* ChosenEntry(const PictureRequest& request, const IfsFileReading& reading, std::string& error,
                       std::vector<std::string>& notes) {
  const std::vector<IfsFileError> problems = reading.Problems();
  if (!problems.empty() && problems.front().line == 0) {
    error = ErrorWithCount(problems);
    return nullptr;
  }
  const Ifs* chosen = nullptr;
  // A named entry must be among those read. A broken entry of that name is reported through its
  // own problem; otherwise the message lists the names of every entry that was read.
  if (!request.entry.empty()) {
    chosen = FindIfsEntry(reading.entries, request.entry);
    if (chosen == nullptr) {
      if (const IfsFileError* problem = FindIfsEntryProblem(reading, request.entry)) {
        error = problem->Text();
        return nullptr;
      }
      std::string names;
      for (const Ifs& e : reading.entries) names += (names.empty() ? "" : ", ") + e.name;
      error = g2d::FormatText(g2d::Translate("chaosdice::Options", "%1: soubor neobsahuje IFS „%2“ (obsahuje: %3)"),
                              {request.ifsFile, request.entry, names});
      return nullptr;
    }
  } else if (!reading.entries.empty()) {
    // Without a name, the first entry read is drawn, whatever problems the other entries have.
    chosen = &reading.entries.front();
  } else {
    // A file with no entries and no problems gets its own message, while a file whose every entry
    // failed reports its problems.
    error = problems.empty() ? g2d::FormatText(g2d::Translate("chaosdice::Options", "%1: soubor neobsahuje žádné IFS"),
                                               {request.ifsFile})
                             : ErrorWithCount(problems);
    return nullptr;
  }
  // Notes are added only when an entry is chosen; on an error the caller gets only the message.
  for (const IfsFileError& e : problems) notes.push_back(e.Text());
  return chosen;
}

// A flag of the address: given alone, as 1 or as 0.
std::optional<bool> AddressFlag(std::string_view value) {
  // A bare flag in an address has an empty value and counts as on; any value other than empty, 1
  // or 0 is refused by the caller.
  if (value.empty() || value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

// The game's host while its automatic run draws a picture that a preset then
// covers: none of it is seen, so nothing waits or lets events run; once the
// preset draws, the caller's host does.
class PictureHost final : public g2d::Host {
 public:
  // The host starts quiet: every call except Quitting is dropped until ShowFromNowOn. It holds the
  // caller's host by reference, so that host must outlive it.
  explicit PictureHost(g2d::Host& shown) : shown_(shown) {}
  void ShowFromNowOn() { quiet_ = false; }

  void Repaint() override {
    if (!quiet_) shown_.Repaint();
  }
  void RepaintNow() override {
    if (!quiet_) shown_.RepaintNow();
  }
  void ProcessMessages() override {
    if (!quiet_) shown_.ProcessMessages();
  }
  void Sleep(int milliseconds) override {
    if (!quiet_) shown_.Sleep(milliseconds);
  }
  void LetMessagesRunFor(int milliseconds) override {
    if (!quiet_) shown_.LetMessagesRunFor(milliseconds);
  }
  void WaitUntil(const std::function<bool()>& done) override {
    if (!quiet_) shown_.WaitUntil(done);
  }
  // Quitting is forwarded even while quiet, so the hidden run sees the real host's answer.
  [[nodiscard]] bool Quitting() const override { return shown_.Quitting(); }
  void Progress(double fraction) override {
    if (!quiet_) shown_.Progress(fraction);
  }

 private:
  g2d::Host& shown_;
  bool quiet_ = true;
};

}  // namespace

// Anything other than exactly four comma-separated parts is refused, so "0,1,0,1," with a trailing
// comma fails. window is written only after every check has passed.
std::string ParseWindowOption(std::string_view text, IfsWindow& window) {
  const std::vector<std::string_view> parts = SplitAtCommas(text);
  if (parts.size() != 4)
    return g2d::FormatText(g2d::Translate("chaosdice::Options", "--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „%1“"),
                           {text});
  static const char* const names[] = {"X1", "X2", "Y1", "Y2"};
  double v[4];
  for (size_t k = 0; k < 4; ++k) {
    // Each bound is trimmed of Unicode as well as ASCII space and then evaluated as an expression,
    // so "2*pi" style bounds work if Evaluate accepts them.
    const std::string bound(Trimmed(parts[k]));
    std::string error;
    v[k] = g2d::Evaluate(bound, error);
    // A bound that evaluates without error to infinity or NaN is still refused, with the NotFinite
    // message.
    if (error.empty() && !std::isfinite(v[k])) error = ifsmsg::Text(ifsmsg::NotFinite);
    if (!error.empty())
      return g2d::FormatText(g2d::Translate("chaosdice::Options", "--window: mez %1 „%2“: %3"),
                             {names[k], bound, error});
  }
  const IfsWindow w{v[0], v[1], v[2], v[3]};
  if (!w.Usable())
    return g2d::FormatText(g2d::Translate("chaosdice::Options", "--window: musí být X1 < X2 a Y1 < Y2, ne „%1“"),
                           {text});
  // The rule of zooming in the window: not wider than 1e12, and not so narrow
  // that a double no longer tells the pixels apart.
  if (!g2d::UsableWindow({v[0], v[1], v[2], v[3]})) {
    return g2d::FormatText(
        g2d::Translate(
            "chaosdice::Options",
            "--window: okno „%1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než 1e-12 velikosti mezí"),
        {text});
  }
  window = w;
  return {};
}

std::string ParsePointsOption(std::string_view text, int64_t& points) {
  // The text is trimmed of any white space. Zero, negatives, values above MaxCommandLinePoints,
  // non-integers and 64-bit overflow all get the same message, which quotes the untrimmed text.
  const std::optional<int64_t> n = Integer(Trimmed(text));
  if (!n || *n < 1 || *n > MaxCommandLinePoints) {
    return g2d::FormatText(g2d::Translate("chaosdice::Options", "--points: čeká se celé číslo od 1 do %1, ne „%2“"),
                           {std::to_string(MaxCommandLinePoints), text});
  }
  points = *n;
  return {};
}

OptionReading ReadPictureOptions(const g2d::OptionValues& values, OptionSource source, bool outputRequested) {
  const bool address = source == OptionSource::Address;
  const auto error = [](std::string message) { return OptionReading{std::nullopt, std::move(message)}; };
  if (address) {
    // Every name is checked before any value is read, so an address with an unknown name fails on
    // that name even if its known options are also wrong.
    for (const auto& [name, value] : values.All()) {
      if (name.empty()) continue;  // "&&" in an address
      if (name == "ifs" || name == "entry")
        return error(g2d::FormatText(
            g2d::Translate("chaosdice::Options",
                           "--%1 platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“"),
            {name}));
      bool known = false;
      for (const std::string_view n : PictureOptionNames) known = known || n == name;
      if (!known) return error(g2d::FormatText(g2d::Translate("chaosdice::Options", "neznámá volba „--%1“"), {name}));
    }
  }
  const bool preset = values.IsSet("preset");
  const bool ifs = values.IsSet("ifs");
  const bool gallery = values.IsSet("gallery");
  // The three sources exclude one another, so at most one may be set.
  const int sources = int(preset) + int(ifs) + int(gallery);
  if (sources > 1)
    return error(g2d::Translate("chaosdice::Options", "--preset, --ifs a --gallery nelze kombinovat; zvolte jedno"));
  // These options only shape a picture, so each needs a source. The first one found set is the one
  // named in the message.
  for (const char* name : {"points", "window", "colour-by-map", "density", "show-maps"}) {
    if (sources == 0 && values.IsSet(name))
      return error(g2d::FormatText(
          g2d::Translate("chaosdice::Options", "--%1 platí jen s --preset, --ifs nebo --gallery"), {name}));
  }
  if (values.IsSet("entry") && !ifs) return error(g2d::Translate("chaosdice::Options", "--entry platí jen s --ifs"));
  // With no source, the result has neither a request nor an error: Ok() is true and nothing is
  // drawn, unless a command line asked for --output.
  if (sources == 0) {
    if (!address && outputRequested) {
      return error(g2d::Translate("chaosdice::Options", "--output potřebuje obrázek: --preset, --ifs nebo --gallery"));
    }
    return {};  // the windows, as always
  }
  PictureRequest request;
  if (preset) {
    // IsSet has been checked, so Last is certain to hold a value.
    const std::string text = *values.Last("preset");
    // Unlike points, only ASCII space is trimmed here, and only 1 to 4 are accepted: " 3 " works,
    // "5" is refused.
    const std::optional<int64_t> n = Integer(AsciiTrimmed(text));
    if (!n || *n < 1 || *n > 4)
      return error(
          g2d::FormatText(g2d::Translate("chaosdice::Options", "--preset: čeká se číslo 1 až 4, ne „%1“"), {text}));
    request.preset = static_cast<int>(*n);
  }
  if (ifs) {
    request.ifsFile = *values.Last("ifs");
    // An ifs option with an empty value is refused. When entry is absent it stays empty, which
    // later means the file's first usable entry.
    if (request.ifsFile.empty()) return error(g2d::Translate("chaosdice::Options", "--ifs: chybí jméno souboru"));
    request.entry = values.Last("entry").value_or(std::string());
  }
  if (gallery) {
    request.gallery = *values.Last("gallery");
    // The gallery key must already exist, and the message lists every key in the gallery's order.
    if (FindGalleryEntry(request.gallery) == nullptr) {
      std::string keys;
      for (const GalleryEntry& e : IfsGallery()) keys += (keys.empty() ? "" : ", ") + std::string(e.key);
      return error(g2d::FormatText(g2d::Translate("chaosdice::Options", "--gallery: „%1“ v galerii není; je tam: %2"),
                                   {request.gallery, keys}));
    }
  }
  if (const auto points = values.Last("points")) {
    std::string message = ParsePointsOption(*points, request.points);
    if (!message.empty()) return error(std::move(message));
  }
  if (const auto window = values.Last("window")) {
    IfsWindow w;
    std::string message = ParseWindowOption(*window, w);
    if (!message.empty()) return error(std::move(message));
    request.window = w;
  }
  // In an address a flag carries a value, so show-maps=0 turns it off. On the command line a flag
  // is on exactly when it is present.
  for (const auto& [name, flag] : {std::pair<const char*, bool*>{"colour-by-map", &request.colourByMap},
                                     std::pair<const char*, bool*>{"density", &request.density},
                                     std::pair<const char*, bool*>{"show-maps", &request.showMaps}}) {
    if (address && values.IsSet(name)) {
      const std::string value = *values.Last(name);
      const std::optional<bool> on = AddressFlag(value);
      if (!on)
        return error(
            g2d::FormatText(g2d::Translate("chaosdice::Options", "--%1: čeká se 1 nebo 0, ne „%2“"), {name, value}));
      *flag = *on;
    } else {
      *flag = values.IsSet(name);
    }
  }
  // This is checked after the flags are read, so in an address colour-by-map=0 together with
  // density=1 is allowed.
  if (request.colourByMap && request.density) {
    return error(g2d::Translate("chaosdice::Options", "--colour-by-map a --density nelze kombinovat; zvolte jedno"));
  }
  // Checked last, so a bad option is reported before a missing --output.
  if (!address && !outputRequested) {
    return error(g2d::Translate("chaosdice::Options", "obrázek se kreslí jen do souboru: přidejte --output SOUBOR"));
  }
  return {request, {}};
}

RenderOutcome RenderPicture(const PictureRequest& request, g2d::DrawingPlane& plane, g2d::Host& host) {
  RenderOutcome outcome;
  // Every failure returns status 1 with only its message, so any notes gathered before the failure
  // are dropped.
  const auto failed = [](std::string message) { return RenderOutcome{1, std::move(message), {}, {}}; };
  try {
    // Only a preset with neither window nor density replays the game. A preset with either one
    // goes through the general path below, with the preset's Ifs and colour.
    if (request.preset >= 1 && request.preset <= 4 && !request.window && !request.density) {
      // The window's way: the board, the first automatic run, the preset.
      NoControls controls;
      // SetUpBoard and DrawIFS run through this wrapper and so neither show nor wait.
      PictureHost pictureHost(host);
      ChaosGame game(plane, pictureHost, controls);
      game.SetUpBoard();
      game.DrawIFS();
      // From here on, the preset run's repaints, waits and progress reach the caller's host.
      pictureHost.ShowFromNowOn();
      if (request.colourByMap) {
        RunPresetByMap(game, plane, pictureHost, request.preset, request.points);
      } else {
        game.RunPreset(request.preset, request.points);
      }
      // The shapes use the palette colours, and the window stays the game's own; it is not widened
      // for them as on the general path.
      if (request.showMaps) ShowMaps(plane, PresetIfs(request.preset), true);
      return outcome;
    }

    Ifs ifs;
    g2d::Rgb colour{0, 0, 0};  // as the editor draws
    if (request.preset >= 1 && request.preset <= 4) {
      ifs = PresetIfs(request.preset);
      colour = PresetDefinitionOf(request.preset).colour;
    } else if (!request.gallery.empty()) {
      const GalleryEntry* entry = FindGalleryEntry(request.gallery);
      if (entry == nullptr)
        return failed(g2d::FormatText(g2d::Translate("chaosdice::Options", "v galerii není „%1“"), {request.gallery}));
      ifs = entry->ifs;
    } else {
      // Only the file path reads from disk. ChosenEntry writes its notes straight into the
      // outcome.
      const IfsFileReading reading = ReadIfsFile(request.ifsFile);
      // The file's broken entries do not stop its good ones; they are said.
      std::string error;
      const Ifs* chosen = ChosenEntry(request, reading, error, outcome.notes);
      if (chosen == nullptr) return failed(error);
      ifs = *chosen;
    }

    // A requested window is used as given. Otherwise OwnOrFittedWindow may give none, which is
    // reported below.
    std::optional<IfsWindow> window = request.window ? request.window : OwnOrFittedWindow(ifs, plane);
    // The shapes reach past the attractor: unless --window says otherwise,
    // the window is widened to hold them.
    if (request.showMaps && window && !request.window) {
      if (const std::optional<MapSquare> square = AttractorSquare(ifs)) {
        const IfsWindow wide = ShapesWindow(ifs, *square, ImageAspect(plane));
        // The wider window replaces the fitted one only when it passes the same two checks as
        // --window. Otherwise the fitted window stays, and the shapes may run past its edge.
        if (wide.Usable() && g2d::UsableWindow({wide.xmin, wide.xmax, wide.ymin, wide.ymax})) window = wide;
      }
    }
    if (!window)
      return failed(
          g2d::Translate("chaosdice::Options", "body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window"));

    IfsDrawOptions options;
    options.points = request.points;
    // ParsePointsOption already kept the request's count within MaxCommandLinePoints, and
    // maxPoints passes the same bound to the drawing.
    options.maxPoints = MaxCommandLinePoints;
    options.colourByMap = request.colourByMap;
    options.density = request.density;
    options.colour = colour;
    ChaosRandom random;
    const IfsDrawResult result = DrawIfs(plane, host, ifs, *window, options, random);
    // Shapes are drawn only over a complete picture. A preset's maps take the palette colours,
    // while a gallery or file IFS keeps each map's own colour.
    if (request.showMaps && !result.escaped) ShowMaps(plane, ifs, request.preset != 0);
    // An escape still returns status 0: the partial picture stands, with a warning giving the
    // number of points plotted.
    if (result.escaped) {
      outcome.warning = g2d::FormatText(
          g2d::Translate("chaosdice::Options", "bod utekl do nekonečna po %1 bodech; obrázek je neúplný"),
          {std::to_string(result.plotted)});
    }
  } catch (const std::bad_alloc&) {
    // Running out of memory anywhere in the drawing becomes a status-1 message naming the image
    // size, such as "nedostatek paměti pro obrázek 20000 x 20000".
    return failed(g2d::FormatText(g2d::Translate("chaosdice::Options", "nedostatek paměti pro obrázek %1 x %2"),
                                  {std::to_string(plane.ImageWidth()), std::to_string(plane.ImageHeight())}));
  }
  return outcome;
}

}  // namespace chaosdice
