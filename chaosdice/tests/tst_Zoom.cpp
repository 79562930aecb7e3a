// Zoom and pan of the IFS pictures through the drawing window's input: the
// wheel, a drag and a double-click rewrite the world window and draw again
// with the density-keeping point count, and the picture menu names what
// it shows; the board never zooms; a drawing
// being replaced stops first and drawings never nest.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "Graph2d/qt/PictureMenu.h"
#include "Graph2d/qt/ZoomPan.h"
#include "chaosdice/ControlPanel.h"
#include "chaosdice/IfsEditor.h"
#include "chaosdice/IfsZoom.h"
#include "chaosdice/PictureZoom.h"
#include "chaosdice/PresetByMap.h"
#include "chaosdice/tests/PanelFixture.h"

using chaosdice::IfsWindow;
using g2d::WorldWindow;

namespace {

const QSize Image(700, 700);

void SendWheel(QWidget* to, QPoint at, int units) {
  QWheelEvent e(QPointF(at), to->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, units), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(to, &e);
}

void SendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
  QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(to, &e);
}

}  // namespace

class TestZoom : public QObject, private chaosdice::testing::PanelFixture {
  Q_OBJECT

 private:
  g2d::ImageView* view() { return panel_->DrawingWindow().Image1; }
  chaosdice::PictureZoom& zoom() { return *panel_->Zoom(); }
  // What the picture menu's save dialog suggests.
  QString suggestedName() { return panel_->DrawingWindow().Pictures().SuggestedName(); }

  // The world window the drawing window maps now, as SetWindow stored it.
  bool mapsWindow(const WorldWindow& w) {
    g2d::DrawingPlane expected(Image.width(), Image.height());
    expected.SetWindow(w.x1, w.x2, w.y1, w.y2);
    const g2d::DrawingPlane& d = panel_->DrawingWindow().Plane();
    return d.ScaleX == expected.ScaleX && d.OffsetX == expected.OffsetX && d.ScaleY == expected.ScaleY &&
           d.OffsetY == expected.OffsetY;
  }


  // Lets the queued drawing run; returns how many drawings started meanwhile.
  int settle() {
    const int before = zoom().Drawings();
    QTest::qWait(30);
    return zoom().Drawings() - before;
  }

 private slots:
  void init() { StartPanel(); }
  void cleanup() { StopPanel(); }

  void theBoardDoesNotZoom() {
    const double scale = panel_->DrawingWindow().Plane().ScaleX, offset = panel_->DrawingWindow().Plane().OffsetX;
    SendWheel(view(), {350, 350}, 120);
    QCOMPARE(settle(), 0);
    QCOMPARE(panel_->DrawingWindow().Plane().ScaleX, scale);
    QCOMPARE(panel_->DrawingWindow().Plane().OffsetX, offset);
    QVERIFY(!zoom().Enabled());
    QCOMPARE(suggestedName(), QStringLiteral("hra-chaosu"));
  }

