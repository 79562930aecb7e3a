// The classic .l collections: reading them entry by entry, and drawing their
// entries with the classic symbols.  The known shapes of tests/classic are
// drawn by Draw with a fitted window and compared, segment by segment, with
// a walk of their own written here from the symbols' meaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "growthplot/ClassicFile.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Options.h"

namespace growthplot {
namespace {

std::string Corpus(const std::string& name) {
  std::ifstream in(std::string(GROWTHPLOT_CLASSIC_CORPUS) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

ClassicCollection Read(const std::string& text) {
  ClassicCollection c;
  std::string error;
  EXPECT_TRUE(ReadClassicCollection(text, "test.l", c, error)) << error;
  return c;
}

bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// ------------------------------------------------------------------ reading

TEST(ClassicFile, LayoutsAndFaultsEntryByEntry) {
  const ClassicCollection c = Read(Corpus("layouts.l"));
  std::vector<std::string> names;
  for (const ClassicEntry& e : c.entries) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Spaced", "Vanishing", "NoAngle", "NoAxiom", "BadAngle", "Unclosed",
                                             "Next", "next"}));
  struct Case {
    const char* name;
    const char* error;  // empty: usable
  };
  for (const Case& k : {Case{"Spaced", ""}, Case{"Vanishing", ""}, Case{"NoAngle", "line 16: the entry has no Angle"},
                        Case{"NoAxiom", "line 19: the entry has no Axiom"},
                        Case{"BadAngle", "line 21: Angle \"six\" is not a positive number"},
                        Case{"Unclosed", "line 27: the entry is not closed with }"}, Case{"Next", ""}}) {
    const ClassicEntry* e = c.Find(k.name);
    ASSERT_NE(e, nullptr) << k.name;
    EXPECT_EQ(e->Usable(), std::string(k.error).empty()) << k.name << ": " << e->error;
    EXPECT_NE(e->error.find(k.error), std::string::npos) << k.name << ": " << e->error;
  }

