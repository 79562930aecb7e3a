// growthplot's pictures beyond the window: the command line's pictures
// against the window's, larger sizes, SVG, bad options, --save and --open,
// and zoom and pan rewriting the window fields.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <optional>
#include <functional>

#include "growthplot/CommandLine.h"
#ifdef Q_OS_UNIX
#include <signal.h>
#endif
#include "Graph2d/core/Evaluator.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureMenu.h"
#include "growthplot/Pictures.h"
#include "growthplot/SpinEdit.h"
#include "tests/support/ProgramRun.h"
#include "growthplot/ControlPanel.h"

namespace {

// The program itself, as a person would run it without a display.
testsupport::ProgramRun RunProgram(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(GROWTHPLOT_BINARY), arguments);
}

// The panel as the command line's options would leave it.
growthplot::PanelSetting SettingOf(const QStringList& arguments) {
  g2d::CommandLine commandLine(QStringLiteral("growthplot"), QString(), g2d::CommandLine::Language::English);
  growthplot::CommandLineOptions options(commandLine);
  if (commandLine.Parse(QStringList{QStringLiteral("growthplot")} + arguments) || options.Read())
    qFatal("the options do not parse: %s", qPrintable(arguments.join(' ')));
  return options.Setting();
}

// A pixel counts as lit when its three channels add up to less than 690, so white (765) and the
// palest grey are unlit: (235,235,235) sums to 705 and is unlit, while (200,200,200) sums to 600
// and is lit.
bool Lit(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 3 * 230; }

// The four fields are joined in X1,X2,Y1,Y2 order with commas, the same form --window takes, so
// the result can be passed back as a --window value, as the zoom test does.
QString FieldTexts(growthplot::ControlPanel* form) {
  return QStringList{form->EditX1->text(), form->EditX2->text(), form->EditY1->text(), form->EditY2->text()}.join(',');
}

// Reads a field's text back through the program's own evaluator, so expressions such as sqrt(2)
// give their number and a zoomed field can be compared exactly with a computed double.
double Value(const QString& text) {
  std::string error;
  const double v = g2d::Evaluate(text.toStdString(), error);
  // An evaluation error gives NaN, which compares unequal to every number, so a field that does
  // not evaluate fails any QCOMPARE against it.
  return error.empty() ? v : std::nan("");
}

}  // namespace

// One ControlPanel is shared by all the in-process tests: initTestCase creates and shows it,
// cleanupTestCase deletes it, and each test that draws first loads its own setting with
// ApplySetting, so no test depends on what the previous one left in the fields. The files of the
// runs all go into one temporary folder.
class TestPicture : public QObject {
  Q_OBJECT

