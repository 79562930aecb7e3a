// The launcher offscreen: its list, where it looks for a program (beside
// itself first, then on PATH), and the messages when a program cannot be
// found or fails to start, and a second press while the program runs.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include <signal.h>

#include "Graph2d/qt/Language.h"
#include "launcher/Launcher.h"
#include "tests/support/VisibleTexts.h"

namespace fraktaly {

class TestLauncher : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void listsTheFivePrograms();
  void findsBesideFirstThenOnPath_data();
  void findsBesideFirstThenOnPath();
  void missingProgramGivesAMessage();
  void programThatCannotStartGivesAMessage();
  void startsAProgramAsItsOwnProcess();
  void offersTheInstalledWebSiteOnlyWhereItIs();
  void secondPressWhileRunningAsksFirst_data();
  void secondPressWhileRunningAsksFirst();
  void reusedProcessIdIsNotTheProgram();
  void languageSwitchTranslatesAndStartsInThatLanguage();

 private:
  // A file in a folder, executable or not, with the given content.
  static void MakeFile(const QString& path, const QByteArray& content, bool executable);
  // Closes the next message box, keeping its text in boxText_.
  void CloseNextBox();

  // Answers the next question box with `answer`, keeping its text in
  // boxText_ and its default button in boxDefault_.
  void AnswerNextBox(QMessageBox::StandardButton answer);
  // The process ids in a file, one a line.
  static QList<qint64> PidsIn(const QString& path);
  // The system's sleep, found on the PATH the test was started with.
  [[nodiscard]] QString SleepProgram() const;

  QTemporaryDir dir_;
  QByteArray oldPath_;
  QMessageBox::StandardButton boxDefault_ = QMessageBox::NoButton;
  QString boxText_;
};

void TestLauncher::init() {
  QVERIFY(dir_.isValid());
  // The settings of this test, never the user's.
  qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("beside")));
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("onpath")));
  oldPath_ = qgetenv("PATH");
  qputenv("PATH", dir_.filePath(QStringLiteral("onpath")).toUtf8());
  boxText_.clear();
}

void TestLauncher::cleanup() {
  qputenv("PATH", oldPath_);
  QDir(dir_.filePath(QStringLiteral("beside"))).removeRecursively();
  QDir(dir_.filePath(QStringLiteral("onpath"))).removeRecursively();
}

void TestLauncher::MakeFile(const QString& path, const QByteArray& content, bool executable) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
  f.close();
  QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
  if (executable) p |= QFile::ExeOwner;
  QVERIFY(f.setPermissions(p));
}

void TestLauncher::CloseNextBox() {
  QTimer::singleShot(0, this, [this] {
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    boxText_ = box->text();
    box->done(QMessageBox::Ok);
  });
}

void TestLauncher::AnswerNextBox(QMessageBox::StandardButton answer) {
  QTimer::singleShot(0, this, [this, answer] {
    QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    boxText_ = box->text();
    boxDefault_ = box->standardButton(box->defaultButton());
    box->button(answer)->click();
  });
}

QList<qint64> TestLauncher::PidsIn(const QString& path) {
  QList<qint64> pids;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return pids;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (!line.trimmed().isEmpty()) pids << line.trimmed().toLongLong();
  return pids;
}

QString TestLauncher::SleepProgram() const {
  return QStandardPaths::findExecutable(QStringLiteral("sleep"), QString::fromLocal8Bit(oldPath_).split(QLatin1Char(':')));
}

