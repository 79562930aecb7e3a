// Pictures from the command line: a preset at the default size is the
// window's picture pixel for pixel; IFS files and the gallery; bad options
// and broken files, each with its message and exit status.
#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <vector>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "chaosdice/CommandLine.h"
#include "chaosdice/ControlPanel.h"
#include "tests/support/ProgramRun.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

// Fern with its window and colours in the program's comment line.
const char* const FernFile =
    "; Barnsley's fern\n"
    "fern {\n"
    " ; chaosdice: window -2.75 3.2 -0.5 10.5 colours #0000c8 #c80000 #009600 #e68200\n"
    " 0 0 0 .16 0 0 .01\n .85 .04 -.04 .85 0 1.6 .85\n .2 -.26 .23 .22 0 1.6 .07\n"
    " -.15 .28 .26 .24 0 .44 .07\n"
    "}\n"
    "diagonal { .5 0 0 .5 0 0 .5\n .5 0 0 .5 .5 .5 .5 }\n";

}  // namespace

// Each case starts the chaosdice binary as a separate process and checks its exit status, its
// standard error and the PNG it writes; the presets are also compared with the interactive window
// and with the drawing code called in this process.
class TestCommandLine : public QObject {
  Q_OBJECT

 private:
  // Holds every input file and picture; it lives as long as the test object, so files written in
  // initTestCase stay for every test function.
  QTemporaryDir dir_;

