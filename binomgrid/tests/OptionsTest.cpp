// The picture options as the command line (after its own parsing) and a
// page's address give them: the picture chosen, nothing, or the message.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "binomgrid/Options.h"

using binomgrid::OptionSource;
using binomgrid::ReadTriangleChoice;

namespace {

// source picks the rules the pairs are read by; pairs are given in order, since repeats and
// conflicts depend on it.
struct Case {
  OptionSource source;
  std::vector<std::pair<std::string, std::string>> pairs;
  // "parity", "mod N", "none", or the message expected.
  std::string expected;
};

// Folds a reading into one string so each case needs one comparison: the error first, then "none"
// when nothing was chosen, then the picture.
std::string Outcome(const binomgrid::ChoiceReading& reading) {
  if (!reading.Ok()) return reading.error;
  if (!reading.choice) return "none";
  return reading.choice->parity ? "parity" : "mod " + std::to_string(reading.choice->modulus);
}

// Short names keep the table's rows on one line each.
constexpr OptionSource Line = OptionSource::CommandLine;
constexpr OptionSource Address = OptionSource::Address;

// The same pairs read differently by source: on the command line a present "parity" means parity
// whatever its value, while from an address "parity" takes 1 or 0 and the last one given wins. An
// address refuses unknown names and the command-line-only output and size, and skips a pair with
// an empty name. The modulus takes "0007" but refuses "00005", a sign and a space.
const std::vector<Case> Cases = {
    {Line, {}, "none"},
    {Line, {{"parity", ""}}, "parity"},
    {Line, {{"modulus", "2"}}, "mod 2"},
    {Line, {{"modulus", "16"}}, "mod 16"},
    {Line, {{"modulus", "0007"}}, "mod 7"},
    {Line, {{"modulus", "1"}}, "modul musí být celé číslo od 2 do 16, ne „1“"},
    {Line, {{"modulus", "17"}}, "modul musí být celé číslo od 2 do 16, ne „17“"},
    {Line, {{"modulus", "+5"}}, "modul musí být celé číslo od 2 do 16, ne „+5“"},
    {Line, {{"modulus", " 5"}}, "modul musí být celé číslo od 2 do 16, ne „ 5“"},
    {Line, {{"modulus", "5.0"}}, "modul musí být celé číslo od 2 do 16, ne „5.0“"},
    {Line, {{"modulus", "00005"}}, "modul musí být celé číslo od 2 do 16, ne „00005“"},
    {Line, {{"modulus", ""}}, "modul musí být celé číslo od 2 do 16, ne „“"},
    {Line, {{"modulus", "3"}, {"modulus", "4"}}, "volba --modulus je zadána víckrát"},
    {Line, {{"parity", ""}, {"modulus", "4"}}, "volby --parity a --modulus nelze zadat zároveň"},
    // Both given and repeated: the conflict is told first.
    {Line, {{"modulus", "3"}, {"parity", ""}, {"modulus", "4"}}, "volby --parity a --modulus nelze zadat zároveň"},
    // The command line's parser has refused a value for the flag already.
    {Line, {{"parity", "0"}}, "parity"},

    {Address, {}, "none"},
    {Address, {{"parity", ""}}, "parity"},
    {Address, {{"parity", "1"}}, "parity"},
    {Address, {{"parity", "0"}}, "none"},
    {Address, {{"parity", "0"}, {"modulus", "5"}}, "mod 5"},
    {Address, {{"parity", "1"}, {"parity", "0"}}, "none"},
    {Address, {{"parity", "yes"}}, "--parity: čeká se 1 nebo 0, ne „yes“"},
    {Address, {{"modulus", "5"}}, "mod 5"},
    {Address, {{"modulus", "x"}}, "modul musí být celé číslo od 2 do 16, ne „x“"},
    {Address, {{"parity", "1"}, {"modulus", "5"}}, "volby --parity a --modulus nelze zadat zároveň"},
    {Address, {{"", ""}, {"modulus", "9"}}, "mod 9"},
    {Address, {{"modul", "5"}}, "neznámá volba „--modul“"},
    {Address, {{"modulus", "5"}, {"output", "a.png"}},
     "--output platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“"},
    {Address, {{"size", "900x900"}, {"parity", "1"}},
     "--size platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“"},
    // Names are checked before values.
    {Address, {{"modulus", "99"}, {"zoom", "2"}}, "neznámá volba „--zoom“"},
};

TEST(Options, ChoiceMessagesAndFlags) {
  for (const Case& c : Cases) {
    g2d::OptionValues values;
    std::string shown;
    for (const auto& [name, value] : c.pairs) {
      // Values are added in the table's order; shown collects the pairs for the failure message.
      values.Add(name, value);
      shown += " " + name + "=" + value;
    }
    EXPECT_EQ(Outcome(ReadTriangleChoice(values, c.source)), c.expected)
        << (c.source == Line ? "command line:" : "address:") << shown;
  }
}

}  // namespace
