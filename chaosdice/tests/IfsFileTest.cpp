// IFS collection files: reading entries as other programs write them,
// round trips through the writer, and broken files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "chaosdice/IfsFile.h"

namespace chaosdice {
namespace {

// As the classic collections write them: loose spacing, numbers without a
// leading zero, comments everywhere, several entries, CR LF line ends.
constexpr std::string_view Classic =
    "; a collection\r\n"
    "binary { ; two maps\r\n"
    "  .5  .0 .0 .5 -2.563477 -.000003 .333333\r\n"
    "  .5  .0 .0 .5  2.436544 -.000003 .666667   ; second\r\n"
    "}\r\n"
    "\r\n"
    "dragon{\r\n"
    "   0.824074  0.281482 -0.212346  0.864198 -1.882290 -0.110607 0.787473\r\n"
    "   0.088272  0.520988 -0.463889 -0.377778  0.785360  8.095795 0.212527 }\r\n"
    "tiny { +1e-1 0 0 1E-1 0 0 1 }\r\n";

// The classic text has CR LF ends, comments after a name, after numbers and between entries,
// numbers with no leading zero, a brace glued to a name and an entry on one line; all three
// entries must still come through, in file order.
TEST(IfsFileRead, ClassicCollection) {
  const IfsFileReading r = ParseIfsText(Classic, "classic.ifs");
  ASSERT_TRUE(r.Ok()) << r.errors[0].Text();
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].name, "binary");
  EXPECT_EQ(r.entries[1].name, "dragon");
  EXPECT_EQ(r.entries[2].name, "tiny");
  ASSERT_EQ(r.entries[0].maps.size(), 2u);
  // With no extras comment in the file, each map takes the palette colour of its index, so the
  // second map of binary gets MapPalette[1].
  const IfsMap second{0.5, 0, 0, 0.5, 2.436544, -0.000003, 0.666667, MapPalette[1]};
  EXPECT_EQ(r.entries[0].maps[1], second);
  EXPECT_EQ(r.entries[1].maps.size(), 2u);
  // The "+1e-1" and "1E-1" of tiny show that a leading plus and an exponent in either case are
  // read; these checks allow a few ulps rather than exact equality.
  EXPECT_DOUBLE_EQ(r.entries[1].maps[1].f, 8.095795);
  EXPECT_DOUBLE_EQ(r.entries[2].maps[0].a, 0.1);
  EXPECT_DOUBLE_EQ(r.entries[2].maps[0].d, 0.1);
  // Only an extras comment sets a window, so entries from classic files leave it empty.
  EXPECT_FALSE(r.entries[0].window.has_value());
}

// Extras go in a comment beginning "chaosdice:" inside the braces: colours gives one #rrggbb per
// map, with hex digits in either case ("00Ff10" gives 0, 255, 16), and window gives x1 x2 y1 y2.
TEST(IfsFileRead, ExtrasCommentGivesWindowAndColours) {
  const IfsFileReading r = ParseIfsText(
      "two {\n ; chaosdice: colours #ff0000 #00Ff10 window -1 2.5 -3 4\n 0.5 0 0 0.5 0 0 1\n 0.5 0 0 0.5 1 0 1\n}\n",
      "x.ifs");
  ASSERT_TRUE(r.Ok()) << r.errors[0].Text();
  ASSERT_EQ(r.entries.size(), 1u);
  EXPECT_EQ(r.entries[0].window, (IfsWindow{-1, 2.5, -3, 4}));
  EXPECT_EQ(r.entries[0].maps[0].colour, (g2d::Rgb{255, 0, 0}));
  EXPECT_EQ(r.entries[0].maps[1].colour, (g2d::Rgb{0, 255, 16}));
}