void TestLauncher::listsTheFivePrograms() {
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  QCOMPARE(window.windowTitle(), QStringLiteral("Fraktály a rekurze"));
  const QStringList programs = {QStringLiteral("growthplot"), QStringLiteral("chaosdice"), QStringLiteral("binomgrid"),
                                QStringLiteral("halvings"), QStringLiteral("discmover")};
  QCOMPARE(fraktaly::Programs().size(), programs.size());
  for (const fraktaly::ProgramEntry& entry : fraktaly::Programs()) {
    QVERIFY(programs.contains(entry.program));
    // Two sentences of what it teaches.
    QVERIFY2(entry.teaches.count(QRegularExpression(QStringLiteral("[.:] |[.]$"))) >= 2, qPrintable(entry.teaches));
    QPushButton* button = window.StartButton(entry.program);
    QVERIFY2(button, qPrintable(entry.program));
    QCOMPARE(button->accessibleName(), QStringLiteral("Spustit ") + entry.program);
    QVERIFY(button->isVisible());
    // Each icon is built in and drawn (not an empty picture).
    const QImage icon(QStringLiteral(":/icons/fraktaly-%1.png").arg(entry.program));
    QCOMPARE(icon.size(), QSize(128, 128));
  }
  // Every program's Czech name is shown in the window.
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  for (const fraktaly::ProgramEntry& entry : fraktaly::Programs()) {
    bool shown = false;
    for (const QLabel* l : labels) shown = shown || l->text().contains(entry.title.toHtmlEscaped());
    QVERIFY2(shown, qPrintable(entry.title));
  }
}

void TestLauncher::findsBesideFirstThenOnPath_data() {
  QTest::addColumn<int>("beside");  // 0 none, 1 executable, 2 not executable
  QTest::addColumn<bool>("onPath");
  QTest::addColumn<QString>("expected");  // folder of the result, empty for none
  QTest::newRow("beside only") << 1 << false << "beside";
  QTest::newRow("both: beside wins") << 1 << true << "beside";
  QTest::newRow("on PATH only") << 0 << true << "onpath";
  QTest::newRow("beside not executable: PATH") << 2 << true << "onpath";
  QTest::newRow("nowhere") << 0 << false << "";
  QTest::newRow("beside not executable, nowhere else") << 2 << false << "";
}

void TestLauncher::findsBesideFirstThenOnPath() {
  QFETCH(int, beside);
  QFETCH(bool, onPath);
  QFETCH(QString, expected);
  const QString name = QStringLiteral("halvings");
  if (beside) MakeFile(dir_.filePath(QStringLiteral("beside/") + name), "#!/bin/sh\n", beside == 1);
  if (onPath) MakeFile(dir_.filePath(QStringLiteral("onpath/") + name), "#!/bin/sh\n", true);
  const QString found = FindProgram(name, dir_.filePath(QStringLiteral("beside")));
  QCOMPARE(found, expected.isEmpty() ? QString() : dir_.filePath(expected + QLatin1Char('/') + name));
}

void TestLauncher::missingProgramGivesAMessage() {
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  CloseNextBox();
  QTest::mouseClick(window.StartButton(QStringLiteral("discmover")), Qt::LeftButton);
  QVERIFY2(boxText_.contains(QStringLiteral("„discmover“ nebyl nalezen")), qPrintable(boxText_));
  QVERIFY(window.isVisible());
}

void TestLauncher::programThatCannotStartGivesAMessage() {
  // Executable, but no program the system can run.
  MakeFile(dir_.filePath(QStringLiteral("beside/chaosdice")), QByteArray("\x7f" "ELF broken", 11), true);
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  CloseNextBox();
  QVERIFY(!window.Start(QStringLiteral("chaosdice")));
  QVERIFY2(boxText_.contains(QStringLiteral("„chaosdice“")) && boxText_.contains(QStringLiteral("nepodařilo spustit")),
           qPrintable(boxText_));
}

void TestLauncher::startsAProgramAsItsOwnProcess() {
  // A stand-in that leaves a mark: the launcher does not wait for it.
  const QString mark = dir_.filePath(QStringLiteral("started"));
  MakeFile(dir_.filePath(QStringLiteral("onpath/growthplot")), QStringLiteral("#!/bin/sh\necho $$ > '%1'\n").arg(mark).toUtf8(), true);
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  QTest::mouseClick(window.StartButton(QStringLiteral("growthplot")), Qt::LeftButton);
  QTRY_VERIFY(QFile::exists(mark));
  QFile f(mark);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QVERIFY(f.readAll().trimmed().toLongLong() != QCoreApplication::applicationPid());
  QVERIFY(boxText_.isEmpty());
}