  // The name on the line before "{", blanks dropped, two rules for F joined.
  const Definition& spaced = c.Find("spaced")->definition;
  EXPECT_EQ(spaced.axiom, "F+F");
  EXPECT_EQ(spaced.ruleF, "F-F+F");
  EXPECT_EQ(spaced.angle, "45");
  EXPECT_TRUE(spaced.classic);
  // The body begins on the line of "{"; "F=" makes F vanish.
  const Definition& vanishing = c.Find("VANISHING")->definition;
  EXPECT_EQ(vanishing.axiom, "FA");
  EXPECT_EQ(vanishing.ruleF, "");
  EXPECT_EQ(vanishing.otherRules, "A -> FA");
  // A rule for a symbol that is not a letter and a line that is nothing are
  // skipped with a warning; the entry stays.
  const ClassicEntry& next = *c.Find("Next");
  EXPECT_TRUE(AnyContains(next.warnings, "line 30: the rule for '+' is skipped")) << next.warnings.size();
  EXPECT_TRUE(AnyContains(next.warnings, "line 31: \"what is this\" is neither Angle, Axiom nor a rule"));
  // The second "next" is found after the first, named in a warning, and
  // read with "}" ending its last line.
  EXPECT_EQ(c.Find("NEXT"), &c.entries[6]);
  EXPECT_TRUE(AnyContains(c.warnings, "line 33: the name \"next\" is used before, on line 27"));
  EXPECT_EQ(c.entries[7].definition.angle, "120");
  EXPECT_EQ(c.entries[7].definition.axiom, "F");
}

TEST(ClassicFile, LineEndingsNamesAndWholeFileFailures) {
  // CR-only and CR LF line endings; a name in Windows-1252 becomes UTF-8.
  for (const char* eol : {"\r", "\r\n", "\n"}) {
    const std::string text = std::string("; comment") + eol + "Kaprad\xed {" + eol + " Angle 4" + eol + " Axiom F" +
                              eol + "}" + eol + "Two {" + eol + " Angle 3" + eol + " Axiom F" + eol + "}";
    const ClassicCollection c = Read(text);
    ASSERT_EQ(c.entries.size(), 2u);
    EXPECT_EQ(c.entries[0].name, "Kaprad\xc3\xad");
    EXPECT_EQ(c.entries[1].line, 6);
    EXPECT_TRUE(c.entries[1].Usable()) << c.entries[1].error;
  }
  // A UTF-8 name stays as it is.
  EXPECT_EQ(Read("Kaprad\xc3\xad { Angle 4\nAxiom F }").entries[0].name, "Kaprad\xc3\xad");
  // An entry cut off by the end of the file, and text outside any entry.
  const ClassicCollection cut = Read("stray words\n} \nLast {\n Angle 4\n Axiom F\n");
  EXPECT_NE(cut.entries[0].error.find("the file ends before the entry's }"), std::string::npos);
  EXPECT_TRUE(AnyContains(cut.warnings, "line 1: \"stray words\" is followed by no {"));
  EXPECT_TRUE(AnyContains(cut.warnings, "line 2: a } that closes no entry"));

  ClassicCollection c;
  std::string error;
  EXPECT_FALSE(ReadClassicCollection("; only a comment\n\n", "empty.l", c, error));
  EXPECT_EQ(error, "empty.l: no entry (a name followed by { ... }) was found; this is not an L-system collection.");
  EXPECT_FALSE(ReadClassicCollection(std::string(ClassicFileMaxBytes + 1, ' '), "big.l", c, error));
  EXPECT_NE(error.find("big.l: the file is larger than 16 MiB"), std::string::npos);
  EXPECT_FALSE(LoadClassicCollection("/nonexistent/x.l", c, error));
  EXPECT_NE(error.find("/nonexistent/x.l: cannot be opened"), std::string::npos);
}

TEST(ClassicFile, SubstitutionsKeepTheWordWithinTheTarget) {
  // F -> FF doubles the word: 2^17 < 200000 < 2^18.
  EXPECT_EQ(Read("D { Angle 4\n Axiom F\n F=FF }").entries[0].definition.substCount, 10);
  EXPECT_EQ(Read("D { Angle 4\n Axiom F\n F=FFFFFFFFFFFFFFFF }").entries[0].definition.substCount, 4);
  // Without rules the word never grows.
  EXPECT_EQ(Read("D { Angle 4\n Axiom F+F }").entries[0].definition.substCount, 10);
  // An angle of 7 turns, as a decimal that reads back exactly.
  double degrees = 0.0;
  ASSERT_TRUE(ParseAngle(Read("S { Angle 7\n Axiom F }").entries[0].definition.angle, degrees));
  EXPECT_EQ(degrees, 360.0 / 7);
}

TEST(ClassicFile, IgnoredSymbolsLeaveOutNumbersAndRewrittenLetters) {
  Definition d;
  d.axiom = "FX+Y&@2F@QF\\15C3<>";
  d.ruleF = "F";
  d.ruleG = "G";
  d.otherRules = "X -> FX";
  // Y has no rule, & is no symbol, @Q, < and > lack their numbers.
  EXPECT_EQ(IgnoredSymbols(d), "Y&@Q<>");
  d.axiom = "F[+F]|!M";
  EXPECT_EQ(IgnoredSymbols(d), "");
}

TEST(ClassicFile, TheClassicKeyOfADefinitionFile) {
  Definition d = Read(Corpus("shapes.l")).Find("Hilbert")->definition;
  std::string text, error, warning;
  ASSERT_TRUE(WriteDefinition(d, text, error)) << error;
  EXPECT_NE(text.find("\nclassic = yes\n"), std::string::npos) << text;
  Definition back;
  ASSERT_TRUE(ReadDefinition(text, "h.lsys", back, error, warning)) << error;
  EXPECT_EQ(back, d);
  // Our own definitions are written as before, without the key.
  d.classic = false;
  ASSERT_TRUE(WriteDefinition(d, text, error));
  EXPECT_EQ(text.find("classic"), std::string::npos);
  const std::string head = "growthplot-lsystem 2\naxiom = F\nangle = 60\nlength = 1\nn = 1\nx1 = 0\nx2 = 1\ny1 = 0\ny2 = 1\n";
  EXPECT_FALSE(ReadDefinition(head + "classic = maybe\n", "c.lsys", back, error, warning));
  EXPECT_EQ(error, "c.lsys:10: classic: \"maybe\" is neither \"yes\" nor \"no\".");
  EXPECT_FALSE(ReadDefinition("growthplot-lsystem 1\n" + head.substr(head.find('\n') + 1) + "classic = yes\n", "c.lsys",
                              back, error, warning));
  EXPECT_EQ(error, "c.lsys:10: unknown key \"classic\".");
}

// ------------------------------------------------------------------ walking

// A walk written from the symbols' meaning: the turtle starts at the origin
// heading along +x, angles counter-clockwise.
struct Segment {
  double x1, y1, x2, y2;
  int colour;  // -1: the colour the drawing began with
};

double Number(const std::string& w, size_t& i, bool& found) {
  size_t j = i + 1;
  std::string digits;
  while (j < w.size() && (std::isdigit(static_cast<unsigned char>(w[j])) || w[j] == '.')) digits += w[j++];
  found = !digits.empty();
  if (found) i = j - 1;
  return found ? std::stod(digits) : 0.0;
}

std::vector<Segment> ReferenceWalk(const Definition& d, int turns) {
  std::map<char, std::string> rules{{'F', d.ruleF}, {'G', d.ruleG}};
  std::istringstream others(d.otherRules);
  for (std::string line; std::getline(others, line);) rules[line[0]] = line.substr(5);
  std::string word = d.axiom;
  for (int n = 0; n < d.substCount; ++n) {
    std::string next;
    for (const char c : word) next += rules.count(c) ? rules[c] : std::string(1, c);
    word = next;
  }
  struct State {
    double x = 0, y = 0, a = 0, len = 1;
    int colour = -1;
    bool reversed = false;
  } s;
  std::vector<State> stack;
  std::vector<Segment> out;
  const double step = 2 * M_PI / turns;
  const double round = turns % 2 == 0 ? M_PI : (turns / 2) * step;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(word[i])));
    const double sign = s.reversed ? -1 : 1;
    bool found = false;
    if (c == 'F' || c == 'D' || c == 'G' || c == 'M') {
      const double x = s.x + s.len * std::cos(s.a), y = s.y + s.len * std::sin(s.a);
      if (c == 'F' || c == 'D') out.push_back({s.x, s.y, x, y, s.colour});
      s.x = x;
      s.y = y;
    } else if (c == '+') {
      s.a += sign * step;
    } else if (c == '-') {
      s.a -= sign * step;
    } else if (c == '|') {
      s.a += sign * round;
    } else if (c == '!') {
      s.reversed = !s.reversed;
    } else if (c == '[') {
      stack.push_back(s);
    } else if (c == ']' && !stack.empty()) {
      s = stack.back();
      stack.pop_back();
    } else if (c == '\\' || c == '/') {
      const double degrees = Number(word, i, found);
      s.a += (c == '\\' ? sign : -sign) * degrees * M_PI / 180;
    } else if (c == '@') {
      bool inverse = false, root = false;
      size_t j = i;
      while (j + 1 < word.size() && (word[j + 1] == 'I' || word[j + 1] == 'Q')) (word[++j] == 'I' ? inverse : root) = true;
      double v = Number(word, j, found);
      if (found) {
        i = j;
        if (root) v = std::sqrt(v);
        s.len *= inverse ? 1 / v : v;
      }
    } else if (c == 'C' || c == '<' || c == '>') {
      const int v = static_cast<int>(Number(word, i, found));
      const int from = std::max(s.colour, 0);
      if (found) s.colour = c == 'C' ? v % 16 : c == '<' ? (from + v) % 16 : ((from - v) % 16 + 16) % 16;
    }
  }
  return out;
}

