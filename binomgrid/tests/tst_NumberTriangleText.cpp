// The numbered triangle with the real text renderer: no two numbers touch,
// and on images of other sizes the numbers are clipped to the surface and
// drawn exactly as on a larger one.
#include <QGuiApplication>
#include <QRect>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/ResidueTriangle.h"

using g2d::Surface;

namespace {

// The row padding bytes of a surface are 0 when it is made; a write past the
// end of a row would change them.
bool PaddingUntouched(const Surface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int b = 3 * s.Width(); b < s.Stride(); ++b)
      if (s.Row(y)[b] != 0) return false;
  return true;
}

// Draws the whole triangle, answering every wait.  With `ink` set, notes the
// box of the pixels that each number changed, in the order drawn (number k
// of row q stands on rows 44 q and below, so only those rows are compared).
void DrawNumbers(g2d::DrawingPlane& plane, std::vector<QRect>* ink = nullptr) {
  g2d::HeadlessHost host;
  Surface before = plane.Image();
  int q = 0, j = 0;
  host.onWait = [&] {
    HaltFlag = false;
    if (ink == nullptr) return;
    const Surface& now = plane.Image();
    QRect changed;
    for (int y = std::max(0, 44 * q - 10); y < std::min(now.Height(), 44 * q + 40); ++y)
      for (int x = 0; x < now.Width(); ++x)
        if (now.Pixel(x, y) != before.Pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ink->push_back(changed);
    before = now;
    if (++j > q) {
      ++q;
      j = 0;
    }
  };
  binomgrid::DrawNumberTriangle(plane, host);
}

}  // namespace

class TestNumberTriangleText : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { g2d::InstallQtTextRenderer(); }

  // Rows 13 to 15 hold the widest numbers ("+++", "1001") 43 pixels apart:
  // each keeps at least one white column before the next, and no number
  // reaches another anywhere in the triangle.
  void numbersNeverTouch() {
    g2d::DrawingPlane plane(700, 700);
    std::vector<QRect> ink;
    DrawNumbers(plane, &ink);
    QCOMPARE(ink.size(), size_t{136});
    // The first number is drawn before the first wait, so each entry holds one number.
    int index = 0;
    for (int q = 0; q <= binomgrid::NumberRows; ++q)
      for (int j = 0; j <= q; ++j, ++index) {
        QVERIFY2(!ink[index].isEmpty(), qPrintable(QStringLiteral("row %1, entry %2 drew nothing").arg(q).arg(j)));
        if (j > 0 && q >= 13) {
          const int gap = ink[index].left() - ink[index - 1].right() - 1;
          QVERIFY2(gap >= 1, qPrintable(QStringLiteral("row %1: entries %2 and %3 are %4 columns apart")
                                            .arg(q).arg(j - 1).arg(j).arg(gap)));
        }
      }
    for (size_t a = 0; a < ink.size(); ++a)
      for (size_t b = a + 1; b < ink.size(); ++b)
        QVERIFY2(!ink[a].adjusted(-1, -1, 1, 1).intersects(ink[b]),
                 qPrintable(QStringLiteral("numbers %1 and %2 touch").arg(a).arg(b)));
  }

  // A loaded picture gives the image its size; the triangle first clears the
  // bitmap to the image control's size and then writes its numbers, clipped.
  void otherSizesClipTheNumbers_data() {
    QTest::addColumn<QSize>("control");  // Image1
    QTest::addColumn<QSize>("bitmap");   // its surface before the drawing
    QTest::newRow("small picture") << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("narrow and tall") << QSize(123, 900) << QSize(123, 900);
    QTest::newRow("wide and flat") << QSize(1000, 15) << QSize(1000, 15);
    QTest::newRow("one pixel") << QSize(1, 1) << QSize(1, 1);
    QTest::newRow("empty") << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("bitmap smaller than the control") << QSize(700, 700) << QSize(50, 40);
    QTest::newRow("bitmap larger than the control") << QSize(300, 300) << QSize(701, 703);
    QTest::newRow("odd width, cut through row 7") << QSize(333, 330) << QSize(333, 330);
  }
  void otherSizesClipTheNumbers() {
    QFETCH(QSize, control);
    QFETCH(QSize, bitmap);
    g2d::DrawingPlane plane(control.width(), control.height());
    plane.Image() = Surface(bitmap.width(), bitmap.height());
    DrawNumbers(plane);
    const Surface& s = plane.Image();
    QCOMPARE(QSize(s.Width(), s.Height()), control);
    QVERIFY(PaddingUntouched(s));

    // The same triangle on an image as wide and tall enough for all of it.
    g2d::DrawingPlane whole(control.width(), std::max(control.height(), 700));
    DrawNumbers(whole);
    long inked = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        QCOMPARE(s.Pixel(x, y), whole.Image().Pixel(x, y));
        inked += s.Pixel(x, y) != g2d::White;
      }
    // The apex "1" stands at (w / 2, 3): wherever that is inside, ink shows.
    if (control.width() >= 10 && control.height() >= 20) QVERIFY(inked > 0);
  }
};

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  TestNumberTriangleText test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_NumberTriangleText.moc"