void TestLauncher::offersTheInstalledWebSiteOnlyWhereItIs() {
  // bin/ beside share/fraktaly/web/, as the package installs them.
  const QString bin = dir_.filePath(QStringLiteral("beside"));
  QCOMPARE(FindWebSite(bin), QString());
  {
    Launcher window(bin);
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("openInBrowser")), nullptr);
    CloseNextBox();
    QVERIFY(!window.OpenInBrowser());
    QVERIFY2(boxText_.contains(QStringLiteral("nejsou nainstalovány")), qPrintable(boxText_));
  }
  QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("share/fraktaly/web")));
  const QString page = dir_.filePath(QStringLiteral("share/fraktaly/web/index.html"));
  MakeFile(page, "<!DOCTYPE html>", false);
  QCOMPARE(FindWebSite(bin), QFileInfo(page).absoluteFilePath());
  Launcher window(bin);
  const QLabel* link = window.findChild<QLabel*>(QStringLiteral("openInBrowser"));
  QVERIFY(link != nullptr);
  QCOMPARE(link->accessibleName(), QStringLiteral("Otevřít v prohlížeči"));
  QDir(dir_.filePath(QStringLiteral("share"))).removeRecursively();
}

void TestLauncher::secondPressWhileRunningAsksFirst_data() {
  QTest::addColumn<QMessageBox::StandardButton>("answer");
  QTest::addColumn<int>("copies");  // processes running after the second press
  QTest::newRow("No") << QMessageBox::No << 1;
  QTest::newRow("Yes") << QMessageBox::Yes << 2;
}

