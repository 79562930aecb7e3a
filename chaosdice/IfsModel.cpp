/*
 * Turns the editor's rows of typed cells into an Ifs, and holds the numeric helpers around it.
 * ReadIfsCells evaluates every cell and collects row-and-column errors. It then checks the
 * probability sum, normalises through NormaliseProbabilities with a note, and flags maps whose
 * LargestSingularValue reaches 1. AreaFactor drives ProbabilitiesFromAreas, and CellNumber writes
 * numbers back into cells as plain decimals. All messages go through the translation context
 * chaosdice::IfsModel.
 */
#include "chaosdice/IfsModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/core/Portable.h"
#include "Graph2d/core/Translate.h"

namespace chaosdice {

const std::array<g2d::Rgb, MaxIfsMaps> MapPalette{{
    {0, 0, 200},     {200, 0, 0},     {0, 150, 0},     {230, 130, 0},
    {140, 0, 170},   {0, 150, 160},   {120, 80, 30},   {230, 0, 140},
    {90, 90, 90},    {100, 180, 0},   {0, 90, 230},    {190, 160, 0},
    {160, 60, 60},   {60, 60, 150},   {0, 200, 110},   {250, 90, 60},
    {0, 0, 110},     {110, 0, 0},     {0, 80, 0},      {150, 80, 0},
    {80, 0, 100},    {0, 90, 100},    {170, 130, 80},  {140, 0, 80},
    {160, 160, 160}, {60, 110, 0},    {100, 160, 250}, {120, 100, 0},
    {220, 120, 120}, {130, 130, 210}, {0, 120, 70},   {170, 50, 20},
}};

// NaN fails both isfinite and every comparison, so it is rejected. Equal bounds give no window.
bool IfsWindow::Usable() const {
  return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax) &&
         xmin < xmax && ymin < ymax;
}

double AreaFactor(const IfsMap& m) { return std::fabs(m.a * m.d - m.b * m.c); }

double LargestSingularValue(const IfsMap& m) {
  // The squares of the singular values are the eigenvalues of A^T A:
  // (s +- sqrt(s^2 - 4 det^2)) / 2 with s the sum of the squared entries.
  const double s = m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d;
  const double det = m.a * m.d - m.b * m.c;
  // For a similarity, s² equals 4 det², and rounding can leave a tiny negative difference whose
  // sqrt would be NaN. Example: a = 0.5, b = -0.5, c = 0.5, d = 0.5 gives s = 1, det = 0.5, disc =
  // 0, and a result of sqrt 0.5 ≈ 0.707.
  const double disc = std::max(0.0, s * s - 4 * det * det);
  return std::sqrt((s + std::sqrt(disc)) / 2);
}

namespace {

// A plain sum with negatives included; no maps gives 0.
double ProbabilitySum(const Ifs& ifs) {
  double sum = 0;
  for (const IfsMap& m : ifs.maps) sum += m.p;
  return sum;
}

// Six significant digits for the numbers quoted in notes and warnings.
std::string Format(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", v);
  return buffer;
}

}  // namespace

