// Mouse input of the drawing window as the window system delivers it: a
// double-click is one click, two clicks are two.
#include <QApplication>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"

class WindowInputTest : public QObject {
  Q_OBJECT
 private slots:
  void doubleClickIsOneClick() {
    TDraw2D w(g2d::Draw2DLayout::Binomgrid());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Each click ends the wait that is on (Image1Click clears HaltFlag), and
    // the next wait begins at once, as in binomgrid's presentation.
    int clicks = 0, waitsEnded = 0;
    connect(w.Image1, &g2d::ImageView::clicked, this, [&] {
      ++clicks;
      if (!HaltFlag) ++waitsEnded;
      HaltFlag = true;
    });
    QWindow* window = w.windowHandle();
    const QPoint inImage = w.Image1->mapTo(&w, QPoint(100, 100));
    HaltFlag = true;

    QTest::mouseDClick(window, Qt::LeftButton, {}, inImage);
    QCOMPARE(clicks, 1);
    QCOMPARE(waitsEnded, 1);
    QVERIFY(HaltFlag);  // the second wait is still on

    QTest::mouseClick(window, Qt::LeftButton, {}, inImage);
    QTest::mouseClick(window, Qt::LeftButton, {}, inImage);
    QCOMPARE(waitsEnded, 3);

    // Only the left button clicks.
    QTest::mouseClick(window, Qt::RightButton, {}, inImage);
    QCOMPARE(clicks, 3);
    HaltFlag = false;
  }
};

QTEST_MAIN(WindowInputTest)
#include "qt_test_window_input.moc"
