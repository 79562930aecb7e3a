// binomgrid run from the command line: the file it writes at the default
// size is the picture that the window shows after its own controls (the
// presentation's parity picture; "Vymaž" and a modulus), a larger size gives
// a larger triangle, and bad options or an unwritable file end it with one
// line and status 2 or 1.  The program runs with no display and the xcb
// platform asked for, so that it must choose the offscreen one itself.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/ControlPanel.h"
#include "binomgrid/tests/PanelTest.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"
#include "tests/support/ProgramRun.h"

namespace {

using testsupport::FirstDifference;
using testsupport::ImageOf;

testsupport::ProgramRun RunBinomgrid(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(BINOMGRID_BINARY), arguments);
}

// The mean difference per colour channel of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return sum / (3.0 * a.width() * a.height());
}

// What the drawing window shows: its image control, painted.
QImage WindowPicture() { return Draw2D->Image1->grab().toImage(); }

}  // namespace

class TestCommandLine : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    StartPanel();
    QVERIFY(QTest::qWaitForWindowExposed(Draw2D));
  }

  void cleanupTestCase() { StopPanel(); }

  // The parity picture as the presentation leaves it: the whole presentation
  // played by key presses, the window's picture taken at the last wait.
  void parityEqualsThePresentationsPicture() {
    QImage shown;
    int keys = 0;
    QTimer user;
    user.setInterval(0);
    connect(&user, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->done(0);
        return;
      }
      if (!HaltFlag) return;
      // The wait after the parity picture: its first and last row are there.
      if (shown.isNull() && Draw2D->Image().Pixel(350, 11) == binomgrid::ParityColour &&
          Draw2D->Image().Pixel(95, 521) == binomgrid::ParityColour)
        shown = WindowPicture();
      ++keys;
      QTest::keyClick(Draw2D, Qt::Key_Space);
    });
    user.start();
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    user.stop();
    QCOMPARE(keys, 166);
    QVERIFY(panel_->IsOpen());
    QVERIFY(!shown.isNull());

    const QString file = dir_.filePath(QStringLiteral("parity.png"));
    const auto run = RunBinomgrid({QStringLiteral("--parity"), QStringLiteral("--output"), file});
    QCOMPARE(run.Err(), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.Out(), QString());
    QCOMPARE(FirstDifference(QImage(file), shown), QString());
  }

  // A residue picture as "Vymaž" and the modulus's radio button draw it.
  void modulusEqualsTheWindowsPicture_data() {
    QTest::addColumn<int>("n");
    for (int n : {2, 5, 16}) QTest::newRow(qPrintable(QStringLiteral("mod %1").arg(n))) << n;
  }
  void modulusEqualsTheWindowsPicture() {
    QFETCH(int, n);
    QVERIFY(panel_->IsOpen());
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // "Vymaž"
    panel_->RadioButton[n]->click();                     // draws to the last row
    QVERIFY(panel_->RadioButton[n]->isChecked());
    const QImage shown = WindowPicture();

    const QString file = dir_.filePath(QStringLiteral("mod-%1.png").arg(n));
    const auto run = RunBinomgrid({QStringLiteral("--modulus"), QString::number(n), QStringLiteral("--output"), file});
    QCOMPARE(run.Err(), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(FirstDifference(QImage(file), shown), QString());
  }

  // Larger pictures: more rows, down to the last pixel row (the residues
  // themselves are checked against C(q, j) in the logic tests); BMP is
  // written as exactly, JPEG only close.
  void largerSizesGrowTheTriangle_data() {
    QTest::addColumn<QStringList>("choice");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("parity");
    QTest::addColumn<int>("n");
    QTest::newRow("mod 7, 1500x1100") << QStringList{"--modulus", "7"} << "m7.png" << 1500 << 1100 << false << 7;
    QTest::newRow("parity, 1200x1200, BMP") << QStringList{"--parity"} << "p.bmp" << 1200 << 1200 << true << 2;
    QTest::newRow("mod 3, 901x2000") << QStringList{"--modulus", "3"} << "m3.png" << 901 << 2000 << false << 3;
  }
  void largerSizesGrowTheTriangle() {
    QFETCH(QStringList, choice);
    QFETCH(QString, file);
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, parity);
    QFETCH(int, n);
    const QString path = dir_.filePath(file);
    const auto run = RunBinomgrid(choice + QStringList{"--output", path, "--size", QStringLiteral("%1x%2").arg(w).arg(h)});
    QCOMPARE(run.Err(), QString());
    QCOMPARE(run.status, 0);
    const QImage written(path);
    QCOMPARE(written.size(), QSize(w, h));

    const binomgrid::TriangleChoice wanted{parity, n};
    const int rows = binomgrid::PictureRows(w, h, wanted);
    QVERIFY(rows > binomgrid::ResidueRows);
    g2d::Surface expected(w, h);
    binomgrid::DrawTrianglePicture(expected, wanted);
    QCOMPARE(FirstDifference(written, ImageOf(expected)), QString());
    // The last row's ends: C(rows, 0) = C(rows, rows) = 1, residue 1.
    const g2d::Rgb one = parity ? binomgrid::ParityColour : binomgrid::ResidueColours[1];
    const int y = rows + 10, left = w / 2 - rows / 2;
    QCOMPARE(written.pixelColor(left, y), QColor(one.r, one.g, one.b));
    QCOMPARE(written.pixelColor(left + rows, y), QColor(one.r, one.g, one.b));
    QVERIFY(y == h - 1 || left == 0 || left + rows == w - 1);
  }

  void jpegIsWrittenToo() {
    const QString path = dir_.filePath(QStringLiteral("m5.jpg"));
    const auto run = RunBinomgrid({"--modulus", "5", "--output", path, "--size", "800x900"});
    QCOMPARE(run.status, 0);
    const QImage written(path);
    QCOMPARE(written.size(), QSize(800, 900));
    // Blocks of 8 x 8 pixels, whose means JPEG keeps well: close to the
    // picture's, and far from a blank picture's.
    g2d::Surface expected(800, 900);
    binomgrid::DrawTrianglePicture(expected, {false, 5});
    const auto blocks = [](const QImage& image) {
      return image.convertToFormat(QImage::Format_RGB32).scaled(100, 112, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const double error = MeanDifference(blocks(written), blocks(ImageOf(expected)));
    const double blank = MeanDifference(blocks(ImageOf(g2d::Surface(800, 900))), blocks(ImageOf(expected)));
    QVERIFY2(error < blank / 4, qPrintable(QStringLiteral("%1 against %2").arg(error).arg(blank)));
  }

  // One line naming the problem, then the hint; no file; status 2.
  void badOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString out = dir_.filePath(QStringLiteral("bad.png"));
    QTest::newRow("modulus 1") << QStringList{"--modulus", "1", "--output", out}
                               << "modul musí být celé číslo od 2 do 16, ne „1“";
    QTest::newRow("modulus 17") << QStringList{"--modulus", "17", "--output", out} << "od 2 do 16, ne „17“";
    QTest::newRow("modulus text") << QStringList{"--modulus", "pět", "--output", out} << "ne „pět“";
    QTest::newRow("modulus decimal") << QStringList{"--modulus", "5.0", "--output", out} << "ne „5.0“";
    QTest::newRow("modulus negative") << QStringList{"--modulus=-5", "--output", out} << "ne „-5“";
    QTest::newRow("modulus with a blank") << QStringList{"--modulus", " 5", "--output", out} << "ne „ 5“";
    QTest::newRow("modulus huge") << QStringList{"--modulus", "99999999999", "--output", out} << "ne „99999999999“";
    QTest::newRow("modulus empty") << QStringList{"--modulus=", "--output", out} << "ne „“";
    QTest::newRow("modulus without value") << QStringList{"--output", out, "--modulus"}
                                           << "volbě --modulus chybí hodnota";
    QTest::newRow("parity with a value") << QStringList{"--parity=ano", "--output", out}
                                         << "volba --parity nemá hodnotu";
    QTest::newRow("output without value") << QStringList{"--parity", "--output"} << "volbě --output chybí hodnota";
    QTest::newRow("modulus twice") << QStringList{"--modulus", "3", "--modulus", "4", "--output", out}
                                   << "volba --modulus je zadána víckrát";
    QTest::newRow("both pictures") << QStringList{"--parity", "--modulus", "3", "--output", out}
                                   << "volby --parity a --modulus nelze zadat zároveň";
    QTest::newRow("parity without output") << QStringList{"--parity"}
                                           << "volba --parity potřebuje i volbu --output SOUBOR";
    QTest::newRow("modulus without output") << QStringList{"--modulus", "4"}
                                            << "volba --modulus potřebuje i volbu --output SOUBOR";
    QTest::newRow("output without picture") << QStringList{"--output", out}
                                            << "volba --output potřebuje i volbu --parity nebo --modulus N";
    QTest::newRow("unknown type") << QStringList{"--parity", "--output", dir_.filePath("bad.gif")}
                                  << "neznámý typ obrázku";
    QTest::newRow("svg") << QStringList{"--parity", "--output", dir_.filePath("bad.svg")} << "neznámý typ obrázku";
    QTest::newRow("size without output") << QStringList{"--size", "800x800"} << "--size";
    QTest::newRow("size zero") << QStringList{"--parity", "--output", out, "--size", "0x700"} << "„0x700“";
    QTest::newRow("size too large") << QStringList{"--parity", "--output", out, "--size", "16385x100"}
                                    << "„16385x100“";
    QTest::newRow("size text") << QStringList{"--parity", "--output", out, "--size", "velký"} << "„velký“";
    QTest::newRow("unknown option") << QStringList{"--barva", "3"} << "neznámá volba „--barva“";
    QTest::newRow("stray argument") << QStringList{"--parity", "--output", out, "navíc"}
                                    << "nečekaný argument „navíc“";
  }
  void badOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const auto run = RunBinomgrid(arguments);
    const QString hint = QStringLiteral("Nápověda: binomgrid --help");
    QCOMPARE(testsupport::UsageErrorMismatch(run, QStringLiteral("binomgrid"), message, hint), QString());
    QVERIFY(QDir(dir_.path()).entryList({QStringLiteral("bad.*")}, QDir::Files).isEmpty());
  }

  // A file that cannot be written: one line naming it, status 1.
  void unwritableOutput() {
    const QString path = testsupport::UnwritablePath(dir_.path(), QStringLiteral("mod-3.png"));
    QVERIFY(!path.isEmpty());
    const auto run = RunBinomgrid({"--modulus", "3", "--output", path});
    QCOMPARE(testsupport::FailureMismatch(run, QStringLiteral("binomgrid"), path), QString());
  }

  // Every option, each of the picture's with an example.
  void helpListsEveryOption() {
    const auto run = RunBinomgrid({QStringLiteral("--help")});
    QCOMPARE(run.status, 0);
    for (const char* shown : {"--parity", "--parity --output parita.png", "--modulus N",
                              "--modulus 5 --output pascal-mod-5.png --size 2000x2000", "--output SOUBOR",
                              "--output obrazek.png", "--size ŠxV", "--size 2000x2000", "--help", "--version"})
      QVERIFY2(run.Out().contains(QString::fromUtf8(shown)), shown);
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(TestCommandLine)
#include "tst_CommandLine.moc"
