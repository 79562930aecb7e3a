// The control panel offscreen: the windows it sets up, Generace at the first
// activation only, the buttons through the presentation, failures of the
// background file shown in a message box, and "Close".
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Graph2d/qt/DrawingWindow.h"
#include "halvings/Homothety.h"
#include "Graph2d/core/PictureFiles.h"
#include "halvings/ControlPanel.h"
#include "halvings/Program.h"

namespace {

constexpr g2d::Rgb Green = halvings::FigureColour;

struct ButtonState {
  bool first, twin, close;
  bool operator==(const ButtonState&) const = default;
};

ButtonState Buttons(const halvings::ControlPanel& p) {
  return {p.Button1->isVisible(), p.Button3->isVisible(), p.Button2->isVisible()};
}

}  // namespace

class TestControlPanel : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void setsUpBothWindows();
  void generaceRunsAtTheFirstActivationOnly();
  void buttonsThroughThePresentation();
  void aPressDuringTheFramesEndsTheNextWait();
  void workingFileLivesInACacheFolderOfItsOwn();
  void unwritableBackgroundFileShowsAnErrorAndTheProgramGoesOn();
  void unwritableCacheFolderShowsAnErrorAndTheProgramGoesOn();
  void backgroundFileRemovedDuringAWaitShowsAnError();
  void closingTheDrawingWindowDuringAWaitEndsTheProgram();  // last: the end cannot be undone

 private:
  // The working file of the running panel.
  [[nodiscard]] QString Background() const { return QString::fromStdString(panel_->BackgroundPath()); }
  // Creates the panel (current folder and cache folder fresh), shows it, and
  // waits until it is active (not when an error box takes the activation).
  void StartPanel(bool waitUntilActive = true);
  // Every 15 ms: closes a message box (keeping its text) and presses the
  // twin "Continue" when a wait is pending, calling atPress with the press's
  // number; with pressDuringFrames, also presses once during phase 1.
  void PlayTheUser(const std::function<void(int)>& atPress = {}, bool pressDuringFrames = false);

  std::unique_ptr<QTemporaryDir> dir_;
  QString oldDir_;
  QString cache_;
  std::unique_ptr<halvings::Program> program_;
  halvings::ControlPanel* panel_ = nullptr;  // the program's
  QTimer* user_ = nullptr;
  QStringList errors_;
  int presses_ = 0;
};

void TestControlPanel::init() {
  oldDir_ = QDir::currentPath();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  QVERIFY(QDir::setCurrent(dir_->path()));
  cache_ = dir_->filePath(QStringLiteral("cache"));
  qputenv("XDG_CACHE_HOME", cache_.toUtf8());
  errors_.clear();
  presses_ = 0;
}

void TestControlPanel::cleanup() {
  delete user_;
  user_ = nullptr;
  program_.reset();  // the drawing window, and with it the panel
  panel_ = nullptr;
  QDir::setCurrent(oldDir_);
  dir_.reset();
}

void TestControlPanel::StartPanel(bool waitUntilActive) {
  program_ = std::make_unique<halvings::Program>();
  panel_ = &program_->Panel();
  panel_->show();
  panel_->activateWindow();
  if (waitUntilActive) QVERIFY(QTest::qWaitForWindowActive(panel_));
}

void TestControlPanel::PlayTheUser(const std::function<void(int)>& atPress, bool pressDuringFrames) {
  user_ = new QTimer;
  QObject::connect(user_, &QTimer::timeout, [this, atPress, pressDuringFrames, pressed = false]() mutable {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      errors_ << box->text();
      box->done(QMessageBox::Ok);
      return;
    }
    if (!panel_ || !panel_->Button3->isVisible()) return;
    if (panel_->Waiting()) {
      ++presses_;
      if (atPress) atPress(presses_);
      QTest::mouseClick(panel_->Button3, Qt::LeftButton);
    } else if (pressDuringFrames && presses_ == 2 && !pressed) {
      pressed = true;  // after the second wait: phase 1's frames run
      QTest::mouseClick(panel_->Button3, Qt::LeftButton);
    }
  });
  user_->start(15);
}

