// The language of a run's texts, chosen once before anything is shown.
//
// Each program's texts are written in its own language (growthplot's in
// English, the others' in Czech) and every catalogue (translations/*.ts)
// gives them in one language.  The choice, in this order:
//   --lang CODE (or --lang=CODE) among the arguments, when a catalogue of
//     that language exists;
//   the user's interface language (QLocale::uiLanguages: LANGUAGE, LC_ALL,
//     LC_MESSAGES, LANG): the first one with catalogues, else English;
//   under the C or POSIX locale (no language chosen, as in the tests) no
//     catalogue at all: every text stands exactly as the code writes it, the
//     library's in the program's own language (Say).
// The chosen catalogues serve Qt's tr() once the application exists, the
// Qt-free core's g2d::Translate and QtTranslate before it; Qt's own dialogs
// follow through Qt's catalogues (qtbase_CODE.qm) where they are installed.
#pragma once

#include <QString>
#include <QStringList>

#include "Graph2d/qt/CommandLine.h"

namespace g2d {

// Chooses the language as above and loads the catalogues :/i18n/CATALOGUE_CODE.qm
// and the library's :/i18n/graph2d_CODE.qm.  Returns the code ("cs", "en"),
// empty under the C locale.  Call at the start of main, before the command
// line is read; own is the language the program's texts are written in.
QString ChooseLanguage(CommandLine::Language own, const QString& catalogue, int argc, char** argv);

// The code chosen, empty before ChooseLanguage and under the C locale.
[[nodiscard]] QString ChosenLanguage();

// The codes that have the library's catalogue, sorted ("cs", "en").
[[nodiscard]] QStringList AvailableLanguages();

// The value of --lang among the arguments, empty when none is given.
[[nodiscard]] QString LanguageArgument(int argc, char** argv);

// A text from the chosen catalogues, also before the application exists
// (the command line's texts); the source when none has it.
[[nodiscard]] QString QtTranslate(const char* context, const char* source, const char* comment = nullptr, int n = -1);

// The library's own texts, written in both of its programs' languages: the
// English text is the catalogues' source and the Czech one its comment.  With
// a language chosen the catalogue gives the text; without one (a test, a
// library caller) the text in the caller's own language.
struct LibraryTextChoice {
  const char* context;
  const char* english;
  const char* czech;
};
[[nodiscard]] constexpr LibraryTextChoice LibraryText(const char* context, const char* english, const char* czech) {
  return {context, english, czech};
}
[[nodiscard]] QString Say(CommandLine::Language own, const LibraryTextChoice& text);

}  // namespace g2d
