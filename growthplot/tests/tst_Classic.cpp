// The classic .l collections from the command line and on the panel: the
// options' table, the list of entries on Open, the check box and the ignored
// symbols, and Save keeping the picture.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Graph2d/qt/CommandLine.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/CommandLine.h"
#include "growthplot/ControlPanel.h"
#include "tests/support/ProgramRun.h"

namespace {

// Directory of the .l collections, set at build time; the expected entry names, lines and messages
// below are those of its shapes.l and layouts.l.
const QString Corpus = QStringLiteral(GROWTHPLOT_CLASSIC_CORPUS);

// Runs the built program as a child process, so the exit status, standard output and error can be
// compared, and nothing the in-process panel has done can change what the child draws.
testsupport::ProgramRun RunProgram(const QStringList& arguments) {
  return testsupport::RunProgram(QStringLiteral(GROWTHPLOT_BINARY), arguments);
}

// Parses the options in-process as the program would, with "growthplot" prepended as the program's
// name; a true result from either Parse or Read counts as failure and ends the whole run through
// qFatal, so only option lists that parse may be passed.
growthplot::PanelSetting SettingOf(const QStringList& arguments) {
  g2d::CommandLine commandLine(QStringLiteral("growthplot"), QString(), g2d::CommandLine::Language::English);
  growthplot::CommandLineOptions options(commandLine);
  if (commandLine.Parse(QStringList{QStringLiteral("growthplot")} + arguments) || options.Read())
    qFatal("the options do not parse: %s", qPrintable(arguments.join(' ')));
  return options.Setting();
}

// Runs action while the entry dialog, once open, gets `drive`.
void WithEntryDialog(const std::function<void(QDialog*)>& drive, const std::function<void()>& action) {
  // The timer keeps firing every 20 ms while the dialog's own event loop runs, so this flag lets
  // drive run once only; other modal widgets are passed over by the objectName check.
  bool driven = false;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (driven || dialog == nullptr || dialog->objectName() != QStringLiteral("ClassicEntryDialog")) return;
    driven = true;
    drive(dialog);
  });
  timer.start();
  // action blocks until the dialog closes, and the timer ticks inside that nested loop, which is
  // how drive reaches the dialog; if no entry dialog ever appeared, the QVERIFY below fails.
  action();
  timer.stop();
  QVERIFY(driven);
}

// Find hides the items that do not match instead of removing them, so the list is filtered on the
// hidden flag; findChild takes the first QListWidget, so the dialog is expected to hold one.
QStringList VisibleEntries(QDialog* dialog) {
  auto* list = dialog->findChild<QListWidget*>();
  QStringList names;
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden()) names << list->item(i)->text();
  return names;
}

}  // namespace

// One panel, never shown, serves every slot in declaration order, and each slot drives it by
// calling its slots directly; the preset, fields and check box a slot leaves behind are what the
// next one starts from.
class TestClassic : public QObject {
  Q_OBJECT

  growthplot::ControlPanel* form = nullptr;
  // Holds the PNG and .lsys files written by the panel and by the child runs; it is removed with
  // the test object.
  QTemporaryDir dir;

