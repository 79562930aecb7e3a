// Reading and writing IFS collections, line by line.
#include "chaosdice/IfsFile.h"
#include "Graph2d/core/Portable.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace chaosdice {

namespace {

constexpr std::string_view MetaTag = "chaosdice:";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Tokens(std::string_view s) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsSpace(s[i])) ++i;
    if (i > start) tokens.push_back(s.substr(start, i - start));
  }
  return tokens;
}

// A finite decimal number, the whole token: "0.5", "-.25", "+1e-3".
std::optional<double> Number(std::string_view token) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  if (token.empty() || token.front() == '+') return std::nullopt;
  double v = 0;
  const auto [end, ec] = g2d::FromChars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// "#rrggbb"
std::optional<g2d::Rgb> Colour(std::string_view token) {
  if (token.size() != 7 || token[0] != '#') return std::nullopt;
  std::array<uint8_t, 3> bytes{};
  for (int k = 0; k < 3; ++k) {
    unsigned v = 0;
    const char* first = token.data() + 1 + 2 * k;
    const auto [end, ec] = std::from_chars(first, first + 2, v, 16);
    if (ec != std::errc() || end != first + 2) return std::nullopt;
    bytes[k] = static_cast<uint8_t>(v);
  }
  return g2d::Rgb{bytes[0], bytes[1], bytes[2]};
}

std::string Quoted(std::string_view s) { return "„" + std::string(s) + "“"; }

class Parser {
 public:
  Parser(std::string_view fileName) : file_(fileName) {}

  IfsFileReading Run(std::string_view text) {
    int lineNumber = 0;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(pos, end - pos);
      pos = end + 1;
      ++lineNumber;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      Line(line, lineNumber);
    }
    if (open_) {
      Error(entryLine_, "položka " + Quoted(entry_.name) + " nemá uzavírací „}“");
      open_ = false;
    }
    return std::move(reading_);
  }

 private:
  void Error(int line, std::string message) {
    reading_.errors.push_back({std::string(file_), line, std::move(message)});
    if (open_) broken_ = true;
  }

  void Line(std::string_view line, int n) {
    std::string_view comment;
    const size_t semicolon = line.find(';');
    if (semicolon != std::string_view::npos) {
      comment = Trim(line.substr(semicolon + 1));
      line = line.substr(0, semicolon);
    }
    line = Trim(line);
    if (open_ && line.empty() && comment.substr(0, MetaTag.size()) == MetaTag) {
      Meta(comment.substr(MetaTag.size()), n);
      return;
    }
    while (!line.empty()) {
      if (!open_) {
        const size_t brace = line.find('{');
        const size_t closing = line.find('}');
        if (closing != std::string_view::npos && closing < brace) {
          Error(n, "„}“ bez otevřené položky");
          return;
        }
        if (brace == std::string_view::npos) {
          Error(n, "za názvem " + Quoted(line) + " chybí „{“");
          return;
        }
        Open(Trim(line.substr(0, brace)), n);
        line = Trim(line.substr(brace + 1));
      } else {
        const size_t closing = line.find('}');
        const std::string_view maps = Trim(line.substr(0, closing));
        if (maps.find('{') != std::string_view::npos) {
          Error(n, "„{“ uvnitř položky " + Quoted(entry_.name) + "; chybí „}“?");
        } else if (!maps.empty()) {
          Map(maps, n);
        }
        if (closing == std::string_view::npos) return;
        Close(n);
        line = Trim(line.substr(closing + 1));
      }
    }
  }

  void Open(std::string_view name, int n) {
    open_ = true;
    broken_ = false;
    entry_ = Ifs{};
    entry_.name = std::string(name);
    entryLine_ = n;
    colours_.clear();
    coloursLine_ = 0;
    if (name.empty()) Error(n, "položka nemá název");
    for (char c : name) {
      if (IsControl(c) || c == '}') {
        Error(n, "název položky obsahuje nepřípustný znak");
        break;
      }
    }
    const std::string_view suffix = "(3d)";
    if (name.size() >= suffix.size()) {
      std::string tail(name.substr(name.size() - suffix.size()));
      for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (tail == suffix) Error(n, "trojrozměrné IFS (3D) nejsou podporovány");
    }
  }

  void Map(std::string_view text, int n) {
    const auto tokens = Tokens(text);
    if (tokens.size() != 7) {
      Error(n, "čekám 7 čísel a b c d e f p, na řádku je " + std::to_string(tokens.size()));
      return;
    }
    std::array<double, 7> v{};
    for (int k = 0; k < 7; ++k) {
      const auto value = Number(tokens[k]);
      if (!value) {
        Error(n, "číslo " + std::to_string(k + 1) + " (" + Quoted(tokens[k]) + ") není konečné číslo");
        return;
      }
      v[k] = *value;
    }
    if (v[6] < 0) {
      Error(n, "pravděpodobnost nesmí být záporná");
      return;
    }
    if (entry_.maps.size() >= static_cast<size_t>(MaxIfsMaps)) {
      Error(n, "položka " + Quoted(entry_.name) + " má víc než 16 zobrazení");
      return;
    }
    entry_.maps.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], {}});
  }

  void Meta(std::string_view text, int n) {
    const auto tokens = Tokens(text);
    for (size_t i = 0; i < tokens.size();) {
      if (tokens[i] == "window") {
        std::array<double, 4> w{};
        for (int k = 0; k < 4; ++k) {
          const auto value = i + 1 + k < tokens.size() ? Number(tokens[i + 1 + k]) : std::nullopt;
          if (!value) {
            Error(n, "okno potřebuje čtyři čísla x1 x2 y1 y2");
            return;
          }
          w[k] = *value;
        }
        const IfsWindow window{w[0], w[1], w[2], w[3]};
        if (!window.Usable()) {
          Error(n, "v okně musí být x1 < x2 a y1 < y2");
          return;
        }
        entry_.window = window;
        i += 5;
      } else if (tokens[i] == "colours") {
        std::vector<g2d::Rgb> colours;
        for (++i; i < tokens.size() && tokens[i] != "window"; ++i) {
          const auto colour = Colour(tokens[i]);
          if (!colour) {
            Error(n, "barva " + Quoted(tokens[i]) + " není ve tvaru #rrggbb");
            return;
          }
          colours.push_back(*colour);
        }
        colours_ = std::move(colours);
        coloursLine_ = n;
      } else {
        Error(n, "neznámý údaj " + Quoted(tokens[i]) + " (známé jsou window a colours)");
        return;
      }
    }
  }

  void Close(int n) {
    // An entry already broken by a bad line is not blamed for what that line lacked.
    if (entry_.maps.empty() && !broken_) Error(n, "položka " + Quoted(entry_.name) + " nemá žádné zobrazení");
    if (coloursLine_ != 0 && colours_.size() != entry_.maps.size()) {
      Error(coloursLine_, "barev je " + std::to_string(colours_.size()) + ", zobrazení " +
                              std::to_string(entry_.maps.size()));
    }
    double sum = 0;
    for (const IfsMap& m : entry_.maps) sum += m.p;
    if (!broken_ && !entry_.maps.empty() && !(sum > 0 && std::isfinite(sum))) {
      Error(n, "součet pravděpodobností položky " + Quoted(entry_.name) + " musí být kladný");
    }
    open_ = false;
    if (broken_) return;
    for (size_t k = 0; k < entry_.maps.size(); ++k) {
      entry_.maps[k].colour = coloursLine_ != 0 ? colours_[k] : MapPalette[k % MapPalette.size()];
    }
    reading_.entries.push_back(std::move(entry_));
  }

  std::string_view file_;
  IfsFileReading reading_;
  bool open_ = false;
  bool broken_ = false;
  Ifs entry_;
  int entryLine_ = 0;
  std::vector<g2d::Rgb> colours_;
  int coloursLine_ = 0;
};

