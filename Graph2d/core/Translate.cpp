/*
 * Keeps one process-wide lookup function and falls back to the source text when none is set or the
 * lookup finds nothing. Translate then puts the count in place of %n, and FormatText fills %1..%9
 * in a single left-to-right pass.
 */
#include "Graph2d/core/Translate.h"

#include <atomic>

namespace g2d {

namespace {

std::atomic<TranslateFunction> g_translate{nullptr};

void ReplaceCount(std::string& text, int n) {
  const std::string number = std::to_string(n);
  // The search resumes after the inserted number, so that number is never scanned again: "%n of
  // %n" with 3 gives "3 of 3".
  for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
    text.replace(at, 2, number);
}

}  // namespace

void SetTranslateFunction(TranslateFunction function) { g_translate.store(function); }

std::string Translate(const char* context, const char* source, const char* comment, int n) {
  std::string text;
  const TranslateFunction function = g_translate.load();
  if (function == nullptr || !function(context, source, comment, n, text)) text = source;
  if (n >= 0) ReplaceCount(text, n);
  return text;
}

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
      // "%1" picks the first argument; "%3" with two arguments is copied as written.
      if (k < args.size()) {
        out += *(args.begin() + k);
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace g2d
