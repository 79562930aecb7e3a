// The program run from the command line: exit statuses, standard output and
// standard error.  It runs with no display at all and the xcb platform
// forced, so that opening a window would end it with an error.
#include <QProcess>
#include <QtTest>

#include <string>

#include "discmover/GraphPicture.h"
#include "discmover/Hanoi.h"
#include "discmover/StateGraph.h"
#include "tests/support/ProgramRun.h"

namespace {

// Gives the tests one entry point that always starts the same built program; only the arguments
// change from call to call.
testsupport::ProgramRun RunProgram(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(DISCMOVER_BINARY), arguments);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named X_data supplies the rows that slot X
// reads with QFETCH, so table_data feeds table.
class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // out: the whole standard output, or (when it ends in "...") its start.
  // err: a piece of the complaint's line; a failure's standard error is its
  // line and the hint, nothing more.
  void table_data() {
    // Each row gives the arguments, the exit status, the whole expected standard output and a
    // fragment of the expected complaint.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // table() reads the out column only when the status is 0 and the err column only otherwise;
    // the other stream is compared against empty bytes instead.
    const QString none;
    // Adjacent string literals join with the macro's value, so the expected version line follows
    // whatever the build defines.
    const QString version = QStringLiteral("discmover " FRACTALS_VERSION "\n");

    QTest::newRow("version") << QStringList{"--version"} << 0 << version << none;
    QTest::newRow("version, short") << QStringList{"-v"} << 0 << version << none;
    QTest::newRow("one disc") << QStringList{"--discs", "1"} << 0 << "  1. Přenes kotouč z 1 na 2\n" << none;
    // The long option is also accepted with a single dash.
    QTest::newRow("one disc, one dash") << QStringList{"-discs", "1"} << 0 << "  1. Přenes kotouč z 1 na 2\n"
                                        << none;
    QTest::newRow("two discs, value after =")
        << QStringList{"--discs=2"} << 0
        << "  1. Přenes kotouč z 1 na 3\n  2. Přenes kotouč z 1 na 2\n  3. Přenes kotouč z 3 na 2\n" << none;
    // 4 discs give 2^4 - 1 = 15 lines; move 8 = 2^3 is the largest disc going from 1 to 2, and
    // with an even count the first move goes to peg 3.
    QTest::newRow("four discs from line 9 on")
        << QStringList{"--discs", "4"} << 0
        << "  1. Přenes kotouč z 1 na 3\n  2. Přenes kotouč z 1 na 2\n  3. Přenes kotouč z 3 na 2\n"
           "  4. Přenes kotouč z 1 na 3\n  5. Přenes kotouč z 2 na 1\n  6. Přenes kotouč z 2 na 3\n"
           "  7. Přenes kotouč z 1 na 3\n  8. Přenes kotouč z 1 na 2\n  9. Přenes kotouč z 3 na 2\n"
           "10. Přenes kotouč z 3 na 1\n11. Přenes kotouč z 2 na 1\n12. Přenes kotouč z 3 na 2\n"
           "13. Přenes kotouč z 1 na 3\n14. Přenes kotouč z 1 na 2\n15. Přenes kotouč z 3 na 2\n"
        << none;
    // Move 4 = 2^2 carries disc 3 to peg 2; pegs read bottom to top, so "3: 2 1" is disc 1 lying
    // on disc 2.
    QTest::newRow("after the largest disc's move")
        << QStringList{"--discs", "3", "--after", "4"} << 0 << "1:\n2: 3\n3: 2 1\n" << none;
    // The order of options does not matter, and K = 0 is the starting position.
    QTest::newRow("after 0") << QStringList{"--after", "0", "--discs", "5"} << 0 << "1: 5 4 3 2 1\n2:\n3:\n"
                             << none;
    QTest::newRow("after the last move") << QStringList{"--discs", "3", "--after", "7"} << 0
                                         << "1:\n2: 3 2 1\n3:\n" << none;
    // 1073741823 = 2^30 - 1, the last of the 30-disc moves.
    QTest::newRow("thirty discs, last move")
        << QStringList{"--discs", "30", "--after", "1073741823"} << 0
        << "1:\n2: 30 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n3:\n"
        << none;
    // 536870912 = 2^29 is disc 30's only move, made while the other 29 discs sit on peg 3.
    QTest::newRow("thirty discs, the largest moved")
        << QStringList{"--discs", "30", "--after", "536870912"} << 0
        << "1:\n2: 30\n3: 29 28 27 26 25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6 5 4 3 2 1\n"
        << none;

    // For n discs K runs from 0 to 2^n - 1, so for 3 discs it stops at 7; usage errors end with
    // status 2.
    QTest::newRow("after one too many") << QStringList{"--discs", "3", "--after", "8"} << 2 << none
                                        << "od 0 do 7 pro 3 kotouče, ne „8“";
    QTest::newRow("after negative") << QStringList{"--discs", "3", "--after", "-1"} << 2 << none << "ne „-1“";
    // This value exceeds the 64-bit range, so it must be reported as out of range rather than
    // wrapping round to a small K.
    QTest::newRow("after huge") << QStringList{"--discs", "2", "--after", "99999999999999999999999"} << 2 << none
                                << "od 0 do 3 pro 2 kotouče";
    QTest::newRow("after alone") << QStringList{"--after", "1"} << 2 << none << "potřebuje i volbu --discs";
    QTest::newRow("discs zero") << QStringList{"--discs", "0"} << 2 << none << "od 1 do 30, ne „0“";
    QTest::newRow("discs 31") << QStringList{"--discs", "31"} << 2 << none << "od 1 do 30, ne „31“";
    QTest::newRow("discs text") << QStringList{"--discs", "tři"} << 2 << none << "ne „tři“";
    // The value is not trimmed, so a leading blank makes it invalid.
    QTest::newRow("discs with a blank") << QStringList{"--discs", " 3"} << 2 << none << "ne „ 3“";
    QTest::newRow("discs without value") << QStringList{"--discs"} << 2 << none << "volbě --discs chybí hodnota N";
    QTest::newRow("after without value") << QStringList{"--discs", "3", "--after"} << 2 << none
                                         << "volbě --after chybí hodnota K";
    QTest::newRow("help with a value") << QStringList{"--help=yes"} << 2 << none << "volba --help nemá hodnotu";
    // A repeated option is refused even when the two values differ.
    QTest::newRow("discs twice") << QStringList{"--discs", "2", "--discs", "3"} << 2 << none << "víckrát";
    QTest::newRow("unknown option") << QStringList{"--disks", "3"} << 2 << none << "neznámá volba „--disks“";
    QTest::newRow("stray argument") << QStringList{"--discs", "3", "4"} << 2 << none << "nečekaný argument „4“";
    // After "--" no options remain, so the required --discs is missing.
    QTest::newRow("nothing to do") << QStringList{"--"} << 2 << none << "chybí volba --discs";
    // Graph mode allows at most 7 discs, against 30 for the list.
    QTest::newRow("graph of 8 discs") << QStringList{"--discs", "8", "--graph", "--output", "g.png"} << 2 << none
                                      << "pro graf stavů musí být počet kotoučů celé číslo od 1 do 7, ne „8“";
    QTest::newRow("graph of 0 discs") << QStringList{"--discs", "0", "--graph", "--output", "g.png"} << 2 << none
                                      << "od 1 do 7, ne „0“";
    QTest::newRow("graph without a file") << QStringList{"--discs", "3", "--graph"} << 2 << none
                                          << "volba --graph potřebuje i volbu --output SOUBOR";
    QTest::newRow("file without the graph") << QStringList{"--discs", "3", "--output", "g.png"} << 2 << none
                                            << "volba --output potřebuje i volbu --graph";
    QTest::newRow("graph without discs") << QStringList{"--graph", "--output", "g.png"} << 2 << none
                                         << "volba --graph potřebuje i volbu --discs";
    QTest::newRow("graph, after too far") << QStringList{"--discs", "2", "--graph", "--after", "4", "--output", "g.png"}
                                          << 2 << none << "od 0 do 3 pro 2 kotouče, ne „4“";
    QTest::newRow("graph, bad size") << QStringList{"--discs", "2", "--graph", "--output", "g.png", "--size", "0x9"}
                                     << 2 << none << "chybná velikost „0x9“";
    // Both .png and .bmp are accepted in graphPicture, so the rejection here rests on the .gif
    // name.
    QTest::newRow("graph, unknown type") << QStringList{"--discs", "2", "--graph", "--output", "g.gif"} << 2 << none
                                         << "neznámý typ obrázku „g.gif“";
  }