std::string Shortest(double v) {
  std::array<char, 32> buffer{};
  const auto [end, ec] = g2d::ToChars(buffer.data(), buffer.data() + buffer.size(), v);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

std::string Hex(g2d::Rgb c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

}  // namespace

std::string IfsFileError::Text() const { return file + ":" + std::to_string(line) + ": " + message; }

IfsFileReading ParseIfsText(std::string_view text, std::string_view fileName) {
  return Parser(fileName).Run(text);
}

IfsFileReading ReadIfsFile(const std::string& path) {
  IfsFileReading reading;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    reading.errors.push_back({path, 0, "soubor nelze otevřít"});
    return reading;
  }
  std::string text;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<size_t>(in.gcount()));
    if (text.size() > MaxIfsFileBytes) {
      reading.errors.push_back({path, 0, "soubor je větší než 16 MB"});
      return reading;
    }
  }
  if (in.bad()) {
    reading.errors.push_back({path, 0, "soubor nelze přečíst"});
    return reading;
  }
  return ParseIfsText(text, path);
}

std::string CleanIfsName(std::string_view name) {
  std::string clean;
  for (char c : name) clean += (IsControl(c) || c == '{' || c == '}' || c == ';') ? ' ' : c;
  std::string trimmed(Trim(clean));
  return trimmed.empty() ? std::string("ifs") : trimmed;
}

std::string WriteIfsText(const std::vector<Ifs>& entries) {
  std::string out = "; IFS collection written by chaosdice: a b c d e f p of x' = ax + by + e, y' = cx + dy + f\n";
  for (const Ifs& ifs : entries) {
    out += '\n';
    out += CleanIfsName(ifs.name);
    out += " {\n  ; ";
    out += MetaTag;
    if (ifs.window && ifs.window->Usable()) {
      out += " window";
      for (double v : {ifs.window->xmin, ifs.window->xmax, ifs.window->ymin, ifs.window->ymax}) {
        out += ' ';
        out += Shortest(v);
      }
    }
    out += " colours";
    for (const IfsMap& m : ifs.maps) {
      out += ' ';
      out += Hex(m.colour);
    }
    out += '\n';
    for (const IfsMap& m : ifs.maps) {
      out += ' ';
      for (double v : {m.a, m.b, m.c, m.d, m.e, m.f, m.p}) {
        out += ' ';
        out += Shortest(v);
      }
      out += '\n';
    }
    out += "}\n";
  }
  return out;
}

bool WriteIfsFile(const std::string& path, const std::vector<Ifs>& entries, std::string& error) {
  const std::string text = WriteIfsText(entries);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = path + ": soubor nelze vytvořit";
    return false;
  }
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    error = path + ": soubor nelze zapsat";
    return false;
  }
  return true;
}

}  // namespace chaosdice
