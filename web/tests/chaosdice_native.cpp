// The desktop side of chaosdice's page check: for each address given (the
// part after "?"), what the command line's drawing code makes of its
// options at the window's size, printed as the page's module prints it.
//   web_chaosdice_native QUERY...
#include <cstdio>
#include <string>
#include <string_view>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "Graph2d/core/OptionValues.h"
#include "chaosdice/Options.h"
#include "web/tests/Scene.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An address's escapes undone as a browser's URLSearchParams does: "+" is a
// space, "%XY" a byte, a "%" without two hex digits itself.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() + 0 && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

g2d::OptionValues ValuesOf(std::string_view query) {
  g2d::OptionValues values;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    values.Add(Unescaped(pair.substr(0, equals)),
               equals == std::string_view::npos ? std::string() : Unescaped(pair.substr(equals + 1)));
  }
  return values;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const chaosdice::OptionReading reading = chaosdice::ReadPictureOptions(ValuesOf(argv[i]), chaosdice::OptionSource::Address);
    if (!reading.Ok()) {
      std::printf("message %s: %s\n", argv[i], reading.error.c_str());
      continue;
    }
    if (!reading.request) {
      std::printf("board %s\n", argv[i]);
      continue;
    }
    g2d::DrawingPlane plane(700, 700);
    g2d::HeadlessHost host;
    const chaosdice::RenderOutcome outcome = chaosdice::RenderPicture(*reading.request, plane, host);
    if (outcome.status != 0) {
      std::printf("message %s: %s\n", argv[i], outcome.error.c_str());
      continue;
    }
    std::printf("picture %s: %s\n", argv[i], webtest::Describe(plane.Image()).c_str());
  }
  return 0;
}