  growthplot::ControlPanel* form = nullptr;
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }

  // The window's picture for these options, as a fresh program draws it.
  g2d::Surface WindowPicture(const QStringList& arguments) {
    // The window is brought to the state a fresh start would have: the setting from the same
    // options, a new random generator so Random figures begin from the same sequence, black plane
    // colours and a pen one pixel wide. Only then is it cleared and drawn.
    form->ApplySetting(SettingOf(arguments));
    growthplot::Plotter.random = growthplot::UniformRandom();
    Draw2D->Plane().ColourR = Draw2D->Plane().ColourG = Draw2D->Plane().ColourB = 0;
    Draw2D->Plane().ImageCanvas().pen.width = 1;
    // Clear comes before Draw, so the returned image holds only this drawing and nothing left by
    // the tests before it.
    form->Button3Click();
    form->Button1Click();
    return Draw2D->Image();
  }

  void WaitForRedraw(int64_t walksBefore) {
    // Both conditions are needed. A new walk must have begun, so the wait cannot end before the
    // redraw starts, and no drawing may still be running, so the image is read only when it is
    // finished. The limit is 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(growthplot::Plotter.WalksBegun() > walksBefore && !growthplot::Plotter.Drawing(), 20000);
    // Events are processed for a further 20 ms after the walk ends, before the test reads the
    // results.
    QTest::qWait(20);
  }

  void Wheel(QPoint at, int units) {
    // The event carries the local point, the same point in global coordinates and an angle delta
    // of (0, units) with no pixel delta; 120 is one notch away from the user, and negative values
    // turn the wheel the other way.
    QWheelEvent wheel(QPointF(at), QPointF(Draw2D->Image1->mapToGlobal(at)), QPoint(), QPoint(0, units), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the wheel directly to the image widget, so the widget has handled it by
    // the time Wheel returns.
    QApplication::sendEvent(Draw2D->Image1, &wheel);
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    // The panel is created once and shown, and the test case waits until it is exposed, so mouse,
    // key and wheel events reach a visible widget.
    form = new growthplot::ControlPanel;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
  }

  // --output at the default size gives the window's picture pixel for pixel.
  void defaultSizeEqualsTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("start values") << QStringList{};
    QTest::newRow("Koch Island N=3") << QStringList{"--preset", "Koch Island", "--subst", "3"};
    QTest::newRow("plant widths, Random") << QStringList{"--preset", "plant 2", "--subst", "5", "--random", "0.01"};
    // Window bounds may be expressions; sqrt(2) is evaluated the same way by the command line and
    // by the window.
    QTest::newRow("Sierp. 1 rotated, own window")
        << QStringList{"--preset", "Sierp. Curve 1", "--subst", "5", "--window", "-0.2,1.2,-0.2,sqrt(2)"};
    QTest::newRow("gallery Hilbert") << QStringList{"--gallery", "hilbert curve", "--subst", "4"};
    QTest::newRow("single fields over the start")
        << QStringList{"--axiom", "X", "--rule-f", "FF", "--rule", "X=F(+X)F(-X)+X", "--angle", "25,7",
                       "--length", "1/2", "--subst", "5", "--window", "-1,1,-0.1,1.9"};
  }
  void defaultSizeEqualsTheWindow() {
    QFETCH(QStringList, arguments);
    const QString file = Path(QStringLiteral("default.png"));
    // --output is appended after the row's options, so each row changes only how the picture is
    // built, never where it goes.
    const testsupport::ProgramRun run = RunProgram(arguments + QStringList{"--output", file});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    const QImage image(file);
    // Without --size the file has the window's 700×700 pixels, which the pixel-for-pixel
    // comparison needs.
    QCOMPARE(image.size(), QSize(700, 700));
    const g2d::Surface window = WindowPicture(arguments);
    // FirstDifference must return an empty string, so the run's file and the in-process window
    // must agree at every pixel.
    QCOMPARE(testsupport::FirstDifference(image, testsupport::ImageOf(window)), QString());
    long lit = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) lit += window.Pixel(x, y) != g2d::White;
    // Requiring more than 500 non-white pixels stops two equally blank pictures from passing the
    // comparison above.
    QVERIFY2(lit > 500, "the picture is empty");
  }

  // Twice the size draws the same curve: every sampled lit pixel of the
  // 700 px picture is lit near its place at 1400 px, with lines twice as wide.
  void doubleSizeDrawsTheSameCurve() {
    for (const QStringList& arguments : {QStringList{"--preset", "Koch Island", "--subst", "4"},
                                         QStringList{"--preset", "Plant 2", "--subst", "6"}}) {
      const QString small = Path("small.png"), large = Path("large.png");
      QCOMPARE(RunProgram(arguments + QStringList{"--output", small}).status, 0);
      // The same options run again, this time at 1400×1400, so each pixel of the small picture
      // corresponds to a 2×2 block of the large one.
      QCOMPARE(RunProgram(arguments + QStringList{"--output", large, "--size", "1400x1400"}).status, 0);
      const QImage a(small), b(large);
      QCOMPARE(b.size(), QSize(1400, 1400));
      long sampled = 0, litA = 0, litB = 0;
      for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 700; ++x) {
          litA += Lit(a.pixel(x, y));
          // The four pixels (2x..2x+1, 2y..2y+1) cover the large picture exactly once as x and y
          // run over 0..699, so litB is its total lit count.
          litB += Lit(b.pixel(2 * x, 2 * y)) + Lit(b.pixel(2 * x + 1, 2 * y)) + Lit(b.pixel(2 * x, 2 * y + 1)) +
                  Lit(b.pixel(2 * x + 1, 2 * y + 1));
          // Only a fixed fifth of the positions is sampled, those where (7x+13y) mod 5 is 0. For
          // example (1,1) gives 20 and is sampled, while (1,0) gives 7 and is skipped. Unlit
          // pixels of the small picture are skipped as well.
          if ((x * 7 + y * 13) % 5 != 0 || !Lit(a.pixel(x, y))) continue;
          ++sampled;
          bool near = false;
          for (int dy = -2; dy <= 3 && !near; ++dy)
            for (int dx = -2; dx <= 3 && !near; ++dx) near = Lit(b.pixel(2 * x + dx, 2 * y + dy)) && b.valid(2 * x + dx, 2 * y + dy);
          QVERIFY2(near, qPrintable(QStringLiteral("%1: (%2, %3) lit at 700 px, nothing near (%4, %5) at 1400 px")
                                        .arg(arguments.join(' ')).arg(x).arg(y).arg(2 * x).arg(2 * y)));
        }
      // At least 100 sampled points, so the nearness check above cannot pass by having sampled
      // almost nothing.
      QVERIFY(sampled > 100);
      // Lines twice as long and twice as wide: about four times the pixels
      // (a one-pixel curve gets two-pixel lines: at least three times).
      QVERIFY2(litB > 3 * litA && litB < 5 * litA, qPrintable(QStringLiteral("%1 against %2").arg(litB).arg(litA)));
    }
  }

  // The SVG parses, holds one path per run of one style, and looks like the PNG.
  void svgMatchesThePng() {
    const QStringList arguments{"--preset", "Plant 2", "--subst", "5"};
    const QString svg = Path("plant.svg"), png = Path("plant.png");
    testsupport::ProgramRun run = RunProgram(arguments + QStringList{"--output", svg});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    QCOMPARE(RunProgram(arguments + QStringList{"--output", png}).status, 0);

    // The runs of one colour and width, from the same drawing.
    g2d::DrawingPlane plane(700, 700);
    growthplot::LSystemPlotter plotter;
    QCOMPARE(growthplot::RenderSetting(SettingOf(arguments), plane, plotter), std::string());
    int runs = 0, lastWidth = -1;
    QVERIFY(plotter.TraceLastDrawing([&](const growthplot::PixelSegment& s) {
      // lastWidth starts at -1, which matches no segment, so the first segment opens a run. Widths
      // 3,3,2,2,2,3 give three runs.
      if (s.width != lastWidth) ++runs;
      lastWidth = s.width;
    }));
    // More than 10 runs, so the plant really changes width along its walk, and the
    // one-path-per-run count below is a real test.
    QVERIFY(runs > 10);

    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int paths = 0;
    QString previousStyle;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QStringLiteral("path")) continue;
      ++paths;
      const auto a = xml.attributes();
      // Every path carries the one stroke colour and round caps, so only stroke-width can tell
      // neighbouring paths apart.
      QCOMPARE(a.value("stroke").toString(), QStringLiteral("#047b16"));
      QCOMPARE(a.value("stroke-linecap").toString(), QStringLiteral("round"));
      const QString style = a.value("stroke").toString() + a.value("stroke-width").toString();
      // Two neighbouring paths of the same colour and width would be a single run split in two, so
      // the style must change from one path to the next.
      QVERIFY2(style != previousStyle, "two neighbouring paths of one style");
      previousStyle = style;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // There is one path per run counted from the in-process drawing: runs are merged but never
    // split.
    QCOMPARE(paths, runs);

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The SVG states the same 700×700 size, so rendering it at its default size lines it up with
    // the PNG pixel for pixel.
    QCOMPARE(renderer.defaultSize(), QSize(700, 700));
    QImage drawn(700, 700, QImage::Format_RGB32);
    // The RGB32 image has no alpha, so it is filled white first and the rendered strokes are drawn
    // over white, as in the PNG.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    const QImage raster(png);
    // Every lit pixel of either picture has a lit pixel of the other beside it.
    const auto litNear = [](const QImage& image, int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (image.valid(x + dx, y + dy) && Lit(image.pixel(x + dx, y + dy))) return true;
      return false;
    };
    long lit = 0, missing = 0, extra = 0;
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) {
        // A pixel of the rendered SVG counts as drawn when its green is below 180. The stroke
        // colour's green is 0x7b against 255 for white, so only the faint edges of the
        // antialiasing are left out.
        const bool inRaster = Lit(raster.pixel(x, y)), inSvg = qGreen(drawn.pixel(x, y)) < 180;
        lit += inRaster;
        // The comparison runs both ways, each allowing a one-pixel shift: raster pixels with
        // nothing drawn nearby in the SVG, and SVG pixels with nothing lit nearby in the raster.
        missing += inRaster && !litNear(drawn, x, y);
        extra += inSvg && !litNear(raster, x, y);
      }
    QVERIFY(lit > 5000);
    // Each kind of mismatch must stay under half a percent of the lit pixels; with 10000 lit
    // pixels, at most 49 of each are allowed.
    QVERIFY2(missing * 200 < lit && extra * 200 < lit,
             qPrintable(QStringLiteral("%1 lit, %2 missing in the SVG, %3 extra").arg(lit).arg(missing).arg(extra)));
  }

  // Bad options and unwritable paths: one line with the reason, status 2 for
  // usage and 1 for a failed operation; nothing is written.
  void badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // The rows that would produce a picture write to bad.png, which the test deletes first and
    // checks is still absent afterwards.
    const QString out = dir.filePath("bad.png");
    const QString broken = dir.filePath("broken.lsys");
    const QString noDir = dir.filePath("no/such/folder/x.png");
    // The message only has to be contained in the output, so the list of presets may go on after
    // the two names checked here.
    QTest::newRow("unknown preset") << QStringList{"--preset", "Koch", "--output", out} << 2
                                    << "unknown preset 'Koch'; the presets are \"Koch Curve\", \"Koch Island\"";
    QTest::newRow("unknown gallery entry") << QStringList{"--gallery", "Dragon"} << 2 << "unknown gallery entry 'Dragon'";
    QTest::newRow("two bases") << QStringList{"--preset", "Plant 1", "--gallery", "Hilbert curve"} << 2
                               << "--preset, --gallery and --open exclude one another";
    QTest::newRow("subst too large") << QStringList{"--subst", "11"} << 2 << "--subst '11' is not a whole number from 0 to 10";
    QTest::newRow("subst not a number") << QStringList{"--subst", "two"} << 2 << "--subst 'two' is not a whole number";
    QTest::newRow("window of three") << QStringList{"--window", "0,1,2"} << 2 << "--window '0,1,2' needs four bounds";
    QTest::newRow("window bound") << QStringList{"--window", "0,1,x+,2"} << 2 << "--window: bound 3 'x+' cannot be evaluated";
    QTest::newRow("empty window") << QStringList{"--window", "1,1,0,2"} << 2 << "X1 and X2, and Y1 and Y2, must differ";
    QTest::newRow("flat window") << QStringList{"--window", "0,2,1,1"} << 2 << "X1 and X2, and Y1 and Y2, must differ";
    QTest::newRow("window of the widest doubles")
        << QStringList{"--window", "-10^308,10^308,-10^308,10^308"} << 2
        << "--window '-10^308,10^308,-10^308,10^308' is not a usable window: X1 < X2 and Y1 < Y2 are needed";
    QTest::newRow("window wider than 1e12") << QStringList{"--window", "0,2*10^12,0,1"} << 2
                                            << "--window '0,2*10^12,0,1' is not a usable window";
    QTest::newRow("window reversed") << QStringList{"--window", "1,0,0,1"} << 2
                                     << "--window '1,0,0,1' is not a usable window";
    QTest::newRow("window upside down") << QStringList{"--window", "0,1,1,0"} << 2
                                        << "--window '0,1,1,0' is not a usable window";
    QTest::newRow("window too narrow") << QStringList{"--window", "10^9,10^9+1/10000,0,1"} << 2
                                       << "--window '10^9,10^9+1/10000,0,1' is not a usable window";
    QTest::newRow("angle") << QStringList{"--angle", "1/"} << 2 << "--angle '1/' cannot be evaluated";
    QTest::newRow("length") << QStringList{"--length", "1/"} << 2 << "--length '1/' cannot be evaluated";
    QTest::newRow("random") << QStringList{"--random", "sqrt(-1)"} << 2 << "--random 'sqrt(-1)' cannot be evaluated";
    QTest::newRow("rule for F") << QStringList{"--rule", "F=FF"} << 2 << "--rule 'F=FF': give the rule for F with --rule-f";
    QTest::newRow("rule for f") << QStringList{"--rule", "f=FF"} << 2 << "f is the moving step and cannot have a rule";
    QTest::newRow("not a rule") << QStringList{"--rule", "AB"} << 2 << "--rule 'AB': \"AB\" is not a rule";
    QTest::newRow("rule twice") << QStringList{"--rule", "A=F", "--rule", "A=FF"} << 2 << "--rule: A is given a rule twice";
    QTest::newRow("axiom twice") << QStringList{"--axiom", "F", "--axiom", "G"} << 2 << "--axiom is given more than once";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << "unknown option '--colour'";
    QTest::newRow("size without output") << QStringList{"--size", "800x800"} << 2 << "";
    QTest::newRow("unknown extension") << QStringList{"--output", dir.filePath("x.gif")} << 2 << "";
    QTest::newRow("size too large") << QStringList{"--output", out, "--size", "16385x10"} << 2 << "";
    // A file that cannot be read is a failed operation, not a usage error: status 1, and the
    // message names the path.
    QTest::newRow("missing file") << QStringList{"--open", dir.filePath("none.lsys"), "--output", out} << 1
                                  << dir.filePath("none.lsys");
    QTest::newRow("broken file") << QStringList{"--open", broken, "--output", out} << 1
                                 << broken + ":3: angle: \"sixty\" is not a decimal number";
    QTest::newRow("unwritable picture") << QStringList{"--output", noDir} << 1 << noDir;
    QTest::newRow("unwritable svg") << QStringList{"--output", dir.filePath("no/x.svg")} << 1
                                    << "Cannot save the picture to '" + dir.filePath("no/x.svg") + "'";
    QTest::newRow("unwritable save") << QStringList{"--save", dir.filePath("no/x.lsys")} << 1 << dir.filePath("no/x.lsys");
    QTest::newRow("word too large") << QStringList{"--rule-f", "FFFFFFFFFFFFFFFFFFFF", "--subst", "10", "--output", out}
                                    << 1 << "No of Subst. 10 would make a word of";
  }
  void badOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFile broken(dir.filePath("broken.lsys"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // broken.lsys is rewritten for every row. Its third line has an angle that is not a number,
    // which the "broken file" row expects to be reported as ":3:".
    broken.write("growthplot-lsystem 1\naxiom = F\nangle = sixty\n");
    broken.close();
    QFile::remove(dir.filePath("bad.png"));
    const testsupport::ProgramRun run = RunProgram(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(run.Err().startsWith("growthplot: ") && run.Err().contains(message), qPrintable(run.Err()));
    const QStringList lines = run.Err().trimmed().split('\n');
    // A usage error (status 2) gives the reason plus one hint line; a failed operation (status 1)
    // gives the reason alone.
    QCOMPARE(lines.size(), status == 2 ? 2 : 1);
    if (status == 2) QCOMPARE(lines[1], QStringLiteral("Try: growthplot --help"));
    QVERIFY(!QFile::exists(dir.filePath("bad.png")));
  }

#ifdef Q_OS_UNIX
  // Ctrl+C during a long drawing to a file, PNG or SVG: the program ends as
  // killed by SIGINT, leaving no file (nor a half-saved one) and saying
  // nothing on a standard error that is not a terminal.
  void ctrlCEndsALongDrawingWithoutAFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << "long.png";
    QTest::newRow("svg") << "long.svg";
  }
  void ctrlCEndsALongDrawingWithoutAFile() {
    QFETCH(QString, name);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess program;
    // Nine substitutions of a long rule for F, so the program is still rewriting or drawing when
    // the signal arrives a second later.
    program.start(QStringLiteral(GROWTHPLOT_BINARY),
                  {"--rule-f", "F+F-F-FF+F+F-F", "--subst", "9", "--output", folder.filePath(name)});
    QVERIFY(program.waitForStarted());
    QTest::qWait(1000);  // into the rewriting or the drawing
    // The process must still be running, otherwise the signal would test nothing.
    QCOMPARE(program.state(), QProcess::Running);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGINT), 0);
    QVERIFY(program.waitForFinished(60000));
    // The test expects the program to end by the SIGINT itself rather than by a normal exit, as
    // the comment above the test says.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(program.exitCode(), int{SIGINT});
    // The folder must be completely empty, hidden entries included, so no temporary or partly
    // written file may be left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    // QProcess reads standard error through a pipe, not a terminal, so the program must print
    // nothing at all there.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), QString());
  }

  // On a terminal the walk of a long drawing shows how far it has come, one
  // line rewritten in place (here ended by Ctrl+C from timeout(1), or
  // finished on a fast machine): percentages that only grow, and a file
  // only when the picture is whole.
  void aLongDrawingShowsProgressOnATerminal() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("long.png"));
    // timeout(1) sends SIGINT after 5 s. OnTerminal gives no result when the tools it needs are
    // missing, and the test is then skipped.
    const std::optional<QString> terminal = testsupport::OnTerminal(
        QStringLiteral("timeout -s INT 5 '%1' --rule-f 'F+F-F-FF+F+F-F' --subst 9 --size 300x300 --output '%2'")
            .arg(QStringLiteral(GROWTHPLOT_BINARY), file));
    if (!terminal) QSKIP("no script(1) or timeout(1) to give the program a terminal");
    QString shown = *terminal;
    // A slow build takes minutes, which the program says first, once.
    static const QRegularExpression minutes(QStringLiteral("^growthplot: this picture will take about [^\\n]*\\n"));
    // The estimate that the picture will take minutes may appear once, at the start. It is removed
    // so that only the progress updates remain.
    shown.remove(minutes);
    const std::vector<int> percents = testsupport::ProgressPercents(
        shown,
        QRegularExpression(QStringLiteral("\\rgrowthplot: (\\d+) %, about (\\d+ h \\d\\d min|\\d+ min \\d\\d s|\\d+ s) left")));
    QVERIFY2(percents.size() >= 2, qPrintable(shown));
    // Percentages never go down from one update to the next. 100 never appears, since the line is
    // cleared when the walk ends.
    QVERIFY2(std::is_sorted(percents.begin(), percents.end()) && percents.back() < 100, qPrintable(shown));
    // The output ends with a carriage return, spaces and another carriage return, so the progress
    // line is blanked and the cursor is left at its start.
    QVERIFY2(QRegularExpression(QStringLiteral("\\r +\\r$")).match(shown).hasMatch(), qPrintable(shown));
    const QStringList written = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    // Either nothing was written (the run was interrupted) or exactly long.png exists at the
    // requested 300×300 (the run finished).
    QVERIFY2(written.isEmpty() || (written == QStringList{"long.png"} && QImage(file).size() == QSize(300, 300)),
             qPrintable(written.join(' ')));
  }
