// halvings' working folder: at start the folders left by processes that no
// longer run are removed (by the process id in their names), a running
// program's folder and anything not named like a working folder stay; and a
// halvings ended by SIGTERM, SIGHUP or SIGINT removes its own folder, as
// closing its window does, and is seen ended by that signal.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <set>

#include "halvings/WorkingFolder.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#endif

namespace {

bool MakeFolder(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  QFile file(path + QStringLiteral("/podklad.bmp"));
  return file.open(QIODevice::WriteOnly) && file.write("BM") == 2;
}

// The working file of the process `pid` under root, empty while there is none.
QString FindBackgroundFile(const QString& root, qint64 pid) {
  QDirIterator it(root, {QStringLiteral("podklad.bmp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    if (QFileInfo(file).dir().dirName().startsWith(QString::number(pid) + QLatin1Char('-'))) return file;
  }
  return {};
}

}  // namespace

class TestWorkingFolder : public QObject {
  Q_OBJECT

 private slots:
  void ownerFromName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<long long>("owner");  // 0: not a working folder's name
    QTest::newRow("usual") << "4242-aB3xYz" << 4242LL;
    QTest::newRow("one digit") << "7-000000" << 7LL;
    QTest::newRow("large id") << "4194304-Qwerty" << 4194304LL;
    QTest::newRow("no suffix") << "4242" << 0LL;
    QTest::newRow("short suffix") << "4242-abcde" << 0LL;
    QTest::newRow("long suffix") << "4242-abcdefg" << 0LL;
    QTest::newRow("odd suffix") << "4242-ab.def" << 0LL;
    QTest::newRow("zero id") << "0-abcdef" << 0LL;
    QTest::newRow("leading zero") << "0042-abcdef" << 0LL;
    QTest::newRow("negative") << "-42-abcdef" << 0LL;
    QTest::newRow("word") << "qtshadercache-abcdef" << 0LL;
    QTest::newRow("too long an id") << "12345678901-abcdef" << 0LL;
  }
  void ownerFromName() {
    QFETCH(QString, name);
    QFETCH(long long, owner);
    const std::optional<long long> got = halvings::WorkingFolderOwner(name);
    QCOMPARE(got.value_or(0), owner);
  }

  // Which folders go, with the running processes given by the test.
  void staleFoldersGo() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    const std::set<long long> running{100, 300};
    struct Entry {
      const char* name;
      bool folder;
      bool stays;
    };
    const Entry entries[] = {
        {"100-aaaaaa", true, true},     // its process runs
        {"300-bbbbbb", true, true},     // its process runs
        {"200-cccccc", true, false},    // dead
        {"200-dddddd", true, false},    // the same dead process twice
        {"400-eeeeee", true, false},    // dead
        {"500-ffffff", false, true},    // a file, not a folder
        {"qtpipelinecache", true, true},
        {"notes", false, true},
        {"600", true, true},
    };
    for (const Entry& e : entries) {
      const QString path = cache.filePath(QString::fromLatin1(e.name));
      if (e.folder) {
        QVERIFY(MakeFolder(path));
      } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
      }
    }
    // A link named like a dead process's folder, to a folder elsewhere: neither goes.
    QTemporaryDir elsewhere;
    QVERIFY(MakeFolder(elsewhere.filePath(QStringLiteral("target"))));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target")), cache.filePath(QStringLiteral("700-gggggg"))));

    QStringList removed = halvings::RemoveStaleWorkingFolders(
        cache.path(), [&](long long pid) { return running.count(pid) > 0; });
    removed.sort();
    QCOMPARE(removed, (QStringList{"200-cccccc", "200-dddddd", "400-eeeeee"}));
    for (const Entry& e : entries)
      QVERIFY2(QFileInfo::exists(cache.filePath(QString::fromLatin1(e.name))) == e.stays, e.name);
    QVERIFY(QFileInfo(cache.filePath(QStringLiteral("700-gggggg"))).isSymLink());
    QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("target/podklad.bmp"))));
  }

  // With the system's answer: a finished child's folder goes, a sleeping
  // child's and this process's own stay.
  void staleFoldersOfRealProcesses() {
    QTemporaryDir cache;
    QVERIFY(cache.isValid());
    QProcess finished;
    finished.start(QStringLiteral("true"));
    QVERIFY(finished.waitForStarted());
    const qint64 deadPid = finished.processId();
    QVERIFY(finished.waitForFinished());
    QProcess sleeping;
    sleeping.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(sleeping.waitForStarted());
    const qint64 livePid = sleeping.processId();

    QVERIFY(!halvings::ProcessRunning(deadPid));
    QVERIFY(halvings::ProcessRunning(livePid));
    QVERIFY(halvings::ProcessRunning(QCoreApplication::applicationPid()));
    const QString dead = cache.filePath(QString::number(deadPid) + QStringLiteral("-Xy12ab"));
    const QString live = cache.filePath(QString::number(livePid) + QStringLiteral("-Xy12ab"));
    const QString own = cache.filePath(QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-Xy12ab"));
    for (const QString& path : {dead, live, own}) QVERIFY(MakeFolder(path));

    QCOMPARE(halvings::RemoveStaleWorkingFolders(cache.path()), QStringList{QFileInfo(dead).fileName()});
    QVERIFY(!QFileInfo::exists(dead));
    QVERIFY(QFileInfo::exists(live + QStringLiteral("/podklad.bmp")));
    QVERIFY(QFileInfo::exists(own + QStringLiteral("/podklad.bmp")));
    sleeping.kill();
    sleeping.waitForFinished();
  }

#ifdef Q_OS_UNIX
  // The program itself, offscreen: a stale folder is gone once it has made its
  // own, and after the signal its own is gone too.
  void signalEndsTheProgramCleanly_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int{SIGTERM};
    QTest::newRow("SIGHUP") << int{SIGHUP};
    QTest::newRow("SIGINT") << int{SIGINT};
  }
  void signalEndsTheProgramCleanly() {
    QFETCH(int, signal);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString cache = home.filePath(QStringLiteral("cache"));
    const QString stale = cache + QStringLiteral("/halvings/999999999-abcdef");
    QVERIFY(MakeFolder(stale));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home.path());
    program.start(QStringLiteral(HALVINGS_BINARY), {});
    QVERIFY(program.waitForStarted());

    QString work;
    QTRY_VERIFY_WITH_TIMEOUT(!(work = FindBackgroundFile(cache, program.processId())).isEmpty(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(work).size(), qint64{54 + 696 * 3 * 647}, 10000);  // 695 x 647, rows padded
    QVERIFY(!QFileInfo::exists(stale));

    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);  // ended by the signal, as before
    QCOMPARE(program.exitCode(), signal);
    QVERIFY2(!QFileInfo::exists(QFileInfo(work).path()), qPrintable(work));
    QCOMPARE(QDir(cache + QStringLiteral("/halvings")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
  }
#endif
};

QTEST_GUILESS_MAIN(TestWorkingFolder)
#include "tst_WorkingFolder.moc"
