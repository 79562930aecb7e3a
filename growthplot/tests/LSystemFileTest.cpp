// Definition files: round trips through text and through files, a later
// version's keys, and a table of broken files with the messages they get.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <optional>
#include <string>

#include "Graph2d/core/Evaluator.h"
#include "growthplot/Gallery.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Plotter.h"

namespace growthplot {
namespace {

// A gallery entry with a Random of its own, so that every key is written.
Definition FromGallery(const GalleryEntry& e) {
  // The value is kept as text, and the round trip below compares it character for character.
  Definition d = e.definition;
  d.random = "0.01";
  return d;
}

// Each entry is written to text and read back under a dummy file name; the copy must equal the
// original and the read must raise no warning.
TEST(DefinitionFile, EveryGalleryEntryRoundTrips) {
  for (const GalleryEntry& e : Gallery()) {
    const Definition d = FromGallery(e);
    std::string text, error, warning;
    ASSERT_TRUE(WriteDefinition(d, text, error)) << error;
    Definition back;
    // The file name given here only shows up in error and warning messages.
    ASSERT_TRUE(ReadDefinition(text, "x.lsys", back, error, warning)) << d.name << ": " << error;
    EXPECT_EQ(back, d) << d.name;
    EXPECT_EQ(warning, "");
  }
}

TEST(DefinitionFile, HandWrittenFileWithDefaults) {
  // The text mixes a byte-order mark, CRLF and LF endings, a comment line, a blank line, padding
  // around values, both rule spellings and a name that itself contains "=".
  const std::string text =
      "\xef\xbb\xbf# a plant\r\n"
      "growthplot-lsystem 1\r\n"
      "\n"
      "  axiom=X  \n"
      "rule X=F(+X)F(-X)+X\n"
      "rule F -> FF\n"
      "angle = 22,5\n"
      "length = 1/2\n"
      "n = 7\n"
      "x1 = -1\nx2 = 1\ny1 = -0.1\ny2 = 1.9\n"
      "name = Pflanze \xc3\xa4 = \xe2\x9c\x93\n";
  Definition d;
  std::string error, warning;
  ASSERT_TRUE(ReadDefinition(text, "p.lsys", d, error, warning)) << error;
  EXPECT_EQ(d.axiom, "X");
  // "rule F -> FF" goes into the F field, not into otherRules.
  EXPECT_EQ(d.ruleF, "FF");
  EXPECT_EQ(d.ruleG, "G") << "a letter without a rule stays";
  // Other rules come back in the arrow form even when the file used "X=".
  EXPECT_EQ(d.otherRules, "X -> F(+X)F(-X)+X");
  // The angle is stored as written, so a comma decimal reaches the definition unchanged.
  EXPECT_EQ(d.angle, "22,5");
  EXPECT_EQ(d.substCount, 7);
  // Random and style are absent from the file and take these values.
  EXPECT_EQ(d.random, "0");
  EXPECT_EQ(d.style, DrawStyle::Curve);
  // Only the first "=" splits key from value, so the rest of the line, UTF-8 included, is the
  // name.
  EXPECT_EQ(d.name, "Pflanze \xc3\xa4 = \xe2\x9c\x93");
}

// A file whose version is above the current one still reads: the keys it does not know are named
// with their lines in a single warning.
TEST(DefinitionFile, LaterVersionKeysAreSkippedWithAWarning) {
  const std::string text =
      "growthplot-lsystem 3\naxiom = F\nangle = 60\nlength = 1/3\nn = 2\nx1 = 0\nx2 = 1\ny1 = 0\ny2 = 1\n"
      "colour = 255 0 0\nthickness = 2\n";
  Definition d;
  std::string error, warning;
  ASSERT_TRUE(ReadDefinition(text, "new.lsys", d, error, warning)) << error;
  EXPECT_EQ(warning,
            "new.lsys: written by a later version (3) of growthplot; skipped: colour (line 10), thickness (line 11).");
  EXPECT_EQ(d.axiom, "F");
}

// A definition drawn as a preset draws so again: the preset is recorded
// (format version 2), by its caption; a version 1 file has no such key.
TEST(DefinitionFile, ThePresetIsRecordedSinceVersionTwo) {
  Definition d = PresetFor(Preset::KochCurve);
  d.substCount = 4;
  // Changing fields does not clear the preset, and the round trip must still compare equal.
  d.axiom = "F--F";  // the fields need not hold the preset's own values
  std::string text, error, warning;
  ASSERT_TRUE(WriteDefinition(d, text, error)) << error;
  // The writer puts out the current format version whatever the definition holds.
  EXPECT_TRUE(text.starts_with("growthplot-lsystem 2\n")) << text;
  EXPECT_NE(text.find("\npreset = Koch Curve\n"), std::string::npos) << text;
  Definition back;
  ASSERT_TRUE(ReadDefinition(text, "k.lsys", back, error, warning)) << error;
  EXPECT_EQ(back, d);
  ASSERT_TRUE(back.preset.has_value());
  EXPECT_EQ(*back.preset, Preset::KochCurve);

  const std::string body = "axiom = F\nangle = 60\nlength = 1/3\nn = 2\nx1 = 0\nx2 = 1\ny1 = 0\ny2 = 1\n";
  struct Case {
    const char* name;
    std::string text;
    std::optional<Preset> preset;  // when it reads
    const char* message;           // when it does not
  };
  const Case cases[] = {
      {"version_1_without_preset", "growthplot-lsystem 1\n" + body, std::nullopt, ""},
      {"version_2_without_preset", "growthplot-lsystem 2\n" + body, std::nullopt, ""},
      {"caption_in_any_case", "growthplot-lsystem 2\n" + body + "preset = sierp. CURVE 1\n", Preset::Sierp1, ""},
      {"version_1_knows_no_preset", "growthplot-lsystem 1\n" + body + "preset = Koch Curve\n", std::nullopt,
       "p.lsys:10: unknown key \"preset\"."},
      {"not_a_caption", "growthplot-lsystem 2\n" + body + "preset = Koch\n", std::nullopt,
       "p.lsys:10: preset: \"Koch\" is not one of Koch Curve, Koch Island, Plant 1, Plant 2, Plant 3, Plant 4, "
       "Sierp. Curve 1, Sierp. Curve 2."},
  };
  for (const Case& c : cases) {
    Definition read;
    // The error is cleared for each case so that a successful read is compared against an empty
    // message, not a leftover one.
    error.clear();
    const bool ok = ReadDefinition(c.text, "p.lsys", read, error, warning);
    // A case must read exactly when its expected message is empty.
    EXPECT_EQ(ok, std::string(c.message).empty()) << c.name << ": " << error;
    EXPECT_EQ(error, c.message) << c.name;
    // The preset is compared only after a successful read.
    if (ok) EXPECT_EQ(read.preset, c.preset) << c.name;
  }
}

TEST(DefinitionFile, BrokenFilesNameFileLineAndFault) {
  const std::string good =
      "growthplot-lsystem 1\naxiom = F\nangle = 60\nlength = 1/3\nn = 2\nx1 = 0\nx2 = 1\ny1 = 0\ny2 = 1\n";
  struct Case {
    const char* name;
    std::string text, message;
  };
  // Byte positions in the UTF-8 cases count from 1: in "name = Pfl\xe4nze" the bytes n, a, m, e,
  // space, =, space, P, f, l take 1 to 10, so \xe4 is byte 11; the NUL after "name = a" is byte 9.
  const std::vector<Case> cases = {
      {"empty", "", "b.lsys:1: the file is empty: it holds no definition."},
      {"only_comments", "# x\n\n", "b.lsys:2: the file is empty: it holds no definition."},
      {"not_ours", "hello\n", "b.lsys:1: this is not a growthplot definition: the first line should be \"growthplot-lsystem 2\"."},
      {"bad_version", "growthplot-lsystem one\n",
       "b.lsys:1: the format version \"one\" is not a whole number of 1 or more (expected \"growthplot-lsystem 2\")."},
      {"version_zero", "growthplot-lsystem 0\n",
       "b.lsys:1: the format version \"0\" is not a whole number of 1 or more (expected \"growthplot-lsystem 2\")."},
      {"unknown_key_now", good + "colour = red\n", "b.lsys:10: unknown key \"colour\"."},
      {"no_equals", good + "axiom F\n", "b.lsys:10: \"axiom F\" is not a \"key = value\" line."},
      {"twice", good + "n = 3\n", "b.lsys:10: \"n\" is given twice (first on line 5)."},
      {"n_too_big", "growthplot-lsystem 1\nn = 11\n", "b.lsys:2: n: \"11\" is not a whole number from 0 to 10."},
      {"n_negative", "growthplot-lsystem 1\nn = -1\n", "b.lsys:2: n: \"-1\" is not a whole number from 0 to 10."},
      {"angle", "growthplot-lsystem 1\nangle = 1/2\n",
       "b.lsys:2: angle: \"1/2\" is not a decimal number (such as 60 or 22.5)."},
      {"length", "growthplot-lsystem 1\nlength = 1/0\n",
       "b.lsys:2: length: \"1/0\" cannot be evaluated: " + std::string(g2d::evalmsg::DivisionByZero)},
      {"style", good + "style = tree\n", "b.lsys:10: style: \"tree\" is neither \"curve\" nor \"plant\"."},
      {"rule_for_f", good + "rule f -> F\n", "b.lsys:10: f is the moving step and cannot have a rule."},
      {"rule_twice", good + "rule X -> F\nrule X=G\n", "b.lsys:11: X already has a rule on line 10."},
      {"rule_no_arrow", good + "rule X F\n",
       "b.lsys:10: \"X F\" is not a rule; write it as X -> text or X=text."},
      {"rule_empty", good + "rule  \n", "b.lsys:10: \"rule\" is not a \"key = value\" line."},
      {"missing", "growthplot-lsystem 1\naxiom = F\nn = 2\n", "b.lsys:3: the definition ends without angle, length, x1, x2, y1, y2."},
      {"not_utf8", good + "name = Pfl\xe4nze\n", "b.lsys:10: byte 11 of the line is not UTF-8 text."},
      {"nul_byte", good + std::string("name = a\0b\n", 11), "b.lsys:10: byte 9 of the line is not UTF-8 text."},
      {"overlong_utf8", good + "name = \xc0\xaf\n", "b.lsys:10: byte 8 of the line is not UTF-8 text."},
      {"too_large", good + std::string(DefinitionFileMaxBytes, '#'),
       "b.lsys:1: the file is larger than 1024 KiB; a definition is a few lines."},
  };
  // The name and the warning are set beforehand; only the name is checked, to show that a failed
  // read leaves the definition as it was.
  for (const Case& c : cases) {
    Definition d;
    d.name = "kept";
    std::string error, warning = "kept";
    EXPECT_FALSE(ReadDefinition(c.text, "b.lsys", d, error, warning)) << c.name;
    EXPECT_EQ(error, c.message) << c.name;
    EXPECT_EQ(d.name, "kept") << c.name;
  }
}

// A value holding a line break cannot be written; the output string keeps its earlier contents.
TEST(DefinitionFile, ValuesThatCannotBeWritten) {
  Definition d = FromGallery(Gallery()[0]);
  std::string text = "before", error;
  d.axiom = "F\nF";
  EXPECT_FALSE(WriteDefinition(d, text, error));
  EXPECT_EQ(error, "axiom: the text has a line break; a definition file keeps each value on one line.");
  EXPECT_EQ(text, "before");
  d = FromGallery(Gallery()[0]);
  d.otherRules += "\nf -> F";
  EXPECT_FALSE(WriteDefinition(d, text, error));
  // rfind with start 0 checks that the message begins with this prefix, which names the field and
  // the line within it.
  EXPECT_EQ(error.rfind("Other rules, line 3: ", 0), 0u) << error;
}

TEST(DefinitionFile, SaveAndLoadThroughFiles) {
  // The process id keeps concurrent runs out of each other's directories.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("growthplot_file_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "hilbert.lsys").string();
  const Definition d = FromGallery(*FindGalleryEntry("Hilbert curve"));
  std::string error, warning;
  ASSERT_TRUE(SaveDefinitionFile(path, d, error)) << error;
  // Saving leaves no ".part" file next to the target.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  Definition back;
  ASSERT_TRUE(LoadDefinitionFile(path, back, error, warning)) << error;
  EXPECT_EQ(back, d);

  // A broken file: the message carries the path.
  std::ofstream(path, std::ios::trunc) << "growthplot-lsystem 1\nn = 99\n";
  // A load that fails keeps the definition read before, and its message begins with the full path.
  EXPECT_FALSE(LoadDefinitionFile(path, back, error, warning));
  EXPECT_EQ(error, path + ":2: n: \"99\" is not a whole number from 0 to 10.");
  EXPECT_EQ(back, d);

  EXPECT_FALSE(LoadDefinitionFile((dir / "missing.lsys").string(), back, error, warning));
  EXPECT_NE(error.find("missing.lsys: cannot be opened"), std::string::npos) << error;
  // A path under directories that do not exist cannot be saved.
  EXPECT_FALSE(SaveDefinitionFile((dir / "no" / "such" / "dir.lsys").string(), d, error));
  EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
  // The directory and everything in it are removed at the end.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace growthplot
