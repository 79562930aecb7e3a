// The shared command line with an option of a program's own, as the programs
// will add them: listed in the help, its value read, a missing value or a
// bad one refused with status 2.  No QApplication exists, as in the programs.
#include <QtTest>

#include "Graph2d/qt/CommandLine.h"

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void parses_data();
  void parses();
  void helpListsEveryOptionInTheProgramsLanguage();
};

// Each row gives the arguments after the program name, the status Parse should return, and the
// depth, which is checked only when no status is returned.
void TestCommandLine::parses_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("status");  // -1: the program goes on
  QTest::addColumn<QString>("depth");
  QTest::newRow("nothing") << QStringList{} << -1 << "";
  QTest::newRow("own option") << QStringList{"--depth", "5"} << -1 << "5";
  QTest::newRow("own option, = form") << QStringList{"--depth=7"} << -1 << "7";
  QTest::newRow("own option, short") << QStringList{"-d", "3"} << -1 << "3";
  // --depth needs a value, so without one the run ends with 2.
  QTest::newRow("value missing") << QStringList{"--depth"} << 2 << "";
  // --help ends the run with 0 even after a valid option.
  QTest::newRow("help wins") << QStringList{"--depth", "5", "--help"} << 0 << "";
  QTest::newRow("version") << QStringList{"--version"} << 0 << "";
  // A near miss of an option name is refused with 2, not taken as an abbreviation.
  QTest::newRow("unknown") << QStringList{"--dept", "5"} << 2 << "";
  // -help is read as the help option, giving 0.
  QTest::newRow("single dash word is no pile of letters") << QStringList{"-help"} << 0 << "";
  // A positional argument is refused with 2.
  QTest::newRow("stray argument") << QStringList{"5"} << 2 << "";
}

void TestCommandLine::parses() {
  QFETCH(QStringList, arguments);
  QFETCH(int, status);
  QFETCH(QString, depth);
  g2d::CommandLine line(QStringLiteral("halvings"), QStringLiteral("Shrnutí."), g2d::CommandLine::Language::Czech);
  line.AddOption({{QStringLiteral("d"), QStringLiteral("depth")}, QStringLiteral("Hloubka."), QStringLiteral("D")});
  // The list starts with the program name, as argv does, so the rows list only what follows it.
  const std::optional<int> got = line.Parse(QStringList{QStringLiteral("halvings")} + arguments);
  QCOMPARE(got.value_or(-1), status);
  // Option values are worth checking only for a run that goes on.
  if (!got) QCOMPARE(line.Parser().value(QStringLiteral("depth")), depth);
}

void TestCommandLine::helpListsEveryOptionInTheProgramsLanguage() {
  g2d::CommandLine en(QStringLiteral("growthplot"), QStringLiteral("Summary."), g2d::CommandLine::Language::English);
  en.AddOption({QStringLiteral("preset"), QStringLiteral("A preset by its caption."), QStringLiteral("NAME")});
  const QString help = en.HelpText();
  QVERIFY2(help.startsWith(QStringLiteral("Usage: growthplot [OPTION]\nSummary.\n")), qPrintable(help));
  // The trailing space checks that each entry ends there, so --preset is followed by exactly its
  // value name NAME.
  for (const char* line : {"  -h, --help ", "  -v, --version ", "  --preset NAME "})
    QVERIFY2(help.contains(QLatin1String(line)), line);
  QVERIFY(help.contains(QStringLiteral("A preset by its caption.")));

  g2d::CommandLine cs(QStringLiteral("binomgrid"), QStringLiteral("Shrnutí."), g2d::CommandLine::Language::Czech);
  // The Czech language gives the Czech usage line, placeholder and options heading.
  QVERIFY(cs.HelpText().startsWith(QStringLiteral("Použití: binomgrid [VOLBA]\n")));
  QVERIFY(cs.HelpText().contains(QStringLiteral("Volby:")));
}

QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