// These entries push the writer to its edges: a four-map fern with a window and channels from 0 to
// 255; one map with magnitudes near the double range, negative zero, a non-ASCII name and an
// unnormalised probability of 3; and MaxIfsMaps maps in a window 2e-7 wide.
std::vector<Ifs> Sample() {
  Ifs a;
  a.name = "fern with a long name";
  a.maps = {{0, 0, 0, 0.16, 0, 0, 0.01, {1, 2, 3}},
            {0.85, 0.04, -0.04, 0.85, 0, 1.6, 0.85, {250, 128, 0}},
            {0.2, -0.26, 0.23, 0.22, 0, 1.6, 0.07, {0, 0, 0}},
            {-0.15, 0.28, 0.26, 0.24, 0, 0.44, 0.07, {255, 255, 255}}};
  a.window = IfsWindow{-2.75, 3.2, -0.5, 10.5};
  Ifs b;  // awkward numbers, no window, unnormalised probabilities
  b.name = "Čtverec";
  b.maps = {{1.0 / 3, -2e-300, 1e300, 0.1 + 0.2, -0.0, 123456789.125, 3, {9, 8, 7}}};
  Ifs c;
  c.name = "sixteen";
  // k * 0.1 and -k * 0.7 have no short decimal form, so equality after the round trip needs the
  // writer to print enough digits to give back each double exactly.
  for (int k = 0; k < MaxIfsMaps; ++k) c.maps.push_back({0.25, 0, 0, 0.25, k * 0.1, -k * 0.7, 1.0 / 16, MapPalette[k]});
  c.window = IfsWindow{-1e-7, 1e-7, 5, 5.000001};
  return {a, b, c};
}