#endif

  void helpListsEveryOptionWithAnExample() {
    QProcess process;
    process.start(QStringLiteral(GROWTHPLOT_BINARY), {"--help"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    // Each option must appear with the form of its argument, not just its name.
    for (const char* option : {"--preset NAME", "--gallery NAME", "--open FILE", "--axiom TEXT", "--rule-f TEXT",
                               "--rule-g TEXT", "--rule X=TEXT", "--angle DEGREES", "--length EXPR",
                               "--window X1,X2,Y1,Y2", "--subst N", "--random EXPR", "--save FILE", "--output",
                               "--size", "--entry NAME", "--list", "--fit"})
      QVERIFY2(help.contains(option), option);
    int options = 0;
    for (const QString& line : help.split('\n')) {
      // Only lines starting with two spaces and -- are counted as option lines.
      if (!line.startsWith("  --")) continue;
      ++options;
      // --lang is the library's, the same in every program.
      if (line.startsWith("  --lang")) continue;
      QVERIFY2(line.contains("Example: --") || line.contains("e.g. --"), qPrintable(line));
    }
    // Exactly 19 option lines, so adding or removing an option without updating the help fails
    // here.
    QCOMPARE(options, 19);
    QVERIFY2(help.contains("The fields start from the start values (the Koch curve) unless --preset, --gallery or "
                           "--open is given"),
             qPrintable(help));
  }

  // --save writes what the options built; --open reads it back to the same
  // definition and the same picture.
  void saveOpenRoundTrip() {
    const QString first = Path("first.lsys"), second = Path("second.lsys");
    // A gallery entry changed on the command line: a rule replaced, a rule added, plus Random and
    // a window, so the file has to keep more than the entry itself.
    const QStringList built{"--gallery", "Hilbert curve", "--rule", "A=+BF-AFA-FB+", "--rule", "C=FC",
                            "--subst",   "5",             "--random", "0.002", "--window", "-1.1,0.1,-0.1,1.1"};
    testsupport::ProgramRun run = RunProgram(built + QStringList{"--save", first});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    // The opened file is saved again, and the second file must be byte-identical to the first, so
    // reading and writing lose nothing.
    run = RunProgram({"--open", first, "--save", second, "--output", Path("opened.png")});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    QFile a(first), b(second);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray text = a.readAll();
    QCOMPARE(b.readAll(), text);
    QVERIFY2(text.contains("rule C -> FC") && text.contains("n = 5") && text.contains("random = 0.002") &&
                 text.contains("x1 = -1.1"),
             text.constData());
    QCOMPARE(RunProgram(built + QStringList{"--output", Path("built.png")}).status, 0);
    // The picture from the file must equal the picture from the options, Random included, so the
    // file keeps everything the drawing depends on.
    QVERIFY(QImage(Path("opened.png")) == QImage(Path("built.png")));

    // A later version's unknown keys: a warning naming them, and the picture.
    QFile later(Path("later.lsys"));
    QVERIFY(later.open(QIODevice::WriteOnly));
    // The header number is raised and an unknown key is added to a copy of the saved text. The
    // program must warn about the key and still draw the same picture.
    later.write(QByteArray(text).replace("growthplot-lsystem 2", "growthplot-lsystem 3") + "shading = soft\n");
    later.close();
    run = RunProgram({"--open", Path("later.lsys"), "--output", Path("later.png")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.Err().startsWith("growthplot: warning: ") && run.Err().contains("shading"), qPrintable(run.Err()));
    QVERIFY(QImage(Path("later.png")) == QImage(Path("built.png")));
  }

  // A preset saved with --save and drawn with --open is the preset's
  // picture: its rotation and colours come with the file.
  void savedPresetDrawsThePreset() {
    const QStringList built{"--preset", "Koch Curve", "--subst", "4"};
    const QString file = Path("koch.lsys");
    testsupport::ProgramRun run = RunProgram(built + QStringList{"--save", file});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    run = RunProgram({"--open", file, "--output", Path("koch-opened.png")});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    run = RunProgram(built + QStringList{"--output", Path("koch-built.png")});
    QVERIFY2(run.status == 0, qPrintable(run.Err()));
    // Drawing from the saved file must give the preset's own picture exactly, so the file keeps
    // the preset's rotation and colours.
    QCOMPARE(testsupport::FirstDifference(QImage(Path("koch-opened.png")), QImage(Path("koch-built.png"))), QString());
  }

  // The wheel zooms about the cursor: the four fields get numbers that read
  // back exactly, the picture is cleared and drawn again for them; Home gives
  // the typed texts back; Draw forgets that home.
  void zoomRewritesTheFieldsAndDraws() {
    form->ApplySetting(SettingOf({"--preset", "Koch Island", "--subst", "4"}));
    form->Button3Click();
    form->Button1Click();
    const g2d::Surface before = Draw2D->Image();
    const QString typed = FieldTexts(form);
    // The preset's window as typed in the fields. Home must give these exact texts back later.
    QCOMPARE(typed, QStringLiteral("-0.3,0.9,-0.1,1.1"));

    int64_t walks = growthplot::Plotter.WalksBegun();
    Wheel({200, 300}, 120);
    // One notch up zooms by 0.8 about the cursor at (200,300) in the 700×700 window. The fields
    // must evaluate to ZoomAbout's doubles exactly, not just approximately.
    const g2d::WorldWindow expected = g2d::ZoomAbout({-0.3, 0.9, -0.1, 1.1}, {700, 700}, {200, 300}, 0.8);
    QCOMPARE(Value(form->EditX1->text()), expected.x1);
    QCOMPARE(Value(form->EditX2->text()), expected.x2);
    QCOMPARE(Value(form->EditY1->text()), expected.y1);
    QCOMPARE(Value(form->EditY2->text()), expected.y2);
    WaitForRedraw(walks);
    // One wheel notch begins exactly one new walk.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 1);
    QCOMPARE(Draw2D->Plane().WinXMin, expected.x1);
    QCOMPARE(Draw2D->Plane().WinYMax, expected.y2);
    // Cleared first: exactly the zoomed drawing, nothing of the old one.
    {
      const QStringList zoomed{"--preset", "Koch Island", "--subst", "4", "--window", FieldTexts(form)};
      g2d::DrawingPlane plane(700, 700);
      growthplot::LSystemPlotter plotter;
      QCOMPARE(growthplot::RenderSetting(SettingOf(zoomed), plane, plotter), std::string());
      // An independent drawing for the zoomed window must equal the window's image pixel for
      // pixel, so the old picture was cleared before the redraw.
      QVERIFY(plane.Image() == Draw2D->Image());
      QVERIFY(!(plane.Image() == before));
    }

    // A drag pans: the picture follows the mouse.
    const QString zoomedTexts = FieldTexts(form);
    walks = growthplot::Plotter.WalksBegun();
    QTest::mousePress(Draw2D->Image1, Qt::LeftButton, {}, {300, 300});
    // The move is sent with the left button held, between the press and the release, so the widget
    // sees a drag of 40 px right and 20 px up.
    QMouseEvent move(QEvent::MouseMove, QPointF(340, 280), QPointF(Draw2D->Image1->mapToGlobal(QPoint(340, 280))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Draw2D->Image1, &move);
    QTest::mouseRelease(Draw2D->Image1, Qt::LeftButton, {}, {340, 280});
    WaitForRedraw(walks);
    // step is the world width of one pixel in the zoomed window: 1.2 × 0.8 / 700 ≈ 0.00137, so the
    // 40 px drag moves X1 left by about 0.0549.
    const double step = (expected.x2 - expected.x1) / 700;
    QVERIFY(std::abs(Value(form->EditX1->text()) - (expected.x1 - 40 * step)) < 1e-12);
    QVERIFY(FieldTexts(form) != zoomedTexts);

    // Home: the texts as typed, and the first picture again.
    walks = growthplot::Plotter.WalksBegun();
    QTest::keyClick(Draw2D, Qt::Key_Home);
    // Home gives back the texts as they were typed before the zoom and the pan, not numbers
    // computed from the window.
    QCOMPARE(FieldTexts(form), typed);
    WaitForRedraw(walks);
    QVERIFY(Draw2D->Image() == before);

    // Draw forgets the home: Home after it changes nothing.
    Wheel({350, 350}, -240);
    WaitForRedraw(growthplot::Plotter.WalksBegun() - 1);
    const QString zoomedOut = FieldTexts(form);
    QVERIFY(zoomedOut != typed);
    // Draw makes the zoomed-out window the new home.
    form->Button1Click();
    walks = growthplot::Plotter.WalksBegun();
    QTest::keyClick(Draw2D, Qt::Key_Home);
    QTest::qWait(50);
    QCOMPARE(FieldTexts(form), zoomedOut);
    // Home after Draw changes no field and begins no walk within the 50 ms.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks);
  }

  // With Random the zoomed drawing is the same figure: back home it is the
  // first picture again, and a Draw after it goes on with the generator.
  void zoomKeepsARandomFigure() {
    form->ApplySetting(SettingOf({"--preset", "Plant 2", "--subst", "6", "--random", "0.02"}));
    form->Button3Click();
    form->Button1Click();
    const g2d::Surface first = Draw2D->Image();
    int64_t walks = growthplot::Plotter.WalksBegun();
    Wheel({350, 350}, 120);
    WaitForRedraw(walks);
    walks = growthplot::Plotter.WalksBegun();
    QTest::keyClick(Draw2D, Qt::Key_Home);
    WaitForRedraw(walks);
    // Zooming and returning home redraws the same random figure, so the zoomed drawing reuses the
    // figure's random sequence rather than drawing a new one.
    QVERIFY(Draw2D->Image() == first);
    form->Button3Click();
    form->Button1Click();
    // Clear and Draw continue the generator, so the figure differs from the first one.
    QVERIFY(!(Draw2D->Image() == first));
  }

  // Wheel notches during a long drawing stop it; once it has returned, one
  // new drawing starts for all of them, outside its message pump.
  void zoomDuringADrawingCoalesces() {
    form->ApplySetting(SettingOf({"--preset", "Koch Island", "--subst", "10"}));
    const int64_t walks = growthplot::Plotter.WalksBegun();
    bool nested = false;
    int depthSeen = 0;
    // The single shot runs from the event pump of the drawing that Button1Click starts. nested
    // records that a drawing was in progress when the three notches arrived.
    QTimer::singleShot(0, this, [&] {
      nested = growthplot::Plotter.Drawing();
      for (int i = 0; i < 3; ++i) Wheel({350, 350}, 120);
    });
    form->Button1Click();  // returns once the notches have stopped it
    QVERIFY(nested);
    QCOMPARE(growthplot::Plotter.LastWalk().end, growthplot::WalkResult::End::Stopped);
    // Only the first walk has begun so far, so the notches stopped it without starting a nested
    // drawing inside it.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 1);
    // The new drawing begins from the event loop, not inside the old one.
    QTimer probe;
    connect(&probe, &QTimer::timeout, this, [&] { depthSeen = std::max(depthSeen, growthplot::Plotter.Drawing() ? 1 : 0); });
    probe.start(1);
    // The second walk begins from the event loop after Button1Click has returned.
    QTRY_VERIFY_WITH_TIMEOUT(growthplot::Plotter.WalksBegun() == walks + 2, 5000);
    form->Button2Click();  // Stop
    QTRY_VERIFY_WITH_TIMEOUT(!growthplot::Plotter.Drawing(), 10000);
    probe.stop();
    QTest::qWait(30);
    // No third walk was started by the time drawing stopped: the three notches produced one
    // drawing.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 2);
    // The expected window is three 0.8 zooms about the centre, applied one after another to the
    // preset's window.
    const g2d::WorldWindow once = g2d::ZoomAbout({-0.3, 0.9, -0.1, 1.1}, {700, 700}, {350, 350}, 0.8);
    const g2d::WorldWindow thrice = g2d::ZoomAbout(g2d::ZoomAbout(once, {700, 700}, {350, 350}, 0.8), {700, 700},
                                                   {350, 350}, 0.8);
    QCOMPARE(Value(form->EditX1->text()), thrice.x1);
    QCOMPARE(Draw2D->Plane().WinXMin, thrice.x1);
    QCOMPARE(Draw2D->Plane().WinYMax, thrice.y2);
  }

  // The picture menu's SVG writer asks before a drawing of more than a
  // million segments; a smaller one is written at once.
  void svgOfAHugeDrawingAsksFirst() {
    form->ApplySetting(SettingOf({"--preset", "Koch Island", "--subst", "10"}));
    form->Button1Click();
    // 3 × 1048576 = 3,145,728 segments, which is over the million that makes the SVG writer ask
    // first.
    QCOMPARE(growthplot::Plotter.LastWalk().segments, uint64_t{3 * 1048576});
    const QString file = Path("huge.svg");
    QString question;
    QTimer timer;
    // WriteSvg blocks inside its modal question, so a timer polling every 20 ms finds the box,
    // records its text and answers No.
    connect(&timer, &QTimer::timeout, this, [&question] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        question = box->text();
        box->button(QMessageBox::No)->click();
      }
    });
    timer.start(20);
    const std::optional<QString> declined = form->WriteSvg(form, file);
    timer.stop();
    // Declining gives no value at all, which is different from an empty message and from an error
    // text.
    QVERIFY(!declined.has_value());
    QVERIFY2(question.startsWith("The drawing has 3,145,728 segments") && question.contains("PNG"),
             qPrintable(question));
    QVERIFY(!QFile::exists(file));

    form->ApplySetting(SettingOf({"--preset", "Koch Island", "--subst", "3"}));
    form->Button1Click();
    QCOMPARE(form->PictureStem(), QStringLiteral("koch-island-n3"));
    // A successful write gives an empty message; a failure gives text, as with the cleared drawing
    // below.
    QCOMPARE(form->WriteSvg(form, file), std::optional<QString>(QString()));
    QVERIFY(QSvgRenderer(file).isValid());
    form->Button3Click();  // Clear: no drawing left to write
    QVERIFY(form->WriteSvg(form, file)->contains("no drawing"));
  }

  // The picture menu saves under the suggested name, SVG through the writer.
  void pictureMenu() {
    form->ApplySetting(SettingOf({"--gallery", "Hilbert curve", "--subst", "3"}));
    form->Button3Click();
    form->Button1Click();
    QCOMPARE(Draw2D->Pictures().SuggestedName(), QStringLiteral("hilbert-curve-n3"));
    // The label of the save action, in English, including its ellipsis character.
    QCOMPARE(Draw2D->Pictures().SaveAction->text(), QStringLiteral("&Save Picture\u2026"));  // English
    const QString svg = Path("menu.svg"), png = Path("menu.png");
    QVERIFY(Draw2D->Pictures().SaveAs(svg, Draw2D->Image()));
    QVERIFY(Draw2D->Pictures().SaveAs(png, Draw2D->Image()));
    QVERIFY(QSvgRenderer(svg).isValid());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The Hilbert curve has one colour and one width, so the whole drawing is a single run and the
    // SVG has one path.
    QCOMPARE(text.count("<path "), 1);  // one colour, one width: one path
    QVERIFY(text.contains("<title>hilbert-curve-n3</title>"));
    // The saved PNG read back must equal the window's image exactly.
    QVERIFY(g2d::SurfaceFromImage(QImage(png)) == Draw2D->Image());
  }

  void suggestedNames() {
    QCOMPARE(growthplot::PictureStem("Koch Island", 5), QStringLiteral("koch-island-n5"));
    // The accent is dropped and the name is lower-cased, spaces become hyphens, and "-n" followed
    // by the number of substitutions is appended.
    QCOMPARE(growthplot::PictureStem("L\u00e9vy C curve", 10), QStringLiteral("levy-c-curve-n10"));
    // The dot and the space after it become a single hyphen.
    QCOMPARE(growthplot::PictureStem("Sierp. Curve 1", 2), QStringLiteral("sierp-curve-1-n2"));
    QCOMPARE(growthplot::PictureStem("", 0), QStringLiteral("lsystem-n0"));
    // A name with no letters or digits falls back to "lsystem", just like the empty name.
    QCOMPARE(growthplot::PictureStem("../..", 3), QStringLiteral("lsystem-n3"));
  }

  void cleanupTestCase() { delete form; }
};

// QTEST_MAIN creates the application object the widgets need and runs the tests in their declared
// order.
QTEST_MAIN(TestPicture)
#include "tst_Picture.moc"