  QString path(const char* name) { return dir_.filePath(QString::fromLatin1(name)); }
  // A failed open ends only this helper through QVERIFY; the calling test goes on and a later run
  // reports the file as missing.
  void write(const char* name, const QByteArray& text) {
    QFile f(path(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
  }

  // The program with no display at all: --output must choose its platform itself.
  static testsupport::ProgramRun run(const QStringList& arguments) {
    testsupport::RunOptions options;
    options.platform.clear();
    return testsupport::RunProgram(QStringLiteral(CHAOSDICE_BINARY), arguments, options);
  }

  // The window's picture of preset n after the first automatic run.
  g2d::Surface windowPicture(int n) {
    // The global ControlPanel pointer must point at this panel while its buttons are clicked, and
    // is cleared before the panel goes out of scope so it never dangles.
    g2d::HeadlessHost host;
    chaosdice::ControlPanel panel(&host);
    ControlPanel = &panel;
    // Checking CheckBox2 on its indicator reveals Button2, and pressing that performs the whole
    // automatic run, after which the preset buttons are shown.
    QTest::mouseClick(panel.CheckBox2, Qt::LeftButton, {}, QPoint(8, panel.CheckBox2->height() / 2));
    QTest::mouseClick(panel.Button2, Qt::LeftButton);
    // Button5 is not a preset button and is left out, so n = 3 presses Button6 and n = 4 presses
    // Button7.
    QPushButton* const buttons[] = {panel.Button3, panel.Button4, panel.Button6, panel.Button7};
    QTest::mouseClick(buttons[n - 1], Qt::LeftButton);
    // The image is copied because the panel and its drawing window are destroyed when this
    // function returns.
    g2d::Surface copy = panel.DrawingWindow().Image();
    ControlPanel = nullptr;
    return copy;
  }

 private slots:
  // The files are made once for all tests: broken.ifs has a non-number as the fourth value on its
  // third line, unclosed.ifs lacks its closing brace, and runaway.ifs has two maps that double the
  // point, so points leave any window.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    write("fern.ifs", FernFile);
    write("broken.ifs", "fern {\n .85 .04 -.04 .85 0 1.6 .85\n .2 -.26 .23 x 0 1.6 .07\n}\n");
    write("unclosed.ifs", "fern {\n .85 .04 -.04 .85 0 1.6 .85\n");
    write("runaway.ifs", "up {\n 2 0 0 2 1 1 .5\n 2 0 0 2 -1 0 .5\n}\n");
    // A classic collection: a 3D entry, a broken one, a Windows-1252 name
    // with its brace on the next line and CR line ends, a name twice.
    write("classic.ifs", "cube(3D) {\n 1 0 0 0 1 0 0 0 1 0 0 0 1\n}\nneg { .5 0 0 .5 0 0 -1 }\n"
                         "Kaprad\xed\r{\r.5 0 0 .5 0 0 .5\r.5 0 0 .5 .5 .5 .5\r}\rKAPRAD\xcd { 1 0 0 1 0 0 1 }\n");
  }

  void presetEqualsTheWindowsPicture_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 4; ++n) QTest::addRow("preset %d", n) << n;
  }
  // Each preset is drawn three ways (in the window after the automatic run, by the program with
  // --preset at its default size, and by RenderPicture), and all three must match; FirstDifference
  // yields an empty string when the images agree.
  void presetEqualsTheWindowsPicture() {
    QFETCH(int, n);
    const g2d::Surface window = windowPicture(n);
    const QString file = path("preset.png");
    const testsupport::ProgramRun r = run({QStringLiteral("--preset"), QString::number(n), QStringLiteral("--output"), file});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.Err(), QString());
    const QImage shown = testsupport::ImageOf(window);
    QCOMPARE(testsupport::FirstDifference(QImage(file), shown), QString());
    // The same from the drawing code itself, which the program calls.
    g2d::DrawingPlane plane(700, 700);
    chaosdice::PictureRequest request;
    request.preset = n;
    QCOMPARE(chaosdice::RenderPicture(request, plane).status, 0);
    QCOMPARE(testsupport::FirstDifference(testsupport::ImageOf(plane.Image()), shown), QString());
  }

  // The good entries of a collection are drawn whatever else it holds; the
  // rest is said on standard error, one line each.  Only an entry asked for
  // that is broken, or a file with nothing usable, fails.
  void classicCollection() {
    const QString file = path("classic.png");
    const QString prefix = QStringLiteral("chaosdice: ") + path("classic.ifs");
    // Three warnings, each naming the file and a line of its text; the final empty element is
    // there because standard error ends in a newline.
    const QStringList expected{
        prefix + QString::fromUtf8(":1: trojrozměrné IFS (3D) „cube(3D)“ vynecháno"),
        prefix + QString::fromUtf8(":4: položku „neg“ nelze použít: zobrazení 1 má zápornou pravděpodobnost -1"),
        prefix + QString::fromUtf8(":10: název položky „KAPRADÍ“ už má položka na řádku 5; --entry vybere první použitelnou"),
        QString()};
    // No --entry, the lower-case name and the upper-case name must all choose the same entry: the
    // first of the two names the warning reports as duplicates.
    for (const char* entry : {"", "kapradí", "KAPRADÍ"}) {
      QStringList arguments{QStringLiteral("--ifs"), path("classic.ifs"), QStringLiteral("--window"),
                            QStringLiteral("0,1,0,1"), QStringLiteral("--size"), QStringLiteral("50x50"),
                            QStringLiteral("--output"), file};
      // An empty string leaves --entry off, so the program chooses the entry itself.
      if (*entry != 0) arguments << QStringLiteral("--entry") << QString::fromUtf8(entry);
      // Removing the old picture first ensures the image read below was written by this run.
      QFile::remove(file);
      const testsupport::ProgramRun r = run(arguments);
      QCOMPARE(r.status, 0);
      QCOMPARE(r.Err().split(QLatin1Char('\n')), expected);
      // The first "Kapradí", the diagonal, not the identity's single point.
      const QImage image(file);
      // The entry's two maps halve towards (0, 0) and towards (1, 1), so points fill the diagonal
      // y = x of the 0..1 window; on a 50-pixel image with y growing downwards that is x + y ≈ 50,
      // with one pixel of slack for rounding.
      int onDiagonal = 0, elsewhere = 0;
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
          if ((image.pixel(x, y) & 0xffffff) == 0) ++(std::abs(x + y - 50) <= 1 ? onDiagonal : elsewhere);
      // At least 49 of the roughly 50 diagonal pixels must be black.
      QVERIFY2(onDiagonal >= 49, qPrintable(QString::number(onDiagonal)));
      QCOMPARE(elsewhere, 0);
    }
    // Asking by name for a broken entry fails with status 1 and prints only that entry's error;
    // the request differs in case from the file's name, yet it matches.
    testsupport::ProgramRun r = run({QStringLiteral("--ifs"), path("classic.ifs"), QStringLiteral("--entry"),
                                     QStringLiteral("NEG"), QStringLiteral("--output"), file});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.Err(), prefix + QString::fromUtf8(":4: položku „neg“ nelze použít: zobrazení 1 má zápornou pravděpodobnost -1\n"));
    // The same holds for the 3D entry, asked for in different case.
    r = run({QStringLiteral("--ifs"), path("classic.ifs"), QStringLiteral("--entry"), QStringLiteral("cube(3d)"),
             QStringLiteral("--output"), file});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.Err(), prefix + QString::fromUtf8(":1: trojrozměrné IFS (3D) „cube(3D)“ vynecháno\n"));
    // A file whose every entry is unusable fails, and only its first problem is printed, followed
    // by a count of the others.
    write("nothing.ifs", "cube(3D) { 1 }\nneg { .5 0 0 .5 0 0 -1 }\n");
    r = run({QStringLiteral("--ifs"), path("nothing.ifs"), QStringLiteral("--output"), file});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.Err(), QStringLiteral("chaosdice: ") + path("nothing.ifs") +
                          QString::fromUtf8(":1: trojrozměrné IFS (3D) „cube(3D)“ vynecháno (a další chyby: 1)\n"));
  }

  // By density: the same pixels as drawn plainly with the same options, in
  // more than one shade; white stays where no point fell.
  void density() {
    // For the gallery carpet and for preset 2, the same options are drawn once plainly and once
    // with --density into separate files.
    for (const QStringList& picture : {QStringList{QStringLiteral("--gallery"), QStringLiteral("sierpinski-carpet")},
                                       QStringList{QStringLiteral("--preset"), QStringLiteral("2")}}) {
      const QStringList common = picture + QStringList{QStringLiteral("--size"), QStringLiteral("90x90"),
                                                       QStringLiteral("--points"), QStringLiteral("200000"),
                                                       QStringLiteral("--window"), QStringLiteral("-0.5,6.5,-0.5,6.5")};
      const QString plainFile = path("plain.png"), densityFile = path("density.png");
      QCOMPARE(run(common + QStringList{QStringLiteral("--output"), plainFile}).status, 0);
      const testsupport::ProgramRun r = run(common + QStringList{QStringLiteral("--density"), QStringLiteral("--output"), densityFile});
      QCOMPARE(r.status, 0);
      QCOMPARE(r.Err(), QString());
      const QImage plain(plainFile), density(densityFile);
      QSet<QRgb> shades;
      for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 90; ++x) {
          const QRgb d = density.pixel(x, y) & 0xffffff;
          // A pixel must be white in the density picture exactly when it is white in the plain
          // one, so density changes the shades but not which pixels are covered.
          QCOMPARE(d == 0xffffff, (plain.pixel(x, y) & 0xffffff) == 0xffffff);
          shades.insert(d);
        }
      }
      // More than 10 distinct colours, white included, shows the shade depends on how many points
      // fell on a pixel.
      QVERIFY2(shades.size() > 10, qPrintable(QString::number(shades.size())));
    }
  }

  void filesAndTheGallery() {
    // The fern file: its window comment, its colours by map, any size.
    const QString file = path("fern.png");
    // With --colour-by-map the fern takes the four colours from its entry's comment line; the
    // picture must hold exactly white and those four, at the requested 300 by 400.
    testsupport::ProgramRun r = run({QStringLiteral("--ifs"), path("fern.ifs"), QStringLiteral("--colour-by-map"), QStringLiteral("--size"),
                 QStringLiteral("300x400"), QStringLiteral("--output"), file});
    QCOMPARE(r.status, 0);
    QImage image(file);
    QCOMPARE(image.size(), QSize(300, 400));
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xffffff);
    QCOMPARE(colours, (QSet<QRgb>{0xffffff, 0x0000c8, 0xc80000, 0x009600, 0xe68200}));

    // The second entry by name, in a window given here: the diagonal from
    // (0, 0) to (1, 1) crosses the picture of its lower left quarter.
    r = run({QStringLiteral("--ifs"), path("fern.ifs"), QStringLiteral("--entry"), QStringLiteral("diagonal"),
             QStringLiteral("--window"), QStringLiteral("0,1/2,0,0.5"), QStringLiteral("--size"),
             QStringLiteral("100x100"), QStringLiteral("--output"), file});
    // The bound 1/2 is read as an expression, making the window 0..0.5 on both axes; status 0 also
    // shows the entry was found by its name.
    QCOMPARE(r.status, 0);
    image = QImage(file);
    int onDiagonal = 0, elsewhere = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x)
        if ((image.pixel(x, y) & 0xffffff) == 0) ++(std::abs(x + y - 100) <= 1 ? onDiagonal : elsewhere);
    // At least 99 of the roughly 100 diagonal pixels are black, and none lie off it.
    QVERIFY2(onDiagonal >= 99, qPrintable(QString::number(onDiagonal)));
    QCOMPARE(elsewhere, 0);

    // A preset in a window of its own keeps its colour: preset 1's blue.
    r = run({QStringLiteral("--preset"), QStringLiteral("1"), QStringLiteral("--window"), QStringLiteral("2,8,-4,8"),
             QStringLiteral("--size"), QStringLiteral("200x200"), QStringLiteral("--output"), file});
    // The preset keeps its own colour in a window given by the user: only white and pure blue
    // appear.
    QCOMPARE(r.status, 0);
    image = QImage(file);
    colours.clear();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xffffff);
    QCOMPARE(colours, (QSet<QRgb>{0xffffff, 0x0000ff}));

    // The gallery's fern is the editor's first drawing of it: black on white.
    r = run({QStringLiteral("--gallery"), QStringLiteral("fern"), QStringLiteral("--points"), QStringLiteral("20000"),
             QStringLiteral("--output"), file});
    // The gallery fern is drawn at the default 700 by 700 with 20000 points.
    QCOMPARE(r.status, 0);
    image = QImage(file);
    QCOMPARE(image.size(), QSize(700, 700));
    int dark = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) dark += (image.pixel(x, y) & 0xffffff) == 0;
    // The count of black pixels can be at most the 20000 points drawn, and must be above 5000 for
    // the fern's shape to show.
    QVERIFY2(dark > 5000 && dark <= 20000, qPrintable(QString::number(dark)));
  }

  // Each row gives the arguments, the expected exit status (2 for a bad command line, 1 for a file
  // or drawing problem) and a text that standard error must contain.
  void badOptionsAndBrokenFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("--output");
    const QString png = path("never.png");
    const auto row = [&](const char* name, QStringList arguments, int status, const char* message) {
      QTest::newRow(name) << arguments << status << QString::fromUtf8(message);
    };
    row("preset 5", {"--preset", "5", out, png}, 2, "--preset: čeká se číslo 1 až 4, ne „5“");
    row("preset not a number", {"--preset", "two", out, png}, 2, "--preset: čeká se číslo 1 až 4, ne „two“");
    row("no points", {"--preset", "1", "--points", "0", out, png}, 2, "--points: čeká se celé číslo od 1 do 10000000000, ne „0“");
    // A row may give only part of the message, because the test checks containment; 10000000001 is
    // one above the limit stated in the row before.
    row("too many points", {"--preset", "1", "--points", "10000000001", out, png}, 2, "ne „10000000001“");
    row("points as a real", {"--preset", "1", "--points", "1e6", out, png}, 2, "ne „1e6“");
    row("window of three", {"--preset", "1", "--window", "1,2,3", out, png}, 2,
        "--window: čekají se čtyři meze X1,X2,Y1,Y2, ne „1,2,3“");
    row("window reversed", {"--gallery", "fern", "--window", "2,1,0,1", out, png}, 2, "--window: musí být X1 < X2 a Y1 < Y2");
    // Bounds of ±10^308 make a window far wider than the 1e12 limit in the message, so it is
    // refused instead of drawn.
    row("window of the widest doubles", {"--preset", "2", "--window", "-10^308,10^308,-10^308,10^308", out, png}, 2,
        "--window: okno „-10^308,10^308,-10^308,10^308“ nelze nakreslit: šířka i výška smějí být nejvýš 1e12");
    // A window only 1/10000 wide placed at 10^9 is refused as one that cannot be drawn.
    row("window too narrow", {"--gallery", "fern", "--window", "10^9,10^9+1/10000,0,1", out, png}, 2,
        "--window: okno „10^9,10^9+1/10000,0,1“ nelze nakreslit");
    row("window bound unreadable", {"--gallery", "fern", "--window", "0,1,0,sqrt(", out, png}, 2, "--window: mez Y2 „sqrt(“");
    row("two pictures", {"--preset", "1", "--gallery", "fern", out, png}, 2, "--preset, --ifs a --gallery nelze kombinovat");
    row("entry alone", {"--entry", "fern", out, png}, 2, "--entry platí jen s --ifs");
    row("two colourings", {"--gallery", "fern", "--density", "--colour-by-map", out, png}, 2,
        "--colour-by-map a --density nelze kombinovat; zvolte jedno");
    row("entry with the gallery", {"--gallery", "fern", "--entry", "fern", out, png}, 2, "--entry platí jen s --ifs");
    row("points alone", {"--points", "5"}, 2, "--points platí jen s --preset, --ifs nebo --gallery");
    row("a picture without a file", {"--preset", "2"}, 2, "přidejte --output SOUBOR");
    row("a file without a picture", {out, png}, 2, "--output potřebuje obrázek: --preset, --ifs nebo --gallery");
    row("unknown gallery entry", {"--gallery", "fren", out, png}, 2, "--gallery: „fren“ v galerii není; je tam: fern,");
    row("unknown option", {"--prest", "2"}, 2, "neznámá volba „--prest“");
    row("missing file", {"--ifs", path("missing.ifs"), out, png}, 1,
        qPrintable(path("missing.ifs") + QString::fromUtf8(": soubor nelze otevřít")));
    row("bad number", {"--ifs", path("broken.ifs"), out, png}, 1,
        qPrintable(path("broken.ifs") + QString::fromUtf8(":3: číslo 4 („x“) není konečné číslo")));
    row("unclosed entry", {"--ifs", path("unclosed.ifs"), out, png}, 1,
        qPrintable(path("unclosed.ifs") + QString::fromUtf8(":1: položka „fern“ nemá uzavírací „}“")));
    // The message lists the entries the file does hold, in file order.
    row("entry not in the file", {"--ifs", path("fern.ifs"), "--entry", "leaf", out, png}, 1,
        "soubor neobsahuje IFS „leaf“ (obsahuje: fern, diagonal)");
    row("runaway without a window", {"--ifs", path("runaway.ifs"), out, png}, 1,
        "body utíkají do nekonečna; okno nelze přizpůsobit, zadejte --window");
  }
  // Standard error must start with the program's name and contain the row's text; for status 2 it
  // has two lines, the second pointing to chaosdice --help; no row may create the output file.
  void badOptionsAndBrokenFiles() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    // Removing never.png first makes the final check show that this run wrote nothing.
    QFile::remove(path("never.png"));
    const testsupport::ProgramRun r = run(arguments);
    QCOMPARE(r.status, status);
    QVERIFY2(r.Err().startsWith(QStringLiteral("chaosdice: ")), qPrintable(r.Err()));
    QVERIFY2(r.Err().contains(message), qPrintable(r.Err()));
    QCOMPARE(r.Err().count(QLatin1Char('\n')), status == 2 ? 2 : 1);  // one line, and the hint for bad usage
    if (status == 2) QVERIFY(r.Err().contains(QStringLiteral("chaosdice --help")));
    QVERIFY(!QFile::exists(path("never.png")));
  }

  // Each listed option must appear in the help, and the line from its first mention must give an
  // example, marked in Czech or English.
  void helpListsEveryOptionWithAnExample() {
    const testsupport::ProgramRun r = run({QStringLiteral("--help")});
    QCOMPARE(r.status, 0);
    for (const char* option : {"--preset N", "--points N", "--ifs SOUBOR", "--entry JMÉNO", "--gallery JMÉNO",
                               "--window X1,X2,Y1,Y2", "--colour-by-map", "--output", "--size"}) {
      const qsizetype at = r.Out().indexOf(QString::fromUtf8(option));
      QVERIFY2(at >= 0, option);
      // When the option sits on the last line with no newline, indexOf returns -1, the length goes
      // negative and mid takes the rest of the text.
      const QString line = r.Out().mid(at, r.Out().indexOf(QLatin1Char('\n'), at) - at);
      QVERIFY2(line.contains(QStringLiteral("--")) && (line.contains(QString::fromUtf8("např.")) ||
                                                        line.contains(QString::fromUtf8("e.g."))),
               qPrintable(line));
    }
  }

  // With a window given, runaway points do not stop the drawing: the program exits 0, writes the
  // picture and only warns on standard error.
  void aRunawayPointWithAWindowStillDraws() {
    const QString file = path("runaway.png");
    const testsupport::ProgramRun r = run({QStringLiteral("--ifs"), path("runaway.ifs"), QStringLiteral("--window"),
                       QStringLiteral("-1,10,-1,10"), QStringLiteral("--output"), file});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.Err().contains(QString::fromUtf8("bod utekl do nekonečna")), qPrintable(r.Err()));
    QVERIFY(QFile::exists(file));
  }

