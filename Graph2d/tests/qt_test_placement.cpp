// Window placement on screens of any size, the drawing window's scroll view
// and the panels' minimum sizes, in Qt's offscreen platform (its screen is
// the 1920 x 1200 desktop that CTest configures).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/WindowPlacement.h"

using g2d::Draw2DLayout;
using g2d::FitWindow;

class PlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void fitWindow_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");  // the client area on the screen
    const QRect xga(0, 0, 1024, 768);
    const QMargins frame(1, 20, 1, 5);
    QTest::newRow("fits: unchanged") << xga << frame << QPoint(6, 7) << QSize(259, 528) << QSize()
                                     << QRect(7, 27, 259, 528);
    QTest::newRow("too far right: moved left")
        << xga << frame << QPoint(415, 36) << QSize(702, 702) << QSize() << QRect(321, 56, 702, 702);
    QTest::newRow("too low: moved up") << QRect(0, 0, 1280, 720) << frame << QPoint(200, 108)
                                       << QSize(386, 599) << QSize() << QRect(201, 116, 386, 599);
    QTest::newRow("taller than the area: shrunk, title bar at the top")
        << QRect(0, 0, 1280, 720) << frame << QPoint(276, 7) << QSize(719, 719) << QSize()
        << QRect(277, 20, 719, 695);
    QTest::newRow("larger both ways") << QRect(0, 0, 640, 480) << frame << QPoint(276, 7) << QSize(719, 719)
                                      << QSize() << QRect(1, 20, 638, 455);
    QTest::newRow("minimum beyond the area: title bar at the top")
        << QRect(0, 0, 640, 480) << frame << QPoint(6, 7) << QSize(259, 528) << QSize(259, 528)
        << QRect(7, 20, 259, 528);
    QTest::newRow("area below a top bar and right of a dock")
        << QRect(48, 32, 1232, 688) << frame << QPoint(0, 0) << QSize(400, 300) << QSize()
        << QRect(49, 52, 400, 300);
    QTest::newRow("frameless, exactly as large as the area")
        << QRect(0, 0, 890, 647) << QMargins() << QPoint(50, 50) << QSize(890, 647) << QSize()
        << QRect(0, 0, 890, 647);
  }
  void fitWindow() {
    QFETCH(QRect, area);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, position);
    QFETCH(QSize, client);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QCOMPARE(FitWindow(area, frame, position, client, minimum), expected);
  }

  // On a big screen the picture stands where it always stood: Image1 at (1, 1)
  // of the client area, no scroll bar, the client area the form's size less
  // the frame (never less than the panel).
  void bigScreenShowsThePictureUnscrolled() {
    TDraw2D w(Draw2DLayout::Chaosdice());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.Image1->mapTo(&w, QPoint(0, 0)), QPoint(1, 1));
    auto* scroller = w.findChild<QScrollArea*>();
    QVERIFY(scroller != nullptr);
    const QSize frame = w.frameGeometry().size() - w.size();
    QTRY_COMPARE(w.size(), (QSize(721, 744) - frame).expandedTo(QSize(702, 702)));
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
  }

  // A window smaller than its picture scrolls to the picture's last pixel,
  // shown one surface pixel per pixel; clicks still reach the picture.
  void smallWindowScrollsToTheLastPixel() {
    TDraw2D w(Draw2DLayout::Chaosdice());
    w.Image().SetPixel(699, 699, g2d::Rgb{255, 0, 0});
    w.Image().SetPixel(698, 699, g2d::Rgb{0, 0, 255});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.setMinimumSize(1, 1);
    w.resize(300, 200);
    auto* scroller = w.findChild<QScrollArea*>();
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible() && scroller->verticalScrollBar()->isVisible());
    scroller->horizontalScrollBar()->setValue(scroller->horizontalScrollBar()->maximum());
    scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
    QWidget* view = scroller->viewport();
    // The sheet's last pixel (Panel1's border) is the view's last one.
    const QPoint last = w.Image1->mapTo(view, QPoint(699, 699));
    QCOMPARE(last, QPoint(view->width() - 2, view->height() - 2));
    const QImage shot = view->grab().toImage();
    QCOMPARE(shot.pixelColor(last), QColor(255, 0, 0));
    QCOMPARE(shot.pixelColor(last - QPoint(1, 0)), QColor(0, 0, 255));
    QCOMPARE(shot.pixelColor(last - QPoint(2, 0)), QColor(255, 255, 255));

    HaltFlag = true;
    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(699, 699));
    QVERIFY(!HaltFlag);
  }

  // A window asked to stand partly off the screen is moved onto it.
  void drawingWindowMovedOntoTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Draw2DLayout layout = Draw2DLayout::Binomgrid();
    layout.position = area.bottomRight() - QPoint(100, 100);
    TDraw2D w(layout);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(area.contains(w.frameGeometry()));
    QCOMPARE(w.frameGeometry().bottomRight(), area.bottomRight());
  }

  // The asked position counts until the window shows: a panel that the user
  // moved and that grows afterwards stays where the user put it.
  void grownPanelStaysWhereTheUserMovedIt() {
    QWidget panel;
    g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(&panel);
    placement.SetOuterSize({278, 100});
    placement.SetPosition({22, 1});
    placement.Apply();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTRY_COMPARE(panel.frameGeometry().size(), QSize(278, 100));
    QCOMPARE(panel.pos(), QPoint(22, 1));
    panel.move(500, 400);
    placement.SetOuterSize({278, 535});
    placement.Apply();
    QCOMPARE(panel.pos(), QPoint(500, 400));
    QCOMPARE(panel.frameGeometry().size(), QSize(278, 535));
  }

  // halvings' client area is smaller than Panel1 by two rows, by design:
  // no scroll bar for them.
  void explicitClientAreaCutsThePanel() {
    TDraw2D w(Draw2DLayout::Halvings());
    w.setWindowFlag(Qt::FramelessWindowHint, true);
    w.SetClientSize(890, 647);
    w.SetImageSize(695, 647);
    w.SetClientSize(890, 647);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(890, 647));
    auto* scroller = w.findChild<QScrollArea*>();
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    QVERIFY(!scroller->horizontalScrollBar()->isVisible());
  }

  // A panel cannot be made smaller than its controls; hidden controls count
  // only when asked.
  void panelsKeepTheirControls() {
    QWidget panel;
    auto* top = new QPushButton(QStringLiteral("top"), &panel);
    top->setGeometry(4, 8, 120, 36);
    auto* low = new QLabel(QStringLiteral("low"), &panel);
    low->setGeometry(6, 400, 100, 23);
    low->hide();
    g2d::KeepControlsShown(&panel, false);
    QCOMPARE(panel.minimumSize(), QSize(124, 44));
    g2d::KeepControlsShown(&panel, true, 10);
    QCOMPARE(panel.minimumSize(), QSize(134, 433));
    panel.resize(10, 10);
    QCOMPARE(panel.size(), QSize(134, 433));
  }
};

QTEST_MAIN(PlacementTest)
#include "qt_test_placement.moc"
