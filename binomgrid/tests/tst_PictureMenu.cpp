// The picture menu during the presentation: Ctrl+C and Ctrl+S copy and save
// the picture of a wait without ending it, any other key still ends it, and
// the suggested names say which picture is shown.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <functional>
#include <map>

#include "binomgrid/ControlPanel.h"
#include "binomgrid/tests/PanelTest.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureMenu.h"

namespace {

using binomgrid::testing::AllWaits;

QWindow* Active() { return QGuiApplication::focusWindow(); }

// Plays a keyboard user, as the window system delivers keys: at every wait
// it ends the wait with Space; at the waits chosen it first copies and saves
// the picture and checks that the wait goes on, then ends it with `endKey`.
class KeyboardUser : public QObject {
 public:
  KeyboardUser(QString folder, std::map<int, std::pair<QString, Qt::Key>> special)
      : folder_(std::move(folder)), special_(std::move(special)) {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
  }
  int waits = 0;  // waits ended
  QStringList errors;
  QStringList saved;

 private:
  void Act() {
    if (Draw2D == nullptr || g2d::ApplicationQuitting()) return;
    // Dialogs first: Ctrl+S's key is still pending while its dialog runs.
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      const QString path = QDir(folder_).filePath(QFileInfo(dialog->selectedFiles().value(0)).fileName());
      saved << path;
      dialog->selectFile(path);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
      return;
    }
    if (binomgrid::testing::CloseMessageBox(errors)) return;
    if (keyPending_) return;
    if (!steps_.empty()) {
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      return;
    }
    // A person answers a wait a moment after it began.
    const bool seenBefore = waitSeen_;
    waitSeen_ = HaltFlag;
    if (!HaltFlag || !seenBefore) return;
    waitSeen_ = false;
    const int wait = waits + 1;
    if (waits == AllWaits) {
      errors << QStringLiteral("a wait beyond the last");
      g2d::QuitApplication();
      return;
    }
    const auto found = special_.find(wait);
    if (found == special_.end()) {
      Press(Qt::Key_Space, Qt::NoModifier, wait);
      return;
    }
    const auto [name, endKey] = found->second;
    const auto check = [this, wait](bool ok, const QString& what) {
      if (!ok) errors << QStringLiteral("wait %1: %2").arg(wait).arg(what);
    };
    steps_.push_back([=, this] {
      check(Draw2D->Pictures().SuggestedName() == name, "suggested " + Draw2D->Pictures().SuggestedName());
      QApplication::clipboard()->clear();
      Press(Qt::Key_C, Qt::ControlModifier, -1);
    });
    steps_.push_back([=, this] {
      check(HaltFlag, "Ctrl+C ended the wait");
      check(g2d::SurfaceFromImage(QApplication::clipboard()->image()) == Draw2D->Image(), "clipboard differs");
      Press(Qt::Key_S, Qt::ControlModifier, -1);  // the dialog is answered above
    });
    steps_.push_back([=, this] {
      check(HaltFlag, "Ctrl+S ended the wait");
      const QString file = QDir(folder_).filePath(name + QStringLiteral(".png"));
      check(saved.value(saved.size() - 1) == file, "saved as " + saved.value(saved.size() - 1));
      check(g2d::SurfaceFromImage(QImage(file)) == Draw2D->Image(), "saved picture differs");
      Press(endKey, Qt::NoModifier, wait);
    });
  }

  // Delivered from a timer of its own: a handler that the key starts must not
  // block this one.  `wait`: the wait that this key ends, counted once the key
  // has gone (-1: a key that must not end one).
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, int wait) {
    QWindow* window = Active();
    if (window != Draw2D->windowHandle()) errors << QStringLiteral("the drawing window is not active");
    if (window == nullptr) return;
    keyPending_ = true;
    QTimer::singleShot(0, window, [this, window, key, modifiers, wait] {
      if (wait > 0) waits = wait;
      QTest::keyClick(window, key, modifiers);
      keyPending_ = false;
    });
  }

  QString folder_;
  std::map<int, std::pair<QString, Qt::Key>> special_;
  std::deque<std::function<void()>> steps_;
  bool waitSeen_ = false;
  bool keyPending_ = false;
  QTimer timer_;
};

}  // namespace

class TestPictureMenu : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() {
    StartPanel();
  }

  void copyAndSaveDoNotEndAWait() {
    QTemporaryDir scratch;
    // A wait of the numbered triangle, the fourth slide and the parity
    // picture; the second ends with a letter in place of Space.
    KeyboardUser user(scratch.path(), {{3, {QStringLiteral("pascal-numbers"), Qt::Key_Space}},
                                       {140, {QStringLiteral("pascal-slide-04"), Qt::Key_A}},
                                       {AllWaits, {QStringLiteral("pascal-parity"), Qt::Key_Space}}});
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QCOMPARE(user.errors, QStringList{});
    QCOMPARE(user.waits, AllWaits);
    QCOMPARE(user.saved.size(), 3);
    QVERIFY(panel_->IsOpen());
    QVERIFY(!g2d::ApplicationQuitting());

    // The moduli name their pictures; a cleared picture has the program's name.
    QTimer::singleShot(0, [] { HaltFlag = true; });
    QTest::mouseClick(panel_->RadioButton[5], Qt::LeftButton);
    QCOMPARE(Draw2D->Pictures().SuggestedName(), QStringLiteral("pascal-mod-5"));
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);
    QCOMPARE(Draw2D->Pictures().SuggestedName(), QCoreApplication::applicationName());
    HaltFlag = false;
  }

  void cleanupTestCase() { StopPanel(); }
};

int main(int argc, char* argv[]) { return binomgrid::testing::RunPanelTest<TestPictureMenu>(argc, argv); }

#include "tst_PictureMenu.moc"
