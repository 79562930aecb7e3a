// The launcher offscreen: its list, where it looks for a program (beside
// itself first, then on PATH), and the messages when a program cannot be
// found or fails to start.
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "launcher/Launcher.h"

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

 private:
  // A file in a folder, executable or not, with the given content.
  static void MakeFile(const QString& path, const QByteArray& content, bool executable);
  // Closes the next message box, keeping its text in boxText_.
  void CloseNextBox();

  QTemporaryDir dir_;
  QByteArray oldPath_;
  QString boxText_;
};

void TestLauncher::init() {
  QVERIFY(dir_.isValid());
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

}  // namespace fraktaly

QTEST_MAIN(fraktaly::TestLauncher)
#include "tst_Launcher.moc"

