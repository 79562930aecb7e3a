// discmover in English: no Czech letter in the window through a walk of its
// modes (the list, playback, play mode with the hint and refused moves, the
// graph), every caption fitting its control on a 1024x768 screen, and the
// command line's help, messages and move list in English.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Graph2d/qt/Language.h"
#include "discmover/DiscSpinEdit.h"
#include "discmover/GraphView.h"
#include "discmover/MainWindow.h"
#include "discmover/TowersView.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/VisibleTexts.h"

namespace {

using discmover::MainWindow;

// Starts the built discmover program with the given arguments; the returned run holds its exit
// status and what it wrote to standard output and to standard error.
testsupport::ProgramRun RunDiscmover(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(DISCMOVER_BINARY), arguments);
}

// Captions wider than their controls: "object: text (text width > width)".
QStringList ClippedCaptions(const QWidget* root) {
  // Walks the root and all its descendants, skipping hidden ones, and compares each caption's
  // width in the widget's own font with the widget's width less a fixed allowance. Word-wrapped
  // labels are skipped because they break lines rather than clip, and widgets of any other kind
  // keep an empty text and are never reported. Example: a check box 120 wide whose caption needs
  // 105 has room 100, so it is listed as "name: caption (105 > 100)".
  QStringList clipped;
  QList<const QWidget*> widgets{root};
  for (const QWidget* child : root->findChildren<const QWidget*>()) widgets << child;
  for (const QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    QString text;
    int room = w->width();
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      if (label->wordWrap()) continue;
      text = label->text();
    } else if (const auto* box = qobject_cast<const QCheckBox*>(w)) {
      text = box->text();
      room -= 20;  // the box itself
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      text = button->text();
      room -= 8;  // the button's frame
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
      text = group->title();
    }
    // Ampersands mark mnemonics and are not drawn, so they must not count towards the width.
    text.remove(QLatin1Char('&'));
    const int needed = w->fontMetrics().horizontalAdvance(text);
    if (!text.isEmpty() && needed > room)
      clipped << QStringLiteral("%1: %2 (%3 > %4)").arg(w->objectName(), text).arg(needed).arg(room);
  }
  return clipped;
}

