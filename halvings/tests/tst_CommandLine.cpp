// halvings run from the command line: the file it writes at the default size
// and depth is the figure M that the window shows at start, other depths and
// sizes draw M as FigurePicture does, and bad options or an unwritable file
// end it with one line and status 2 or 1.  The program runs with no display
// and the xcb platform asked for, so that it must choose the offscreen one
// itself.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"
#include "halvings/ControlPanel.h"
#include "halvings/Program.h"
#include "halvings/FigurePicture.h"
#include "halvings/Homothety.h"
#include "tests/support/ProgramRun.h"

namespace {

using testsupport::FirstDifference;
using testsupport::ImageOf;

// Runs the built halvings program with the given arguments and collects its exit status and its
// standard output and error, which the tests compare.
testsupport::ProgramRun RunHalvings(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(HALVINGS_BINARY), arguments);
}

}  // namespace

// The tests start the program as a separate process for each case, except the first, which builds
// the windows in this process to get the reference picture.
class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  // Every case writes into dir_, so an invalid temporary folder stops the run before any case
  // starts.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  // The window's picture at start: the panel's first activation draws M.
  void defaultEqualsTheWindowsPicture() {
    // The current folder is saved and restored once the program is gone, so the folders of later
    // cases are unaffected.
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));  // where the working file goes
    // The cache folder is pointed into the temporary folder, so the program's working file stays
    // inside dir_.
    qputenv("XDG_CACHE_HOME", dir_.filePath(QStringLiteral("cache")).toUtf8());
    auto program = std::make_unique<halvings::Program>();
    halvings::ControlPanel& panel = program->Panel();
    panel.show();
    panel.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    // Polls until the first activation has drawn M, green on the pixel of S1, because the figure
    // is drawn on activation and not when the program is built.
    QTRY_COMPARE(Draw2D->Image().Pixel(116, 485), halvings::FigureColour);
    // The grab must come before program.reset(), which destroys the windows.
    const QImage shown = Draw2D->Image1->grab().toImage();
    program.reset();
    QVERIFY(QDir::setCurrent(old));

    // Both runs are compared with the same grab, so the default depth and an explicit depth 7 must
    // write identical files.
    for (const QStringList& depth : {QStringList{}, QStringList{"--depth", "7"}}) {
      const QString file = dir_.filePath(QStringLiteral("m.png"));
      const auto run = RunHalvings(depth + QStringList{"--output", file});
      QCOMPARE(run.Err(), QString());
      QCOMPARE(run.status, 0);
      QCOMPARE(run.Out(), QString());
      // An empty string from FirstDifference means the images match; otherwise it describes the
      // first difference.
      QCOMPARE(FirstDifference(QImage(file), shown), QString());
      // Removing the file means the second run cannot pass on the first run's output.
      QVERIFY(QFile::remove(file));
    }
  }

  // Other depths and sizes: the file holds FigurePicture's drawing.
  void depthAndSize_data() {
    // Each row gives a depth, a picture size and a file name whose extension chooses the format,
    // PNG or BMP.
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<QString>("file");
    QTest::newRow("depth 0") << 0 << 695 << 647 << "d0.png";
    QTest::newRow("depth 10, twice the size") << 10 << 1390 << 1294 << "d10.png";
    QTest::newRow("depth 4, wide, BMP") << 4 << 1600 << 900 << "d4.bmp";
    QTest::newRow("depth 14, small") << 14 << 300 << 300 << "d14.png";
  }
  void depthAndSize() {
    QFETCH(int, depth);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(QString, file);
    const QString path = dir_.filePath(file);
    // The size goes as "WxH", for example 1390x1294 in the second row.
    const auto run = RunHalvings(
        {"--depth", QString::number(depth), "--output", path, "--size", QStringLiteral("%1x%2").arg(w).arg(h)});
    QCOMPARE(run.Err(), QString());
    QCOMPARE(run.status, 0);
    // The expected picture is drawn in this process at the same size and depth; ImageOf turns its
    // surface into a QImage for the comparison.
    g2d::DrawingPlane expected(w, h);
    halvings::DrawFigurePicture(expected, depth);
    QCOMPARE(FirstDifference(QImage(path), ImageOf(expected.Image())), QString());
  }

  // One line naming the problem, then the hint; no file; status 2.
  void badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Every row that names a file uses a name starting with bad., so the check after the run shows
    // that nothing was written.
    const QString out = dir_.filePath(QStringLiteral("bad.png"));
    QTest::newRow("depth 15") << QStringList{"--depth", "15", "--output", out}
                              << "hloubka musí být celé číslo od 0 do 14, ne „15“";
    QTest::newRow("depth negative") << QStringList{"--depth=-1", "--output", out} << "ne „-1“";
    QTest::newRow("depth text") << QStringList{"--depth", "sedm", "--output", out} << "ne „sedm“";
    QTest::newRow("depth decimal") << QStringList{"--depth", "7.5", "--output", out} << "ne „7.5“";
    // The value is far beyond the range of an int, and the message must still quote it as typed.
    QTest::newRow("depth huge") << QStringList{"--depth", "123456789012", "--output", out} << "ne „123456789012“";
    QTest::newRow("depth empty") << QStringList{"--depth=", "--output", out} << "ne „“";
    QTest::newRow("depth without value") << QStringList{"--output", out, "--depth"} << "volbě --depth chybí hodnota";
    QTest::newRow("output without value") << QStringList{"--depth", "3", "--output"}
                                          << "volbě --output chybí hodnota";
    QTest::newRow("help with a value") << QStringList{"--help=ano"} << "volba --help nemá hodnotu";
    QTest::newRow("depth twice") << QStringList{"--depth", "3", "--depth", "4", "--output", out}
                                 << "volba --depth je zadána víckrát";
    QTest::newRow("depth without output") << QStringList{"--depth", "5"}
                                          << "volba --depth potřebuje i volbu --output SOUBOR";
    QTest::newRow("size without output") << QStringList{"--size", "800x800"} << "--size";
    QTest::newRow("unknown type") << QStringList{"--output", dir_.filePath("bad.tiff")} << "neznámý typ obrázku";
    QTest::newRow("size too large") << QStringList{"--output", out, "--size", "100x16385"} << "„100x16385“";
    QTest::newRow("size without x") << QStringList{"--output", out, "--size", "695"} << "„695“";
    QTest::newRow("unknown option") << QStringList{"--hloubka", "3"} << "neznámá volba „--hloubka“";
    QTest::newRow("stray argument") << QStringList{"--output", out, "7"} << "nečekaný argument „7“";
  }
  void badOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const auto run = RunHalvings(arguments);
    const QString hint = QStringLiteral("Nápověda: halvings --help");
    // An empty result means the run matched: one line with the program name and this message, then
    // the hint, and status 2.
    QCOMPARE(testsupport::UsageErrorMismatch(run, QStringLiteral("halvings"), message, hint), QString());
    // The pattern bad.* covers both bad.png and the bad.tiff of the unknown-type row.
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("bad.*")}, QDir::Files).isEmpty());
  }

  // A file that cannot be written: one line naming it, status 1.
  void unwritableOutput() {
    // An empty path means no unwritable location could be set up, and the case fails here.
    const QString path = testsupport::UnwritablePath(dir_.path(), QStringLiteral("m.png"));
    QVERIFY(!path.isEmpty());
    const auto run = RunHalvings({"--output", path});
    // An empty result means one line naming the path and status 1.
    QCOMPARE(testsupport::FailureMismatch(run, QStringLiteral("halvings"), path), QString());
  }

  void helpListsEveryOption() {
    const auto run = RunHalvings({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    // Each string must appear in the help text; QVERIFY2 names the one that is missing.
    for (const char* shown : {"--depth D", "--depth 9 --output sierpinski.png --size 2780x2588", "--output SOUBOR",
                              "--output obrazek.png", "--size ŠxV", "výchozí 695x647", "--help", "--version"})
      QVERIFY2(run.Out().contains(QString::fromUtf8(shown)), shown);
  }

 private:
  QTemporaryDir dir_;
};

// QTEST_MAIN creates the application and runs the private slots in the order they are declared,
// each data slot feeding its rows to the slot of the same name.
QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
