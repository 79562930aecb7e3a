/*
 * Picks a run's language from a --lang argument or the system locale, loads the matching Qt
 * catalogues into one ordered list and answers text lookups from that list. ChooseLanguage has to
 * run first: it empties the list, records the code in g_chosen and hooks CoreLookup into the
 * core's translate function. It then hands the translators to the application, at once if the
 * application exists or through a pre-routine if it does not. QtTranslate and Say read the same
 * list and code, and fall back to the source text when no catalogue has it.
 */
#include "Graph2d/qt/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

#include "Graph2d/core/Translate.h"

namespace g2d {

namespace {

// The code that ChooseLanguage last picked. It stays empty until then and under the C locale, and
// Say tests it to choose between catalogue and program language.
QString g_chosen;
// Ours first (the program's, the library's), then Qt's own.
std::vector<std::unique_ptr<QTranslator>>& Translators() {
  // The list owns the translators for the whole run, because QCoreApplication::installTranslator
  // keeps only a pointer to each one.
  static std::vector<std::unique_ptr<QTranslator>> translators;
  return translators;
}

bool Load(const QString& file, const QString& directory) {
  auto translator = std::make_unique<QTranslator>();
  // A missing catalogue only leaves the list shorter, and lookups then fall through to the next
  // catalogue or to the source text.
  if (!translator->load(file, directory)) return false;
  Translators().push_back(std::move(translator));
  return true;
}

bool Lookup(const char* context, const char* source, const char* comment, int n, QString& text) {
  // Searches in load order, so the program's catalogue wins over the library's and the library's
  // wins over Qt's. A null result means the text is not in that catalogue.
  for (const auto& translator : Translators()) {
    QString found = translator->translate(context, source, comment, n);
    if (!found.isNull()) {
      text = std::move(found);
      return true;
    }
  }
  return false;
}

bool CoreLookup(const char* context, const char* source, const char* comment, int n, std::string& translation) {
  QString text;
  if (!Lookup(context, source, comment, n, text)) return false;
  translation = text.toStdString();
  return true;
}

// Once the application exists, Qt's tr() and dialogs read the same catalogues.
void InstallTranslators() {
  for (const auto& translator : Translators()) QCoreApplication::installTranslator(translator.get());
}

QString ValueOfLang(int argc, char** argv) {
  // Stops at "--" and accepts the forms "--lang X", "--lang=X", "-lang X" and "-lang=X". For
  // example, {"prog", "-lang=cs"} gives "cs", and a trailing "--lang" with no value gives an empty
  // string.
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    if (argument == QStringLiteral("--")) break;
    for (const QString& name : {QStringLiteral("--lang"), QStringLiteral("-lang")}) {
      if (argument == name) return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
      if (argument.startsWith(name + QLatin1Char('='))) return argument.mid(name.size() + 1);
    }
  }
  return {};
}

// The first of the user's interface languages that has catalogues; English
// for every other language; none under the C locale.
QString SystemLanguage() {
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return {};
  const QStringList available = AvailableLanguages();
  for (const QString& name : system.uiLanguages()) {
    // Matches only the part before the first dash, lowercased, so "cs-CZ" matches "cs".
    const QString code = name.section(QLatin1Char('-'), 0, 0).toLower();
    if (available.contains(code)) return code;
  }
  return QStringLiteral("en");
}

}  // namespace

QStringList AvailableLanguages() {
  QStringList codes;
  const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("graph2d_*.qm")}, QDir::Files);
  // Strips the 8-character "graph2d_" prefix and the 3-character ".qm" suffix: "graph2d_cs.qm" (13
  // characters) gives mid(8, 2), which is "cs".
  for (const QString& file : files) codes << file.mid(8, file.size() - 8 - 3);
  codes.sort();
  return codes;
}

QString LanguageArgument(int argc, char** argv) { return ValueOfLang(argc, argv); }

QString ChooseLanguage(CommandLine::Language /*own*/, const QString& catalogue, int argc, char** argv) {
  const QString asked = ValueOfLang(argc, argv).toLower();
  // An unknown or missing --lang value falls back to the system language instead of failing.
  const QString code = AvailableLanguages().contains(asked) ? asked : SystemLanguage();
  // Clearing first lets a second call replace the catalogues instead of stacking them on the old
  // ones.
  Translators().clear();
  g_chosen = code;
  if (code.isEmpty()) {
    // The texts as the code writes them, the library's in the program's own
    // language (Say), Qt's own as Qt writes them.
    SetTranslateFunction(nullptr);
    return code;
  }
  const QString ours = QStringLiteral(":/i18n");
  // The load order (program, library, Qt) sets the precedence that Lookup follows.
  Load(catalogue + QLatin1Char('_') + code, ours);
  Load(QStringLiteral("graph2d_") + code, ours);
  Load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  SetTranslateFunction(&CoreLookup);
  // Without an application yet, qAddPreRoutine runs InstallTranslators when QCoreApplication is
  // constructed.
  if (QCoreApplication::instance() != nullptr)
    InstallTranslators();
  else
    qAddPreRoutine(&InstallTranslators);
  return code;
}

QString ChosenLanguage() { return g_chosen; }

QString QtTranslate(const char* context, const char* source, const char* comment, int n) {
  QString text;
  if (!Lookup(context, source, comment, n, text)) text = QString::fromUtf8(source);
  // %n is filled in only when a count is given, so n = 3 turns "%n pictures" into "3 pictures".
  if (n >= 0) text.replace(QStringLiteral("%n"), QString::number(n));
  return text;
}

QString Say(CommandLine::Language own, const LibraryTextChoice& text) {
  // The Czech text goes in as the disambiguating comment, matching how the catalogues key the
  // library's texts.
  if (!g_chosen.isEmpty()) return QtTranslate(text.context, text.english, text.czech);
  return QString::fromUtf8(own == CommandLine::Language::Czech ? text.czech : text.english);
}

}  // namespace g2d
