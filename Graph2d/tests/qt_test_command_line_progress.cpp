// The command line's progress line: when a drawing is worth one, what it
// says in each language, and that a line never shown is never cleared.
#include <QtTest>
#include <cstdio>

#include "Graph2d/qt/CommandLineProgress.h"

using g2d::CommandLine;
using g2d::CommandLineProgress;

class TestCommandLineProgress : public QObject {
  Q_OBJECT

 private slots:
  // The rows show a progress line is worth it only when the estimated whole run, elapsed /
  // fraction, is over two seconds: 0.4 done after 1 s gives 2.5 s (true), 0.5 after 1 s gives
  // exactly 2 s (false), and 0.01 after 0.3 s is too early even though it points to 30 s.
  void worth_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<bool>("worth");
    QTest::newRow("too early to tell") << 0.01 << 0.3 << false;
    QTest::newRow("nothing done yet") << 0.0 << 1.0 << false;
    QTest::newRow("a second for the whole") << 0.6 << 0.6 << false;
    QTest::newRow("two seconds exactly") << 0.5 << 1.0 << false;
    QTest::newRow("a little over two seconds") << 0.4 << 1.0 << true;
    QTest::newRow("a long run") << 0.01 << 0.5 << true;
    QTest::newRow("done") << 1.0 << 30.0 << false;
    // A fraction that is not a number must never ask for a line.
    QTest::newRow("not a number") << std::nan("") << 5.0 << false;
  }
  void worth() {
    QFETCH(double, fraction);
    QFETCH(double, elapsed);
    QFETCH(bool, worth);
    QCOMPARE(CommandLineProgress::Worth(fraction, elapsed), worth);
  }

  // Time left is elapsed / fraction - elapsed. For example, 0.1 done after 20 s gives a 200 s
  // whole and 180 s left, "3 min 00 s". 0.01 after 40 s leaves 3960 s, "1 h 06 min". A fraction of
  // 0 gives "?" in place of a time.
  void text_data() {
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("czech");
    QTest::newRow("a quarter") << 0.25 << 3.0 << "25 %, about 9 s left" << "25 %, zbývá asi 9 s";
    // 99.9 % is shown as 99, not rounded up to 100, and the 0.1 s left shows as 0 s.
    QTest::newRow("percent rounded down") << 0.999 << 99.9 << "99 %, about 0 s left" << "99 %, zbývá asi 0 s";
    QTest::newRow("minutes") << 0.1 << 20.0 << "10 %, about 3 min 00 s left" << "10 %, zbývá asi 3 min 00 s";
    QTest::newRow("minutes and seconds") << 0.5 << 67.0 << "50 %, about 1 min 07 s left" << "50 %, zbývá asi 1 min 07 s";
    QTest::newRow("hours") << 0.01 << 40.0 << "1 %, about 1 h 06 min left" << "1 %, zbývá asi 1 h 06 min";
    QTest::newRow("nothing done") << 0.0 << 2.0 << "0 %, about ? left" << "0 %, zbývá asi ?";
  }
  void text() {
    QFETCH(double, fraction);
    QFETCH(double, elapsed);
    QFETCH(QString, english);
    QFETCH(QString, czech);
    QCOMPARE(QString::fromStdString(CommandLineProgress::Text(fraction, elapsed, CommandLine::Language::English)),
             english);
    QCOMPARE(QString::fromStdString(CommandLineProgress::Text(fraction, elapsed, CommandLine::Language::Czech)), czech);
  }

  // The notice appears only for a whole run of more than 120 seconds. 121 s reads "2 min 01 s",
  // and 7300 s, about 121.7 minutes, reads "2 h 01 min". NaN and infinity give no notice.
  void longRunNotice_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("czech");
    QTest::newRow("a minute and a half: no notice") << 90.0 << "" << "";
    QTest::newRow("two minutes exactly: no notice") << 120.0 << "" << "";
    QTest::newRow("just over two minutes") << 121.0 << "this picture will take about 2 min 01 s; Ctrl+C stops it"
                                           << "obrázek bude hotov asi za 2 min 01 s; Ctrl+C kreslení ukončí";
    QTest::newRow("nine minutes") << 545.0 << "this picture will take about 9 min 05 s; Ctrl+C stops it"
                                  << "obrázek bude hotov asi za 9 min 05 s; Ctrl+C kreslení ukončí";
    QTest::newRow("hours") << 7300.0 << "this picture will take about 2 h 01 min; Ctrl+C stops it"
                           << "obrázek bude hotov asi za 2 h 01 min; Ctrl+C kreslení ukončí";
    QTest::newRow("not a number") << std::nan("") << "" << "";
    QTest::newRow("infinite") << HUGE_VAL << "" << "";
  }
  void longRunNotice() {
    QFETCH(double, total);
    QFETCH(QString, english);
    QFETCH(QString, czech);
    QCOMPARE(QString::fromStdString(CommandLineProgress::LongRunNotice(total, CommandLine::Language::English)), english);
    QCOMPARE(QString::fromStdString(CommandLineProgress::LongRunNotice(total, CommandLine::Language::Czech)), czech);
  }

  // Hidden, or for a short run, the stream gets nothing, not even the
  // clearing of a line.
  void quietWhenNotShownOrShort() {
    // Both a hidden line and a shown one must stay silent for a run that takes no time.
    for (const bool show : {false, true}) {
      std::FILE* out = std::tmpfile();
      QVERIFY(out != nullptr);
      {
        CommandLineProgress progress("test", CommandLine::Language::English, out, show);
        for (int i = 1; i <= 100; ++i) progress.Progress(i / 100.0);  // a run of no time at all
        QVERIFY(!progress.Quitting());
      }
      // The position is checked after the inner block, so anything the progress object writes when
      // it is destroyed would also count against zero.
      QCOMPARE(std::ftell(out), 0L);
      std::fclose(out);
    }
  }
};

// No widgets are used here, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestCommandLineProgress)
#include "qt_test_command_line_progress.moc"
