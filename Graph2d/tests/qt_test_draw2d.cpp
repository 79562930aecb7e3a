// The drawing window in Qt's offscreen platform: layouts, SetImageSize
// flavours, HaltFlag handlers, canvas text, the host's waits and the error box.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"

using g2d::Draw2DLayout;
using g2d::Rgb;

// The window tests need a full QApplication; QTEST_MAIN at the end provides one.
class Draw2DTest : public QObject {
  Q_OBJECT
 private slots:
  // The Qt text renderer is installed once, before any test draws text.
  void initTestCase() { g2d::InstallQtTextRenderer(); }

  // which indexes the layouts array in layouts() in this same order: growthplot, binomgrid,
  // chaosdice, halvings.
  void layouts_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("image");
    QTest::newRow("growthplot") << 0 << "2D Graphic Plane" << QSize(498, 498);
    QTest::newRow("binomgrid") << 1 << QString::fromUtf8("Pascalův trojúhelník") << QSize(700, 700);
    QTest::newRow("chaosdice") << 2 << "2D Graphic Window" << QSize(700, 700);
    QTest::newRow("halvings") << 3 << "2D - Curves" << QSize(797, 647);
  }
  void layouts() {
    QFETCH(int, which);
    QFETCH(QString, caption);
    QFETCH(QSize, image);
    const Draw2DLayout layouts[] = {Draw2DLayout::Growthplot(), Draw2DLayout::Binomgrid(),
                                    Draw2DLayout::Chaosdice(), Draw2DLayout::Halvings()};
    TDraw2D w(layouts[which]);
    QCOMPARE(w.windowTitle(), caption);
    // The widget, the drawing plane and the image surface must all report the layout's size.
    QCOMPARE(w.Image1->size(), image);
    QCOMPARE(QSize(w.Plane().ImageWidth(), w.Plane().ImageHeight()), image);
    QCOMPARE(QSize(w.Image().Width(), w.Image().Height()), image);
    QVERIFY(w.Image2->isHidden());
    // Everything drawn is white at start, and the fields are zero.
    QCOMPARE(w.Image().Pixel(0, 0), g2d::White);
    QCOMPARE(w.Plane().ScaleX, 0.0);
    QCOMPARE(w.Plane().ColourR, uint8_t{0});
    QVERIFY(w.Plane().EvalError.empty());
  }

  // The Growthplot layout makes the panel follow the image with a one-pixel border on each side
  // (700 → 702), shows the window and enlarges it to fit. The Halvings layout keeps its 799 × 649
  // panel while the image shrinks.
  void setImageSizeFlavours() {
    TDraw2D grow(Draw2DLayout::Growthplot());
    grow.SetImageSize(700, 700);
    QCOMPARE(grow.Image1->size(), QSize(700, 700));
    QCOMPARE(grow.Panel1->size(), QSize(702, 702));  // the panel follows, with its border
    QVERIFY(grow.isVisible());
    QVERIFY(grow.width() >= 702 && grow.height() >= 702);

    TDraw2D halv(Draw2DLayout::Halvings());
    halv.SetImageSize(695, 647);
    QCOMPARE(halv.Image1->size(), QSize(695, 647));
    QCOMPARE(halv.Panel1->size(), QSize(799, 649));  // unchanged
    QCOMPARE(halv.Image().Width(), 695);
  }

  // HaltFlag is program-wide: a space key or a left click on the Binomgrid window clears it, a key
  // in another window does not, and the Growthplot window has no handlers, so it stays set. It is
  // reset at the end so that later tests start clear.
  void keyAndClickClearHaltFlag() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    w.show();
    QWidget other;
    other.show();
    HaltFlag = true;
    QTest::keyClick(&other, Qt::Key_Space);
    QVERIFY(HaltFlag);  // a key elsewhere does not clear it
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!HaltFlag);
    HaltFlag = true;
    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!HaltFlag);

    TDraw2D grow(Draw2DLayout::Growthplot());  // no handlers bound
    grow.show();
    HaltFlag = true;
    QTest::keyClick(&grow, Qt::Key_Space);
    QTest::mouseClick(grow.Image1, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(HaltFlag);
    HaltFlag = false;
  }

  // FormActivate brings the image back to the layout's 700 × 700. Pixels inside the old 300 × 200
  // picture keep their colour, and the added area is white.
  void formActivateRestoresTheImageFormat() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    w.Image().Reset(300, 200, Rgb{1, 2, 3});  // a picture of another size
    w.FormActivate();
    QCOMPARE(w.Image().Width(), 700);
    QCOMPARE(w.Image().Height(), 700);
    QCOMPARE(w.Image().Pixel(10, 10), (Rgb{1, 2, 3}));  // kept
    QCOMPARE(w.Image().Pixel(400, 10), g2d::White);     // new area
  }

  void canvasText() {
    g2d::Surface s(80, 40, Rgb{0, 0, 255});
    g2d::Canvas c(s);
    c.font.size = 30;
    c.font.inPixels = true;
    c.font.colour = Rgb{255, 0, 0};
    c.brush = g2d::White;
    c.TextOut(5, 2, "A");
    QCOMPARE(s.Pixel(5, 2), g2d::White);  // the box's corner stands on the brush
    int red = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 80; ++x) red += s.Pixel(x, y) == Rgb{255, 0, 0};
    // More than 30 red pixels show that the glyph itself was drawn, not only its box.
    QVERIFY2(red > 30, "glyph pixels in the font colour");
    QCOMPARE(s.Pixel(0, 0), (Rgb{0, 0, 255}));  // outside the box nothing changes

    g2d::Surface t(80, 40, Rgb{0, 0, 255});
    g2d::Canvas ct(t);
    ct.transparentText = true;
    ct.font.size = 15;
    ct.TextOut(5, 2, "+++");
    QCOMPARE(t.Pixel(5, 2), (Rgb{0, 0, 255}));  // no box
    // Text near the edge and on an empty surface is clipped, never written outside.
    ct.TextOut(75, 35, "1234567890");
    g2d::Surface empty;
    g2d::Canvas ce(empty);
    ce.TextOut(0, 0, "x");
  }

  void surfaceFromImageKeepsColoursAndSize() {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(2, 1, qRgb(1, 2, 3));
    const g2d::Surface s = g2d::SurfaceFromImage(image);
    QCOMPARE(s.Width(), 3);
    QCOMPARE(s.Height(), 2);
    QCOMPARE(s.Pixel(0, 0), (Rgb{255, 0, 0}));
    QCOMPARE(s.Pixel(2, 1), (Rgb{1, 2, 3}));
    QCOMPARE(s.Pixel(1, 0), g2d::White);
    // A null QImage gives an empty surface.
    QVERIFY(g2d::SurfaceFromImage(QImage()).Empty());
  }

  void hostWaitEndsOnQuitAndOnDone() {
    TDraw2D w(Draw2DLayout::Chaosdice());
    g2d::Host& host = w.WindowHost();
    bool done = false;
    QTimer::singleShot(20, [&] { done = true; });
    // WaitUntil returns once the timer sets done at 20 ms, which shows that the event loop runs
    // during the wait.
    host.WaitUntil([&] { return done; });
    QVERIFY(done);
    // Sleep keeps its time (at least), without spinning forever.
    QElapsedTimer t;
    t.start();
    host.Sleep(30);
    // 29, not 30, allows a millisecond of timer granularity.
    QVERIFY(t.elapsed() >= 29);
  }

  // During Sleep, a key arriving at 10 ms must not clear HaltFlag at once, yet painting goes on.
  // After the sleep, QTRY_VERIFY waits for the held key to be delivered.
  void sleepHoldsInputBackUntilItEnds() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HaltFlag = true;
    bool duringSleep = true;
    const quint64 paintsBefore = w.Image1->PaintCount();
    QTimer::singleShot(10, [&] {
      // As the window system delivers it: to the window, not the widget.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
      QCoreApplication::sendEvent(w.windowHandle(), &press);
      w.Image1->update();
      duringSleep = HaltFlag;
    });
    w.WindowHost().Sleep(60);
    QVERIFY2(duringSleep, "the key was handled while the thread slept");
    QVERIFY2(w.Image1->PaintCount() > paintsBefore, "the window kept painting");
    QTRY_VERIFY(!HaltFlag);  // delivered once messages run again
  }

  void pauseLetsInputThrough() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HaltFlag = true;
    bool duringPause = true;
    QTimer::singleShot(10, [&] {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
      QCoreApplication::sendEvent(w.windowHandle(), &press);
      duringPause = HaltFlag;
    });
    // In contrast to Sleep, the same key during LetMessagesRunFor is handled as it arrives.
    w.WindowHost().LetMessagesRunFor(60);
    QVERIFY2(!duringPause, "a key during the pause is handled at once");
  }

  void repaintsAreCoalescedButTheLastOneShows() {
    TDraw2D w(Draw2DLayout::Chaosdice());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    g2d::Host& host = w.WindowHost();
    const quint64 before = w.Image1->PaintCount();
    QElapsedTimer clock;
    clock.start();
    // 100000 back-to-back repaints may paint at most once per 16 ms display frame that passed,
    // plus two.
    for (int i = 0; i < 100000; ++i) host.Repaint();
    // At most one paint per display frame that passed (plus the first).
    QVERIFY(w.Image1->PaintCount() - before <= quint64(clock.elapsed() / 16 + 2));
    // The final state is always painted, at once or when messages next run.
    w.Image().SetPixel(5, 5, Rgb{1, 2, 3});
    const quint64 beforeFinal = w.Image1->PaintCount();
    host.Repaint();
    QTRY_VERIFY(w.Image1->PaintCount() > beforeFinal);
  }

  void guardedHandlerShowsTheErrorAndGoesOn() {
    QString shown;
    // The timer is set before the call because the error box runs its own modal loop; at 50 ms it
    // records the box's text and accepts it, which lets RunGuarded return.
    QTimer::singleShot(50, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    bool after = false;
    g2d::RunGuarded(nullptr, [] { throw g2d::PlatformError("Cannot open file /x/Data/SS_01.jpg"); });
    // Reaching this line shows the exception did not leave RunGuarded.
    after = true;
    QCOMPARE(shown, QString("Cannot open file /x/Data/SS_01.jpg"));
    QVERIFY(after);
  }

  // Last: the program's end stops every wait.
  void quitEndsNestedWaits() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    w.show();
    // HaltFlag stays true, so the wait's condition never holds; only closing the window at 20 ms
    // can end it. The quitting state then stays set for the program.
    QTimer::singleShot(20, [&] { w.close(); });
    HaltFlag = true;
    w.WindowHost().WaitUntil([] { return !HaltFlag; });
    QVERIFY(g2d::ApplicationQuitting());
    QVERIFY(w.WindowHost().Quitting());
  }
};

// QTEST_MAIN creates a QApplication, which the widgets and message box need.
QTEST_MAIN(Draw2DTest)
#include "qt_test_draw2d.moc"
