// halvings in English: no Czech letter in the panel, the drawing window (its
// picture menu included) or a message box; the English explanatory picture
// in the drawing window; every caption fits its control; and the command
// line's help and messages in English.  Run on a 1024x768 screen, also at
// twice the scale.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "Graph2d/core/PictureFiles.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"
#include "Graph2d/qt/PictureExport.h"
#include "halvings/ControlPanel.h"
#include "halvings/Program.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/VisibleTexts.h"

namespace {

testsupport::ProgramRun RunHalvings(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(HALVINGS_BINARY), arguments);
}

// Captions wider than their controls: "object: text (text width > width)".
QStringList ClippedCaptions(const QWidget* root) {
  QStringList clipped;
  QList<const QWidget*> widgets{root};
  for (const QWidget* child : root->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* w : widgets) {
    QString text;
    int room = w->width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->wordWrap()) continue;
      text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      text = button->text();
      room -= 8;  // the button's frame
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
      text = box->title();
    }
    text.remove(QLatin1Char('&'));
    const int needed = w->fontMetrics().horizontalAdvance(text);
    if (!text.isEmpty() && needed > room)
      clipped << QStringLiteral("%1: %2 (%3 > %4)").arg(w->objectName(), text).arg(needed).arg(room);
  }
  return clipped;
}

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    static char program[] = "halvings", lang[] = "--lang", en[] = "en";
    static char* argv[] = {program, lang, en, nullptr};
    QCOMPARE(g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("halvings"), 3, argv),
             QStringLiteral("en"));
    QVERIFY(dir_.isValid());
    oldDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
  }
  void cleanupTestCase() { QDir::setCurrent(oldDir_); }

  // The panel and the drawing window at start, and the message box of a
  // background file that cannot be written (a file stands where the cache
  // folder should be).
  void englishWindowsAndMessageBox() {
    const QString cache = dir_.filePath(QStringLiteral("blocked-cache"));
    QFile blocker(cache);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_CACHE_HOME", cache.toUtf8());

    QStringList boxTexts;
    QTimer user;
    connect(&user, &QTimer::timeout, [&boxTexts] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        boxTexts << fractals_test::VisibleTexts(box);
        box->done(QMessageBox::Ok);
      }
    });
    user.start(15);
    auto program = std::make_unique<halvings::Program>();
    halvings::ControlPanel& panel = program->Panel();
    panel.show();
    panel.activateWindow();
    QTRY_VERIFY(!boxTexts.isEmpty());
    QVERIFY2(boxTexts.join(QLatin1Char('\n')).contains(QStringLiteral("podklad.bmp")), qPrintable(boxTexts.join('\n')));

    QStringList texts = fractals_test::VisibleTexts(Draw2D) + fractals_test::VisibleTexts(&panel) + boxTexts;
    QVERIFY(texts.join(QLatin1Char('\n')).contains(QStringLiteral("Continue")));
    QCOMPARE(fractals_test::WithCzechLetters(texts), QStringList());

    // Hidden controls included: the twin "Continue" and "Close" of the
    // presentation's later steps.
    QCOMPARE(ClippedCaptions(&panel), QStringList());
    QCOMPARE(ClippedCaptions(Draw2D), QStringList());
    program.reset();
    qunsetenv("XDG_CACHE_HOME");
  }

  // The drawing window holds the English picture, whose formulas differ from
  // the Czech one's.
  void englishExplanatoryPicture() {
    qputenv("XDG_CACHE_HOME", dir_.filePath(QStringLiteral("cache")).toUtf8());
    auto program = std::make_unique<halvings::Program>();
    const g2d::Surface english = g2d::SurfaceFromImage(QImage(QStringLiteral(":/halvings/explanation_en.bmp")));
    const g2d::Surface czech = g2d::SurfaceFromImage(QImage(QStringLiteral(":/halvings/explanation.bmp")));
    QCOMPARE(english.Width(), 697);
    QVERIFY(!(english == czech));
    QVERIFY(Draw2D->Plane().Image2Surface() == english);
    program.reset();
    qunsetenv("XDG_CACHE_HOME");
  }

  // --lang en on the command line: the help, a bad value, a missing --output
  // and an unknown option, in English.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--depth D";
    QTest::newRow("depth too deep") << QStringList{"--depth", "99", "--output", "m.png"} << 2
                                    << "halvings: the depth must be a whole number from 0 to 14, not '99'";
    QTest::newRow("depth twice") << QStringList{"--depth", "1", "--depth", "2", "--output", "m.png"} << 2
                                 << "halvings: option --depth is given more than once";
    QTest::newRow("depth without output") << QStringList{"--depth", "3"} << 2
                                          << "halvings: option --depth also needs the option --output FILE";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << 2 << "halvings: unknown option '--colour'";
    QTest::newRow("bad size") << QStringList{"--output", "m.png", "--size", "0x5"} << 2 << "halvings: ";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const auto run = RunHalvings(QStringList{"--lang", "en"} + arguments);
    QCOMPARE(run.status, status);
    const QString said = status == 0 ? run.Out() : run.Err();
    QVERIFY2(said.contains(expected), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("Try: halvings --help")) == (status == 0), qPrintable(said));
    QCOMPARE(fractals_test::WithCzechLetters(said.split(QLatin1Char('\n'))), QStringList());
  }

 private:
  QTemporaryDir dir_;
  QString oldDir_;
};

QTEST_MAIN(TestLanguage)
#include "tst_Language.moc"
