// The texts a person reads, in the language chosen for the run.
//
// A text is looked up by its context and its source text (the text as the
// code writes it); a catalogue of the chosen language gives its translation.
// Until a language is chosen, or when a catalogue lacks a text, the source
// text itself stands, so code that never chooses a language (the tests, a
// library caller) sees exactly the texts written in the code.
//
// Arguments go into a translated text through %1..%9 (FormatText), never by
// joining translated pieces, so that a translation can put them in its own
// order.  The catalogues' tool finds these calls by their name: Translate
// reads as Qt's translate(context, source, comment, n).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text for the catalogues where it is defined and looked up later
// (a key compared in code, a table's entry): the text itself.
#define G2D_TEXT_NOOP(context, text) text

namespace g2d {

// The translation of source (UTF-8) in context; comment tells two texts with
// the same source apart; n >= 0 chooses a plural form and replaces %n by n.
[[nodiscard]] std::string Translate(const char* context, const char* source, const char* comment = nullptr,
                                    int n = -1);

// The same lookup for a key held in a variable (a text defined elsewhere
// with G2D_TEXT_NOOP).
[[nodiscard]] inline std::string TranslateKey(const char* context, const std::string& key) {
  return Translate(context, key.c_str());
}

// Replaces %1..%9 by the arguments in order (a %k with no argument stays);
// "%%" is not special.  The arguments are inserted as they are: a %1 inside
// an argument is not replaced again.
[[nodiscard]] std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args);

// The lookup behind Translate: returns false when the catalogues lack the
// text (the source then stands).  Set once a language is chosen (by the
// desktop's language choice or by a page); nullptr goes back to the sources.
using TranslateFunction = bool (*)(const char* context, const char* source, const char* comment, int n,
                                   std::string& translation);
void SetTranslateFunction(TranslateFunction function);

}  // namespace g2d