#ifdef Q_OS_UNIX
  // Ctrl+C during a long drawing: the program ends as killed by SIGINT,
  // writes no file (nor a half-saved one beside it) and, its standard error
  // not being a terminal, has said nothing.
  void ctrlCEndsALongDrawingWithoutAFile() {
    // QProcess starts the program directly, so its standard error is a pipe rather than a
    // terminal.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("long.png"));
    QProcess program;
    program.start(QStringLiteral(CHAOSDICE_BINARY), {QStringLiteral("--gallery"), QStringLiteral("fern"),
                                                     QStringLiteral("--points"), QStringLiteral("10000000000"),
                                                     QStringLiteral("--output"), file});
    QVERIFY(program.waitForStarted());
    // The check below fails the test if the 10^10-point drawing has already ended by then.
    QTest::qWait(1500);  // well into the drawing
    QCOMPARE(program.state(), QProcess::Running);
    // kill delivers SIGINT straight to the process, as Ctrl+C would.
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGINT), 0);
    QVERIFY(program.waitForFinished(30000));
    // QProcess reports an end by a signal as a crash with the signal number as exit code, so the
    // program must end through SIGINT itself, not through a normal exit after handling it.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), int{SIGINT});
    // Hidden files are listed too, so a dot-named half-saved file would also fail the check.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
  }

  // On a terminal a long drawing shows its progress in one line rewritten
  // in place, taken off again before the program ends; the picture is whole.
  void aLongDrawingShowsProgressOnATerminal() {
    // OnTerminal gives the program a terminal and returns what appeared on it, or no value when
    // that cannot be arranged, in which case the test is skipped.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("long.png"));
    const std::optional<QString> terminal = testsupport::OnTerminal(
        QStringLiteral("'%1' --gallery fern --points 300000000 --size 200x200 --output '%2'")
            .arg(QStringLiteral(CHAOSDICE_BINARY), file),
        300000);
    if (!terminal) QSKIP("no script(1) to give the program a terminal");
    QString shown = *terminal;
    // A slow build may take minutes, which the program says first, once.
    static const QRegularExpression minutes(QString::fromUtf8("^chaosdice: obrázek bude hotov asi za [^\\n]*\\n"));
    shown.remove(minutes);
    // Collects the percentage from each update that begins with a carriage return; the time left
    // is in seconds, or in minutes and seconds.
    const std::vector<int> percents = testsupport::ProgressPercents(
        shown, QRegularExpression(QString::fromUtf8("\\rchaosdice: (\\d+) %, zbývá asi \\d+ (min \\d\\d )?s")));
    QVERIFY2(percents.size() >= 2, qPrintable(shown));
    // The percentages never fall and never reach 100, because the line is taken off before
    // completion instead of showing the end.
    QVERIFY2(std::is_sorted(percents.begin(), percents.end()) && percents.back() < 100, qPrintable(shown));
    QVERIFY2(!shown.contains(QLatin1Char('\n')), qPrintable(shown));  // one line, rewritten
    // The output ends with CR, spaces and CR: the progress line blanked out and the cursor back at
    // the start of the line.
    QVERIFY2(QRegularExpression(QStringLiteral("\\r +\\r$")).match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(QImage(file).size(), QSize(200, 200));
  }

  // A drawing of minutes says so once, on a line of its own, with its
  // estimate, before the progress line goes on below it; Ctrl+C (here from
  // timeout(1) after three seconds) still leaves no file.
  void aDrawingOfMinutesSaysSoFirst() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("long.png"));
    const std::optional<QString> terminal = testsupport::OnTerminal(
        QStringLiteral("timeout -s INT 3 '%1' --gallery fern --points 10000000000 --size 200x200 --output '%2'")
            .arg(QStringLiteral(CHAOSDICE_BINARY), file));
    if (!terminal) QSKIP("no script(1) or timeout(1)");
    const QString& shown = *terminal;
    static const QRegularExpression notice(QString::fromUtf8(
        "^chaosdice: obrázek bude hotov asi za (\\d+ h \\d\\d min|\\d+ min \\d\\d s); Ctrl\\+C kreslení ukončí\\r?\\n"));
    QVERIFY2(notice.match(shown).hasMatch(), qPrintable(shown));
    QCOMPARE(shown.count(QLatin1Char('\n')), 1);  // said once
    // The progress line starts with a CR right after the notice's newline, so it is rewritten on
    // the line below the notice rather than over it.
    QVERIFY2(QRegularExpression(QString::fromUtf8("\\n\\rchaosdice: \\d+ %, zbývá asi ")).match(shown).hasMatch(),
             qPrintable(shown));
    // Ended by timeout's SIGINT, the run still leaves the folder empty.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
  }
#endif
};

// QTEST_MAIN supplies main with a QApplication, which windowPicture needs because it builds a real
// ControlPanel widget.
QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
