// A custom iterated function system: 1 to 32 affine maps
// x' = a x + b y + e, y' = c x + d y + f (the presets' convention), each with
// a probability and a colour, and optionally the world window that frames
// its attractor.  Reading the editor's cells, probabilities (normalised, or
// from the maps' areas) and the contraction check.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graph2d/core/Surface.h"
#include "Graph2d/core/Translate.h"

namespace chaosdice {

// The classic collections hold entries of up to 32 maps.
inline constexpr int MaxIfsMaps = 32;

struct IfsMap {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  double p = 0;
  g2d::Rgb colour{};
  friend bool operator==(const IfsMap&, const IfsMap&) = default;
};

// A world window; usable when xmin < xmax and ymin < ymax, all finite.
struct IfsWindow {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  [[nodiscard]] bool Usable() const;
  [[nodiscard]] bool Contains(double x, double y) const {
    return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
  }
  friend bool operator==(const IfsWindow&, const IfsWindow&) = default;
};

struct Ifs {
  std::string name;
  std::vector<IfsMap> maps;
  std::optional<IfsWindow> window;
  friend bool operator==(const Ifs&, const Ifs&) = default;
};

// Colours far apart, one for each map: sixteen clear ones, then sixteen
// darker or softer ones.
extern const std::array<g2d::Rgb, MaxIfsMaps> MapPalette;

// |ad - bc|: the factor by which the map scales areas.
[[nodiscard]] double AreaFactor(const IfsMap& m);
// The largest singular value of the linear part [[a, b], [c, d]]: the most
// the map stretches any distance.  The map contracts when it is below 1.
[[nodiscard]] double LargestSingularValue(const IfsMap& m);

// Every probability divided by their sum.  Returns false, changing nothing,
// when the sum is not a positive finite number.
bool NormaliseProbabilities(Ifs& ifs);
// True when the probabilities differ from a sum of 1 by more than rounding.
[[nodiscard]] bool ProbabilitiesNeedNormalising(const Ifs& ifs);
// Every probability := |ad - bc|, at least 1 % of the largest such factor so
// that a singular map (a stem, a line) is still visited, normalised; equal
// probabilities when every map is singular.
void ProbabilitiesFromAreas(Ifs& ifs);

// A number as the editor writes it into a cell: the shortest text that
// reads back as the same number, and with significant > 0 that many
// significant digits instead.  Always plain decimals ("0.00000000006",
// "2500000"), never an exponent, which the evaluator does not read.
[[nodiscard]] std::string CellNumber(double v, int significant = 0);

// One row of the editor's table: the six coefficient cells a..f and the
// probability cell as typed, and the row's colour.
struct MapCells {
  std::array<std::string, 6> coefficients;  // a, b, c, d, e, f
  std::string probability;
  g2d::Rgb colour{};
};

// What the editor's table says.
struct IfsReading {
  Ifs ifs;                            // no maps when there are errors
  std::vector<std::string> errors;    // "Řádek 2, sloupec c: Dělení nulou"
  std::vector<std::string> notes;     // probabilities normalised
  std::vector<std::string> warnings;  // maps that do not contract
  std::vector<int> nonContracting;    // their rows, from 1
  [[nodiscard]] bool Ok() const { return errors.empty(); }
};

// Reads every cell with the library's evaluator.  A cell that it cannot read,
// or whose value is no finite number, names its row, column and the message;
// a negative probability, a sum of 0, no row or more than 32 rows are errors
// too.  Probabilities that do not sum to 1 are normalised and a note says so.
// A map that does not contract is kept, with a warning.
[[nodiscard]] IfsReading ReadIfsCells(const std::vector<MapCells>& rows);

// The texts of the messages above.
namespace ifsmsg {
// The source texts (context "chaosdice::IfsModel"); Text() gives them in the
// chosen language.
inline constexpr std::string_view NoMaps = G2D_TEXT_NOOP("chaosdice::IfsModel", "Tabulka nemá žádné zobrazení");
inline constexpr std::string_view TooManyMaps =
    G2D_TEXT_NOOP("chaosdice::IfsModel", "Zobrazení smí být nejvýše 32");
inline constexpr std::string_view NegativeProbability =
    G2D_TEXT_NOOP("chaosdice::IfsModel", "Pravděpodobnost nesmí být záporná");
inline constexpr std::string_view ZeroSum =
    G2D_TEXT_NOOP("chaosdice::IfsModel", "Součet pravděpodobností musí být kladný");
inline constexpr std::string_view NotFinite = G2D_TEXT_NOOP("chaosdice::IfsModel", "Výsledek není konečné číslo");
// One of the texts above in the chosen language.
[[nodiscard]] std::string Text(std::string_view source);
}  // namespace ifsmsg

}  // namespace chaosdice
