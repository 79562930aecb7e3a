// Canvas text with the Qt renderer: the box's height for a pixel height and
// for a point size, its place, the default face and its fallback.  Boxes are
// measured as the area that text on a white brush covers on a blue surface.
#include <QApplication>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"

using g2d::Rgb;

namespace {

constexpr Rgb Blue{0, 0, 255};

// The bounding box of every pixel that is no longer blue.
QRect Covered(const g2d::Surface& s) {
  QRect box;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != Blue) box |= QRect(x, y, 1, 1);
  return box;
}

// Text on a white box, its corner at (10, 10) of a blue surface.
QRect TextBox(const g2d::Font& font, const char* text, bool transparent = false) {
  g2d::Surface s(300, 200, Blue);
  g2d::Canvas c(s);
  c.font = font;
  c.brush = g2d::White;
  c.transparentText = transparent;
  c.TextOut(10, 10, text);
  return Covered(s);
}

g2d::Font Sized(int size, bool inPixels, const char* face = nullptr) {
  g2d::Font f;
  f.size = size;
  f.inPixels = inPixels;
  if (face != nullptr) f.face = face;
  return f;
}

}  // namespace

class CanvasTextTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { g2d::InstallQtTextRenderer(); }

  // A height in pixels is the box's height; a point size is the em at 96
  // dots per inch, and the box is the face's ascent plus descent of that em
  // (Liberation Sans: 1.117 em).
  void boxHeight_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inPixels");
    QTest::addColumn<int>("height");
    QTest::newRow("30 pixels (chaosdice's labels)") << 30 << true << 30;
    QTest::newRow("16 pixels") << 16 << true << 16;
    QTest::newRow("7 pixels") << 7 << true << 7;
    QTest::newRow("1 pixel") << 1 << true << 1;
    QTest::newRow("0 pixels draws a 1-pixel box") << 0 << true << 1;
    QTest::newRow("15 points = 20-pixel em (binomgrid)") << 15 << false << 22;
    QTest::newRow("8 points = 11-pixel em (the default)") << 8 << false << 12;
  }
  void boxHeight() {
    QFETCH(int, size);
    QFETCH(bool, inPixels);
    QFETCH(int, height);
    for (const char* text : {"A", "B", "C", "   ", "*10"}) {
      const QRect box = TextBox(Sized(size, inPixels), text);
      QCOMPARE(box.height(), height);
      QCOMPARE(box.topLeft(), QPoint(10, 10));
    }
  }

  // The glyphs of a point size stand at the em: the capital H of Liberation
  // Sans is 0.688 em high, 13.8 pixels at 15 points.
  void pointSizeIsTheEmAt96Dpi() {
    const QRect ink = TextBox(Sized(15, false), "H", true);
    QVERIFY2(ink.height() >= 13 && ink.height() <= 14, qPrintable(QString::number(ink.height())));
  }

  // Liberation Sans has the classic narrow metrics: "+++" at 20 pixels per em
  // is 35 pixels wide (DejaVu Sans: 50), so binomgrid's numbers 43 pixels
  // apart keep a gap.  An unknown face falls back to DejaVu Sans.
  void defaultFaceAndFallback() {
    QCOMPARE(TextBox(Sized(15, false), "+++").width(), 35);
    QCOMPARE(TextBox(Sized(15, false, "No Such Face Anywhere"), "+++").width(), 50);
    QCOMPARE(TextBox(Sized(15, false, "DejaVu Sans"), "+++").width(), 50);
  }
};

QTEST_MAIN(CanvasTextTest)
#include "qt_test_canvas_text.moc"
