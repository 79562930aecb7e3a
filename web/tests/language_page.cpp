// The module of the language test page: the core's lookup of a text
// (g2d::Translate), as every page's module makes it, for the test to call.
#include <emscripten.h>

#include <string>

#include "Graph2d/core/Translate.h"

extern "C" {

// The text in the page's language; an empty comment is none, n < 0 no count.
EMSCRIPTEN_KEEPALIVE const char* lang_translate(const char* context, const char* source, const char* comment, int n) {
  static std::string text;
  text = g2d::Translate(context, source, comment[0] != '\0' ? comment : nullptr, n);
  return text.c_str();
}

// A text with its arguments, as the core fills them.
EMSCRIPTEN_KEEPALIVE const char* lang_format(const char* context, const char* source, const char* first,
                                             const char* second) {
  static std::string text;
  text = g2d::FormatText(g2d::Translate(context, source), {first, second});
  return text.c_str();
}

}  // extern "C"