void TestLauncher::secondPressWhileRunningAsksFirst() {
  QFETCH(QMessageBox::StandardButton, answer);
  QFETCH(int, copies);
  // A stand-in that writes its process id and stays until killed.
  const QString pids = dir_.filePath(QStringLiteral("pids"));
  QFile::remove(pids);
  const QString sleep = SleepProgram();
  QVERIFY(!sleep.isEmpty());
  MakeFile(dir_.filePath(QStringLiteral("beside/halvings")),
           QStringLiteral("#!/bin/sh\necho $$ >> '%1'\nexec '%2' 60\n").arg(pids, sleep).toUtf8(), true);
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  QPushButton* button = window.StartButton(QStringLiteral("halvings"));
  const QString idleText = button->text();
  QCOMPARE(idleText, QStringLiteral("Spustit"));

  QTest::mouseClick(button, Qt::LeftButton);
  QTRY_COMPARE(PidsIn(pids).size(), 1);
  QVERIFY(boxText_.isEmpty());  // the first press asks nothing
  QVERIFY(window.Running(QStringLiteral("halvings")));
  QVERIFY(button->text() != idleText);
  QVERIFY2(button->text().contains(QStringLiteral("Běží")), qPrintable(button->text()));
  QCOMPARE(button->accessibleName(), QStringLiteral("Spustit halvings"));
  QCOMPARE(button->objectName(), QStringLiteral("halvings"));
  // The other programs' buttons are as before.
  QCOMPARE(window.StartButton(QStringLiteral("chaosdice"))->text(), idleText);

  AnswerNextBox(answer);
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(boxText_, QStringLiteral("Program „halvings“ už běží. Spustit další kopii?"));
  QCOMPARE(boxDefault_, QMessageBox::No);
  if (copies == 1) QTest::qWait(500);  // time enough for a wrongly started copy to write
  QTRY_COMPARE(PidsIn(pids).size(), copies);

  // Once every copy has ended, the button is as before and a press asks nothing.
  for (const qint64 pid : PidsIn(pids)) QCOMPARE(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
  QTRY_COMPARE_WITH_TIMEOUT(button->text(), idleText, 5000);
  QVERIFY(!window.Running(QStringLiteral("halvings")));
  boxText_.clear();
  QTest::mouseClick(button, Qt::LeftButton);
  QTRY_COMPARE(PidsIn(pids).size(), copies + 1);
  QVERIFY(boxText_.isEmpty());
  for (const qint64 pid : PidsIn(pids)) ::kill(static_cast<pid_t>(pid), SIGTERM);
}

// A process id taken over by another process is not the program started.
void TestLauncher::reusedProcessIdIsNotTheProgram() {
  const QString sleepPath = SleepProgram();
  QVERIFY(!sleepPath.isEmpty());
  QProcess sleeper;
  sleeper.start(sleepPath, {QStringLiteral("60")});
  QVERIFY(sleeper.waitForStarted());
  const qint64 pid = sleeper.processId();
  const unsigned long long ticks = ProcessStartTicks(pid);
  QVERIFY(ticks != 0);
  struct Case {
    const char* what;
    StartedProcess process;
    bool running;
  };
  const Case cases[] = {
      {"the process started", {pid, sleepPath, ticks}, true},
      {"same id, started at another time", {pid, sleepPath, ticks + 1}, false},
      {"no start time, same executable", {pid, sleepPath, 0}, true},
      {"no start time, another executable", {pid, dir_.filePath(QStringLiteral("beside/halvings")), 0}, false},
      {"no process id", {0, sleepPath, ticks}, false},
  };
  for (const Case& c : cases) QVERIFY2(StillRunning(c.process) == c.running, c.what);
  sleeper.kill();
  QVERIFY(sleeper.waitForFinished());
  QCOMPARE(ProcessStartTicks(pid), 0ULL);
  QVERIFY(!StillRunning({pid, sleepPath, ticks}));
}

// "Čeština / English": the window in English at once, the choice kept, and
// the programs started with it; Čeština back to the window's own texts.
void TestLauncher::languageSwitchTranslatesAndStartsInThatLanguage() {
  QCOMPARE(StoredLanguage(), QString());
  const QString arguments = dir_.filePath(QStringLiteral("arguments"));
  MakeFile(dir_.filePath(QStringLiteral("onpath/discmover")),
           QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(arguments).toUtf8(), true);
  Launcher window(dir_.filePath(QStringLiteral("beside")));
  window.show();
  QVERIFY(window.LanguageButton(QStringLiteral("cs"))->isChecked());
  const QStringList czech = fractals_test::VisibleTexts(&window);

  QTest::mouseClick(window.LanguageButton(QStringLiteral("en")), Qt::LeftButton);
  QCOMPARE(StoredLanguage(), QStringLiteral("en"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Fractals and Recursion"));
  QCOMPARE(window.StartButton(QStringLiteral("discmover"))->text(), QStringLiteral("Start"));
  // Only the switch names Czech in Czech.
  QStringList left = fractals_test::WithCzechLetters(fractals_test::VisibleTexts(&window));
  left.removeIf([](const QString& text) { return text.contains(QStringLiteral("Čeština")); });
  QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
  QTest::mouseClick(window.StartButton(QStringLiteral("discmover")), Qt::LeftButton);
  // The stand-in may still be writing: read the whole file again each time.
  const auto written = [&arguments] {
    QFile f(arguments);
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
  };
  QTRY_COMPARE(written(), QByteArray("--lang en"));

  QTest::mouseClick(window.LanguageButton(QStringLiteral("cs")), Qt::LeftButton);
  QCOMPARE(StoredLanguage(), QStringLiteral("cs"));
  // Qt's own buttons follow (Debian's catalogues of Qt).
  QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ano"));
  QCOMPARE(window.windowTitle(), QStringLiteral("Fraktály a rekurze"));
  for (const QString& text : fractals_test::VisibleTexts(&window))
    if (!text.startsWith(QStringLiteral("discmover: "))) QVERIFY2(czech.contains(text), qPrintable(text));
}

}  // namespace fraktaly

QTEST_MAIN(fraktaly::TestLauncher)
#include "tst_Launcher.moc"

