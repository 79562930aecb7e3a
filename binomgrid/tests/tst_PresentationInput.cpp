// The presentation used from the keyboard and through a screen reader, with
// input delivered as the window system delivers it (to the active window):
// the drawing window takes the keys once the presentation starts, every
// modulus answers an accessible toggle, and "Konec" during the animation ends
// the program at once (last: it ends the program).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <set>
#include <tuple>
#include <vector>

#include "binomgrid/ControlPanel.h"
#include "binomgrid/tests/PanelTest.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/core/PictureFiles.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"

using binomgrid::testing::ColoursOfImage;
using binomgrid::testing::ColoursOfModulus;

namespace {

// Plays a keyboard user: whenever a wait is on, presses Space in whatever
// window is active, as a real keyboard does.  Gives up after `limit` keys and
// ends the program, so that a runaway presentation cannot hang the test.
class KeyboardUser : public QObject {
 public:
  explicit KeyboardUser(int limit) : limit_(limit) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
  }
  int keys = 0;
  int keysElsewhere = 0;  // pressed while the drawing window was not active
  QStringList errors;
  std::function<void()> duringTurn;  // runs at every turn of messages

 private:
  void Act() {
    if (binomgrid::testing::CloseMessageBox(errors)) return;
    if (duringTurn) duringTurn();
    // A person answers a wait a moment after it began, not within the turn
    // of messages in which it began.
    const bool waitSeenBefore = waitSeen_;
    waitSeen_ = HaltFlag;
    if (!HaltFlag || !waitSeenBefore || Draw2D == nullptr || g2d::ApplicationQuitting()) return;
    if (keys == limit_) {
      g2d::QuitApplication();
      return;
    }
    if (keyPending_) return;
    ++keys;
    waitSeen_ = false;
    QWindow* active = QGuiApplication::focusWindow();
    if (active != Draw2D->windowHandle()) ++keysElsewhere;
    if (active == nullptr) return;
    // Delivered from a timer of its own: a handler that the key starts (a
    // nested presentation) must not block this one, which Qt never re-enters.
    keyPending_ = true;
    QTimer::singleShot(0, active, [this, active] {
      keyPending_ = false;
      QTest::keyClick(active, Qt::Key_Space);
    });
  }
  int limit_;
  bool waitSeen_ = false;
  bool keyPending_ = false;
  QTimer timer_;
};

// White and the colours of the residues mod n in rows 1..rows.
std::set<std::tuple<int, int, int>> ColoursOfFirstRows(int n, int rows) {
  std::set<std::tuple<int, int, int>> wanted{{255, 255, 255}};
  std::vector<int> row{1};
  for (int q = 1; q <= rows; ++q) {
    std::vector<int> next(q + 1, 1);
    for (int j = 1; j < q; ++j) next[j] = (row[j - 1] + row[j]) % n;
    for (int r : next) {
      const g2d::Rgb c = binomgrid::ResidueColours[r];
      wanted.insert({c.r, c.g, c.b});
    }
    row = next;
  }
  return wanted;
}

using binomgrid::testing::AllWaits;
constexpr int WaitsBeforeTheAnimation = 136 + 27 + 1;

}  // namespace

class TestPresentationInput : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    StartPanel();
    QTRY_COMPARE(QGuiApplication::focusWindow(), panel_->windowHandle());
  }

  // "Trojúhelník" pressed from the keyboard; every Space that follows goes
  // to the active window.  The drawing window must be it: a Space on the
  // panel would press "Trojúhelník" again and nest a second presentation.
  void keysReachThePictureOnceThePresentationStarts() {
    KeyboardUser user(2 * AllWaits);
    panel_->Button6->setFocus();
    QTest::keyClick(panel_->windowHandle(), Qt::Key_Space);
    QCOMPARE(user.errors, QStringList{});
    QCOMPARE(user.keysElsewhere, 0);
    QCOMPARE(user.keys, AllWaits);
    QVERIFY(!g2d::ApplicationQuitting());
    QVERIFY(panel_->IsOpen());
  }

  // A screen reader selects each modulus with the accessible toggle: each
  // draws its picture, as a click does.  "Stop" comes at once, so each
  // picture ends after row 10, the first row during which messages run.
  void everyModulusAnswersTheAccessibleToggle() {
    QVERIFY(panel_->IsOpen());
    const auto toggle = [](QRadioButton* radio) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(radio);
      QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
      QTimer::singleShot(0, [] { HaltFlag = true; });
      iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    for (int n = 2; n <= 16; ++n) {
      QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // Vymaž
      toggle(panel_->RadioButton[n]);
      QVERIFY(panel_->RadioButton[n]->isChecked());
      QCOMPARE(ColoursOfImage(), ColoursOfFirstRows(n, 10));
    }
    // The one already chosen draws nothing.
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    toggle(panel_->RadioButton[16]);
    QCOMPARE(ColoursOfImage(), ColoursOfModulus(1));
    HaltFlag = false;
  }

  // "Konec" clicked while the first frame of the animation shows: the
  // program ends before the second frame.
  void konecDuringTheAnimationEndsTheProgramAtOnce() {
    QVERIFY(panel_->IsOpen());
    const g2d::Surface firstFrame =
        g2d::DecodeJpeg(binomgrid::AnimationFramePath(ProgramFolder.toStdString(), 1));
    KeyboardUser user(AllWaits);
    bool clicked = false;
    user.duringTurn = [&] {
      if (clicked || user.keys != WaitsBeforeTheAnimation || !(Draw2D->Image() == firstFrame)) return;
      clicked = true;
      const QPoint konec = panel_->Button5->mapTo(panel_.get(), panel_->Button5->rect().center());
      QTest::mouseClick(panel_->windowHandle(), Qt::LeftButton, {}, konec);
    };
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QVERIFY(clicked);
    QVERIFY(g2d::ApplicationQuitting());
    QCOMPARE(user.keys, WaitsBeforeTheAnimation);
    QVERIFY2(Draw2D->Image() == firstFrame, "a later frame was shown after Konec");
  }

  void cleanupTestCase() { StopPanel(); }
};

int main(int argc, char* argv[]) { return binomgrid::testing::RunPanelTest<TestPresentationInput>(argc, argv); }

#include "tst_PresentationInput.moc"
