// The control panel driven as a person would: controls found by their
// accessible names, buttons clicked, text typed.  The drawing lands in the
// real drawing window (offscreen).
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QClipboard>
#include <QtTest>
#include <functional>

#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/SpinEdit.h"
#include "growthplot/ControlPanel.h"
#include "growthplot/tests/PanelDriving.h"

using growthplot::Preset;

using growthplot::panel_driving::MessageBoxDuring;
using growthplot::panel_driving::Named;

namespace {

// Counts exact colour matches over the whole surface; the tests use it as a coarse check that a
// draw left something in a colour, or that all 700 x 700 pixels are white.
long CountColour(const g2d::Surface& s, g2d::Rgb c) {
  long n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) == c;
  return n;
}

}  // namespace

// One panel, shown on screen, serves every slot in declaration order, and the drawing goes to the
// shared Draw2D window; because Exit cannot be undone, the slot that presses it has to stay last.
class TestControlPanel : public QObject {
  Q_OBJECT

  growthplot::ControlPanel* form = nullptr;

  // Named looks a control up by its accessible name and gives null when none has it; Click and
  // Check verify that before using it.
  QPushButton* Button(const char* caption) { return Named<QPushButton>(form, caption); }
  QLineEdit* Edit(const char* label) { return Named<QLineEdit>(form, label); }
  void Click(const char* caption) {
    QPushButton* b = Button(caption);
    QVERIFY(b != nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  void Check(const char* presetCaption) {
    auto* radio = Named<QRadioButton>(form, presetCaption);
    QVERIFY(radio != nullptr);
    // Clicks 8 pixels in from the left edge at mid height, then verifies that the click really
    // checked the button.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    QVERIFY(radio->isChecked());
  }
  // Select all and Backspace first, so the keystrokes replace the old text instead of adding to
  // it, and they go through the edit's own key handling as a user's would.
  void Type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  // Runs `user` once, as soon as a drawing is running (timers fire only
  // while the walk lets messages run).
  void DuringTheWalk(QTimer& timer, const std::function<void()>& user) {
    timer.setInterval(2);
    // The timer is stopped before user runs, because user may start a draw whose walk lets
    // messages run again, and the timer would otherwise fire inside it a second time; it is
    // captured by reference, so it must outlive the draw that the caller starts.
    connect(&timer, &QTimer::timeout, this, [&timer, user] {
      if (!growthplot::Plotter.Drawing()) return;
      timer.stop();
      user();
    });
    timer.start();
  }

 private slots:
  void initTestCase() {
    form = new growthplot::ControlPanel;
    form->show();
    // Shown and exposed first, because windows() checks visibility and geometry, and Draw2D must
    // exist once the panel stands.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(Draw2D != nullptr);
  }

  void windows() {
    QCOMPARE(form->windowTitle(), QStringLiteral("Control Panel"));
    QCOMPARE(Draw2D->windowTitle(), QStringLiteral("2D Graphic Plane"));
    QVERIFY(Draw2D->isVisible());
    QCOMPARE(Draw2D->Plane().ImageWidth(), 700);
    QCOMPARE(Draw2D->Plane().ImageHeight(), 700);
    QCOMPARE(Draw2D->Image1->size(), QSize(700, 700));
    // The drawing window stands to the right of the panel.
    QVERIFY(Draw2D->x() >= form->frameGeometry().right());
  }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("label");
    for (const char* b : {"Draw", "Clear", "Stop", "Exit"}) QTest::newRow(b) << b << "button" << b;
    // The second column is the text of the label whose buddy the edit is; "x to" and "y to" have
    // none, and their empty text skips the label check below.
    const char* edits[][2] = {{"Axiom", "Axiom"},
                              {"Production rule F->", "Production rule F->"},
                              {"Production rule G->", "Production rule G->"},
                              {"Angle", "Angle"},
                              {"Length", "Length"},
                              {"x from", "x"},
                              {"x to", ""},
                              {"y from", "y"},
                              {"y to", ""},
                              {"Random", "Random"}};
    for (auto& e : edits) QTest::newRow(e[0]) << e[0] << "edit" << e[1];
    QTest::newRow("No of Subst.") << "No of Subst." << "spin" << "No of Subst.";
    for (const char* r : {"Koch Curve", "Koch Island", "Plant 1", "Plant 2", "Plant 3", "Plant 4", "Sierp. Curve 1",
                          "Sierp. Curve 2"})
      QTest::newRow(r) << r << "radio" << r;
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, label);
    QWidget* w = Named<QWidget>(form, name);
    QVERIFY2(w != nullptr, qPrintable(name));
    if (kind == "button") QCOMPARE(qobject_cast<QPushButton*>(w)->text(), label);
    if (kind == "radio") QCOMPARE(qobject_cast<QRadioButton*>(w)->text(), label);
    if (kind == "spin") QVERIFY(qobject_cast<growthplot::TSpinEdit*>(w) != nullptr);
    if ((kind == "edit" || kind == "spin") && !label.isEmpty()) {
      bool labelled = false;
      // An edit counts as labelled only by a QLabel that names it as buddy and carries exactly the
      // expected text.
      for (QLabel* l : form->findChildren<QLabel*>()) labelled = labelled || (l->buddy() == w && l->text() == label);
      QVERIFY2(labelled, qPrintable(name + " has no label " + label));
    }
  }

