// Zoom and pan: the window arithmetic, and the input that drives it.
#include <QApplication>
#include <QtTest>
#include <vector>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/ZoomPan.h"

using g2d::WorldWindow;

namespace {

// The world point at the centre of a pixel.
QPointF WorldAt(const WorldWindow& w, QSize image, QPointF pixel) {
  return {w.x1 + (pixel.x() + 0.5) / image.width() * (w.x2 - w.x1),
          w.y2 - (pixel.y() + 0.5) / image.height() * (w.y2 - w.y1)};
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
}

void SendWheel(QWidget* to, QPoint at, int units) {
  QWheelEvent e(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, units), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(to, &e);
}

}  // namespace

class ZoomPanTest : public QObject {
  Q_OBJECT
 private slots:
  void zoomKeepsThePointUnderTheCursor() {
    const QSize image(700, 500);
    const WorldWindow w{-2, 3, -1, 4};
    for (const QPointF pixel : {QPointF(0, 0), QPointF(350, 250), QPointF(699, 499), QPointF(13, 400)}) {
      for (const double factor : {0.8, 1.25, 0.001, 50.0}) {
        const WorldWindow z = g2d::ZoomAbout(w, image, pixel, factor);
        const QPointF before = WorldAt(w, image, pixel), after = WorldAt(z, image, pixel);
        QVERIFY(std::abs(before.x() - after.x()) < 1e-12);
        QVERIFY(std::abs(before.y() - after.y()) < 1e-12);
        QVERIFY(std::abs((z.x2 - z.x1) - 5 * factor) < 1e-12);
        QVERIFY(std::abs((z.y2 - z.y1) - 5 * factor) < 1e-12);
      }
    }
    // In and out again comes back.
    const WorldWindow back = g2d::ZoomAbout(g2d::ZoomAbout(w, image, {100, 80}, 0.8), image, {100, 80}, 1.25);
    QVERIFY(std::abs(back.x1 - w.x1) < 1e-12 && std::abs(back.y2 - w.y2) < 1e-12);
  }

  void unusableWindowsAreRefused() {
    const QSize image(700, 700);
    const WorldWindow w{0, 1, 0, 1};
    // Below what a double resolves, beyond any sensible width, bad factors, no image.
    QCOMPARE(g2d::ZoomAbout(WorldWindow{1e6, 1e6 + 1e-3, 0, 1}, image, {1, 1}, 1e-8),
             (WorldWindow{1e6, 1e6 + 1e-3, 0, 1}));
    QCOMPARE(g2d::ZoomAbout(w, image, {1, 1}, 1e13), w);
    QCOMPARE(g2d::ZoomAbout(w, image, {1, 1}, 0), w);
    QCOMPARE(g2d::ZoomAbout(w, image, {1, 1}, std::nan("")), w);
    QCOMPARE(g2d::ZoomAbout(w, QSize(0, 0), {1, 1}, 0.5), w);
    QCOMPARE(g2d::PanBy(w, image, {1e300, 0}), w);
  }

  void panFollowsTheMouse() {
    const WorldWindow w{0, 7, 0, 7};
    const WorldWindow p = g2d::PanBy(w, QSize(700, 700), QPointF(100, -50));
    // The picture moved right by 1 world unit and up by 0.5.
    QCOMPARE(p, (WorldWindow{-1, 6, -0.5, 6.5}));
  }

  void inputDrivesTheWindow() {
    TDraw2D w(g2d::Draw2DLayout::Chaosdice());
    w.SetImageSize(700, 700);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    WorldWindow shown{0, 7, 0, 7};
    std::vector<WorldWindow> applied;
    g2d::ZoomPan zoom(&w, [&] { return std::optional<WorldWindow>(shown); },
                      [&](const WorldWindow& n) {
                        applied.push_back(n);
                        shown = n;
                      });
    int clicks = 0;
    connect(w.Image1, &g2d::ImageView::clicked, this, [&] { ++clicks; });
    g2d::ImageView* view = w.Image1;

    // Disabled: nothing happens.
    SendWheel(view, {350, 350}, 120);
    QVERIFY(applied.empty());

    zoom.SetEnabled(true);
    SendWheel(view, {100, 200}, 120);
    QCOMPARE(applied.size(), size_t(1));
    QCOMPARE(applied[0], g2d::ZoomAbout(WorldWindow{0, 7, 0, 7}, {700, 700}, {100, 200}, 0.8));

    // A click without moving is a click, not a pan.
    SendMouse(view, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(applied.size(), size_t(1));
    QCOMPARE(clicks, 1);

    // A drag pans by what the mouse moved.
    const WorldWindow beforeDrag = shown;
    SendMouse(view, QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, {340, 310}, Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, {370, 280}, Qt::NoButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, {370, 280}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(applied.size(), size_t(2));
    QCOMPARE(applied[1], g2d::PanBy(beforeDrag, {700, 700}, {70, -20}));

    // Home and the double-click go back to the window before the first zoom.
    QTest::keyClick(&w, Qt::Key_Home);
    QCOMPARE(applied.size(), size_t(3));
    QCOMPARE(applied[2], (WorldWindow{0, 7, 0, 7}));
    QTest::keyClick(&w, Qt::Key_Home);  // nothing to go back to
    QCOMPARE(applied.size(), size_t(3));

    SendWheel(view, {10, 10}, -240);
    QCOMPARE(applied.size(), size_t(4));
    QVERIFY(std::abs((shown.x2 - shown.x1) - 7 / 0.64) < 1e-9);
    SendMouse(view, QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(applied.size(), size_t(5));
    QCOMPARE(applied[4], (WorldWindow{0, 7, 0, 7}));

    // A new picture from the program's own fields: the old home is forgotten.
    SendWheel(view, {10, 10}, 120);
    zoom.ForgetHome();
    QTest::keyClick(&w, Qt::Key_Home);
    QCOMPARE(applied.size(), size_t(6));
  }
};

QTEST_MAIN(ZoomPanTest)
#include "qt_test_zoom_pan.moc"