std::string CellNumber(double v, int significant) {
  std::array<char, 40> buffer{};
  std::string text;
  if (significant > 0) {
    std::snprintf(buffer.data(), buffer.size(), "%.*g", significant, v);
    text = buffer.data();
  } else {
    const auto [end, ec] = g2d::ToChars(buffer.data(), buffer.data() + buffer.size(), v);
    text = ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
  }
  // Example: 6e-11 has mantissa 6 and exponent -11. The point after one digit moves to -10, giving
  // "0." followed by ten zeros and 6. For 2.5e+06 the digits are 25 and the point is 1 + 6 = 7,
  // giving 2500000.
  const std::size_t e = text.find_first_of("eE");
  if (e == std::string::npos) return text;
  // Written out: the same digits with the point moved.
  const bool negative = text[0] == '-';
  const std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string digits;
  int point = 0;  // digits before the point
  for (const char c : mantissa) {
    if (c == '.') {
      point = static_cast<int>(digits.size());
      continue;
    }
    digits += c;
  }
  if (mantissa.find('.') == std::string::npos) point = static_cast<int>(digits.size());
  point += exponent;
  std::string out = negative ? "-" : "";
  if (point <= 0) {
    out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else if (point >= static_cast<int>(digits.size())) {
    out += digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
  }
  return out;
}

bool NormaliseProbabilities(Ifs& ifs) {
  const double sum = ProbabilitySum(ifs);
  if (!(sum > 0) || !std::isfinite(sum)) return false;
  for (IfsMap& m : ifs.maps) m.p /= sum;
  return true;
}

bool ProbabilitiesNeedNormalising(const Ifs& ifs) { return std::fabs(ProbabilitySum(ifs) - 1.0) > 1e-9; }

void ProbabilitiesFromAreas(Ifs& ifs) {
  if (ifs.maps.empty()) return;
  double largest = 0;
  for (const IfsMap& m : ifs.maps) largest = std::max(largest, AreaFactor(m));
  // Either every map is singular or the largest factor is not finite; equal shares are used
  // instead.
  if (!(largest > 0) || !std::isfinite(largest)) {
    for (IfsMap& m : ifs.maps) m.p = 1.0 / static_cast<double>(ifs.maps.size());
    return;
  }
  // Fern example: areas 0, 0.7241, 0.1038 and 0.1088 with a floor of 0.007241 give shares of about
  // 0.0077, 0.767, 0.110 and 0.115 after normalising.
  const double floor = 0.01 * largest;
  for (IfsMap& m : ifs.maps) m.p = std::max(AreaFactor(m), floor);
  NormaliseProbabilities(ifs);
}

std::string ifsmsg::Text(std::string_view source) {
  // The view is copied so that Translate gets a null-terminated string.
  return g2d::Translate("chaosdice::IfsModel", std::string(source).c_str());
}

IfsReading ReadIfsCells(const std::vector<MapCells>& rows) {
  IfsReading reading;
  if (rows.empty()) {
    reading.errors.push_back(ifsmsg::Text(ifsmsg::NoMaps));
    return reading;
  }
  if (rows.size() > static_cast<size_t>(MaxIfsMaps)) {
    reading.errors.push_back(ifsmsg::Text(ifsmsg::TooManyMaps));
    return reading;
  }
  static constexpr std::array<const char*, 7> ColumnNames{"a", "b", "c", "d", "e", "f", "p"};
  std::vector<IfsMap> maps;
  for (size_t row = 0; row < rows.size(); ++row) {
    const MapCells& cells = rows[row];
    std::array<double, 7> values{};
    // Every cell is evaluated even after an error, so one reading lists every bad cell, row by row
    // and then column by column.
    for (int column = 0; column < 7; ++column) {
      const std::string& text = column < 6 ? cells.coefficients[column] : cells.probability;
      std::string error;
      const double v = g2d::Evaluate(text, error);
      if (error.empty() && !std::isfinite(v)) error = ifsmsg::Text(ifsmsg::NotFinite);
      // Only the probability column may not be negative. A single zero probability is allowed;
      // only a zero sum is refused below.
      if (error.empty() && column == 6 && v < 0) error = ifsmsg::Text(ifsmsg::NegativeProbability);
      if (!error.empty()) {
        reading.errors.push_back(g2d::FormatText(g2d::Translate("chaosdice::IfsModel", "Řádek %1, sloupec %2: %3"),
                                                 {std::to_string(row + 1), ColumnNames[column], error}));
      }
      values[column] = v;
    }
    maps.push_back({values[0], values[1], values[2], values[3], values[4], values[5], values[6], cells.colour});
  }
  // Any cell error ends the reading here, before maps is moved in.
  if (!reading.errors.empty()) return reading;

  reading.ifs.maps = std::move(maps);
  const double sum = ProbabilitySum(reading.ifs);
  if (!(sum > 0) || !std::isfinite(sum)) {
    reading.errors.push_back(ifsmsg::Text(ifsmsg::ZeroSum));
    // Clearing the maps keeps the rule that an error leaves no maps.
    reading.ifs.maps.clear();
    return reading;
  }
  if (ProbabilitiesNeedNormalising(reading.ifs)) {
    NormaliseProbabilities(reading.ifs);
    // sum is the total before dividing. Probabilities 1, 1 and 2 give a note quoting 4 and shares
    // of 0.25, 0.25 and 0.5.
    reading.notes.push_back(g2d::FormatText(
        g2d::Translate("chaosdice::IfsModel",
                       "Pravděpodobnosti dávaly součet %1, a proto byly vyděleny součtem, aby dávaly 1."),
        {Format(sum)}));
  }
  for (size_t row = 0; row < reading.ifs.maps.size(); ++row) {
    const double s = LargestSingularValue(reading.ifs.maps[row]);
    // A value of exactly 1 counts as not contracting. The row is kept and only reported, with its
    // number counted from 1.
    if (s >= 1) {
      reading.nonContracting.push_back(static_cast<int>(row + 1));
      reading.warnings.push_back(g2d::FormatText(
          g2d::Translate(
              "chaosdice::IfsModel",
              "Zobrazení v řádku %1 není kontrakce (největší singulární hodnota %2 ≥ 1): obrázek může utéct z okna."),
          {std::to_string(row + 1), Format(s)}));
    }
  }
  return reading;
}

}  // namespace chaosdice
