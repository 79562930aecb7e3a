// Picture files and the --output/--size options: what is written, what is
// refused with which message and exit status, and that a failed save leaves
// an existing file as it was.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureExport.h"

using g2d::CommandLine;
using g2d::PictureFormat;
using g2d::PictureOutput;
using g2d::Rgb;
using g2d::Surface;
using Language = CommandLine::Language;

// Registering both enums as metatypes lets the data tables below carry PictureFormat and Language
// columns, which QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(PictureFormat)
Q_DECLARE_METATYPE(Language)

namespace {

// A picture with a pixel of its own in every row and column, so that a
// transposed, mirrored or shifted copy differs.
Surface Sample(int w, int h) {
  // The uint8_t casts wrap. For example, pixel (2, 1) gets r = 2*7+1 = 15, g = 13 and b = 2^1 = 3,
  // while pixel (36, 22) gets r = 274 mod 256 = 18.
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, Rgb{static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 13), static_cast<uint8_t>(x ^ y)});
  return s;
}

// A file that cannot be opened yields a marker text rather than an empty array, so a comparison
// with the expected contents fails visibly.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Collects what is written to stderr while it lives.
class StderrCapture {
 public:
  // Flushing first keeps text already buffered for stderr out of the capture. dup saves the real
  // descriptor 2, and dup2 points descriptor 2 at an anonymous temporary file.
  StderrCapture() {
    std::fflush(stderr);
    saved_ = dup(2);
    file_ = std::tmpfile();
    dup2(fileno(file_), 2);
  }
  // Restoring on destruction gives stderr back even when Text was never called.
  ~StderrCapture() { Restore(); }
  // Restore runs first, so its flush puts any buffered stderr text into the file before the read.
  // Capturing ends at this call, and later output goes to the real stderr.
  QString Text() {
    Restore();
    std::rewind(file_);
    QByteArray bytes;
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) bytes.append(buffer, static_cast<qsizetype>(n));
    return QString::fromUtf8(bytes);
  }

 private:
  // Restore can be called more than once: saved_ set to -1 marks the descriptor as already given
  // back. The flush before dup2 sends pending text to the temporary file, not to the restored
  // stream.
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
  }
  // -1 means stderr is not redirected.
  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

// A command line of a program "prog" with --output and --size, parsed.
struct ParsedOutput {
  // The initialisers run in declaration order, and commandLine is declared before output, so it
  // exists when output registers its options on it. A Parse result that is set ends the program,
  // and only otherwise does Read check the picture options. The capture covers both calls.
  ParsedOutput(const QStringList& args, Language language, bool svg)
      : commandLine(QStringLiteral("prog"), QStringLiteral("Test."), language), output(commandLine, QSize(700, 647), svg) {
    StderrCapture capture;
    // The program name is prepended as the first argument, as in argv.
    status = commandLine.Parse(QStringList{QStringLiteral("prog")} + args);
    if (!status) status = output.Read();
    stderrText = capture.Text();
  }
  CommandLine commandLine;
  PictureOutput output;
  // Empty means the program goes on; a value is the exit status.
  std::optional<int> status;
  QString stderrText;
};

}  // namespace