  void startValues() {
    // These hold only if no earlier slot touched the fields; the start value of y from, -0.5, is
    // not the Koch Curve preset's -0.4, which checking the preset writes.
    QCOMPARE(Edit("Axiom")->text(), QStringLiteral("F"));
    QCOMPARE(Edit("Production rule F->")->text(), QStringLiteral("F+F--F+F"));
    QCOMPARE(Edit("Production rule G->")->text(), QStringLiteral("G"));
    QCOMPARE(Edit("Angle")->text(), QStringLiteral("60"));
    QCOMPARE(Edit("Length")->text(), QStringLiteral("1/3"));
    QCOMPARE(Edit("x from")->text(), QStringLiteral("-0.1"));
    QCOMPARE(Edit("x to")->text(), QStringLiteral("1.1"));
    QCOMPARE(Edit("y from")->text(), QStringLiteral("-0.5"));
    QCOMPARE(Edit("y to")->text(), QStringLiteral("0.7"));
    QCOMPARE(Edit("Random")->text(), QStringLiteral("0"));
    QCOMPARE(form->SpinEdit1->value(), 2);
    QVERIFY(form->RadioButtonKochC->isChecked());
  }

  // Right after start, Draw gives the red Koch curve where the world window
  // (-0.1 .. 1.1, -0.5 .. 0.7) puts it: base line on row 408, top on row 240.
  void drawFromStartValues() {
    Click("Clear");
    // Cleared first, so the pixels seen below are this draw's alone; MessageBoxDuring gives the
    // text of any message box shown, and an empty one means none was.
    const QString box = MessageBoxDuring([this] { Click("Draw"); });
    QCOMPARE(box, QString());
    const g2d::Surface& image = Draw2D->Image();
    // 700 pixels span 1.2 units each way: y = 0 lands on row (0.7 - 0) / 1.2 x 700 ≈ 408; the apex
    // at x = 0.5, about 0.289 high, lands on column (0.5 + 0.1) / 1.2 x 700 = 350 and row (0.7 -
    // 0.289) / 1.2 x 700 ≈ 240; row 420 lies below the base line.
    QCOMPARE(image.Pixel(90, 408), growthplot::CurveRed);
    QCOMPARE(image.Pixel(350, 240), growthplot::CurveRed);
    QCOMPARE(image.Pixel(350, 420), g2d::White);
    // The rule for F holds four F's, so N = 2 from the axiom F gives 4 x 4 = 16 segments.
    QCOMPARE(growthplot::Plotter.LastWalk().segments, uint64_t{16});
    QCOMPARE(growthplot::Plotter.LastWalk().end, growthplot::WalkResult::End::Finished);
  }