// Every text of the window, the list and the status lines included.
QStringList AllTexts(const MainWindow& form) {
  // The memo and both status lines are appended explicitly to the window's visible texts, so the
  // check for Czech letters sees them at every step.
  return fractals_test::VisibleTexts(&form) << form.Memo1->toPlainText() << form.StatusLabel->text()
                                            << form.MessageLabel->text();
}

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  // Czech is passed as the default and the arguments ask for English, so the chosen language must
  // be "en"; the window built in englishWalk then shows English.
  void initTestCase() {
    static char program[] = "discmover", lang[] = "--lang", en[] = "en";
    static char* argv[] = {program, lang, en, nullptr};
    QCOMPARE(g2d::ChooseLanguage(g2d::CommandLine::Language::Czech, QStringLiteral("discmover"), 3, argv),
             QStringLiteral("en"));
  }

  // Each step of the walk leaves English texts only, and captions that fit.
  void englishWalk() {
    MainWindow form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // On failure the message gives the frame's width and height.
    QVERIFY2(form.frameGeometry().right() < 1024 && form.frameGeometry().bottom() < 768,
             qPrintable(QStringLiteral("%1x%2").arg(form.frameGeometry().width()).arg(form.frameGeometry().height())));
    form.SpinEditN->setValue(3);
    QCOMPARE(form.Memo1->toPlainText().split(QLatin1Char('\n')).first(), QStringLiteral("  1. Move a disc from 1 to 2"));
    QStringList texts;
    QStringList clipped;
    // Pending events are processed first so the texts and layout reflect the last action; each
    // text and clipped caption is tagged with the step's name, so a failure names where it
    // happened.
    const auto look = [&](const char* step) {
      QApplication::processEvents();
      for (const QString& t : AllTexts(form)) texts << QStringLiteral("%1 | %2").arg(QLatin1String(step), t);
      for (const QString& c : ClippedCaptions(&form)) clipped << QStringLiteral("%1 | %2").arg(QLatin1String(step), c);
    };
    look("start");
    QVERIFY(form.StatusLabel->text().contains(QStringLiteral("7 moves")));
    // The first click starts playback and the second pauses it before stepping to move 1.
    form.PlayButton->click();
    look("playing");
    form.PlayButton->click();
    form.GoToStep(1);
    look("move 1");
    QCOMPARE(form.StatusLabel->text(), QStringLiteral("Move 1 of 7"));
    form.SpinEditN->setValue(1);
    form.GoToStep(0);
    look("one disc");
    QVERIFY(form.StatusLabel->text().contains(QStringLiteral("1 move.")));
    form.SpinEditN->setValue(3);

    form.PlayYourselfButton->click();
    form.HintCheckBox->setChecked(true);
    look("play mode");
    // Each pair of picks moves the top disc from the first peg to the second.
    form.PickPeg(1);
    form.PickPeg(3);  // off the shortest solution
    look("detour");
    QVERIFY(form.MessageLabel->text().contains(QStringLiteral("Best move")));
    form.UndoButton->click();
    look("undone");
    form.PickPeg(1);
    form.PickPeg(2);
    look("on the solution");
    QVERIFY(form.MessageLabel->text().contains(QStringLiteral("next move")));
    // After 1 to 2, the smallest disc is on peg 2, so moving the next disc from peg 1 onto it is
    // refused.
    form.PickPeg(1);
    form.PickPeg(2);  // larger onto smaller
    look("refused move");
    QVERIFY(form.MessageLabel->text().contains(QStringLiteral("larger disc")));
    // Peg 3 is empty at this point, so picking it as the source is refused.
    form.PickPeg(3);  // an empty source
    look("empty peg");
    QVERIFY(form.MessageLabel->text().contains(QStringLiteral("no disc")));
    form.PlayYourselfButton->click();

    form.GraphCheckBox->setChecked(true);
    look("graph");
    // Ten discs are more than the graph holds, so it shows a line of text instead of points, and
    // that text is checked too.
    form.SpinEditN->setValue(10);
    look("graph of too many discs");

    // All steps are collected before checking, so one failure lists every offending text at once.
    QCOMPARE(fractals_test::WithCzechLetters(texts), QStringList());
    QCOMPARE(clipped, QStringList());
  }

  // --lang en on the command line: the help, bad values and the move list.
  void commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expected");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "--discs N";
    QTest::newRow("list of 3") << QStringList{"--discs", "3"} << 0
                               << "  1. Move a disc from 1 to 2\n  2. Move a disc from 1 to 3\n"
                                  "  3. Move a disc from 2 to 3\n  4. Move a disc from 1 to 2\n"
                                  "  5. Move a disc from 3 to 1\n  6. Move a disc from 3 to 2\n"
                                  "  7. Move a disc from 1 to 2\n";
    // A leading newline marks a row checked as a substring; move 10 has two digits and so no
    // padding.
    QTest::newRow("tenth move") << QStringList{"--discs", "4"} << 0 << "\n10. Move a disc from 3 to 1\n";
    QTest::newRow("no discs") << QStringList{"--discs", "0"} << 2
                              << "discmover: the number of discs must be a whole number from 1 to 30, not '0'";
    QTest::newRow("after, one disc") << QStringList{"--discs", "1", "--after", "2"} << 2
                                     << "discmover: the move must be a whole number from 0 to 1 for 1 disc, not '2'";
    QTest::newRow("after, two discs") << QStringList{"--discs", "2", "--after", "4"} << 2
                                      << "discmover: the move must be a whole number from 0 to 3 for 2 discs, not '4'";
    QTest::newRow("graph without output") << QStringList{"--discs", "2", "--graph"} << 2
                                          << "discmover: option --graph also needs the option --output FILE";
    QTest::newRow("unknown option") << QStringList{"--pegs", "4"} << 2 << "discmover: unknown option '--pegs'";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, expected);
    const auto run = RunDiscmover(QStringList{"--lang", "en"} + arguments);
    QCOMPARE(run.status, status);
    // A successful run is read from standard output, a failing one from standard error.
    const QString said = status == 0 ? run.Out() : run.Err();
    // Only successful --discs rows whose expected text does not begin with a newline must match
    // the whole output; every other row need only be contained in it.
    if (arguments.first() == QStringLiteral("--discs") && status == 0 && !expected.startsWith(QLatin1Char('\n')))
      QCOMPARE(said, expected);
    else
      QVERIFY2(said.contains(expected), qPrintable(said));
    // Every line of the output, success or error, must be free of Czech letters.
    QCOMPARE(fractals_test::WithCzechLetters(said.split(QLatin1Char('\n'))), QStringList());
  }
};

QTEST_MAIN(TestLanguage)
#include "tst_Language.moc"