// Each private slot is a test run by QTest. A slot ending in _data fills the rows for the slot of
// the same name without it.
class PictureExportTest : public QObject {
  Q_OBJECT
 private slots:
  // Only the last suffix decides, case does not matter, and a dot in a folder name is not a
  // suffix.
  void formatOfFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<PictureFormat>("format");
    QTest::newRow("png") << "a.png" << PictureFormat::Png;
    QTest::newRow("upper case") << "dir.x/A.PNG" << PictureFormat::Png;
    QTest::newRow("bmp") << "a.Bmp" << PictureFormat::Bmp;
    QTest::newRow("jpg") << "a.jpg" << PictureFormat::Jpeg;
    QTest::newRow("jpeg") << "a.JPEG" << PictureFormat::Jpeg;
    QTest::newRow("svg") << "a.svg" << PictureFormat::Svg;
    QTest::newRow("last suffix counts") << "a.png.gif" << PictureFormat::Unknown;
    QTest::newRow("no suffix") << "png" << PictureFormat::Unknown;
    QTest::newRow("folder with a dot") << "x.png/a" << PictureFormat::Unknown;
    QTest::newRow("empty") << "" << PictureFormat::Unknown;
  }
  void formatOfFileName() {
    QFETCH(QString, name);
    QFETCH(PictureFormat, format);
    QCOMPARE(g2d::FormatOfFileName(name), format);
  }

  // PNG and BMP come back pixel for pixel, JPEG close to it; odd widths
  // exercise the padded rows.
  void savedPicturesReadBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("png") << "pic.png" << 0;
    QTest::newRow("bmp") << "pic.bmp" << 0;
    QTest::newRow("jpg") << "pic.jpg" << 24;
  }
  // The width of 37 is odd, so the file rows need padding.
  void savedPicturesReadBack() {
    QFETCH(QString, name);
    QFETCH(int, tolerance);
    QTemporaryDir dir;
    const Surface picture = Sample(37, 23);
    const QString path = dir.filePath(name);
    // An empty message means the save succeeded.
    QCOMPARE(g2d::SavePicture(picture, path, Language::English), QString());
    const QImage back(path);
    QCOMPARE(back.size(), QSize(37, 23));
    const Surface read = g2d::SurfaceFromImage(back);
    // Lossless formats must match exactly.
    if (tolerance == 0) {
      QVERIFY(read == picture);
      return;
    }
    // A JPEG blurs this busy picture a little, on average.
    long long sum = 0;
    for (int y = 0; y < 23; ++y)
      for (int x = 0; x < 37; ++x) {
        const Rgb a = picture.Pixel(x, y), b = read.Pixel(x, y);
        sum += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
      }
    // This is the mean absolute channel difference over 37*23*3 = 2553 values, with integer
    // division. A sum of 30000, for example, gives 11, within JPEG's 24.
    QVERIFY2(sum / (37 * 23 * 3) <= tolerance, qPrintable(QString::number(sum / (37 * 23 * 3))));
  }

  // Every failure names the file and the reason in the program's language,
  // and the file that stood there before is left as it was.
  void failedSavesLeaveTheFileAlone_data() {
    // Each row gives the target name, the sample's width, the language, and the reason text
    // expected at the end of the message.
    QTest::addColumn<QString>("name");  // inside the scratch folder
    QTest::addColumn<int>("width");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown type") << "old.gif" << 5 << Language::English << "unknown file type (use .png, .bmp or .jpg)";
    QTest::newRow("unknown type, Czech") << "old.gif" << 5 << Language::Czech
                                         << QString::fromUtf8("neznámý typ souboru (použijte .png, .bmp nebo .jpg)");
    // SavePicture writes raster files only, so .svg gets the same message as .gif.
    QTest::newRow("svg is not a raster type") << "old.svg" << 5 << Language::English << "unknown file type (use .png, .bmp or .jpg)";
    QTest::newRow("empty picture") << "old.png" << 0 << Language::English << "the picture is empty";
    // One pixel more than the 65500 a JPEG side can hold.
    QTest::newRow("too wide for JPEG") << "old.jpg" << 65501 << Language::Czech
                                       << QString::fromUtf8("JPEG pojme nejvýše 65500 pixelů na stranu");
    QTest::newRow("no such folder") << "missing/old.png" << 5 << Language::English << "the folder does not exist";
    // old.png is a regular file, so a path through it has no folder.
    QTest::newRow("folder is a file") << "old.png/x.png" << 5 << Language::Czech << QString::fromUtf8("složka neexistuje");
    QTest::newRow("name of a folder") << "folder.png" << 5 << Language::English << "a folder of that name exists";
    QTest::newRow("read-only folder") << "ro/old.png" << 5 << Language::English << "no permission to write there";
    QTest::newRow("read-only folder, Czech") << "ro/old.png" << 5 << Language::Czech
                                             << QString::fromUtf8("chybí oprávnění k zápisu");
  }
  // In the scratch folder, folder.png and ro are directories, and five files hold the same old
  // text, so every row can check that nothing was touched.
  void failedSavesLeaveTheFileAlone() {
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(Language, language);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ro")));
    const QByteArray old = "what was there before";
    for (const QString& file : {QStringLiteral("old.gif"), QStringLiteral("old.svg"), QStringLiteral("old.png"),
                                QStringLiteral("old.jpg"), QStringLiteral("ro/old.png")}) {
      QFile f(dir.filePath(file));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    const QString roDir = dir.filePath(QStringLiteral("ro"));
    // With read and search permission only, no file can be created in ro, though old.png inside it
    // stays readable.
    QVERIFY(QFile::setPermissions(roDir, QFile::ReadOwner | QFile::ExeOwner));
    // When the user can still write there (root), the permission is restored before skipping, so
    // the temporary folder can be removed.
    if (name.startsWith(QLatin1String("ro/")) && access(qPrintable(roDir), W_OK) == 0) {
      QFile::setPermissions(roDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
      QSKIP("permissions do not bind this user (root)");
    }

    const QString path = dir.filePath(name);
    const QString message = g2d::SavePicture(Sample(width, 3), path, language);
    // Write permission comes back right after the save, before any check can end the test early,
    // so QTemporaryDir can delete ro's contents.
    QFile::setPermissions(roDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Czech messages quote the path with „…“ and English ones with single quotes.
    const QString quoted = language == Language::Czech ? QString::fromUtf8("„%1“").arg(path) : QStringLiteral("'%1'").arg(path);
    QVERIFY2(message.contains(quoted), qPrintable(message));
    // The message must have the reason as its final part, after ": ".
    QVERIFY2(message.endsWith(QStringLiteral(": ") + reason), qPrintable(message));
    QVERIFY(!message.contains(QLatin1Char('\n')));
    for (const QString& file : {QStringLiteral("old.gif"), QStringLiteral("old.svg"), QStringLiteral("old.png"),
                                QStringLiteral("old.jpg"), QStringLiteral("ro/old.png")})
      QCOMPARE(Contents(dir.filePath(file)), old);
    // Nothing else was left in the folders (no temporary file).
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
    // ro must still hold only old.png.
    QCOMPARE(QDir(roDir).entryList(QDir::Files).size(), 1);
  }

  // A save over an existing file replaces it with the whole new picture.
  void saveReplacesAnExistingFile() {
    // The second, smaller picture must fully replace the first, leaving a.png as the only file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.png"));
    QVERIFY(g2d::SavePicture(Sample(40, 30), path, Language::Czech).isEmpty());
    QVERIFY(g2d::SavePicture(Sample(9, 4), path, Language::Czech).isEmpty());
    QVERIFY(g2d::SurfaceFromImage(QImage(path)) == Sample(9, 4));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.png")});
    // A new file gets the permissions of any new file (what the umask leaves
    // of rw-rw-rw-), not those of a private temporary file.
    const mode_t mask = umask(022);
    const QString fresh = dir.filePath(QStringLiteral("b.png"));
    QVERIFY(g2d::SavePicture(Sample(2, 2), fresh, Language::Czech).isEmpty());
    umask(mask);
    // Of the three bits checked, group and other read must be set and other write must not be.
    QCOMPARE(QFileInfo(fresh).permissions() & (QFile::ReadOther | QFile::ReadGroup | QFile::WriteOther),
             QFile::ReadOther | QFile::ReadGroup);
  }

  // The options as read: file, size, or exit status 2 with one line and the
  // hint to --help.
  void outputOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("svg");
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("status");  // -1: the program goes on
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("error");  // the first line on stderr
    // The helper adds one row per call, so each row fits on a line.
    const auto row = [](const char* name, QStringList args, bool svg, Language lang, int status, QString file,
                        QSize size, QString error) {
      QTest::newRow(name) << args << svg << lang << status << file << size << error;
    };
    // This must equal the size ParsedOutput gives PictureOutput, because rows without --size
    // expect it.
    const QSize def(700, 647);
    const auto E = Language::English;
    const auto C = Language::Czech;
    row("nothing", {}, false, E, -1, "", def, "");
    row("output, default size", {"--output", "a.png"}, false, E, -1, "a.png", def, "");
    // 16384 is the inclusive upper bound of a side.
    row("output=, size", {"--output=b.JPG", "--size", "1x16384"}, false, E, -1, "b.JPG", QSize(1, 16384), "");
    // A single dash, the '=' form and an upper-case X are all accepted.
    row("one dash, upper X", {"-output", "c.bmp", "-size=4000X3000"}, false, C, -1, "c.bmp", QSize(4000, 3000), "");
    row("svg when offered", {"--output", "d.svg"}, true, E, -1, "d.svg", def, "");
    // Leading zeros are read as decimal, so 0700 is 700.
    row("leading zeros", {"--output", "a.png", "--size", "0700x00700"}, false, E, -1, "a.png", QSize(700, 700), "");
    row("size without output", {"--size", "800x600"}, false, E, 2, "", def, "prog: --size goes only with --output");
    row("size without output, Czech", {"--size", "800x600"}, false, C, 2, "", def,
        QString::fromUtf8("prog: volba --size platí jen spolu s --output"));
    row("unknown type", {"--output", "a.gif"}, false, E, 2, "", def, "prog: unknown picture type of 'a.gif' (use .png, .bmp or .jpg)");
    row("unknown type, svg offered", {"--output", "a"}, true, E, 2, "", def,
        "prog: unknown picture type of 'a' (use .png, .bmp, .jpg or .svg)");
    row("svg not offered", {"--output", "a.svg"}, false, C, 2, "", def,
        QString::fromUtf8("prog: neznámý typ obrázku „a.svg“ (použijte .png, .bmp nebo .jpg)"));
    // An empty value after '=' and a missing value give different messages.
    row("empty file name", {"--output="}, false, E, 2, "", def, "prog: --output needs a file name");
    row("output without value", {"--output"}, false, E, 2, "", def, "prog: option --output needs a value FILE");
    // The %1 is the size exactly as typed. The loop covers zero, too large, a missing side, signs,
    // an exponent, spaces, three parts, overflow, letters and the empty string.
    const QString bad = "prog: bad size '%1': give WxH, each side from 1 to 16384, e.g. 2000x2000";
    for (const char* size : {"0x10", "10x0", "16385x10", "10x16385", "700", "700x", "x700", "-5x5", "5x-5", "7e2x700",
                             "700 x 700", "700x700x700", "99999999999x1", "abcxdef", ""}) {
      const QString name = QStringLiteral("bad size '%1'").arg(size);
      QTest::newRow(qPrintable(name)) << QStringList{"--output", "a.png", "--size", size} << false << E << 2 << ""
                                      << def << bad.arg(size);
    }
    row("bad size, Czech", {"--output", "a.png", "--size", "0x0"}, false, C, 2, "", def,
        QString::fromUtf8("prog: chybná velikost „0x0“: zadejte ŠxV, každou stranu od 1 do 16384, např. 2000x2000"));
  }
  void outputOptions() {
    QFETCH(QStringList, args);
    QFETCH(bool, svg);
    QFETCH(Language, language);
    QFETCH(int, status);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, error);
    ParsedOutput parsed(args, language, svg);
    // value_or(-1) maps "goes on" to the table's -1.
    QCOMPARE(parsed.status.value_or(-1), status);
    // On success nothing reaches stderr. An output is requested exactly when a file was given, and
    // the size is the given or default one.
    if (status == -1) {
      QCOMPARE(parsed.stderrText, QString());
      QCOMPARE(parsed.output.File(), file);
      QCOMPARE(parsed.output.Requested(), !file.isEmpty());
      QCOMPARE(parsed.output.Size(), size);
      return;
    }
    // On error no output is requested, and stderr holds two non-empty lines: the error, then a
    // hint ending in the --help call.
    QVERIFY(!parsed.output.Requested());
    const QStringList lines = parsed.stderrText.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], error);
    QVERIFY(lines[1].endsWith(QStringLiteral("prog --help")));
  }

  // --help lists both options, each with an example.
  void helpListsTheOptions() {
    // The default size passed here, 695x647, must appear in the Czech help text, along with the
    // Czech placeholders.
    CommandLine commandLine(QStringLiteral("prog"), QStringLiteral("Test."), Language::Czech);
    PictureOutput output(commandLine, QSize(695, 647), false);
    const QString help = commandLine.HelpText();
    QVERIFY2(help.contains(QStringLiteral("--output SOUBOR")) && help.contains(QStringLiteral("--output obrazek.png")),
             qPrintable(help));
    QVERIFY2(help.contains(QString::fromUtf8("--size ŠxV")) && help.contains(QStringLiteral("výchozí 695x647")),
             qPrintable(help));
  }

  // Write: status 0 and the file, or status 1 and one line naming the file.
  void writeReportsTheExitStatus() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("out.bmp"));
    ParsedOutput ok({QStringLiteral("--output"), good}, Language::English, false);
    QVERIFY(!ok.status);
    {
      StderrCapture capture;
      QCOMPARE(ok.output.Write(Sample(6, 5)), 0);
      // A successful Write prints nothing.
      QCOMPARE(capture.Text(), QString());
    }
    QVERIFY(g2d::SurfaceFromImage(QImage(good)) == Sample(6, 5));

    // None of these folders exist, so the save must fail.
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/out.png"));
    ParsedOutput bad({QStringLiteral("--output"), unwritable}, Language::Czech, false);
    QVERIFY(!bad.status);
    StderrCapture capture;
    // A failed Write returns 1 and prints one line with the program prefix, the quoted path and
    // the reason.
    QCOMPARE(bad.output.Write(Sample(6, 5)), 1);
    QCOMPARE(capture.Text(),
             QString::fromUtf8("prog: Obrázek nelze uložit do „%1“: složka neexistuje\n").arg(unwritable));
    // No partial file may be left.
    QVERIFY(!QFile::exists(unwritable));

    // Report returns 0 and prints nothing for an empty message; otherwise it returns 1 and prints
    // the message after the program prefix.
    StderrCapture reported;
    QCOMPARE(bad.output.Report(QString()), 0);
    QCOMPARE(bad.output.Report(QStringLiteral("SVG failed")), 1);
    QCOMPARE(reported.Text(), QStringLiteral("prog: SVG failed\n"));
  }

  // A null before value means the variable is unset. Only --output, in the spellings --output F,
  // --output=F or -output F, switches to offscreen. An offscreen value with options is kept. A
  // longer option name, or arguments after --, do not switch it.
  void offscreenPlatformForOutput_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no output") << QStringList{"--size", "5x5", "--help"} << QByteArray("xcb") << QByteArray("xcb");
    QTest::newRow("--output F") << QStringList{"--preset", "2", "--output", "a.png"} << QByteArray("xcb")
                                << QByteArray("offscreen");
    QTest::newRow("--output=F") << QStringList{"--output=a.png"} << QByteArray() << QByteArray("offscreen");
    QTest::newRow("-output F") << QStringList{"-output", "a.png"} << QByteArray("wayland") << QByteArray("offscreen");
    QTest::newRow("offscreen kept") << QStringList{"--output", "a.png"} << QByteArray("offscreen:configfile=x.json")
                                    << QByteArray("offscreen:configfile=x.json");
    QTest::newRow("a longer option") << QStringList{"--outputs", "a.png"} << QByteArray("xcb") << QByteArray("xcb");
    QTest::newRow("after --") << QStringList{"--", "--output", "a.png"} << QByteArray("xcb") << QByteArray("xcb");
  }
  // The variable is saved and put back at the end, so later tests see the environment they started
  // with.
  void offscreenPlatformForOutput() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    const QByteArray saved = qgetenv("QT_QPA_PLATFORM");
    // isNull, not isEmpty, tells an unset variable from one set to an empty value.
    if (before.isNull())
      qunsetenv("QT_QPA_PLATFORM");
    else
      qputenv("QT_QPA_PLATFORM", before);
    // storage owns the bytes, and argv is built only after storage is complete, so its pointers
    // stay valid. As with main's argv, a null pointer ends the list and is not counted in argc.
    std::vector<QByteArray> storage{QByteArray("prog")};
    for (const QString& a : args) storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& a : storage) argv.push_back(a.data());
    argv.push_back(nullptr);
    g2d::UseOffscreenPlatformForOutput(static_cast<int>(storage.size()), argv.data());
    const QByteArray result = qgetenv("QT_QPA_PLATFORM");
    qputenv("QT_QPA_PLATFORM", saved);
    QCOMPARE(result, after);
  }

  // With --output the offscreen platform's notices of what it lacks do not
  // reach stderr; other messages still do.
  void offscreenNoticesAreQuiet() {
    // Writable char arrays are needed because argv takes non-const char pointers.
    char program[] = "prog", option[] = "--output=a.png";
    char* argv[] = {program, option, nullptr};
    g2d::UseOffscreenPlatformForOutput(2, argv);
    g2d::UseOffscreenPlatformForOutput(2, argv);  // installed once, no loop
    // The test fails if a "does not support" warning gets through. The program's own warning is
    // expected, and QTest reports it as missing if the filter swallows it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not support")));
    qWarning("This plugin does not support propagateSizeHints()");
    QTest::ignoreMessage(QtWarningMsg, "a warning of the program");
    qWarning("a warning of the program");
  }
};

// QTEST_MAIN creates the application and runs every slot. The moc include supplies the meta-object
// code for the Q_OBJECT class defined in this file.
QTEST_MAIN(PictureExportTest)
#include "qt_test_picture_export.moc"