  void wheelDragAndDoubleClickRedrawThePreset() {
    OfferPresets();
    QTest::mouseClick(panel_->Button4, Qt::LeftButton);  // preset 2 in [0, 1] x [0, 1]
    const WorldWindow home{0, 1, 0, 1};
    QVERIFY(mapsWindow(home));
    chaosdice::ChaosRandom random = panel_->Game().Random;
    const g2d::HPoint last = panel_->Game().CurrentPoint();
    const chaosdice::Ifs ifs = chaosdice::PresetIfs(2);

    // One notch in, about the cursor.
    WorldWindow w = g2d::ZoomAbout(home, Image, {350, 350}, 0.8);
    SendWheel(view(), {350, 350}, 120);
    QCOMPARE(settle(), 1);
    QVERIFY(mapsWindow(w));
    const IfsWindow shown{w.x1, w.x2, w.y1, w.y2};
    QCOMPARE(zoom().LastPoints(), chaosdice::PointsForWindow(ifs, {0, 1, 0, 1}, chaosdice::PresetPoints, shown));
    QVERIFY(zoom().LastPoints() > chaosdice::PresetPoints);
    QCOMPARE(zoom().LastRun().plotted, zoom().LastPoints());
    QVERIFY(!zoom().LastRun().stopped);
    QCOMPARE(suggestedName(), QStringLiteral("ifs-preset-2-detail"));

    // Three notches before the program gets to draw: one drawing of all three.
    for (const QPoint at : {QPoint(100, 600), QPoint(100, 600), QPoint(500, 200)}) {
      w = g2d::ZoomAbout(w, Image, at, 0.8);
      SendWheel(view(), at, 120);
    }
    QCOMPARE(settle(), 1);
    QVERIFY(mapsWindow(w));

    // A drag of (50, 20) pixels moves the picture with the mouse.
    w = g2d::PanBy(w, Image, {50, 20});
    SendMouse(view(), QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view(), QEvent::MouseMove, {330, 310}, Qt::NoButton, Qt::LeftButton);
    SendMouse(view(), QEvent::MouseMove, {350, 320}, Qt::NoButton, Qt::LeftButton);
    SendMouse(view(), QEvent::MouseButtonRelease, {350, 320}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(settle(), 1);
    QVERIFY(mapsWindow(w));

    // A double-click goes back, with the preset's million points.
    SendMouse(view(), QEvent::MouseButtonDblClick, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(settle(), 1);
    QVERIFY(mapsWindow(home));
    QCOMPARE(zoom().LastPoints(), int64_t{chaosdice::PresetPoints});
    QCOMPARE(suggestedName(), QStringLiteral("ifs-preset-2"));

    // The game's state is the preset's: same point, same random sequence.
    QCOMPARE(panel_->Game().CurrentPoint().x, last.x);
    QCOMPARE(panel_->Game().CurrentPoint().y, last.y);
    QCOMPARE(panel_->Game().Random.Uniform(), random.Uniform());
  }

  void theGameTakesZoomAway() {
    OfferPresets();
    QTest::mouseClick(panel_->Button7, Qt::LeftButton);  // preset 4
    QVERIFY(zoom().Enabled());
    panel_->Game().ThrowCounter = static_cast<int32_t>(panel_->Game().ThrowTarget);
    QTest::mouseClick(panel_->Button2, Qt::LeftButton);  // the automatic run draws on the picture
    QVERIFY(!zoom().Enabled());
    SendWheel(view(), {350, 350}, 120);
    QCOMPARE(settle(), 0);
    QVERIFY(mapsWindow({-0.5, 6.5, -0.5, 6.5}));
  }

  void aReplacedDrawingStopsBeforeTheNextStarts() {
    OfferPresets();
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);  // preset 3, the fern
    // The window's pump: events run while a drawing lets messages run; the
    // first time, the user turns the wheel once more.
    int depth = 0, deepest = 0, turns = 0;
    host_->onMessages = [&] {
      ++depth;
      deepest = std::max(deepest, depth);
      if (zoom().Drawing() && ++turns == 3) SendWheel(view(), {200, 200}, 120);
      QCoreApplication::processEvents();
      --depth;
    };
    WorldWindow w = g2d::ZoomAbout({-2, 2, 0, 6}, Image, {350, 350}, 0.8);
    SendWheel(view(), {350, 350}, 120);
    w = g2d::ZoomAbout(w, Image, {200, 200}, 0.8);
    QTRY_COMPARE(zoom().Drawings(), 2);
    QTRY_VERIFY(!zoom().Drawing());
    host_->onMessages = nullptr;
    QCOMPARE(deepest, 1);  // no drawing ran inside another's pump
    QCOMPARE(zoom().StoppedDrawings(), 1);  // the first gave way to the second
    QVERIFY(mapsWindow(w));
    QVERIFY(!zoom().LastRun().stopped);
    QCOMPARE(zoom().LastRun().plotted, zoom().LastPoints());
  }

  void zoomRewritesTheEditorsWindow() {
    OfferPresets();
    QTest::mouseClick(panel_->ButtonCustomIfs, Qt::LeftButton);
    chaosdice::IfsEditor* editor = panel_->Editor();
    QVERIFY(editor != nullptr);
    editor->PointsBox->setValue(50000);
    QTest::mouseClick(editor->DrawButton, Qt::LeftButton);
    const IfsWindow home{editor->XMinEdit->text().toDouble(), editor->XMaxEdit->text().toDouble(),
                         editor->YMinEdit->text().toDouble(), editor->YMaxEdit->text().toDouble()};
    QVERIFY(mapsWindow(chaosdice::ToWorld(home)));
    QCOMPARE(suggestedName(), QStringLiteral("barnsleyho-kapradi"));

    const WorldWindow w = g2d::ZoomAbout(chaosdice::ToWorld(home), Image, {400, 300}, 0.8 * 0.8);
    SendWheel(view(), {400, 300}, 240);
    QCOMPARE(settle(), 1);
    QVERIFY(mapsWindow(w));
    QCOMPARE(editor->XMinEdit->text(), QString::number(w.x1, 'g', 6));
    QCOMPARE(editor->XMaxEdit->text(), QString::number(w.x2, 'g', 6));
    QCOMPARE(editor->YMinEdit->text(), QString::number(w.y1, 'g', 6));
    QCOMPARE(editor->YMaxEdit->text(), QString::number(w.y2, 'g', 6));
    const chaosdice::IfsReading reading = editor->Read();
    QCOMPARE(zoom().LastPoints(), chaosdice::PointsForWindow(reading.ifs, home, 50000, {w.x1, w.x2, w.y1, w.y2}));
    QCOMPARE(editor->PointsBox->value(), 50000);  // the user's count stays the base
  }
};

QTEST_MAIN(TestZoom)
#include "tst_Zoom.moc"
