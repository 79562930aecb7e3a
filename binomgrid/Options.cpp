/*
 * Turns option values, from the command line or from a page's address, into a TriangleChoice or a
 * one-line Czech error message. For an address it first refuses any name other than parity and
 * modulus, rejects output and size with their own message, and reads the flag's value, 1 or 0.
 * After that both sources share the checks: the two options excluded together, --modulus given
 * once, and its value in MinModulus..MaxModulus.
 */
#include "binomgrid/Options.h"

#include <string_view>

#include "Graph2d/core/Translate.h"
#include "binomgrid/ResidueTriangle.h"

namespace binomgrid {

namespace {

// Digits alone (no sign, blanks or point), few enough to convert exactly;
// -1 otherwise.
int SmallNumber(std::string_view text) {
  // Four digits keep 10 * n + digit far below int's range. Longer text, such as "12345", returns
  // -1 and fails the caller's range check, just as text that is not digits does.
  if (text.empty() || text.size() > 4) return -1;
  int n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    n = 10 * n + (c - '0');
  }
  return n;
}

}  // namespace

ChoiceReading ReadTriangleChoice(const g2d::OptionValues& values, OptionSource source) {
  const auto error = [](std::string message) { return ChoiceReading{std::nullopt, std::move(message)}; };
  bool parity = values.IsSet("parity");
  if (source == OptionSource::Address) {
    for (const auto& [name, value] : values.All()) {
      // An empty name comes from an empty field of the address and is passed over rather than
      // refused.
      if (name.empty()) continue;  // "&&" in an address
      if (name == "output" || name == "size")
        return error(g2d::FormatText(
            g2d::Translate("binomgrid", "--%1 platí jen na příkazové řádce; obrázek uloží tlačítko „Uložit obrázek…“"),
            {name}));
      if (name != "parity" && name != "modulus")
        return error(g2d::FormatText(g2d::Translate("binomgrid", "neznámá volba „--%1“"), {name}));
    }
    if (parity) {
      const std::string value = values.Last("parity").value_or(std::string());
      if (value != "" && value != "1" && value != "0")
        return error(g2d::FormatText(g2d::Translate("binomgrid", "--parity: čeká se 1 nebo 0, ne „%1“"), {value}));
      // "--parity=0" turns the flag off, so a later --modulus is then no conflict. A bare
      // "--parity" or "=1" turns it on.
      parity = value != "0";
    }
  }
  const bool modulus = values.IsSet("modulus");
  if (parity && modulus) return error(g2d::Translate("binomgrid", "volby --parity a --modulus nelze zadat zároveň"));
  if (values.Values("modulus").size() > 1) return error(g2d::Translate("binomgrid", "volba --modulus je zadána víckrát"));
  if (parity) return {TriangleChoice{true, 2}, {}};
  // With neither option set, both choice and error are empty: Ok() holds and the presentation
  // runs.
  if (!modulus) return {};
  const std::string text = values.Last("modulus").value_or(std::string());
  const int n = SmallNumber(text);
  // SmallNumber's -1 for bad text falls below MinModulus, so one message covers both bad text and
  // out-of-range numbers.
  if (n < MinModulus || n > MaxModulus)
    return error(g2d::FormatText(g2d::Translate("binomgrid", "modul musí být celé číslo od %1 do %2, ne „%3“"),
                                 {std::to_string(MinModulus), std::to_string(MaxModulus), text}));
  return {TriangleChoice{false, n}, {}};
}

}  // namespace binomgrid
