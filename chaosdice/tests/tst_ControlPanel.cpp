// The control panel driven as a user would, with a headless host whose
// pauses cost nothing: the controls and their phases, the face rule, the
// start point and its errors, keyboard and accessibility use, the board's
// labels with the real text renderer, the automatic run and the end of the
// program.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

#include "chaosdice/ControlPanel.h"
#include "chaosdice/tests/PanelFixture.h"

namespace {

// Clicks a button where a user would: a check box or radio button on its
// indicator, a push button in its middle.
void Click(QAbstractButton* b) {
  const bool indicator = qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr;
  QTest::mouseClick(b, Qt::LeftButton, {}, indicator ? QPoint(8, b->height() / 2) : b->rect().center());
}

// Toggles a check box or radio button as a screen reader does.
void AccessibleToggle(QAbstractButton* b) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
  QVERIFY(iface != nullptr && iface->actionInterface() != nullptr);
  QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// Waits for the next modal message box, notes its text and closes it.
class MessageBoxCatcher : public QObject {
 public:
  MessageBoxCatcher() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      text = box->text();
      ++boxes;
      box->done(QMessageBox::Ok);
    });
    timer_.start(10);
  }
  QString text;
  int boxes = 0;

 private:
  QTimer timer_;
};

}  // namespace

class TestControlPanel : public QObject, private chaosdice::testing::PanelFixture {
  Q_OBJECT