// The entry drawn as the command line draws it (window fitted, 700 x 700)
// against the reference walk, mapped to pixels by the similarity that takes
// its extent onto the drawing's: every end within two pixels, colours as the
// palette's, and the drawing framed as Fit Window frames.
void ExpectDrawnAsTheReference(const char* name, int turns) {
  SCOPED_TRACE(name);
  const ClassicCollection c = Read(Corpus("shapes.l"));
  const ClassicEntry* entry = c.Find(name);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Usable()) << entry->error;
  PanelSetting setting;
  setting.definition = entry->definition;
  setting.fit = true;
  g2d::DrawingPlane plane(700, 700);
  LSystemPlotter plotter;
  ASSERT_EQ(RenderSetting(setting, plane, plotter), "");
  std::vector<PixelSegment> drawn;
  ASSERT_TRUE(plotter.TraceLastDrawing([&](const PixelSegment& s) { drawn.push_back(s); }));
  const std::vector<Segment> expected = ReferenceWalk(entry->definition, turns);
  ASSERT_EQ(drawn.size(), expected.size());
  ASSERT_GT(expected.size(), 3u);

  double wx0 = HUGE_VAL, wx1 = -HUGE_VAL, wy0 = HUGE_VAL, wy1 = -HUGE_VAL;
  int px0 = INT32_MAX, px1 = INT32_MIN, py0 = INT32_MAX, py1 = INT32_MIN;
  for (const Segment& s : expected) {
    wx0 = std::min({wx0, s.x1, s.x2});
    wx1 = std::max({wx1, s.x1, s.x2});
    wy0 = std::min({wy0, s.y1, s.y2});
    wy1 = std::max({wy1, s.y1, s.y2});
  }
  for (const PixelSegment& s : drawn) {
    px0 = std::min({px0, s.x1, s.x2});
    px1 = std::max({px1, s.x1, s.x2});
    py0 = std::min({py0, s.y1, s.y2});
    py1 = std::max({py1, s.y1, s.y2});
  }
  // Fitted: the wider extent spans 90 % of the picture, centred both ways.
  const int wide = std::max(px1 - px0, py1 - py0);
  EXPECT_NEAR(wide, 630, 2);
  EXPECT_NEAR(px0 + px1, 699, 3);
  EXPECT_NEAR(py0 + py1, 699, 3);
  // One scale for both axes (y up in the world, down in pixels).
  const double scale = (wx1 - wx0 >= wy1 - wy0) ? (px1 - px0) / (wx1 - wx0) : (py1 - py0) / (wy1 - wy0);
  const auto px = [&](double x) { return px0 + (x - wx0) * scale; };
  const auto py = [&](double y) { return py1 - (y - wy0) * scale; };
  const g2d::Rgb start = drawn.front().colour;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const Segment& e = expected[i];
    const PixelSegment& d = drawn[i];
    ASSERT_NEAR(d.x1, px(e.x1), 2.0) << "segment " << i;
    ASSERT_NEAR(d.y1, py(e.y1), 2.0) << "segment " << i;
    ASSERT_NEAR(d.x2, px(e.x2), 2.0) << "segment " << i;
    ASSERT_NEAR(d.y2, py(e.y2), 2.0) << "segment " << i;
    const g2d::Rgb colour = e.colour < 0 ? start : ClassicPaletteColour(e.colour);
    ASSERT_TRUE(d.colour.r == colour.r && d.colour.g == colour.g && d.colour.b == colour.b) << "segment " << i;
  }
}