void TestControlPanel::setsUpBothWindows() {
  StartPanel();
  QVERIFY(Draw2D != nullptr);
  QVERIFY(panel_->windowFlags() & Qt::FramelessWindowHint);
  QVERIFY(Draw2D->windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(panel_->pos(), QPoint(50, 50));
  QCOMPARE(Draw2D->pos(), QPoint(50, 50));
  QCOMPARE(Draw2D->size(), QSize(890, 647));
  QCOMPARE(Draw2D->windowTitle(), QStringLiteral("2D - Curves"));
  QCOMPARE(panel_->windowTitle(), QStringLiteral("Control Panel "));
  QCOMPARE(Draw2D->Image1->size(), QSize(695, 647));
  QCOMPARE(Draw2D->Image1->pos(), QPoint(1, 1));
  QCOMPARE(Draw2D->Panel1->geometry(), QRect(23, 0, 799, 649));
  QCOMPARE(Draw2D->Plane().ImageWidth(), 695);
  QCOMPARE(Draw2D->Image().Width(), 695);
  QVERIFY(!Draw2D->Image2->isVisible());
  QCOMPARE(Draw2D->Plane().Image2Surface().Width(), 697);
  QCOMPARE(Draw2D->Plane().Image2Surface().Height(), 649);
  QVERIFY(Draw2D->isVisible());
  // A tool window of the drawing window: window managers keep it above.
  QCOMPARE(panel_->parentWidget(), static_cast<QWidget*>(Draw2D));
  QCOMPARE(panel_->windowType(), Qt::Tool);
  QCOMPARE(Buttons(*panel_), (ButtonState{true, false, false}));
  QCOMPARE(panel_->Button1->accessibleName(), QStringLiteral("Continue"));
  QCOMPARE(panel_->Button3->accessibleName(), QStringLiteral("Continue"));
  QCOMPARE(panel_->Button2->accessibleName(), QStringLiteral("Close"));
}

void TestControlPanel::generaceRunsAtTheFirstActivationOnly() {
  StartPanel();
  // Start-up activated the panel: M is drawn and the background file written.
  QCOMPARE(Draw2D->Image().Pixel(116, 485), Green);
  QVERIFY(QFile::exists(Background()));
  QVERIFY(g2d::LoadBmp(panel_->BackgroundPath()) == Draw2D->Image());

  // A later activation (after the drawing window was active) draws nothing.
  Draw2D->Plane().FillBackground(255, 255, 255);
  QFile::remove(Background());
  Draw2D->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(Draw2D));
  panel_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(panel_));
  QCOMPARE(Draw2D->Image().Pixel(116, 485), g2d::White);
  QVERIFY(!QFile::exists(Background()));
}