// Writing, reading and writing again must give equal entries and the very same text, and an empty
// list must still read as Ok.
TEST(IfsFileWrite, RoundTrips) {
  const struct {
    const char* name;
    std::vector<Ifs> entries;
  } cases[] = {{"three entries", Sample()}, {"one entry", {Sample()[1]}}, {"no entry", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string text = WriteIfsText(c.entries);
    const IfsFileReading r = ParseIfsText(text, "round.ifs");
    ASSERT_TRUE(r.Ok()) << r.errors[0].Text() << "\n" << text;
    EXPECT_EQ(r.entries, c.entries) << text;
    EXPECT_EQ(WriteIfsText(r.entries), text);
  }
}

// Braces, semicolons and runs of whitespace cannot stand in a name, so each becomes one space and
// the ends are trimmed; a name left empty, as "" and "{};" are, becomes "ifs", and that cleaned
// name is what reads back.
TEST(IfsFileWrite, NamesLoseWhatTheFormatCannotHold) {
  Ifs ifs = Sample()[1];
  const struct {
    const char* in;
    const char* out;
  } rows[] = {{"a{b}c;d", "a b c d"}, {"  tab\there \n", "tab here"}, {"", "ifs"}, {"{};", "ifs"}};
  for (const auto& row : rows) {
    ifs.name = row.in;
    EXPECT_EQ(CleanIfsName(row.in), row.out);
    const IfsFileReading r = ParseIfsText(WriteIfsText({ifs}), "n.ifs");
    ASSERT_TRUE(r.Ok()) << r.errors[0].Text();
    EXPECT_EQ(r.entries.at(0).name, row.out);
  }
}

// The file is removed before anything read from it is checked, so a failed check leaves nothing in
// the temporary directory.
TEST(IfsFileWrite, ThroughTheFileSystem) {
  const std::string path = (std::filesystem::temp_directory_path() / "chaosdice_ifs_file_test.ifs").string();
  std::string error;
  ASSERT_TRUE(WriteIfsFile(path, Sample(), error)) << error;
  const IfsFileReading r = ReadIfsFile(path);
  std::remove(path.c_str());
  ASSERT_TRUE(r.Ok()) << r.errors[0].Text();
  EXPECT_EQ(r.entries, Sample());

  const IfsFileReading missing = ReadIfsFile(path);
  ASSERT_EQ(missing.errors.size(), 1u);
  EXPECT_EQ(missing.errors[0].Text(), path + ":0: soubor nelze otevřít");
  // WriteIfsFile reports failure through its return value and puts the path, then the reason, in
  // error.
  EXPECT_FALSE(WriteIfsFile("/nonexistent-dir/x.ifs", Sample(), error));
  EXPECT_EQ(error, "/nonexistent-dir/x.ifs: soubor nelze vytvořit");
}

// A broken entry is dropped and reported while the good entries around it are kept, so each case
// lists its full problem texts as "file:line: message" and the count of entries still read.
TEST(IfsFileRead, BrokenFiles) {
  const std::string good = "good { 0.5 0 0 0.5 0 0 1 }\n";
  const std::string many = [] {
    std::string s;
    for (int k = 0; k < MaxIfsMaps + 1; ++k) s += " 0.5 0 0 0.5 0 0 1\n";
    return s;
  }();
  // A short or surplus count of numbers is placed on the line where that map's numbers end, since
  // numbers are a stream and eight make one map plus 1 of 7 of the next; checks on a whole entry,
  // such as a zero probability sum or no maps, fall on its closing brace; a missing brace is
  // placed on the entry's opening line.
  const struct {
    const char* name;
    // A decimal comma is not taken as a number, and within one entry only the first error is
    // shown, with a count of the others.
    std::string text;
    std::vector<std::string> problems;  // full texts, errors and warnings in file order
    size_t entries;                     // entries read all the same
  } cases[] = {
      {"six numbers", good + "bad {\n 0.5 0 0 0.5 0 1\n}\n",
       {"f.ifs:3: zobrazení 1 má jen 6 ze 7 čísel a b c d e f p v položce „bad“"}, 1},
      {"eight numbers", "bad {\n 0.5 0 0 0.5 0 1 1 1\n}\n" + good,
       {"f.ifs:2: zobrazení 2 má jen 1 ze 7 čísel a b c d e f p v položce „bad“"}, 1},
      {"not a number", "bad {\n 0.5 0 0 0.5 x 1 1\n}\n", {"f.ifs:2: číslo 5 („x“) není konečné číslo v položce „bad“"}, 0},
      {"infinity", "bad {\n 0.5 0 0 0.5 inf 1 1\n}\n", {"f.ifs:2: číslo 5 („inf“) není konečné číslo v položce „bad“"}, 0},
      {"overflow", "bad {\n 1e999 0 0 0.5 0 1 1\n}\n", {"f.ifs:2: číslo 1 („1e999“) není konečné číslo v položce „bad“"}, 0},
      {"comma decimal", "bad {\n 0,5 0 0 0.5 0 1 1\n}\n", {"f.ifs:2: číslo 1 („0,5“) není konečné číslo v položce „bad“"}, 0},
      {"negative probability", "bad {\n 0.5 0 0 0.5 0 1 2\n 0.5 0 0 0.5 0 1\n -0.25\n}\n" + good,
       {"f.ifs:4: položku „bad“ nelze použít: zobrazení 2 má zápornou pravděpodobnost -0.25"}, 1},
      {"probabilities sum to 0", "bad {\n 0.5 0 0 0.5 0 1 0\n}\n", {"f.ifs:3: součet pravděpodobností položky „bad“ musí být kladný"}, 0},
      {"no maps", "empty {\n}\n" + good, {"f.ifs:2: položka „empty“ nemá žádné zobrazení"}, 1},
      {"not closed", good + "open {\n 0.5 0 0 0.5 0 1 1\n", {"f.ifs:2: položka „open“ nemá uzavírací „}“"}, 1},
      {"name without brace", "lonely\n" + good, {"f.ifs:1: text „lonely“ nepatří k žádné položce; chybí „{“?"}, 1},
      {"text after the last entry", good + "trailing words here\n",
       {"f.ifs:2: text „trailing words here“ nepatří k žádné položce; chybí „{“?"}, 1},
      {"stray closing brace", good + "}\n", {"f.ifs:2: „}“ bez otevřené položky"}, 1},
      {"no name", "{ 0.5 0 0 0.5 0 1 1 }\n", {"f.ifs:1: položka nemá název"}, 0},
      {"next entry before the closing brace", "a {\n 0.5 0 0 0.5 0 1 1\ngood {\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:1: položka „a“ nemá uzavírací „}“ před další položkou"}, 1},
      {"three dimensions, one line whatever it holds", "cube (3D) {\n 0.5 0 0 0 0.5 0 0 0 0.5 0 0 0 1\n x y\n}\n" + good,
       {"f.ifs:1: trojrozměrné IFS (3D) „cube (3D)“ vynecháno"}, 1},
      {"three dimensions by the count of numbers", "cube {\n 0.5 0 0 0 0.5 0 0 0 0.5 0 0 0 1\n}\n",
       {"f.ifs:1: trojrozměrné IFS (3D) „cube“ vynecháno"}, 0},
      {"too many maps", "many {\n" + many + "}\n", {"f.ifs:34: položka „many“ má 33 zobrazení, víc než 32"}, 0},
      {"window needs four numbers", "w {\n ; chaosdice: window 0 1 0\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:2: okno potřebuje čtyři čísla x1 x2 y1 y2 v položce „w“"}, 0},
      {"empty window", "w {\n ; chaosdice: window 0 1 2 2\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:2: v okně musí být x1 < x2 a y1 < y2 v položce „w“"}, 0},
      {"bad colour", "w {\n ; chaosdice: colours #12345g\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:2: barva „#12345g“ není ve tvaru #rrggbb v položce „w“"}, 0},
      {"colour count", "w {\n ; chaosdice: colours #123456 #000000\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:2: barev je 2, zobrazení 1 v položce „w“"}, 0},
      {"unknown extra", "w {\n ; chaosdice: zoom 2\n 0.5 0 0 0.5 0 1 1\n}\n",
       {"f.ifs:2: neznámý údaj „zoom“ (známé jsou window a colours) v položce „w“"}, 0},
      {"control character in name", std::string("a\x01 b { 0.5 0 0 0.5 0 1 1 }\n"), {"f.ifs:1: název položky obsahuje nepřípustný znak"}, 0},
      {"a broken entry is one line", "two {\n 1 x\n 1 y 3\n}\n" + good,
       {"f.ifs:2: číslo 2 („x“) není konečné číslo v položce „two“ (a další chyby v položce: 1)"}, 1},
      {"a name used twice, in another case", good + "GOOD { 0.5 0 0 0.5 0 0 1 }\n",
       {"f.ifs:2: název položky „GOOD“ už má položka na řádku 1; --entry vybere první použitelnou"}, 2},
      {"every broken entry, each once", "a {\n 1 2\n}\n" + good + "(3d) { }\nb { 1 2 3 4 5 6 -1 }\n",
       {"f.ifs:2: zobrazení 1 má jen 2 ze 7 čísel a b c d e f p v položce „a“",
        "f.ifs:5: trojrozměrné IFS (3D) „(3d)“ vynecháno",
        "f.ifs:6: položku „b“ nelze použít: zobrazení 1 má zápornou pravděpodobnost -1"}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const IfsFileReading r = ParseIfsText(c.text, "f.ifs");
    std::vector<std::string> texts;
    for (const IfsFileError& e : r.Problems()) texts.push_back(e.Text());
    EXPECT_EQ(texts, c.problems);
    EXPECT_EQ(r.entries.size(), c.entries);
    // SameIfsName ignores case, so "GOOD", kept beside "good" with only a warning, passes too.
    for (const Ifs& entry : r.entries) EXPECT_TRUE(SameIfsName(entry.name, "good")) << entry.name;
  }
}

