// The control panel offscreen: compact start, the presentation driven by key
// presses on the drawing window, the open panel and its legend, the moduli,
// "Vymaž", "Stop", and "Konec" during a residue picture (last: it ends the
// program).
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <set>
#include <tuple>

#include "binomgrid/ControlPanel.h"
#include "binomgrid/tests/PanelTest.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/ResidueTriangle.h"

using binomgrid::testing::ColoursOfImage;
using binomgrid::testing::ColoursOfModulus;

namespace {

// Plays the user while a presentation runs: presses a key on the drawing
// window whenever a wait is on, and closes error boxes, keeping their text.
class User : public QObject {
 public:
  User() {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
  }
  int keys = 0;
  int answerLimit = 1 << 30;
  QStringList errors;

 private:
  void Act() {
    if (binomgrid::testing::CloseMessageBox(errors)) return;
    if (HaltFlag && Draw2D != nullptr && keys < answerLimit) {
      ++keys;
      QTest::keyClick(Draw2D, Qt::Key_Space);
    }
  }
  QTimer timer_;
};

// The lowest pixel row of the image that is not all white; -1 if none.
int LowestInkedRow() {
  const g2d::Surface& s = Draw2D->Image();
  for (int y = s.Height() - 1; y >= 0; --y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) != g2d::White) return y;
  return -1;
}

}  // namespace