void TestControlPanel::workingFileLivesInACacheFolderOfItsOwn() {
  StartPanel();
  const QFileInfo file(Background());
  QCOMPARE(file.fileName(), QStringLiteral("podklad.bmp"));
  QVERIFY(file.exists());
  QVERIFY2(file.absolutePath().startsWith(cache_ + QLatin1Char('/')), qPrintable(file.absolutePath()));
  QVERIFY(!QFile::exists(QStringLiteral("podklad.bmp")));  // nothing in the current folder
  // The folder holds nothing else and goes with the program's windows.
  QCOMPARE(QDir(file.absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
           QStringList{QStringLiteral("podklad.bmp")});
  program_.reset();
  panel_ = nullptr;
  QVERIFY(!QFileInfo::exists(file.absolutePath()));
  QVERIFY(QFileInfo::exists(cache_));  // the user's cache folder itself stays
}

void TestControlPanel::buttonsThroughThePresentation() {
  StartPanel();
  QList<ButtonState> seen;
  PlayTheUser([&](int) { seen << Buttons(*panel_); });
  QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // returns at the presentation's end
  QVERIFY(errors_.isEmpty());
  QCOMPARE(presses_, 9);  // one for each wait
  // During the presentation only the twin is shown; at the end only "Close".
  QVERIFY(!seen.isEmpty());
  for (const ButtonState& s : seen) QCOMPARE(s, (ButtonState{false, true, false}));
  QCOMPARE(Buttons(*panel_), (ButtonState{false, false, true}));
  // The three images on M's places.
  QCOMPARE(Draw2D->Image().Pixel(116, 485), halvings::Phases[0].colour);
  QCOMPARE(Draw2D->Image().Pixel(579, 485), halvings::Phases[1].colour);
  QCOMPARE(Draw2D->Image().Pixel(347, 90), halvings::Phases[2].colour);
}

void TestControlPanel::aPressDuringTheFramesEndsTheNextWait() {
  StartPanel();
  PlayTheUser({}, true);
  QTest::mouseClick(panel_->Button1, Qt::LeftButton);
  QVERIFY(errors_.isEmpty());
  // The wait after phase 1 took the press made during its frames.
  QCOMPARE(presses_, 8);
  QCOMPARE(Buttons(*panel_), (ButtonState{false, false, true}));
}

void TestControlPanel::unwritableBackgroundFileShowsAnErrorAndTheProgramGoesOn() {
  // Write access taken away after the working folder was made: a folder in
  // the way of the file, so that no write succeeds, not even for root.
  PlayTheUser();
  program_ = std::make_unique<halvings::Program>();
  panel_ = &program_->Panel();
  QVERIFY(QDir().mkdir(Background()));
  panel_->show();
  panel_->activateWindow();
  QTRY_COMPARE(errors_.size(), 1);
  QVERIFY2(errors_[0].contains(QStringLiteral("podklad.bmp")), qPrintable(errors_[0]));
  QCOMPARE(Draw2D->Image().Pixel(116, 485), Green);  // the figure stays drawn
  QVERIFY(panel_->isVisible());
  QVERIFY(Draw2D->isVisible());
  QVERIFY(!g2d::ApplicationQuitting());
  QCOMPARE(Buttons(*panel_), (ButtonState{true, false, false}));
}

void TestControlPanel::unwritableCacheFolderShowsAnErrorAndTheProgramGoesOn() {
  // A file where the cache folder should be: no folder can be made there,
  // not even by root, who may write into read-only folders.
  QFile blocker(cache_);
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  PlayTheUser();
  StartPanel(false);
  QTRY_COMPARE(errors_.size(), 1);
  QVERIFY2(errors_[0].contains(cache_ + QLatin1Char('/')) && errors_[0].endsWith(QStringLiteral("podklad.bmp")),
           qPrintable(errors_[0]));
  QCOMPARE(Draw2D->Image().Pixel(116, 485), Green);
  QVERIFY(Draw2D->isVisible());
  QVERIFY(!g2d::ApplicationQuitting());
  QCOMPARE(Buttons(*panel_), (ButtonState{true, false, false}));
}

void TestControlPanel::backgroundFileRemovedDuringAWaitShowsAnError() {
  StartPanel();
  PlayTheUser([this](int press) {
    if (press == 2) QFile::remove(Background());  // during the wait before phase 1
  });
  QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // returns when the read fails
  QTRY_COMPARE(errors_.size(), 1);
  QVERIFY2(errors_[0].startsWith(QStringLiteral("Cannot open file ")), qPrintable(errors_[0]));
  QVERIFY2(errors_[0].endsWith(QStringLiteral("podklad.bmp")), qPrintable(errors_[0]));
  // The presentation cannot be resumed: the twin stays, nothing waits for it.
  user_->stop();
  QCOMPARE(Buttons(*panel_), (ButtonState{false, true, false}));
  QTest::mouseClick(panel_->Button3, Qt::LeftButton);
  QCOMPARE(Buttons(*panel_), (ButtonState{false, true, false}));
  QVERIFY(!g2d::ApplicationQuitting());
  QVERIFY(Draw2D->isVisible());
}

void TestControlPanel::closingTheDrawingWindowDuringAWaitEndsTheProgram() {
  StartPanel();
  int waitsSeen = 0;
  QTimer::singleShot(100, [&] {
    waitsSeen = panel_->Button3->isVisible();
    Draw2D->close();
  });
  QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // the first wait is pending
  QCOMPARE(waitsSeen, 1);
  QVERIFY(g2d::ApplicationQuitting());
  QVERIFY(!Draw2D->isVisible());
  QVERIFY(!panel_->isVisible());
  QCOMPARE(Buttons(*panel_), (ButtonState{false, false, false}));  // hidden with their window
}

QTEST_MAIN(TestControlPanel)
#include "tst_ControlPanel.moc"