  // The presets as the panel must write them, row by row, typed out here.
  void presets_data() {
    QTest::addColumn<QString>("caption");
    // Length comes before Angle here, unlike the order of the controls table.
    QTest::addColumn<QStringList>("fields");  // Axiom, F->, G->, Length, Angle, x from, x to, y from, y to
    QTest::addColumn<int>("n");               // -1: left as it was
    const auto row = [](const char* caption, QStringList fields, int n) {
      QTest::newRow(caption) << QString(caption) << fields << n;
    };
    row("Koch Curve", {"F", "F+F--F+F", "G", "1/3", "60", "-0.1", "1.1", "-0.4", "0.7"}, 2);
    row("Koch Island", {"F--F--F", "F+F--F+F", "G", "1/3", "60", "-0.3", "0.9", "-0.1", "1.1"}, 2);
    row("Sierp. Curve 1", {"F", "G-F-G", "F+G+F", "1/2", "60", "-0.1", "1.1", "-0.1", "1.1"}, 2);
    row("Sierp. Curve 2", {"F-G-G", "F-G+F+G-F", "GG", "1/2", "120", "-0.1", "1.1", "-0.1", "1.1"}, 2);
    row("Plant 1", {"F", "G(+F)G(-F)+F", "G", "2/3", "20", "-1", "1", "-0.1", "1.9"}, 5);
    row("Plant 2", {"F", "G(+F)G(-F)+F", "GG", "0.49", "20", "-1", "1", "-0.1", "1.9"}, 8);
    // The comma is kept exactly as typed; plant3AngleWithComma shows that it is read as 22.5.
    row("Plant 3", {"F", "G-((F)+F)+G(+GF)-F", "GG", "20/46", "22,5", "-0.6", "0.6", "-0.1", "1.1"}, 7);
    row("Plant 4", {"F", "G(+F)(-F)GF", "GG", "0.455", "26", "-0.6", "0.6", "-0.1", "1.1"}, -1);
  }
  void presets() {
    QFETCH(QString, caption);
    QFETCH(QStringList, fields);
    QFETCH(int, n);
    // Start from another preset, an unusual N and a Random value of the user's.
    Check(caption == "Koch Curve" ? "Koch Island" : "Koch Curve");
    form->SpinEdit1->setValue(9);
    Type(Edit("Random"), "0.01");
    Check(caption.toUtf8().constData());
    const char* names[] = {"Axiom", "Production rule F->", "Production rule G->", "Length", "Angle",
                           "x from", "x to", "y from", "y to"};
    for (int i = 0; i < 9; ++i) QCOMPARE(Edit(names[i])->text(), fields[i]);
    QCOMPARE(form->SpinEdit1->value(), n >= 0 ? n : 9);
    QCOMPARE(Edit("Random")->text(), QStringLiteral("0.01"));
    QCOMPARE(QString::fromStdString(growthplot::PresetFor(form->Panel().checked).name), caption);
    // Random goes back to 0, so that later draws are not randomised.
    Type(Edit("Random"), "0");
  }

