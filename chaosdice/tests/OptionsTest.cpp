// The picture options as a page's address gives them (names the command
// line's parser would refuse, repeated and empty values, flags with a value)
// and the number readers' edges; the drawing of a preset through a host that
// shows it.  The command line's own messages are checked through the
// program in tst_CommandLine.cpp.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosGame.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/MapShapes.h"
#include "chaosdice/Options.h"
#include "chaosdice/PresetByMap.h"

namespace chaosdice {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Adds the pairs to the values in the vector's order, as a page's address lists them; the cases
// below that say the last of a repeated name counts depend on that order.
g2d::OptionValues ValuesOf(const Pairs& pairs) {
  g2d::OptionValues values;
  for (const auto& [name, value] : pairs) values.Add(name, value);
  return values;
}

// One address that must be refused. `what` becomes the test's name, and `message` is compared
// whole, so any change to the reader's wording, quote marks or punctuation breaks the case.
struct BadCase {
  const char* what;
  Pairs pairs;
  const char* message;  // the whole message
};

class BadAddress : public ::testing::TestWithParam<BadCase> {};

// Read as a page's address, where the names that only the command line takes (output, size, ifs,
// entry) are refused. A refused address must give no request at all and exactly the listed
// message.
TEST_P(BadAddress, TellsWhy) {
  const OptionReading reading = ReadPictureOptions(ValuesOf(GetParam().pairs), OptionSource::Address);
  EXPECT_FALSE(reading.request.has_value());
  EXPECT_EQ(reading.error, GetParam().message);
}

// The limits the messages state can be traced through the window cases. A width of 10^12+10^6 is
// refused while exactly 1e12 (-5*10^11 to 5*10^11) passes. At 1000000, a width of 1/2097152 is
// about 4.8e-7, under 1e-12 of the bounds' size of 1e6, so it is refused. The good case's 1/262144
// is about 3.8e-6, above it, so it passes. "preset 2 then 9" quotes 9, which shows the last value
// is the one read.
INSTANTIATE_TEST_SUITE_P(
    Options, BadAddress,
    ::testing::Values(
        BadCase{"unknown", {{"preset", "2"}, {"x", "1"}}, "neznámá volba „--x“"},
        BadCase{"output is the command line's", {{"output", "a.png"}}, "neznámá volba „--output“"},
        BadCase{"size is the command line's", {{"gallery", "levy"}, {"size", "10x10"}}, "neznámá volba „--size“"},
        BadCase{"a file by name", {{"ifs", "a.ifs"}},
                "--ifs platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“"},
        BadCase{"an entry by name", {{"gallery", "levy"}, {"entry", "x"}},
                "--entry platí jen na příkazové řádce; soubor .ifs otevřete v editoru „Vlastní IFS…“"},
        BadCase{"empty preset", {{"preset", ""}}, "--preset: čeká se číslo 1 až 4, ne „“"},
        BadCase{"the last preset counts", {{"preset", "2"}, {"preset", "9"}}, "--preset: čeká se číslo 1 až 4, ne „9“"},
        BadCase{"preset beyond int", {{"preset", "4294967298"}}, "--preset: čeká se číslo 1 až 4, ne „4294967298“"},
        BadCase{"preset after a no-break space", {{"preset", "\xc2\xa0" "2"}},
                "--preset: čeká se číslo 1 až 4, ne „\xc2\xa0" "2“"},
        BadCase{"empty points", {{"preset", "1"}, {"points", ""}},
                "--points: čeká se celé číslo od 1 do 10000000000, ne „“"},
        BadCase{"negative points", {{"preset", "1"}, {"points", "-5"}},
                "--points: čeká se celé číslo od 1 do 10000000000, ne „-5“"},
        BadCase{"points beyond 64 bits", {{"preset", "1"}, {"points", "99999999999999999999"}},
                "--points: čeká se celé číslo od 1 do 10000000000, ne „99999999999999999999“"},
        BadCase{"points with a separator", {{"preset", "1"}, {"points", "1 000"}},
                "--points: čeká se celé číslo od 1 do 10000000000, ne „1 000“"},
        BadCase{"empty window", {{"gallery", "fern"}, {"window", ""}},
                "--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „“"},
        BadCase{"window of five", {{"gallery", "fern"}, {"window", "1,2,3,4,5"}},
                "--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „1,2,3,4,5“"},
        BadCase{"a bound that overflows", {{"gallery", "fern"}, {"window", "0,exp(1000),0,1"}},
                "--window: mez X2 „exp(1000)“: Výsledek není konečné číslo"},
        BadCase{"a flat window", {{"gallery", "fern"}, {"window", "0,1,2,2"}},
                "--window: musí být X1 < X2 a Y1 < Y2, ne „0,1,2,2“"},
        BadCase{"the widest doubles", {{"preset", "2"}, {"window", "-10^308,10^308,-10^308,10^308"}},
                "--window: okno „-10^308,10^308,-10^308,10^308“ nelze nakreslit: šířka i výška smějí být nejvýš "
                "1e12 a víc než 1e-12 velikosti mezí"},
        BadCase{"wider than 1e12", {{"gallery", "fern"}, {"window", "0,10^12+10^6,0,1"}},
                "--window: okno „0,10^12+10^6,0,1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než "
                "1e-12 velikosti mezí"},
        BadCase{"higher than 1e12", {{"gallery", "fern"}, {"window", "0,1,-10^12,1"}},
                "--window: okno „0,1,-10^12,1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc než "
                "1e-12 velikosti mezí"},
        BadCase{"narrower than a double tells apart", {{"gallery", "fern"}, {"window", "1000000,1000000+1/2097152,0,1"}},
                "--window: okno „1000000,1000000+1/2097152,0,1“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12 a víc "
                "než 1e-12 velikosti mezí"},
        BadCase{"a reversed height", {{"gallery", "fern"}, {"window", "0,1,2,1"}},
                "--window: musí být X1 < X2 a Y1 < Y2, ne „0,1,2,1“"},
        BadCase{"a flag with another value", {{"preset", "3"}, {"colour-by-map", "ano"}},
                "--colour-by-map: čeká se 1 nebo 0, ne „ano“"},
        BadCase{"a flag without a picture", {{"colour-by-map", "1"}},
                "--colour-by-map platí jen s --preset, --ifs nebo --gallery"},
        BadCase{"shapes without a picture", {{"show-maps", "1"}},
                "--show-maps platí jen s --preset, --ifs nebo --gallery"},
        BadCase{"shapes with another value", {{"gallery", "levy"}, {"show-maps", "yes"}},
                "--show-maps: čeká se 1 nebo 0, ne „yes“"},
        BadCase{"density with another value", {{"gallery", "levy"}, {"density", "yes"}},
                "--density: čeká se 1 nebo 0, ne „yes“"},
        BadCase{"density without a picture", {{"density", ""}}, "--density platí jen s --preset, --ifs nebo --gallery"},
        BadCase{"density and colour by map", {{"gallery", "levy"}, {"density", "1"}, {"colour-by-map", "1"}},
                "--colour-by-map a --density nelze kombinovat; zvolte jedno"},
        BadCase{"two pictures", {{"preset", "1"}, {"gallery", "fern"}},
                "--preset, --ifs a --gallery nelze kombinovat; zvolte jedno"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      std::string name;
      // Every character that is not a letter or digit becomes '_', because a test's name may hold
      // only those and underscores. The cast to unsigned char keeps isalnum defined for bytes
      // above 127. Two cases whose `what` differ only in punctuation would get the same name.
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// An empty value turns density on, as a flag alone does. A later "0" overrides an earlier "1".
// Colour by map is refused only when both flags end up on, which is why the fourth case is read
// without an error.
TEST(Options, DensityFlag) {
  const struct {
    Pairs pairs;
    bool density;
  } cases[] = {{{{"gallery", "levy"}}, false},
               {{{"gallery", "levy"}, {"density", ""}}, true},
               {{{"preset", "2"}, {"density", "1"}, {"colour-by-map", "0"}}, true},
               {{{"preset", "2"}, {"density", "1"}, {"density", "0"}, {"colour-by-map", "1"}}, false}};
  for (const auto& c : cases) {
    const OptionReading r = ReadPictureOptions(ValuesOf(c.pairs), OptionSource::Address);
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.request->density, c.density);
    // Counting pairs selects the one case that turns colour by map on: only the fourth has four
    // pairs, and its density ends at 0. The third case has three pairs and sets colour-by-map to
    // 0. A new case with four pairs would change what this line expects.
    EXPECT_EQ(r.request->colourByMap, !c.density && c.pairs.size() == 4);
  }
}

// Messages whose tail comes from elsewhere (the evaluator, the gallery's
// list) are checked for their own part.
TEST(Options, MessagesThatQuoteOthers) {
  // The second bound, X2, is blank, so the evaluator's own message follows ": ". rfind(prefix, 0)
  // == 0 is a starts-with test, because the search may only begin at position 0.
  OptionReading r = ReadPictureOptions(ValuesOf({{"gallery", "fern"}, {"window", "0, ,0,1"}}), OptionSource::Address);
  EXPECT_EQ(r.error.rfind("--window: mez X2 „“: ", 0), 0u) << r.error;
  // An empty gallery name is refused like an unknown one. The check assumes the gallery's list of
  // names begins with fern.
  r = ReadPictureOptions(ValuesOf({{"gallery", ""}}), OptionSource::Address);
  EXPECT_EQ(r.error.rfind("--gallery: „“ v galerii není; je tam: fern, ", 0), 0u) << r.error;
  // Of two gallery values the last, "x", is the one checked and quoted, not "levy".
  r = ReadPictureOptions(ValuesOf({{"gallery", "levy"}, {"gallery", "x"}}), OptionSource::Address);
  EXPECT_EQ(r.error.rfind("--gallery: „x“ v galerii není; je tam: fern, ", 0), 0u) << r.error;
}

// The request each good address must produce. `preset` is 0 when a gallery is named, `gallery` is
// empty for a preset, and `window` is nullopt when none is given.
struct GoodCase {
  const char* what;
  Pairs pairs;
  int preset;
  const char* gallery;
  int64_t points;
  std::optional<IfsWindow> window;
  bool colourByMap;
};

class GoodAddress : public ::testing::TestWithParam<GoodCase> {};

// An address can never name a .ifs file, so every good reading leaves ifsFile empty.
TEST_P(GoodAddress, AsksForThePicture) {
  const GoodCase& c = GetParam();
  const OptionReading reading = ReadPictureOptions(ValuesOf(c.pairs), OptionSource::Address);
  ASSERT_TRUE(reading.Ok()) << reading.error;
  ASSERT_TRUE(reading.request.has_value());
  EXPECT_EQ(reading.request->preset, c.preset);
  EXPECT_EQ(reading.request->gallery, c.gallery);
  EXPECT_EQ(reading.request->points, c.points);
  EXPECT_EQ(reading.request->window, c.window);
  EXPECT_EQ(reading.request->colourByMap, c.colourByMap);
  EXPECT_TRUE(reading.request->ifsFile.empty());
}

// Missing points fall back to CommandLineDefaultPoints. Signs, leading zeros and spaces around a
// number are read as the command line reads them, so " +3\t" gives 3 and "0012 " gives 12. Window
// bounds are expressions whose values must be exact: 1/262144 equals 0x1p-18. Pairs with an empty
// name are ignored.
INSTANTIATE_TEST_SUITE_P(
    Options, GoodAddress,
    ::testing::Values(
        GoodCase{"preset", {{"preset", "2"}, {"points", "1000000"}}, 2, "", 1'000'000, std::nullopt, false},
        GoodCase{"repeated values, the last counts", {{"preset", "1"}, {"points", "5"}, {"preset", "4"}, {"points", "70"}},
                 4, "", 70, std::nullopt, false},
        GoodCase{"signs and spaces as the command line reads them", {{"preset", " +3\t"}, {"points", "\xe2\x80\x83" "0012 "}},
                 3, "", 12, std::nullopt, false},
        GoodCase{"the most points", {{"gallery", "levy"}, {"points", "10000000000"}}, 0, "levy", 10'000'000'000,
                 std::nullopt, false},
        GoodCase{"flag alone", {{"gallery", "koch"}, {"colour-by-map", ""}}, 0, "koch", CommandLineDefaultPoints,
                 std::nullopt, true},
        GoodCase{"flag as 1", {{"preset", "3"}, {"colour-by-map", "1"}}, 3, "", CommandLineDefaultPoints, std::nullopt,
                 true},
        GoodCase{"flag as 0, last", {{"preset", "3"}, {"colour-by-map", "1"}, {"colour-by-map", "0"}}, 3, "",
                 CommandLineDefaultPoints, std::nullopt, false},
        GoodCase{"window 1e12 wide", {{"preset", "1"}, {"window", "-5*10^11,5*10^11,-1,1"}}, 1, "",
                 CommandLineDefaultPoints, IfsWindow{-5e11, 5e11, -1, 1}, false},
        GoodCase{"a narrow window far out", {{"preset", "1"}, {"window", "1000000,1000000+1/262144,0,1/262144"}}, 1, "",
                 CommandLineDefaultPoints, IfsWindow{1e6, 1e6 + 0x1p-18, 0, 0x1p-18}, false},
        GoodCase{"window of expressions", {{"preset", "1"}, {"window", " -3 ,\xc2\xa0" "3, 0,2*5"}}, 1, "",
                 CommandLineDefaultPoints, IfsWindow{-3, 3, 0, 10}, false},
        GoodCase{"empty names are skipped", {{"", ""}, {"gallery", "levy"}, {"", "x"}}, 0, "levy",
                 CommandLineDefaultPoints, std::nullopt, false}),
    [](const ::testing::TestParamInfo<GoodCase>& info) {
      // Names the good cases from `what`, in the same way as the bad ones.
      std::string name;
      for (const char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(Options, NoPictureOptionsMeanTheGame) {
  for (const OptionSource source : {OptionSource::Address, OptionSource::CommandLine}) {
    // With no picture options, either source reads as Ok with no request, which leaves the game to
    // run. This holds even though the third argument says no --output was given.
    const OptionReading reading = ReadPictureOptions(ValuesOf({}), source, false);
    EXPECT_TRUE(reading.Ok());
    EXPECT_FALSE(reading.request.has_value());
  }
  // A lone pair with an empty name counts as no options at all.
  EXPECT_TRUE(ReadPictureOptions(ValuesOf({{"", ""}}), OptionSource::Address).Ok());
}

// The command line: the same reader, with --output required and files allowed.
TEST(Options, CommandLineNeedsOutputAndTakesFiles) {
  const g2d::OptionValues file = ValuesOf({{"ifs", "a.ifs"}, {"entry", "leaf"}});
  // The third argument stands for an --output being present. With it the command line takes the
  // file and its entry as given.
  OptionReading r = ReadPictureOptions(file, OptionSource::CommandLine, true);
  ASSERT_TRUE(r.request.has_value()) << r.error;
  EXPECT_EQ(r.request->ifsFile, "a.ifs");
  EXPECT_EQ(r.request->entry, "leaf");
  // The same file options without --output are refused, because a picture from the command line is
  // drawn only to a file.
  r = ReadPictureOptions(file, OptionSource::CommandLine, false);
  EXPECT_EQ(r.error, "obrázek se kreslí jen do souboru: přidejte --output SOUBOR");
  // A page needs no --output.
  r = ReadPictureOptions(ValuesOf({{"preset", "1"}}), OptionSource::Address, false);
  EXPECT_TRUE(r.request.has_value());
}

// A preset drawn for a host that shows it: the game's run before it is never
// seen, so it neither sleeps nor lets events run there; the preset repaints
// on its schedule.  The pixels are those of the game and the preset on one
// host, as the window draws them.
TEST(Options, PresetShowsOnlyThePreset) {
  for (int n = 1; n <= 4; ++n) {
    PictureRequest request;
    request.preset = n;
    request.points = 20000;
    g2d::DrawingPlane shown(200, 200);
    g2d::HeadlessHost host;
    // The preset is drawn through RenderPicture onto the host that shows it. That path must never
    // sleep or turn the message loop, yet it must repaint more than ten times as the preset runs.
    ASSERT_EQ(RenderPicture(request, shown, host).status, 0);
    EXPECT_EQ(host.sleeps, 0) << n;
    EXPECT_EQ(host.messageTurns, 0) << n;
    EXPECT_GT(host.repaints, 10) << n;

    // The reference drawing: a ChaosGame with no controls on its own plane and host, taking the
    // window's steps in order (board, IFS, preset). Unlike RenderPicture, this run does sleep.
    g2d::DrawingPlane window(200, 200);
    g2d::HeadlessHost windowHost;
    NoControls controls;
    ChaosGame game(window, windowHost, controls);
    game.SetUpBoard();
    game.DrawIFS();
    game.RunPreset(n, 20000);
    EXPECT_GT(windowHost.sleeps, 0);
    // 600 bytes is three bytes for each of the 200 pixels in a row, so every row is compared
    // whole. The two pictures must match to the byte.
    for (int y = 0; y < 200; ++y)
      ASSERT_EQ(0, std::memcmp(shown.Image().Row(y), window.Image().Row(y), 600)) << "preset " << n << " row " << y;
  }
}

// show-maps draws the maps' parallelograms over the same attractor: every
// pixel that changes takes a map's colour, each map's first corner among
// them; a preset's maps take the palette's colours.
TEST(Options, ShowMapsDrawsTheParallelogramsOverTheAttractor) {
  for (const char* source : {"gallery", "preset"}) {
    SCOPED_TRACE(source);
    g2d::DrawingPlane plain(300, 300), shapes(300, 300);
    g2d::HeadlessHost host;
    PictureRequest request;
    if (std::string(source) == "gallery") {
      request.gallery = "sierpinski-triangle";
    } else {
      request.preset = 2;
    }
    request.points = 50000;
    // The same IFS the render draws, so the square and its corners computed here match the shapes
    // in the picture.
    const Ifs ifs = request.preset != 0 ? PresetIfs(request.preset) : FindGalleryEntry(request.gallery)->ifs;
    const std::optional<MapSquare> square = AttractorSquare(ifs);
    ASSERT_TRUE(square);
    // A preset is drawn twice in its own window, without and then with the shapes. A gallery entry
    // is first drawn with shapes and no window, then both pictures are drawn in one shared window.
    if (request.gallery.empty()) {
      // A preset in its own window, as the window draws it.
      ASSERT_EQ(RenderPicture(request, plain, host).status, 0);
      request.showMaps = true;
      ASSERT_EQ(RenderPicture(request, shapes, host).status, 0);
    } else {
      // Without --window, the window holds every shape whole.
      request.showMaps = true;
      ASSERT_EQ(RenderPicture(request, shapes, host).status, 0);
      for (const IfsMap& m : ifs.maps) {
        for (const MapPoint& c : ImageOfSquare(m, *square)) {
          const g2d::PixelPoint p = shapes.ScreenPoint({c.x, c.y, 1});
          EXPECT_TRUE(p.x >= 0 && p.x < 300 && p.y >= 0 && p.y < 300) << p.x << "," << p.y;
        }
      }
      // The same window without the shapes, to compare.
      request.window = ShapesWindow(ifs, *square, 1.0);
      request.showMaps = false;
      ASSERT_EQ(RenderPicture(request, plain, host).status, 0);
      request.showMaps = true;
      ASSERT_EQ(RenderPicture(request, shapes, host).status, 0);
    }
    // Colours are kept as r,g,b triples so that std::set can order them.
    std::set<std::array<int, 3>> allowed;
    for (size_t k = 0; k < ifs.maps.size(); ++k) {
      // A preset's maps are drawn in MapPalette's colours by index, and a gallery's maps in their
      // own colours.
      const g2d::Rgb c = request.preset != 0 ? MapPalette[k] : ifs.maps[k].colour;
      allowed.insert({c.r, c.g, c.b});
      // Corner 0 of each map's image carries the dot, so its pixel must be exactly that map's
      // colour.
      const MapPoint corner = ImageOfSquare(ifs.maps[k], *square)[0];
      const g2d::PixelPoint p = shapes.ScreenPoint({corner.x, corner.y, 1});
      EXPECT_EQ(shapes.Image().Pixel(p.x, p.y), c) << "map " << k;
    }
    int changed = 0;
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 300; ++x) {
        const g2d::Rgb was = plain.Image().Pixel(x, y), now = shapes.Image().Pixel(x, y);
        // Pixels the shapes leave untouched are skipped. Every other pixel must take one of the
        // maps' colours.
        if (was == now) continue;
        ++changed;
        ASSERT_TRUE(allowed.count({now.r, now.g, now.b})) << x << "," << y;
      }
    }
    // More than 300 changed pixels shows that the shapes were really drawn, not merely that
    // nothing went wrong.
    EXPECT_GT(changed, 300);
  }
}

// A halted host stops an IFS from the gallery between blocks.
TEST(Options, GalleryDrawingEndsWhenTheHostQuits) {
  PictureRequest request;
  request.gallery = "fern";
  request.points = 5'000'000;
  g2d::DrawingPlane plane(100, 100);
  g2d::HeadlessHost host;
  // The first message turn sets quitting, so the render ends at the next check between blocks.
  host.onMessages = [&host] { host.quitting = true; };
  ASSERT_EQ(RenderPicture(request, plane, host).status, 0);
  // Fewer than ten repaints for five million points shows the drawing stopped early. The status of
  // 0 above means a quit is not treated as an error.
  EXPECT_LT(host.repaints, 10);
}

}  // namespace
}  // namespace chaosdice