  QString Path(const QString& name) const { return dir.filePath(name); }
  QImage PanelPicture() const { return testsupport::ImageOf(Draw2D->Image()); }
  // Clear and Draw as a fresh program's first Draw: the generator, colour
  // and pen as at the start.
  void DrawAsAtStart() {
    // The child program starts from a default-constructed generator, black and pen width 1, so
    // this process must be put back to the same state: a generator already advanced by earlier
    // draws would give a different random picture, and the pixel comparisons would fail.
    growthplot::Plotter.random = growthplot::UniformRandom();
    Draw2D->Plane().ColourR = Draw2D->Plane().ColourG = Draw2D->Plane().ColourB = 0;
    Draw2D->Plane().ImageCanvas().pen.width = 1;
    form->Button3Click();
    form->Button1Click();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir.isValid());
    form = new growthplot::ControlPanel;
  }

  // The command line's options about collections: status, what is written
  // where, and no picture after a failure.
  void commandLine_data() {
    // out and err are prefixes of what the child writes; an empty one means the stream must be
    // empty.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString shapes = Corpus + "/shapes.l", layouts = Corpus + "/layouts.l";
    const QString png = dir.filePath("table.png");
    // The entries come out one per line, in the order the file holds them.
    QTest::newRow("list") << QStringList{"--open", shapes, "--list"} << 0
                          << "KochCurve\ndragon\nHilbert\nPlant\nSymbols\n" << "";
    // Broken entries are still listed, with a warning on standard error, and the status stays 0.
    QTest::newRow("list with broken entries")
        << QStringList{"--open", layouts, "--list"} << 0 << "Spaced\nVanishing\nNoAngle\n"
        << "growthplot: warning: NoAngle: line 16: the entry has no Angle.\n";
    // The rows show status 2 for options used wrongly and 1 where a file or entry cannot be read.
    QTest::newRow("list of no collection") << QStringList{"--list"} << 2 << ""
                                           << "growthplot: --list lists the entries of the .l collection given with --open";
    // The entry name matches whatever its case: "hILBERT" finds Hilbert.
    QTest::newRow("entry in any case") << QStringList{"--open", shapes, "--entry", "hILBERT", "--output", png} << 0
                                       << "" << "";
    QTest::newRow("entry warnings") << QStringList{"--open", layouts, "--entry", "next", "--output", png} << 0 << ""
                                    << "growthplot: warning: Next: line 30: the rule for '+' is skipped";
    QTest::newRow("unknown entry") << QStringList{"--open", shapes, "--entry", "Fern", "--output", png} << 2 << ""
                                   << "growthplot: --entry 'Fern': " + shapes + " holds no entry of that name";
    QTest::newRow("broken entry") << QStringList{"--open", layouts, "--entry", "badangle", "--output", png} << 1 << ""
                                  << "growthplot: " + layouts + ": entry \"BadAngle\", line 21: Angle \"six\"";
    QTest::newRow("entry without a collection") << QStringList{"--preset", "Plant 1", "--entry", "x"} << 2 << ""
                                                << "growthplot: --entry names an entry of the .l collection";
    QTest::newRow("fit and window") << QStringList{"--fit", "--window", "0,1,0,1", "--output", png} << 2 << ""
                                    << "growthplot: --fit and --window exclude one another";
    QTest::newRow("missing collection") << QStringList{"--open", dir.filePath("none.l"), "--output", png} << 1 << ""
                                        << "growthplot: " + dir.filePath("none.l") + ": cannot be opened";
  }
  void commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Removed before every row, so the check at the end sees only what this row wrote.
    QFile::remove(dir.filePath("table.png"));
    const testsupport::ProgramRun run = RunProgram(arguments);
    QCOMPARE(run.status, status);
    QVERIFY2(out.isEmpty() ? run.Out().isEmpty() : run.Out().startsWith(out), qPrintable(run.Out()));
    if (err.isEmpty())
      QCOMPARE(run.Err(), QString());
    else
      QVERIFY2(run.Err().startsWith(err), qPrintable(run.Err()));
    // A picture exists only when the run succeeded and --output was given: the --list rows and
    // every failing row leave none.
    QCOMPARE(QFile::exists(dir.filePath("table.png")), status == 0 && arguments.contains("--output"));
  }

  // Open… of a .l file lists its entries; Find narrows the list, a broken
  // entry cannot be opened, Cancel changes nothing, Open fills the fields,
  // checks Classic symbols and fits the window: Draw then draws what the
  // command line draws.
  void openListsTheEntries() {
    const QString shapes = Corpus + "/shapes.l", layouts = Corpus + "/layouts.l";
    // Plant 2 is chosen first, so that after Open the test can see that no preset stays checked;
    // the axiom is kept so Cancel can be shown to leave the fields alone.
    form->RadioButtonPlant2->click();
    const QString axiomBefore = form->EditAxiom->text();
    WithEntryDialog(
        [](QDialog* dialog) {
          auto* list = dialog->findChild<QListWidget*>();
          list->setCurrentRow(2);  // NoAngle
          // A broken entry cannot be opened, and its reason is shown in one of the dialog's labels
          // instead.
          QVERIFY(!dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->isEnabled());
          bool reasonShown = false;
          for (const QLabel* label : dialog->findChildren<QLabel*>())
            reasonShown = reasonShown || label->text().contains("NoAngle: line 16: the entry has no Angle.");
          QVERIFY(reasonShown);
          dialog->reject();
        },
        [&] { QCOMPARE(form->OpenFile(layouts), QString()); });
    QCOMPARE(form->EditAxiom->text(), axiomBefore);
    QVERIFY(!form->CheckClassic->isChecked());

    WithEntryDialog(
        [](QDialog* dialog) {
          QCOMPARE(VisibleEntries(dialog).size(), 5);
          dialog->findChild<QLineEdit*>()->setText(QStringLiteral("PLA"));
          // Find matches regardless of case: "PLA" leaves only Plant of the five entries.
          QCOMPARE(VisibleEntries(dialog), QStringList{"Plant"});
          auto* open = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open);
          QVERIFY(open->isEnabled());
          open->click();
        },
        [&] { QCOMPARE(form->OpenFile(shapes), QString()); });
    QCOMPARE(form->EditAxiom->text(), QStringLiteral("++++X"));
    QCOMPARE(form->EditOtherRules->toPlainText(), QStringLiteral("X -> F[+X][-X]FX"));
    QVERIFY(form->CheckClassic->isChecked());
    QVERIFY(!form->RadioButtonPlant2->isChecked());
    // Plant 2's x from is -1; any other value shows that the window was fitted to the entry
    // instead of left as it was.
    QVERIFY(form->EditX1->text() != QStringLiteral("-1"));
    DrawAsAtStart();
    const QImage drawn = PanelPicture();
    QCOMPARE(RunProgram({"--open", shapes, "--entry", "plant", "--output", Path("plant.png")}).status, 0);
    // FirstDifference gives an empty string when the two images agree in every pixel, so the
    // panel's Draw and the command line's --output must match exactly.
    QCOMPARE(testsupport::FirstDifference(drawn, QImage(Path("plant.png"))), QString());

    // Save… keeps the classic symbols: opened again, the same picture.
    QCOMPARE(form->SaveFile(Path("plant.lsys")), QString());
    QFile saved(Path("plant.lsys"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The saved definition records the classic walk as the line "classic = yes".
    QVERIFY(saved.readAll().contains("\nclassic = yes\n"));
    // Checking a preset clears the box, so reopening the saved file must check it again for the
    // test to mean anything.
    form->RadioButtonKochC->click();
    QVERIFY(!form->CheckClassic->isChecked());  // a preset uses our own symbols
    QCOMPARE(form->OpenFile(Path("plant.lsys")), QString());
    QVERIFY(form->CheckClassic->isChecked());
    DrawAsAtStart();
    QCOMPARE(testsupport::FirstDifference(PanelPicture(), drawn), QString());
    // And from the command line: --save of an entry keeps its fitted window.
    QCOMPARE(RunProgram({"--open", shapes, "--entry", "plant", "--save", Path("cli.lsys")}).status, 0);
    QCOMPARE(RunProgram({"--open", Path("cli.lsys"), "--output", Path("cli.png")}).status, 0);
    QCOMPARE(testsupport::FirstDifference(QImage(Path("cli.png")), drawn), QString());
  }

  // The check box switches the walk; with it the panel names the symbols
  // the walk ignores (letters with a rule of their own are not among them).
  void checkBoxAndIgnoredSymbols() {
    form->RadioButtonKochC->click();
    // With the classic walk, '&', '(' and ')' are listed as ignored; X is not, because the rule "X
    // -> FX" gives it one.
    form->EditAxiom->setText(QStringLiteral("F&X(F)"));
    form->EditOtherRules->setPlainText(QStringLiteral("X -> FX"));
    QVERIFY(form->LabelIgnored->isHidden());
    form->CheckClassic->setChecked(true);
    QVERIFY(!form->LabelIgnored->isHidden());
    QCOMPARE(form->LabelIgnored->text(), QStringLiteral("Ignored symbols: & ( )"));
    QVERIFY(form->Panel().classic);
    form->CheckClassic->setChecked(false);
    QVERIFY(form->LabelIgnored->isHidden());
    QVERIFY(!form->Panel().classic);
    // Cleared so the rule does not follow the panel into the next slot.
    form->EditOtherRules->clear();
  }

  // --fit frames the drawing as Fit Window does; --angle takes an expression.
  void fitAndAngleExpression() {
    const QStringList options{"--gallery", "Hilbert curve", "--subst", "4", "--angle", "180/2", "--fit"};
    const growthplot::PanelSetting setting = SettingOf(options);
    // The expression 180/2 is evaluated while the options are read and stored as the text "90".
    QCOMPARE(QString::fromStdString(setting.definition.angle), QStringLiteral("90"));
    form->ApplySetting(setting);
    // --fit replaces the gallery entry's own x from, so the fitted window differs from it.
    QVERIFY(form->EditX1->text() != QString::fromStdString(SettingOf({"--gallery", "Hilbert curve"}).definition.x1));
    DrawAsAtStart();
    QCOMPARE(RunProgram(options + QStringList{"--output", Path("fit.png")}).status, 0);
    QCOMPARE(testsupport::FirstDifference(PanelPicture(), QImage(Path("fit.png"))), QString());
  }

  // The form is deleted here because initTestCase created it without a parent.
  void cleanupTestCase() { delete form; }
};

// QTEST_MAIN creates the QApplication that the panel and the modal dialogs need.
QTEST_MAIN(TestClassic)
#include "tst_Classic.moc"
