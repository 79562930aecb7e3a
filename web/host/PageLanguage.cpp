// The module's texts in the page's language: g2d::Translate looks them up in
// the catalogues built into the page, through the lookup that common.js
// gives the module when it starts it (Module.fractalsTranslate).  Without
// one (a module run by Node, a test page without common.js) the texts stand
// as the code writes them.  Linked into every page's module as an object,
// so its registration runs when the module starts.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "Graph2d/core/Translate.h"

namespace web {

namespace {

// The translation as a string the caller frees, or null when there is none.
EM_JS(char*, LookUpInPage, (const char* context, const char* source, const char* comment, int n), {
  const lookUp = Module['fractalsTranslate'];
  if (typeof lookUp !== 'function') return 0;
  const text = lookUp(UTF8ToString(context), UTF8ToString(source), comment ? UTF8ToString(comment) : "", n);
  if (typeof text !== 'string') return 0;
  const size = lengthBytesUTF8(text) + 1;
  const at = _malloc(size);
  if (!at) return 0;
  stringToUTF8(text, at, size);
  return at;
});

bool PageTranslation(const char* context, const char* source, const char* comment, int n, std::string& translation) {
  char* text = LookUpInPage(context, source, comment, n);
  if (text == nullptr) return false;
  translation = text;
  std::free(text);
  return true;
}

struct Registration {
  Registration() { g2d::SetTranslateFunction(&PageTranslation); }
};
const Registration registration;

}  // namespace

}  // namespace web