// The layouts of the classic readers, which take the numbers between the
// braces as a stream: each gives the same entry.
TEST(IfsFileRead, NumbersAreAStream) {
  // No extras are given, so the maps take MapPalette's first two colours; every layout must give
  // exactly these, with no problem reported.
  const std::vector<IfsMap> expected{{0.5, 0, 0, 0.5, 0, 0, 0.25, MapPalette[0]},
                                     {0.5, 0, 0, 0.5, 1, -0.5, 0.75, MapPalette[1]}};
  const struct {
    const char* name;
    std::string text;
  } layouts[] = {
      {"one map a line", "two {\n .5 0 0 .5 0 0 .25\n .5 0 0 .5 1 -.5 .75\n}\n"},
      {"brace on the next line", "two\n{\n .5 0 0 .5 0 0 .25\n .5 0 0 .5 1 -.5 .75\n}\n"},
      {"brace after a blank line and a comment", "two ; the name\n\n; between\n  {\n .5 0 0 .5 0 0 .25 .5 0 0 .5 1 -.5 .75 }\n"},
      {"maps over two lines", "two {\n .5 0 0 .5\n 0 0 .25 .5 0 0\n .5 1 -.5\n .75 }"},
      {"whole entry on one line", "two{.5 0 0 .5 0 0 .25 .5 0 0 .5 1 -.5 .75}"},
      {"CR line ends", "; old\rtwo\r{\r .5 0 0 .5 0 0 .25\r .5 0 0 .5 1 -.5 .75\r}\r"},
      {"mixed line ends", "two {\r\n .5 0 0 .5 0 0 .25\n .5 0 0 .5 1 -.5 .75\r}"},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    const IfsFileReading r = ParseIfsText(layout.text, "s.ifs");
    EXPECT_TRUE(r.Problems().empty()) << r.Problems()[0].Text();
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].name, "two");
    EXPECT_EQ(r.entries[0].maps, expected);
  }
  // Lines are counted alike whatever ends them.
  for (const char* text : {"a {\n\n 1 }", "a {\r\r 1 }", "a {\r\n\r\n 1 }"}) {
    const IfsFileReading r = ParseIfsText(text, "s.ifs");
    ASSERT_EQ(r.errors.size(), 1u) << text;
    EXPECT_EQ(r.errors[0].line, 3) << text;
  }
}