TEST(ClassicWalk, KochCurve) { ExpectDrawnAsTheReference("KochCurve", 6); }
TEST(ClassicWalk, DragonInLowerCase) { ExpectDrawnAsTheReference("dragon", 4); }
TEST(ClassicWalk, Hilbert) { ExpectDrawnAsTheReference("Hilbert", 4); }
TEST(ClassicWalk, BracketedPlant) { ExpectDrawnAsTheReference("Plant", 14); }
TEST(ClassicWalk, EverySymbol) { ExpectDrawnAsTheReference("Symbols", 5); }

// A few walks worked out by hand, in world coordinates.
TEST(ClassicWalk, SymbolsByHand) {
  struct Case {
    const char* word;
    double angle;
    std::vector<std::array<double, 2>> ends;  // the end of each segment
  };
  const double r = std::sqrt(0.5);
  for (const Case& k : std::vector<Case>{
           {"FF", 90, {{1, 0}, {2, 0}}},
           {"F+F", 90, {{1, 0}, {1, 1}}},           // + turns left
           {"F!+F", 90, {{1, 0}, {1, -1}}},         // ! swaps + and -
           {"F|F", 72, {{1, 0}, {1 - std::cos(0.2 * M_PI), std::sin(0.2 * M_PI)}}},  // 144 degrees with 5 turns
           {"F|F", 90, {{1, 0}, {0, 0}}},
           {"@Q4F@I2F", 90, {{2, 0}, {3, 0}}},      // a step of 2, then of 1
           {"\\45F", 90, {{r, r}}},                 // \ turns left by its degrees
           {"/45F", 90, {{r, -r}}},
           {"[+F]F", 90, {{0, 1}, {1, 0}}},         // ] returns to the saved state
           {"[@2]F]F", 90, {{1, 0}, {2, 0}}},       // the step comes back too; a lone ] is ignored
           {"GFMfdF", 90, {{2, 0}, {4, 0}, {5, 0}, {6, 0}}},  // G M move; lower case counts
           {"@F\\F", 90, {{1, 0}, {2, 0}}},          // without a number @ and \ do nothing
       }) {
    SCOPED_TRACE(k.word);
    Turtle turtle;
    WalkGlobals globals;
    globals.AngleStep = k.angle;
    UniformRandom random;
    PanelState panel{Preset::KochCurve, 0, false, true};
    std::vector<std::array<double, 2>> ends;
    const auto sink = [&](const g2d::HPoint&, const g2d::HPoint& q) {
      ends.push_back({q.x, q.y});
      return true;
    };
    turtle.FollowWord(k.word, globals, random, panel, sink);
    ASSERT_EQ(ends.size(), k.ends.size());
    for (size_t i = 0; i < ends.size(); ++i) {
      EXPECT_NEAR(ends[i][0], k.ends[i][0], 1e-12) << i;
      EXPECT_NEAR(ends[i][1], k.ends[i][1], 1e-12) << i;
    }
  }
}

