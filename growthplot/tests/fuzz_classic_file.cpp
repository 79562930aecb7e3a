// libFuzzer target: any bytes read as a .l collection.  The reader either
// refuses the file with a "file: ..." message or lists its entries; every
// usable entry is a definition that a .lsys file keeps exactly, whose rules
// parse, and whose axiom the classic walk takes from start to end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "growthplot/ClassicFile.h"
#include "growthplot/LSystem.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Turtle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace growthplot;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ClassicCollection c;
  std::string error;
  if (!ReadClassicCollection(text, "f.l", c, error)) {
    if (!error.starts_with("f.l: ")) std::abort();
    return 0;
  }
  if (c.entries.empty()) std::abort();
  for (const ClassicEntry& e : c.entries) {
    if (!e.Usable()) {
      if (!e.error.starts_with("line ")) std::abort();
      continue;
    }
    const Definition& d = e.definition;
    if (!d.classic || d.substCount < 0 || d.substCount > 10) std::abort();
    std::vector<LetterRule> rules;
    if (!ParseRules(d.otherRules, rules, error)) std::abort();
    std::string written, warning;
    if (WriteDefinition(d, written, error)) {
      Definition again;
      if (!ReadDefinition(written, "g.lsys", again, error, warning) || !(again == d)) std::abort();
    }
    (void)IgnoredSymbols(d);
    Turtle turtle;
    WalkGlobals globals;
    globals.AngleStep = 30;
    UniformRandom random;
    const auto sink = [](const g2d::HPoint&, const g2d::HPoint&) { return true; };
    const WalkResult walked = turtle.FollowWord(d.axiom, globals, random, {Preset::KochCurve, 0, false, true}, sink);
    if (walked.end == WalkResult::End::Finished && walked.characters != d.axiom.size()) std::abort();
  }
  return 0;
}