// The 3D entry gives a warning and the broken one an error, yet the full-size entry between them
// and the one after are both kept, in file order.
TEST(IfsFileRead, ThirtyTwoMapsAndGoodEntriesAmongBrokenOnes) {
  std::string text = "before (3D) {\n 1 0 0 0 1 0 0 0 1 0 0 0 1\n}\nbig {\n";
  // Map k has e equal to k, so maps[31].e being 31 shows that no map was lost or reordered.
  for (int k = 0; k < MaxIfsMaps; ++k) text += " 0.1 0 0 0.1 " + std::to_string(k) + " 0 1\n";
  text += "}\nbroken { 1 2 3 }\nafter { .5 0 0 .5 0 0 1 }\n";
  const IfsFileReading r = ParseIfsText(text, "m.ifs");
  ASSERT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.entries[0].name, "big");
  ASSERT_EQ(r.entries[0].maps.size(), 32u);
  EXPECT_EQ(r.entries[0].maps[31].e, 31);
  EXPECT_EQ(r.entries[0].maps[31].colour, MapPalette[31]);
  EXPECT_EQ(r.entries[1].name, "after");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].entry, "broken");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(r.warnings[0].entry, "before (3D)");
  // FindIfsEntryProblem finds an entry's problem by name, ignoring case, among errors and warnings
  // alike, and gives nullptr for an entry read without one.
  EXPECT_EQ(FindIfsEntryProblem(r, "BROKEN"), &r.errors[0]);
  EXPECT_EQ(FindIfsEntryProblem(r, "before (3d)"), &r.warnings[0]);
  EXPECT_EQ(FindIfsEntryProblem(r, "after"), nullptr);
}

// The first name, in Windows-1252 as its comment says, comes out in UTF-8 while the second,
// already UTF-8, is kept as it is, so the encoding is judged for less than the whole file.
TEST(IfsFileRead, NamesInAnyCaseAndNotUtf8) {
  // "Kapradí" in Windows-1252, with its curly quotes; and a name in UTF-8.
  const std::string text = "Kaprad\xed \x84velk\xe1\x93 { .5 0 0 .5 0 0 1 }\n"
                           "\xc4\x8c\x61rka \xc5\xbd { .5 0 0 .5 0 0 1 }\n"
                           "\xb5-\xff { .5 0 0 .5 0 0 1 } ; komentář v Latin-1: \xe8\xe1ra\n";
  const IfsFileReading r = ParseIfsText(text, "n.ifs");
  EXPECT_TRUE(r.Problems().empty());
  ASSERT_EQ(r.entries.size(), 3u);
  EXPECT_EQ(r.entries[0].name, "Kapradí „velká“");
  EXPECT_EQ(r.entries[1].name, "Čarka Ž");
  EXPECT_EQ(r.entries[2].name, "µ-ÿ");
  const struct {
    const char* asked;
    int found;  // index, or -1
  } lookups[] = {{"kapradí „velká“", 0}, {"KAPRADÍ „VELKÁ“", 0}, {"čARKA ž", 1}, {"µ-Ÿ", 2},
                 {"kapradi „velka“", -1}, {"Kapradí", -1}, {"", -1}};
  // Lookups match whole names ignoring case, non-ASCII letters included, but accents still count,
  // and a prefix or an empty name finds nothing.
  for (const auto& l : lookups) {
    const Ifs* found = FindIfsEntry(r.entries, l.asked);
    EXPECT_EQ(found, l.found < 0 ? nullptr : &r.entries[static_cast<size_t>(l.found)]) << l.asked;
  }
  EXPECT_EQ(Utf8OrWindows1252("ok \xc3\xa9"), "ok é");  // UTF-8 stays as it is
  // A byte the code page leaves free as the control character of its number,
  // as browsers read it.
  EXPECT_EQ(Utf8OrWindows1252("\x80\x81 \xc3"), "€\xc2\x81 Ã");
}

// Cutting the text after every byte, inside numbers, names, multi-byte characters and CR LF pairs,
// must never give an entry with no maps or more than MaxIfsMaps; only the full text must read
// without errors.
TEST(IfsFileRead, EveryPrefixOfAFileReadsWithoutHarm) {
  const std::string text = WriteIfsText(Sample()) + std::string(Classic);
  for (size_t n = 0; n <= text.size(); ++n) {
    const IfsFileReading r = ParseIfsText(std::string_view(text).substr(0, n), "p.ifs");
    for (const Ifs& entry : r.entries) {
      ASSERT_FALSE(entry.maps.empty());
      ASSERT_LE(entry.maps.size(), static_cast<size_t>(MaxIfsMaps));
    }
    if (n == text.size()) {
      EXPECT_TRUE(r.Ok());
    }
  }
}

}  // namespace
}  // namespace chaosdice