TEST(ClassicWalk, PaletteAndColourSteps) {
  // The standard CGA colours at a few indices, and the wrap of the index.
  const auto same = [](g2d::Rgb a, g2d::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  EXPECT_TRUE(same(ClassicPaletteColour(0), {0, 0, 0}));
  EXPECT_TRUE(same(ClassicPaletteColour(6), {170, 85, 0}));
  EXPECT_TRUE(same(ClassicPaletteColour(14), {255, 255, 85}));
  EXPECT_TRUE(same(ClassicPaletteColour(31), {255, 255, 255}));
  Turtle turtle;
  WalkGlobals globals;
  UniformRandom random;
  PictureFrame frame;
  frame.colour = {1, 2, 3};
  std::vector<g2d::Rgb> colours;
  turtle.TraceWord("FC18F<15F>3F[C4F]F", globals, random, frame, PanelState{Preset::KochCurve, 0, false, true}, 100,
                   [&](const PixelSegment& s) { colours.push_back(s.colour); });
  const std::vector<int> expected{-1, 2, 1, 14, 4, 14};
  ASSERT_EQ(colours.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(same(colours[i], expected[i] < 0 ? frame.colour : ClassicPaletteColour(expected[i]))) << i;
}

TEST(ClassicWalk, OurOwnSymbolsMeanNothingElse) {
  // ( ) and f are our walk's branch and move; the classic walk ignores the
  // brackets and draws f.  Our walk ignores [ ] and |.
  Turtle turtle;
  UniformRandom random;
  std::vector<g2d::HPoint> ends;
  const auto sink = [&](const g2d::HPoint&, const g2d::HPoint& q) {
    ends.push_back(q);
    return true;
  };
  WalkGlobals globals;
  globals.AngleStep = 90;
  turtle.FollowWord("(f)F", globals, random, PanelState{Preset::KochCurve, 0, false, true}, sink);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[1].x, 2.0, 1e-12);
  ends.clear();
  turtle.FollowWord("[+F]|F", globals, random, PanelState{Preset::KochCurve, 0, false, false}, sink);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_NEAR(ends[1].x, -2.0, 1e-12);  // our walk starts up the y axis; + turns to -x
  EXPECT_NEAR(ends[1].y, 0.0, 1e-12);
}

}  // namespace
}  // namespace growthplot