class TestControlPanel : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    StartPanel();
  }

  void compactAtStart() {
    QCOMPARE(panel_->windowTitle(), QStringLiteral("Control Panel"));
    // Sizes with the window's frame.
    QTRY_COMPARE(panel_->frameGeometry().size(), QSize(278, 100));
    QCOMPARE(panel_->pos(), QPoint(22, 1));
    QVERIFY(!panel_->IsOpen());
    QCOMPARE(panel_->Button6->text(), QStringLiteral("Trojúhelník"));
    QCOMPARE(panel_->Button1->text(), QStringLiteral("Vymaž"));
    QCOMPARE(panel_->Button5->text(), QStringLiteral("Konec"));
    for (QPushButton* b : {panel_->Button6, panel_->Button1, panel_->Button5}) {
      QVERIFY(b->isVisible());
      QCOMPARE(b->accessibleName(), b->text());
      QVERIFY(b->geometry().bottom() < 100);
    }
    QVERIFY(panel_->Button6->isEnabled());
    QVERIFY(panel_->Button1->isEnabled());
    QVERIFY(!panel_->Button5->isEnabled());
    QVERIFY(!panel_->Button2->isVisible());
    QVERIFY(!panel_->StaticText1->isVisible());
    for (int n = 2; n <= 16; ++n) QVERIFY(!panel_->RadioButton[n]->isVisible());
    for (int i = 1; i <= 16; ++i) QVERIFY(!panel_->Shape[i]->isVisible());

    QVERIFY(Draw2D != nullptr);
    QVERIFY(Draw2D->isVisible());
    QCOMPARE(Draw2D->windowTitle(), QStringLiteral("Pascalův trojúhelník"));
    QCOMPARE(Draw2D->pos(), QPoint(302, 1));
    QCOMPARE(Draw2D->Plane().ImageWidth(), 700);
    QCOMPARE(Draw2D->Plane().ImageHeight(), 700);
    QCOMPARE(ProgramFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
  }

  void closingThePanelOnlyHidesIt() {
    bool lastClosed = false;
    const auto c = connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { lastClosed = true; });
    QVERIFY(panel_->close());
    QVERIFY(!panel_->isVisible());
    QVERIFY(Draw2D->isVisible());
    QVERIFY(!lastClosed);
    QVERIFY(!g2d::ApplicationQuitting());
    disconnect(c);
    panel_->show();  // for the tests that follow
  }

  void missingDataEndsThePresentationAndThePanelStaysCompact() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QString saved = ProgramFolder;
    ProgramFolder = empty.path() + QLatin1Char('/');
    User user;
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    ProgramFolder = saved;
    QCOMPARE(user.keys, 136);
    QCOMPARE(user.errors, QStringList{QStringLiteral("Cannot open file ") + empty.path() + "/Data/SS_01.jpg"});
    QVERIFY(!panel_->IsOpen());
    QCOMPARE(panel_->frameGeometry().height(), 100);
    QVERIFY(!panel_->Button5->isEnabled());
    QVERIFY(!panel_->Button2->isVisible());
  }

  void wholePresentationOpensThePanel() {
    User user;
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QCOMPARE(user.errors, QStringList{});
    QCOMPARE(user.keys, 166);
    QVERIFY(panel_->IsOpen());
    QTRY_COMPARE(panel_->frameGeometry().size(), QSize(278, 535));
    QVERIFY(panel_->Button5->isEnabled());
    QVERIFY(panel_->Button2->isVisible());
    QVERIFY(panel_->StaticText1->isVisible());
    for (int n = 2; n <= 16; ++n) QVERIFY(panel_->RadioButton[n]->isVisible());
    for (int i = 1; i <= 16; ++i) QVERIFY(panel_->Shape[i]->isVisible());
    for (int i = 3; i <= 18; ++i) QVERIFY(panel_->StaticText[i]->isVisible());
    // The presentation ends on the parity picture.
    QCOMPARE(Draw2D->Image().Pixel(350, 11), (g2d::Rgb{0, 200, 0}));
    QCOMPARE(Draw2D->Image().Pixel(606, 521), (g2d::Rgb{0, 200, 0}));
  }

  void legendRowsAndRadioButtons() {
    QVERIFY(panel_->IsOpen());
    for (int r = 0; r < 16; ++r) {
      QFrame* shape = panel_->Shape[r + 1];
      QCOMPARE(shape->geometry().top(), binomgrid::ControlPanel::LegendTop + 24 * r);
      QCOMPARE(shape->size(), QSize(65, 17));
      QLabel* label = panel_->StaticText[r + 3];
      QCOMPARE(label->text(), QStringLiteral("%1").arg(r, 2));
      QVERIFY(label->geometry().left() > shape->geometry().right());
      QVERIFY(qAbs(label->geometry().center().y() - shape->geometry().center().y()) <= 1);
      // The rectangle shows the residue's colour, the same as in the picture.
      const QImage shot = shape->grab().toImage();
      const g2d::Rgb c = binomgrid::ResidueColours[r];
      QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(c.r, c.g, c.b));
      QVERIFY(shape->geometry().bottom() < panel_->height());
    }
    // Modulus n stands in the row of residue n - 1.
    for (int n = 2; n <= 16; ++n) {
      QRadioButton* radio = panel_->RadioButton[n];
      QCOMPARE(radio->text(), QStringLiteral("mod %1").arg(n));
      QCOMPARE(radio->accessibleName(), radio->text());
      QVERIFY(qAbs(radio->geometry().center().y() - panel_->Shape[n]->geometry().center().y()) <= 1);
      QVERIFY(radio->geometry().right() < panel_->Shape[n]->geometry().left());
    }
    QCOMPARE(panel_->StaticText1->text(), QStringLiteral(" zbytek"));
    QVERIFY(qAbs(panel_->Button2->geometry().center().y() - panel_->StaticText1->geometry().center().y()) <= 1);
    QVERIFY(panel_->Button2->geometry().bottom() < panel_->RadioButton[2]->geometry().top());
  }

  void modulusClearAndReselect() {
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // Vymaž
    QCOMPARE(ColoursOfImage(), ColoursOfModulus(1));

    QTest::mouseClick(panel_->RadioButton[7], Qt::LeftButton);
    QVERIFY(panel_->RadioButton[7]->isChecked());
    QCOMPARE(ColoursOfImage(), ColoursOfModulus(7));
    QCOMPARE(LowestInkedRow(), 699);

    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    QCOMPARE(LowestInkedRow(), -1);
    QTest::mouseClick(panel_->RadioButton[7], Qt::LeftButton);  // already chosen: draws nothing
    QCOMPARE(LowestInkedRow(), -1);

    QTest::mouseClick(panel_->RadioButton[5], Qt::LeftButton);
    QCOMPARE(ColoursOfImage(), ColoursOfModulus(5));
  }

  void stopEndsOnARowThatIsAMultipleOfTen() {
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    // The click is handled when the picture next lets messages run.  Messages
    // run at most once a display frame, and a whole picture may take less:
    // let a frame pass so that the picture's first turn does run them.
    QTest::qWait(2 * g2d::QtHost::FrameMs);
    QTimer::singleShot(0, panel_->Button2, [this] { QTest::mouseClick(panel_->Button2, Qt::LeftButton); });
    QTest::mouseClick(panel_->RadioButton[16], Qt::LeftButton);
    const int last = LowestInkedRow() - 10;
    QVERIFY2(last >= 10 && last < 689, qPrintable(QString::number(last)));
    QCOMPARE(last % 10, 0);

    // Another modulus afterwards draws again from row 1 to the end.
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    QTest::mouseClick(panel_->RadioButton[3], Qt::LeftButton);
    QCOMPARE(LowestInkedRow(), 699);
    QCOMPARE(Draw2D->Image().Pixel(350, 11), (g2d::Rgb{255, 0, 0}));
  }

  // Ends the program: keep it last.
  void konecDuringAResiduePictureEndsTheProgram() {
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    QTest::qWait(2 * g2d::QtHost::FrameMs);  // as for "Stop"
    QTimer::singleShot(0, panel_->Button5, [this] { QTest::mouseClick(panel_->Button5, Qt::LeftButton); });
    QTest::mouseClick(panel_->RadioButton[12], Qt::LeftButton);
    QVERIFY(g2d::ApplicationQuitting());
    QVERIFY(LowestInkedRow() < 699);
    QVERIFY(!Draw2D->isVisible());
    QVERIFY(!panel_->isVisible());
  }

  void cleanupTestCase() { StopPanel(); }
};

int main(int argc, char* argv[]) { return binomgrid::testing::RunPanelTest<TestControlPanel>(argc, argv); }

#include "tst_ControlPanel.moc"