  // A screen reader's toggle chooses a preset as a click does; on the
  // preset already chosen it changes nothing.
  void presetsAnswerTheAccessibleToggle() {
    const auto toggle = [](QRadioButton* radio) {
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(radio);
      QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
      iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    Check("Koch Curve");
    for (int i = growthplot::PresetCount - 1; i >= 0; --i) {
      const growthplot::Definition& v = growthplot::PresetFor(static_cast<Preset>(i));
      auto* radio = Named<QRadioButton>(form, QString::fromStdString(v.name));
      QVERIFY(radio != nullptr);
      // The axiom is overwritten before each toggle, so an axiom that matches the preset again
      // proves the toggle applied it.
      Type(Edit("Axiom"), "typed");
      toggle(radio);
      QVERIFY(radio->isChecked());
      QCOMPARE(form->Panel().checked, static_cast<Preset>(i));
      QCOMPARE(Edit("Axiom")->text(), QString::fromUtf8(v.axiom.data(), qsizetype(v.axiom.size())));
    }
    Type(Edit("Axiom"), "typed");
    // Toggling the preset already checked must keep the typed axiom; checking Koch Island and then
    // Koch Curve afterwards writes Koch Curve's fields back.
    toggle(form->RadioButtonKochC);
    QVERIFY(form->RadioButtonKochC->isChecked());
    QCOMPARE(Edit("Axiom")->text(), QStringLiteral("typed"));
    Check("Koch Island");
    Check("Koch Curve");
  }

  // Return in any field presses Draw, once.
  void returnInAFieldDraws_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::newRow("Axiom, Return") << "Axiom" << int(Qt::Key_Return);
    QTest::newRow("Angle, Enter") << "Angle" << int(Qt::Key_Enter);
    QTest::newRow("y to") << "y to" << int(Qt::Key_Return);
    QTest::newRow("Random") << "Random" << int(Qt::Key_Return);
    QTest::newRow("No of Subst.") << "No of Subst." << int(Qt::Key_Return);
  }
  void returnInAFieldDraws() {
    QFETCH(QString, field);
    QFETCH(int, key);
    Check("Koch Curve");
    form->SpinEdit1->setValue(2);
    Click("Clear");
    QWidget* w = Named<QWidget>(form, field);
    QVERIFY(w != nullptr);
    w->setFocus();
    // WalksBegun counts walks started; growing by exactly one proves that the key press drew once,
    // and the red pixels prove the draw landed in the window.
    const int64_t walks = growthplot::Plotter.WalksBegun();
    QCOMPARE(MessageBoxDuring([&] { QTest::keyClick(w, Qt::Key(key)); }), QString());
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 1);
    QVERIFY(CountColour(Draw2D->Image(), growthplot::CurveRed) > 100);
  }

  // Coming back to the panel keeps what the user typed.
  void activationKeepsTypedText() {
    Check("Plant 1");
    Type(Edit("Axiom"), "FG");
    Draw2D->activateWindow();
    QApplication::processEvents();
    form->activateWindow();
    QApplication::processEvents();
    // Called directly as well, so the activation handler runs at least once; it must not write the
    // preset back over the typed axiom, nor reset N from Plant 1's 5.
    form->FormActivate();
    QCOMPARE(Edit("Axiom")->text(), QStringLiteral("FG"));
    QCOMPARE(form->SpinEdit1->value(), 5);
    QVERIFY(form->RadioButtonPlant1->isChecked());
  }

  // A rule longer than Qt's default line-edit limit is kept whole.
  void longRulesAreNotCut() {
    // 40,000 characters exceed QLineEdit's default limit of 32,767; the text is pasted, as a user
    // would do it, rather than set from code.
    const QString rule = QString("F+F-").repeated(10000);  // 40,000 characters
    QLineEdit* edit = Edit("Production rule F->");
    const QString before = edit->text();
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(rule);
    edit->paste();
    QCOMPARE(edit->text().size(), rule.size());
    // Restored so that later draws use the preset's rule.
    edit->setText(before);
  }

  void plant3AngleWithComma() {
    Click("Clear");
    Check("Plant 3");
    form->SpinEdit1->setValue(4);
    QCOMPARE(MessageBoxDuring([this] { Click("Draw"); }), QString());
    // "22,5" from the Plant 3 preset is read with the comma as the decimal point.
    QCOMPARE(growthplot::Plotter.AngleStep, 22.5);
    QVERIFY(CountColour(Draw2D->Image(), growthplot::PlantGreen) > 100);
  }

  void unreadableFieldShowsBox_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    // The quoted parts are matched exactly as the expression reader writes them.
    QTest::newRow("length") << "Length" << "1/0" << QStringList{"Length", "1/0", "Dělení nulou"};
    QTest::newRow("x from") << "x from" << "(2" << QStringList{"2D Window, x from", "\"(2\"", "Chybny vyraz"};
    // -2/5 is -0.4, the Koch Curve preset's y from, so the window has no height and the box names
    // both values.
    QTest::newRow("y to") << "y to" << "-2/5" << QStringList{"y from and y to are both -0.4"};
    QTest::newRow("random") << "Random" << "sqrt(-2)" << QStringList{"Random", "Záporný argument odmocniny"};
    QTest::newRow("angle") << "Angle" << "sixty" << QStringList{"Angle", "sixty"};
  }
  void unreadableFieldShowsBox() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    // Koch Island and then Koch Curve, so every field holds the Koch Curve preset whatever earlier
    // slots typed.
    Check("Koch Island");
    Check("Koch Curve");
    Click("Clear");
    const QString before = Edit(field.toUtf8().constData())->text();
    Type(Edit(field.toUtf8().constData()), text);
    const int64_t walks = growthplot::Plotter.WalksBegun();
    const QString box = MessageBoxDuring([this] { Click("Draw"); });
    for (const QString& part : parts) QVERIFY2(box.contains(part), qPrintable(box));
    // A field that cannot be read stops Draw before any walk begins, and the image stays all
    // white.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks);
    QCOMPARE(CountColour(Draw2D->Image(), g2d::White), 700L * 700L);
    QCOMPARE(Edit(field.toUtf8().constData())->text(), text);  // nothing typed is lost
    Type(Edit(field.toUtf8().constData()), before);
  }

  void spinEditSettlesTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << "7" << 7;
    // Typed text settles within 0 .. 10: 15 becomes 10, -3 and anything unreadable or empty become
    // 0, and the panel's substValue follows the field.
    QTest::newRow("above range") << "15" << 10;
    QTest::newRow("below range") << "-3" << 0;
    QTest::newRow("not a number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
  }
  void spinEditSettlesTypedText() {
    QFETCH(QString, typed);
    QFETCH(int, value);
    growthplot::TSpinEdit* spin = form->SpinEdit1;
    spin->setValue(4);
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Backspace);
    QTest::keyClicks(spin, typed);
    spin->interpretText();  // what leaving the field, or Draw, does
    QCOMPARE(spin->value(), value);
    QCOMPARE(form->Panel().substValue, value);
  }

  // Plant 4 draws with whatever N stands in the field.
  void plant4KeepsN() {
    form->SpinEdit1->setValue(3);
    Check("Plant 4");
    // Plant 4 keeps the N set before it was checked (its presets row says -1), and the draw uses
    // that N.
    QCOMPARE(form->SpinEdit1->value(), 3);
    Click("Clear");
    QCOMPARE(MessageBoxDuring([this] { Click("Draw"); }), QString());
    QCOMPARE(growthplot::Plotter.SubstCount, 3);
    QVERIFY(CountColour(Draw2D->Image(), growthplot::PlantGreen) > 50);
  }

  // A long drawing: Koch Island at N = 10, three million segments.
  void stopDuringALongDraw() {
    Check("Koch Island");
    form->SpinEdit1->setValue(10);
    QTimer timer;
    // Stop is clicked from the timer, inside the walk's own message pump, while the outer
    // Click("Draw") is still running.
    DuringTheWalk(timer, [this] { Click("Stop"); });
    Click("Draw");
    QCOMPARE(growthplot::Plotter.LastWalk().end, growthplot::WalkResult::End::Stopped);
    QVERIFY(growthplot::Plotter.LastWalk().segments > 0);
    QVERIFY(growthplot::Plotter.LastWalk().segments < 3145728);
  }

  void drawDuringADrawStartsAfresh() {
    Check("Koch Island");
    form->SpinEdit1->setValue(10);
    const int64_t walks = growthplot::Plotter.WalksBegun();
    QTimer timer;
    DuringTheWalk(timer, [this] {
      form->SpinEdit1->setValue(2);
      Click("Draw");
    });
    Click("Draw");
    // Two walks began; the second, at N = 2, finished with 3 x 4^2 = 48 segments and is the last
    // walk, and no draw remains running once the outer Click returns.
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 2);
    QCOMPARE(growthplot::Plotter.LastWalk().end, growthplot::WalkResult::End::Finished);
    QCOMPARE(growthplot::Plotter.LastWalk().segments, uint64_t{48});
    QVERIFY(!growthplot::Plotter.Drawing());
  }

  void clearPaintsWhite() {
    Click("Clear");
    QCOMPARE(CountColour(Draw2D->Image(), g2d::White), 700L * 700L);
  }

  void closingThePanelOnlyHidesIt() {
    // Closing the panel only hides it: the drawing window stays, and the program does not begin to
    // end.
    form->close();
    QApplication::processEvents();
    QVERIFY(!form->isVisible());
    QVERIFY(Draw2D->isVisible());
    QVERIFY(!g2d::ApplicationQuitting());
    form->show();
  }

  // Last: the program's end cannot be undone.  Exit pressed while Koch
  // Island at N = 10 is being walked ends the walk long before its
  // 3 145 728 segments, and both windows close.
  void exitDuringALongDrawingEndsTheProgram() {
    Check("Koch Island");
    form->SpinEdit1->setValue(10);
    const int64_t walks = growthplot::Plotter.WalksBegun();
    QTimer timer;
    timer.setInterval(2);
    // Waits for WalksBegun to grow rather than for Drawing(), so that Exit lands inside the walk
    // itself; the test expects the end to be reported as Quitting.
    connect(&timer, &QTimer::timeout, this, [this, &timer, walks] {
      if (growthplot::Plotter.WalksBegun() == walks) return;  // still rewriting
      timer.stop();
      Click("Exit");
    });
    timer.start();
    Click("Draw");
    QCOMPARE(growthplot::Plotter.WalksBegun(), walks + 1);
    QCOMPARE(growthplot::Plotter.LastWalk().end, growthplot::WalkResult::End::Quitting);
    QVERIFY(growthplot::Plotter.LastWalk().segments > 0);
    // On failure the count of segments drawn is printed, to show how far the walk went before Exit
    // took effect.
    QVERIFY2(growthplot::Plotter.LastWalk().segments < 3145728, qPrintable(QString::number(growthplot::Plotter.LastWalk().segments)));
    QVERIFY(g2d::ApplicationQuitting());
    QVERIFY(!Draw2D->isVisible());
    QVERIFY(!form->isVisible());
  }

  // The form is deleted here because initTestCase created it without a parent.
  void cleanupTestCase() { delete form; }
};

// QTEST_MAIN creates the QApplication that both windows need.
QTEST_MAIN(TestControlPanel)
#include "tst_ControlPanel.moc"