 private:
  chaosdice::ControlPanel& panel() { return *panel_; }
  chaosdice::ChaosGame& game() { return panel_->Game(); }
  g2d::Rgb pixel(double x, double y, int dx = 0, int dy = 0) {
    g2d::DrawingPlane& d = panel_->DrawingWindow().Plane();
    return d.Image().Pixel(d.ScreenX(x) + dx, d.ScreenY(y) + dy);
  }
  // How many pixels of the widget, as it paints itself, are nearly black.
  static int DarkPixels(QWidget* w) {
    const QImage shot = w->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) {
        const QColor c = shot.pixelColor(x, y);
        dark += c.red() < 80 && c.green() < 80 && c.blue() < 80;
      }
    return dark;
  }
  QRadioButton* face(int n) { return panel_->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(n)); }

 private slots:
  void initTestCase() { g2d::InstallQtTextRenderer(); }

  void init() { StartPanel(); }
  void cleanup() { StopPanel(); }

  void windowsStandWhereTheyBelong() {
    QCOMPARE(panel().windowTitle(), QStringLiteral("Control Panel"));
    // 261 x 531 with the window's frame, grown where the controls need room.
    const QRect outer = panel().frameGeometry(), inner = panel().geometry();
    const QSize frame = outer.size() - inner.size();
    QTRY_COMPARE(panel().size(), (QSize(261, 531) - frame).expandedTo(panel().minimumSize()));
    QCOMPARE(panel().pos(), QPoint(6, 7));
    TDraw2D& d = panel().DrawingWindow();
    QCOMPARE(Draw2D, &d);
    QVERIFY(d.isVisible());
    QCOMPARE(d.windowTitle(), QStringLiteral("2D Graphic Window"));
    QCOMPARE(d.pos(), QPoint(276, 7));
    QCOMPARE(QSize(d.Plane().ImageWidth(), d.Plane().ImageHeight()), QSize(700, 700));
    // The board is set up: vertex B's red disc.
    QCOMPARE(pixel(6, 0, 2, 1), (g2d::Rgb{255, 0, 0}));
  }

  // The labels A, B and C are 30 pixels high: their white boxes are exactly
  // 30 rows tall and leave the y axis and the disc under A alone.
  void boardLabelsWithTheRealRenderer() {
    TDraw2D& d = panel().DrawingWindow();
    // Column 50 is the y axis, black up to row 644; from row 645 vertex A's
    // disc lies on top of it.  No row is the box's white.
    for (int y = 620; y < 650; ++y)
      QCOMPARE(d.Image().Pixel(50, y), (y < 645 ? g2d::Black : g2d::Rgb{255, 0, 0}));
    // The board again on a blue image: white shows the labels' boxes (and the
    // axes' own label boxes).
    const g2d::Rgb blue{0, 0, 255};
    d.Image().Fill(blue);
    game().SetUpBoard();
    const struct {
      const char* name;
      int x, y;  // the box's corner
    } labels[] = {{"A", 30, 620}, {"B", 655, 620}, {"C", 350, 95}};
    for (const auto& label : labels) {
      int width = 0;
      while (d.Image().Pixel(label.x + width, label.y) == g2d::White) ++width;
      QVERIFY2(width >= 10 && width <= 25, label.name);
      int top = 700, bottom = -1;
      // Down to the row below a 30-row box; further down, near B, the x axis's
      // exponent has a white box of its own.
      for (int y = label.y - 10; y <= label.y + 30; ++y)
        for (int x = label.x; x < label.x + width; ++x)
          if (d.Image().Pixel(x, y) == g2d::White) {
            top = std::min(top, y);
            bottom = std::max(bottom, y);
          }
      QCOMPARE(top, label.y);
      QCOMPARE(bottom - top + 1, 30);
      QVERIFY2(d.Image().Pixel(label.x - 1, label.y) != g2d::White, label.name);
    }
  }

  void controlsAtStart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const auto row = [](const char* name, const char* text, bool visible, bool enabled = true) {
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << visible << enabled;
    };
    row("Label1", "Startovací bod", true);
    row("Edit1", "3", true);
    row("Edit2", "3*sqrt(3)/2", true);
    row("Button1", "Nastav", true);
    row("Label2", "Střed stejnolehlosti", true);
    row("Label5", "A         B          C", true);
    row("Label3", "[0;0]     [6;0]      [3;6]", true);
    for (int n = 1; n <= 6; ++n) {
      const QByteArray name = "RadioButton" + QByteArray::number(n);
      const QByteArray copy = "RadioButton" + QByteArray::number(n + 6);
      const QByteArray text = QByteArray::number(n);
      QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(text) << true << true;
      QTest::newRow(copy) << QString::fromLatin1(copy) << QString::fromLatin1(text) << false << true;
    }
    row("Label4", "Hod číslo", true);
    row("SpinEdit3", "0", true);
    row("CheckBox2", "Tajemné políčko 1", true);
    row("CheckBox1", "Tajemné políčko 2", true);
    row("Button2", "A teď losuje počítač...", false);
    row("Button3", "1", false);
    row("Button4", "2", false);
    row("Button6", "3", false);
    row("Button7", "4", false);
    row("Button5", "Konec", true);
  }
  void controlsAtStart() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QWidget* w = panel().findChild<QWidget*>(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QString shown;
    if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
      shown = b->text();
      QVERIFY(!b->isChecked());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
    if (auto* s = qobject_cast<QSpinBox*>(w)) {
      shown = s->text();
      QCOMPARE(s->minimum(), 0);
      QCOMPARE(s->maximum(), 100000);
    }
    QCOMPARE(shown, text);
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(w->isEnabled(), enabled);
    QVERIFY(panel().rect().contains(w->geometry()));
    if (qobject_cast<QPushButton*>(w) != nullptr) QCOMPARE(w->accessibleName(), text);
  }

  void facesStandUnderTheirCentres() {
    const QFontMetrics metrics(panel().Label5->font());
    const QString caption = panel().Label5->text();
    for (int column = 0; column < 3; ++column) {
      const int letterX = panel().Label5->x() + metrics.horizontalAdvance(caption.left(caption.indexOf(QChar(u'A' + column))));
      QRadioButton* upper = face(2 * column + 1);
      QRadioButton* lower = face(2 * column + 2);
      QVERIFY2(std::abs(upper->x() - letterX) <= 3, qPrintable(QStringLiteral("column %1 at %2, its letter at %3").arg(column).arg(upper->x()).arg(letterX)));
      QCOMPARE(lower->x(), upper->x());
      QVERIFY(lower->y() >= upper->geometry().bottom());
      QVERIFY(upper->y() > panel().Label3->geometry().bottom());
    }
    for (int n = 1; n <= 6; ++n) QCOMPARE(face(n + 6)->geometry(), face(n)->geometry());
    QCOMPARE(panel().Label1->buddy(), panel().Edit1);
    QCOMPARE(panel().Label4->buddy(), panel().SpinEdit3);
  }

  void faceThreeThrowsFromATowardsB() {
    Click(face(3));
    QCOMPARE(game().CurrentPoint(), (g2d::HPoint{3, 0, 1}));
    QCOMPARE(panel().SpinEdit3->value(), 1);
    QCOMPARE(pixel(3, 0, 1, 1), (g2d::Rgb{0, 0, 255}));
  }

  void onlyANewlyCheckedFaceThrows_data() {
    QTest::addColumn<QString>("faces");
    QTest::addColumn<int>("throws");
    QTest::newRow("one face") << "1" << 1;
    QTest::newRow("the same face twice") << "1 1" << 1;
    QTest::newRow("both faces of A") << "1 2" << 2;
    QTest::newRow("back to the first face") << "1 2 1" << 3;
    QTest::newRow("face 3 three times") << "3 3 3" << 1;
    QTest::newRow("alternating faces of C") << "5 6 5 6" << 4;
    QTest::newRow("one of each column") << "2 4 6" << 3;
  }
  void onlyANewlyCheckedFaceThrows() {
    QFETCH(QString, faces);
    QFETCH(int, throws);
    for (const QString& n : faces.split(QLatin1Char(' '))) Click(face(n.toInt()));
    QCOMPARE(game().ThrowCounter, throws);
    QCOMPARE(panel().SpinEdit3->value(), throws);
  }

  void nastavSetsTheStartOfTheNextThrow() {
    Click(panel().Button1);
    const double y = 3 * std::sqrt(3.0) / 2;
    QCOMPARE(game().CurrentPoint(), (g2d::HPoint{3, y, 1}));
    QCOMPARE(pixel(3, y, 2, 2), (g2d::Rgb{0, 255, 0}));
    Click(face(4));
    QCOMPARE(game().CurrentPoint().x, 4.5);
    QCOMPARE(game().CurrentPoint().y, y / 2);
  }

  void nastavKeepsThePointOnABadCoordinate_data() {
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad x") << "abc" << "1" << QString::fromUtf8("Startovací bod x: Chybny vyraz");
    QTest::newRow("bad y") << "1" << "1/0" << QString::fromUtf8("Startovací bod y: Dělení nulou");
    QTest::newRow("both bad") << "2*-3" << "sqrt(-1)"
                              << QString::fromUtf8("Startovací bod x: Chybny vyraz\nStartovací bod y: Záporný argument odmocniny");
    QTest::newRow("no finite number") << "exp(1000)" << "0"
                                      << QString::fromUtf8("Startovací bod x: Výsledek není konečné číslo");
    QTest::newRow("missing operator") << "2PI" << "0" << QString::fromUtf8("Startovací bod x: Chybný výraz");
  }
  void nastavKeepsThePointOnABadCoordinate() {
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, message);
    Click(face(3));
    const g2d::HPoint before = game().CurrentPoint();
    const g2d::Surface image = panel().DrawingWindow().Image();
    panel().Edit1->setText(x);
    panel().Edit2->setText(y);
    MessageBoxCatcher catcher;
    Click(panel().Button1);
    QCOMPARE(catcher.boxes, 1);
    QCOMPARE(catcher.text, message);
    QCOMPARE(game().CurrentPoint(), before);
    QVERIFY(panel().DrawingWindow().Image() == image);
    QCOMPARE(panel().Edit1->text(), x);  // nothing typed is lost
  }

  void checkBoxesRevealTheRunAndDrawTheAxes() {
    const g2d::Surface board = panel().DrawingWindow().Image();
    Click(panel().CheckBox2);
    QVERIFY(panel().Button2->isVisible());
    QVERIFY(panel().DrawingWindow().Image() == board);

    const g2d::Rgb axisC{0, 0, 200};
    Click(panel().CheckBox1);
    QVERIFY(panel().CheckBox1->isChecked());
    QCOMPARE(pixel(3, 4), axisC);
    panel().DrawingWindow().Image().SetPixel(350, 250, g2d::White);  // (3, 4)
    Click(panel().CheckBox1);
    QVERIFY(!panel().CheckBox1->isChecked());
    QCOMPARE(pixel(3, 4), axisC);  // drawn again, also when unchecking
    QVERIFY(panel().Button2->isVisible());
  }

  // Screen readers toggle without a click: every check box and face still
  // runs its handler, once per change, as a click does.
  void accessibleTogglesRunTheHandlers() {
    const g2d::Surface board = panel().DrawingWindow().Image();
    AccessibleToggle(panel().CheckBox2);
    QVERIFY(panel().CheckBox2->isChecked());
    QVERIFY(panel().Button2->isVisible());
    QVERIFY(panel().DrawingWindow().Image() == board);

    const g2d::Rgb axisC{0, 0, 200};
    for (bool checked : {true, false}) {
      panel().DrawingWindow().Image().SetPixel(350, 250, g2d::White);  // (3, 4)
      AccessibleToggle(panel().CheckBox1);
      QCOMPARE(panel().CheckBox1->isChecked(), checked);
      QCOMPARE(pixel(3, 4), axisC);  // the axes drawn again, also when unchecking
    }

    for (int n = 1; n <= 6; ++n) {
      AccessibleToggle(face(n));
      QVERIFY(face(n)->isChecked());
      QCOMPARE(game().ThrowCounter, n);
    }
    AccessibleToggle(face(6));  // already selected: no throw
    QCOMPARE(game().ThrowCounter, 6);
    QCOMPARE(panel().SpinEdit3->value(), 6);
  }

  // From the keyboard: Space on a check box, arrows between the faces, Return
  // in a start point field presses "Nastav".
  void keyboardDoesWhatTheMouseDoes() {
    panel().CheckBox1->setFocus();
    QTest::keyClick(panel().CheckBox1, Qt::Key_Space);
    QVERIFY(panel().CheckBox1->isChecked());
    QCOMPARE(pixel(3, 4), (g2d::Rgb{0, 0, 200}));
    QVERIFY(panel().Button2->isVisible());

    Click(face(1));
    face(1)->setFocus();
    QTest::keyClick(face(1), Qt::Key_Down);
    QVERIFY(face(2)->isChecked());
    QCOMPARE(game().ThrowCounter, 2);

    const double y = 3 * std::sqrt(3.0) / 2;
    for (const auto& [field, key] : {std::pair{panel().Edit1, Qt::Key_Return}, std::pair{panel().Edit2, Qt::Key_Enter}}) {
      panel().DrawingWindow().Image().SetPixel(300 + 2, 650 - 260 + 2, g2d::White);
      field->setFocus();
      QTest::keyClick(field, key);
      QCOMPARE(game().CurrentPoint(), (g2d::HPoint{3, y, 1}));
      QCOMPARE(pixel(3, y, 2, 2), (g2d::Rgb{0, 255, 0}));
      Click(face(3));  // moves the point away again
    }
  }

  // The throw count is a read-only display in the normal colours; the face
  // copies of the run take neither clicks nor the focus.
  void throwDisplayAndFaceCopies() {
    QSpinBox* display = panel().SpinEdit3;
    QVERIFY(display->isEnabled());
    QVERIFY(display->isReadOnly());
    QCOMPARE(display->buttonSymbols(), QAbstractSpinBox::NoButtons);
    Click(face(1));
    QVERIFY2(DarkPixels(display) > 10, "the count is drawn in the text colour");
    display->setFocus();
    QTest::keyClicks(display, "77");
    QTest::keyClick(display, Qt::Key_Up);
    QCOMPARE(display->value(), 1);

    OfferPresets();
    QWindow* window = panel().windowHandle();
    for (int n = 7; n <= 12; ++n) {
      QRadioButton* copy = face(n);
      QVERIFY(copy->isVisible() && copy->isEnabled());
      QCOMPARE(copy->focusPolicy(), Qt::NoFocus);
      // Where the window system delivers a click: on the indicator.
      QTest::mouseClick(window, Qt::LeftButton, {}, copy->mapTo(&panel(), QPoint(8, copy->height() / 2)));
      QVERIFY2(!copy->isChecked(), qPrintable(copy->objectName()));
    }
  }

  void automaticRunGoesThroughItsPhases() {
    Click(face(1));
    Click(panel().CheckBox1);
    QVERIFY(panel().Button2->isVisible());
    int wrongDisplay = 0, turns = 0;
    host_->onMessages = [&] {
      const int t = game().ThrowCounter;
      if (t == 0 || t == 1) return;  // before the first automatic throw
      ++turns;
      int copiesChecked = 0, facesChecked = 0;
      for (int n = 1; n <= 6; ++n) {
        copiesChecked += face(n + 6)->isChecked();
        facesChecked += face(n)->isChecked();
        if (face(n)->isVisible() || face(n)->isEnabled() || !face(n + 6)->isVisible()) ++wrongDisplay;
      }
      if (facesChecked != 0 || copiesChecked != (t < 2000 ? 1 : 0)) ++wrongDisplay;
      // At 2000 messages run once before the display moves on from 1999.
      const int shown = panel().SpinEdit3->value();
      if (shown != t && !(t == 2000 && shown == 1999)) ++wrongDisplay;
      if (panel().Button3->isVisible()) ++wrongDisplay;
    };
    Click(panel().Button2);
    host_->onMessages = nullptr;
    QVERIFY(turns > 10000);
    QCOMPARE(wrongDisplay, 0);
    QCOMPARE(game().ThrowCounter, 100000);
    QCOMPARE(panel().SpinEdit3->value(), 100000);
    for (int n = 1; n <= 6; ++n) {
      QVERIFY(!face(n)->isVisible() && !face(n)->isEnabled());
      QVERIFY(face(n + 6)->isVisible() && !face(n + 6)->isChecked());
    }
    for (QPushButton* b : {panel().Button2, panel().Button3, panel().Button4, panel().Button6, panel().Button7})
      QVERIFY(b->isVisible());
    QVERIFY(!panel().RunActive());

    Click(panel().Button2);  // nothing left to throw
    QCOMPARE(game().ThrowCounter, 100000);
    QVERIFY(panel().Button7->isVisible());
  }

  void presetButtonsRunTheirPresets_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("marker");  // red + 256 green + 65536 blue
    QTest::addColumn<double>("xmax");
    QTest::newRow("1") << "Button3" << (1 + 256 * 2 + 65536 * 3) << 12.0;
    QTest::newRow("2") << "Button4" << 150 << 1.0;
    QTest::newRow("3") << "Button6" << 256 * 150 << 2.0;
    QTest::newRow("4") << "Button7" << 0 << 6.5;
  }
  void presetButtonsRunTheirPresets() {
    QFETCH(QString, button);
    QFETCH(int, marker);
    QFETCH(double, xmax);
    OfferPresets();
    game().SetMarkerColour({1, 2, 3});
    Click(panel().findChild<QPushButton*>(button));
    const g2d::Rgb m = game().MarkerColour();
    QCOMPARE(m.r + 256 * m.g + 65536 * m.b, marker);
    QCOMPARE(game().ThrowTarget, 1000000);
    QCOMPARE(panel().DrawingWindow().Plane().ScreenX(xmax), 700);
  }

  void closingThePanelOnlyHidesIt() {
    panel().close();
    QVERIFY(!panel().isVisible());
    QVERIFY(panel().DrawingWindow().isVisible());
    QVERIFY(!g2d::ApplicationQuitting());
  }

  // Last: the program's end cannot be undone within this process.
  void konecDuringTheRunEndsTheProgramAfterTheRun() {
    Click(panel().CheckBox2);
    bool pressed = false, quittingAtOnce = true;
    host_->onMessages = [&] {
      if (pressed || game().ThrowCounter != 50) return;
      pressed = true;
      Click(panel().Button5);
      quittingAtOnce = g2d::ApplicationQuitting();
    };
    Click(panel().Button2);
    QVERIFY(pressed);
    QVERIFY(!quittingAtOnce);
    QCOMPARE(game().ThrowCounter, 100000);  // the run finished first
    QVERIFY(g2d::ApplicationQuitting());
    // The pauses after the request were skipped.
    long long pauses = 0;
    for (int t = 1; t < 50; ++t) pauses += 2000 / t;
    QCOMPARE(host_->sleptMs, pauses);
  }
};

QTEST_MAIN(TestControlPanel)
#include "tst_ControlPanel.moc"