  void table() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const testsupport::ProgramRun run = RunProgram(arguments);
    QCOMPARE(run.status, status);
    if (status == 0) {
      // The output is decoded as UTF-8 because the lines contain Czech letters.
      QCOMPARE(QString::fromUtf8(run.out), out);
      QCOMPARE(run.err, QByteArray());
    } else {
      QCOMPARE(run.out, QByteArray());
      const QStringList lines = QString::fromUtf8(run.err).split(QLatin1Char('\n'));
      QCOMPARE(lines.size(), 3);  // the complaint, the hint, and the final newline
      // Checking for the fragment rather than the whole line lets each row name only the part that
      // tells the errors apart.
      QVERIFY2(lines[0].startsWith(QStringLiteral("discmover: ")) && lines[0].contains(err), qPrintable(lines[0]));
      QCOMPARE(lines[1], QStringLiteral("Nápověda: discmover --help"));
    }
  }

  // The shared help, with an example for each of the program's options.
  void help() {
    // The short and long spellings must both print the same help.
    for (const char* option : {"--help", "-h"}) {
      const testsupport::ProgramRun run = RunProgram({QString::fromLatin1(option)});
      QCOMPARE(run.status, 0);
      QCOMPARE(run.err, QByteArray());
      const QString text = run.Out();
      QVERIFY2(text.startsWith(QStringLiteral("Použití: discmover [VOLBA]\n")), qPrintable(text));
      // Each entry must appear somewhere in the help; their order is not checked.
      for (const char* shown : {"--discs N", "discmover --discs 3", "--after K", "discmover --discs 5 --after 12",
                                "--graph", "--output SOUBOR", "--size ŠxV", "-h, --help", "-v, --version"})
        QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }
  }

  // The list on standard output is the window's list, line for line.
  void listIsTheWindowsList() {
    // 10 discs give 1023 lines, compared byte for byte with MoveList.
    const testsupport::ProgramRun run = RunProgram({QStringLiteral("--discs"), QStringLiteral("10")});
    QCOMPARE(run.status, 0);
    std::string expected;
    // MoveList lines carry no newline, so one is appended to each to match the program's output.
    for (const std::string& line : discmover::MoveList(10)) expected += line + '\n';
    QCOMPARE(run.out, QByteArray::fromStdString(expected));
  }

  // The graph as a picture file: the program's pixels are the ones the
  // graph's picture draws, with the solution walked up to --after; a file
  // that cannot be written is a failed operation that leaves nothing behind.
  void graphPicture() {
    // The temporary directory is removed together with the written pictures when it goes out of
    // scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const struct {
      int discs;
      int after;  // -1: none
      QSize size;
      QString name;
    } cases[] = {{3, 5, {}, QStringLiteral("three.png")},
                 {1, -1, {}, QStringLiteral("one.bmp")},
                 {7, 127, {700, 300}, QStringLiteral("seven.png")}};
    for (const auto& c : cases) {
      const QString file = dir.filePath(c.name);
      QStringList arguments{"--discs", QString::number(c.discs), "--graph", "--output", file};
      if (c.after >= 0) arguments << "--after" << QString::number(c.after);
      // A default-constructed QSize is invalid, so the first two cases leave out --size and expect
      // the default dimensions.
      if (c.size.isValid()) arguments << "--size" << QStringLiteral("%1x%2").arg(c.size.width()).arg(c.size.height());
      const testsupport::ProgramRun run = RunProgram(arguments);
      // The program's standard error becomes the failure message, so a refused run shows its
      // complaint.
      QVERIFY2(run.status == 0, qPrintable(run.Err()));
      QCOMPARE(run.out, QByteArray());
      QCOMPARE(run.err, QByteArray());

      const QSize size = c.size.isValid() ? c.size : QSize(discmover::GraphPictureWidth, discmover::GraphPictureHeight);
      // The reference picture is drawn in this process from the same graph and marks, so the file
      // must match it pixel for pixel.
      g2d::Surface expected(size.width(), size.height());
      const discmover::StateGraph graph(c.discs);
      discmover::GraphMarks marks;
      if (c.after >= 0) {
        const auto path = discmover::SolutionPath(graph);
        // The path keeps the positions 0 to after inclusive; for {3, 5} that is 6 entries, with
        // current = path[5]. c.after must not pass path's last index.
        marks.path.assign(path.begin(), path.begin() + c.after + 1);
        marks.current = path[static_cast<size_t>(c.after)];
      }
      discmover::DrawStateGraph(expected, graph, marks);
      const QImage written(file);
      QCOMPARE(written.size(), size);
      // Both images are brought to RGB32 so that files read from PNG and BMP compare in one pixel
      // layout; an empty result means no pixel differs.
      const QString difference = testsupport::FirstDifference(
          written.convertToFormat(QImage::Format_RGB32), testsupport::ImageOf(expected));
      QVERIFY2(difference.isEmpty(), qPrintable(c.name + QStringLiteral(": ") + difference));
    }

    // An empty path fails the test before the program is run.
    const QString unwritable = testsupport::UnwritablePath(dir.path(), QStringLiteral("graph.png"));
    QVERIFY(!unwritable.isEmpty());
    const testsupport::ProgramRun run = RunProgram({"--discs", "2", "--graph", "--output", unwritable});
    // The helper returns an empty string when the run shows the expected failure for this program
    // and message.
    const QString mismatch = testsupport::FailureMismatch(run, QStringLiteral("discmover"), QStringLiteral("nelze uložit"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // A failed save must not leave a partial file behind.
    QVERIFY(!QFile::exists(unwritable));
  }

  // Twenty discs stream out whole: a million lines, numbered on.
  void twentyDiscs() {
    const testsupport::ProgramRun run = RunProgram({QStringLiteral("--discs"), QStringLiteral("20")});
    QCOMPARE(run.status, 0);
    // 2^20 - 1 = 1048575 lines; move 524288 = 2^19 is disc 20 going from 1 to 2.
    QCOMPARE(run.out.count('\n'), 1048575);
    // With an even disc count the last move goes from 3 to 2, as it does for 4 discs above.
    QVERIFY(run.out.endsWith("\n1048575. Přenes kotouč z 3 na 2\n"));
    QVERIFY(run.out.contains("\n524288. Přenes kotouč z 1 na 2\n"));
  }

  // Output that cannot be written is a failed operation: status 1, and for
  // the list and a position a line that says so.
  void fullDisk() {
    // On Linux /dev/full opens normally but every write to it fails because the device reports no
    // space.
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    const struct {
      QStringList arguments;
      // The help and version cases only have to end with status 1; the list and the position must
      // also print a complaint.
      bool told;
    } cases[] = {{{"--discs", "12"}, true}, {{"--discs", "3", "--after", "1"}, true}, {{"--help"}, false},
                 {{"--version"}, false}};
    for (const auto& c : cases) {
      // QProcess is used directly, not RunProgram, so standard output can be sent to /dev/full.
      QProcess process;
      process.setStandardOutputFile(QStringLiteral("/dev/full"));
      process.start(QStringLiteral(DISCMOVER_BINARY), c.arguments);
      const QString what = c.arguments.join(QLatin1Char(' '));
      // waitForFinished returns false once 60000 ms pass, which fails the case instead of hanging.
      QVERIFY2(process.waitForFinished(60000), qPrintable(what));
      // Status 1 keeps a failed write apart from the usage errors, which end with 2.
      QVERIFY2(process.exitCode() == 1, qPrintable(what));
      if (c.told) QVERIFY2(process.readAllStandardError().contains("nelze zapsat"), qPrintable(what));
    }
  }
};

// QTEST_GUILESS_MAIN builds only a QCoreApplication, so the tests themselves need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
