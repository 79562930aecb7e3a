// The window (Form1) driven as a user would: arrow keys and buttons of the
// spin edit, typing into it, leaving it; the towers following the list, the
// player, and the game played by keys, clicks and drags.  The memo must
// follow every change at once.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "discmover/DiscSpinEdit.h"
#include "discmover/GraphView.h"
#include "discmover/Hanoi.h"
#include "discmover/StateGraph.h"
#include "discmover/MainWindow.h"
#include "discmover/Towers.h"
#include "discmover/TowersView.h"

namespace discmover {
namespace {

QStringList memoLines(const MainWindow& form) {
  const QString text = form.Memo1->toPlainText();
  return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

// The list worked out apart from the program: the classic iterative rule.
// Every odd move takes the smallest disc one peg on in its fixed direction
// (1 -> 2 -> 3 for an odd count, 1 -> 3 -> 2 for an even one); every even
// move is the one legal move between the other two pegs.
QStringList expectedList(int discs) {
  QStringList lines;
  if (discs < 1) return lines;
  discs = std::min(discs, 10);
  std::vector<int> pegs[4];
  for (int d = discs; d >= 1; --d) pegs[1].push_back(d);
  const int step = discs % 2 == 1 ? 1 : 2;  // forward or backward, mod 3
  int smallest = 1;
  const auto top = [&](int peg) { return pegs[peg].empty() ? 99 : pegs[peg].back(); };
  for (int number = 1; number < (1 << discs); ++number) {
    int from, to;
    if (number % 2 == 1) {
      from = smallest;
      to = (smallest - 1 + step) % 3 + 1;
      smallest = to;
    } else {
      const int a = smallest % 3 + 1, b = (smallest + 1) % 3 + 1;
      from = top(a) < top(b) ? a : b;
      to = from == a ? b : a;
    }
    pegs[to].push_back(pegs[from].back());
    pegs[from].pop_back();
    lines.append(QStringLiteral("%1%2. Přenes kotouč z %3 na %4")
                     .arg(number < 10 ? QStringLiteral("  ") : QString())
                     .arg(number)
                     .arg(from)
                     .arg(to));
  }
  return lines;
}

// The pegs' lines of what the picture shows: {"1: 3", "2:", "3: 2 1"}.
QStringList shownPegs(const MainWindow& form) {
  QStringList pegs;
  for (int peg = 1; peg <= 3; ++peg) pegs.append(QString::fromStdString(PegLine(form.Towers->Shown(), peg)));
  return pegs;
}

// The colour at a point of the picture as the widget paints it.
QColor pictureColour(TowersView* view, double x, double y) {
  return view->grab().toImage().pixelColor(static_cast<int>(x), static_cast<int>(y));
}

// Replaces the whole text of the spin edit key by key, without leaving it.
void typeInto(DiscSpinEdit* spin, const QString& text) {
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_Backspace);
  QTest::keyClicks(spin, text);
}

void leave(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

void clickArrow(DiscSpinEdit* spin, QStyle::SubControl arrow) {
  QStyleOptionSpinBox opt;
  opt.initFrom(spin);
  opt.subControls = QStyle::SC_All;
  opt.frame = spin->hasFrame();
  opt.buttonSymbols = spin->buttonSymbols();
  opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  const QRect button = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, arrow, spin);
  QVERIFY2(button.isValid(), "the style gives the spin edit no arrow button");
  QTest::mouseClick(spin, Qt::LeftButton, {}, button.center());
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = std::make_unique<MainWindow>(); }
  void cleanup() { form_.reset(); }

  void windowCaptionAndPlace() {
    QVERIFY(ShowWindow());
    QCOMPARE(form_->windowTitle(), QStringLiteral("Hanojské věže"));
    QCOMPARE(form_->pos(), QPoint(200, 108));
    QCOMPARE(form_->size(), QSize(800, 599));  // the towers widen the window to the right
    QCOMPARE(form_->Memo1->size(), QSize(353, 449));
    QCOMPARE(form_->Memo1->pos(), QPoint(16, form_->Memo1->pos().y()));
    QVERIFY(form_->Towers->mapTo(form_.get(), QPoint(0, 0)).x() > form_->Memo1->geometry().right());
    QVERIFY(form_->rect().contains(form_->Memo1->geometry()));
    // Top to bottom: number of discs, heading, list; the spin edit right of its label.
    QVERIFY(form_->StaticText1->geometry().right() < form_->SpinEditN->geometry().left());
    QVERIFY(form_->SpinEditN->geometry().bottom() < form_->Label1->geometry().top());
    QVERIFY(form_->Label1->geometry().bottom() < form_->Memo1->geometry().top());
  }

  void controlsAndFont() {
    QCOMPARE(form_->StaticText1->text(), QStringLiteral("Počet kotoučů"));
    QCOMPARE(form_->Label1->text(), QStringLiteral("Řešení"));
    QCOMPARE(form_->SpinEditN->minimum(), 1);
    QCOMPARE(form_->SpinEditN->maximum(), 10);
    QCOMPARE(form_->SpinEditN->value(), 1);
    QVERIFY(form_->Memo1->isReadOnly());
    QCOMPARE(form_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    const QList<QWidget*> controls{form_->StaticText1, form_->SpinEditN, form_->Label1, form_->Memo1};
    for (QWidget* w : controls) {
      const QFontInfo font(w->font());
      QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
      QCOMPARE(font.pixelSize(), 19);
      QVERIFY(font.bold());
    }
  }

  void labelsNameTheirFields() {
    QCOMPARE(form_->StaticText1->buddy(), form_->SpinEditN);
    QCOMPARE(form_->Label1->buddy(), form_->Memo1);
    QCOMPARE(form_->SpinEditN->accessibleName(), form_->StaticText1->text());
    QCOMPARE(form_->Memo1->accessibleName(), form_->Label1->text());
  }

  void startsWithTheOneDiscList() {
    QCOMPARE(memoLines(*form_), QStringList{QStringLiteral("  1. Přenes kotouč z 1 na 2")});
  }

  // Up and down by keys and by the arrow buttons; every step rebuilds the list
  // from scratch, so it always starts again at line 1 and never grows stale.
  void stepsBackAndForth() {
    struct Step {
      const char* name;
      std::function<void()> act;
      int discs;
    };
    DiscSpinEdit* spin = form_->SpinEditN;
    const std::vector<Step> steps{
        {"key up to 2", [&] { QTest::keyClick(spin, Qt::Key_Up); }, 2},
        {"key up to 3", [&] { QTest::keyClick(spin, Qt::Key_Up); }, 3},
        {"key down to 2", [&] { QTest::keyClick(spin, Qt::Key_Down); }, 2},
        {"button up to 3", [&] { clickArrow(spin, QStyle::SC_SpinBoxUp); }, 3},
        {"button up to 4", [&] { clickArrow(spin, QStyle::SC_SpinBoxUp); }, 4},
        {"button down to 3", [&] { clickArrow(spin, QStyle::SC_SpinBoxDown); }, 3},
        {"key down to 2", [&] { QTest::keyClick(spin, Qt::Key_Down); }, 2},
        {"key down to 1", [&] { QTest::keyClick(spin, Qt::Key_Down); }, 1},
        {"key down stays at 1", [&] { QTest::keyClick(spin, Qt::Key_Down); }, 1},
        {"set to 10", [&] { spin->setValue(10); }, 10},
        {"key up stays at 10", [&] { QTest::keyClick(spin, Qt::Key_Up); }, 10},
        {"button down to 9", [&] { clickArrow(spin, QStyle::SC_SpinBoxDown); }, 9},
    };
    for (const Step& step : steps) {
      step.act();
      const QStringList lines = memoLines(*form_);
      QVERIFY2(spin->value() == step.discs, step.name);
      QVERIFY2(lines.size() == (1 << step.discs) - 1, step.name);
      QVERIFY2(lines.first().startsWith(QStringLiteral("  1. ")), step.name);
      QVERIFY2(lines == expectedList(step.discs), step.name);
    }
  }

  // What is typed counts at once, before the spin edit is left; leaving it
  // then shows the bounded value, and the list follows what is shown.
  void typedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("linesWhileTyping");
    QTest::addColumn<QString>("shownAfterLeaving");
    QTest::addColumn<int>("linesAfterLeaving");
    QTest::newRow("digit") << "5" << 31 << "5" << 31;
    QTest::newRow("ten") << "10" << 1023 << "10" << 1023;
    QTest::newRow("above ten is ten") << "12" << 1023 << "10" << 1023;
    QTest::newRow("far above ten") << "99999999999" << 1023 << "10" << 1023;
    QTest::newRow("letters count as one") << "abc" << 1 << "1" << 1;
    QTest::newRow("deleted counts as one") << "" << 1 << "1" << 1;
    QTest::newRow("zero is empty") << "0" << 0 << "1" << 1;
    QTest::newRow("negative is empty") << "-3" << 0 << "1" << 1;
  }

  void typedText() {
    QFETCH(QString, typed);
    QFETCH(int, linesWhileTyping);
    QFETCH(QString, shownAfterLeaving);
    QFETCH(int, linesAfterLeaving);
    DiscSpinEdit* spin = form_->SpinEditN;
    spin->setValue(3);
    QCOMPARE(memoLines(*form_).size(), 7);

    typeInto(spin, typed);
    QCOMPARE(spin->text(), typed);
    QCOMPARE(memoLines(*form_), expectedList(DiscCountFromText(typed.toStdString())));
    QCOMPARE(memoLines(*form_).size(), linesWhileTyping);

    leave(spin);
    QCOMPARE(spin->text(), shownAfterLeaving);
    QCOMPARE(memoLines(*form_).size(), linesAfterLeaving);
    QCOMPARE(memoLines(*form_), expectedList(shownAfterLeaving.toInt()));
  }

  // The arrows step on from the bounded value of a typed text.
  void arrowsAfterTyping() {
    DiscSpinEdit* spin = form_->SpinEditN;
    typeInto(spin, QStringLiteral("12"));
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(spin->text(), QStringLiteral("9"));
    QCOMPARE(memoLines(*form_).size(), 511);
    typeInto(spin, QStringLiteral("-3"));
    QCOMPARE(memoLines(*form_).size(), 0);
    QTest::keyClick(spin, Qt::Key_Up);
    QCOMPARE(spin->text(), QStringLiteral("2"));
    QCOMPARE(memoLines(*form_), expectedList(2));
  }

  // A drop writes straight into the spin edit's line edit, past the spin
  // box's own key handling; the value stays 1 but the list must go.
  void textWrittenIntoTheLineEdit() {
    auto* edit = form_->SpinEditN->findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->selectAll();
    edit->insert(QStringLiteral("0"));
    QCOMPARE(form_->SpinEditN->text(), QStringLiteral("0"));
    QCOMPARE(form_->SpinEditN->value(), 1);
    QCOMPARE(memoLines(*form_), QStringList{});
  }

  // The list takes the height the window gains (its width stays that of its
  // lines); the picture takes the width.
  void listGrowsWithTheWindow() {
    QVERIFY(ShowWindow());
    const QSize picture = form_->Towers->size();
    form_->resize(1000, 799);
    QTRY_COMPARE(form_->Memo1->size(), QSize(353, 649));
    QCOMPARE(form_->Towers->size(), picture + QSize(200, 200));
    form_->resize(800, 599);
    QTRY_COMPARE(form_->Memo1->size(), QSize(353, 449));
  }

  void longListScrolls() {
    QVERIFY(ShowWindow());
    QCOMPARE(form_->Memo1->verticalScrollBar()->maximum(), 0);
    form_->SpinEditN->setValue(10);
    QCOMPARE(form_->Memo1->blockCount(), 1023);
    QVERIFY(form_->Memo1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(form_->Memo1->verticalScrollBar()->value(), 0);  // the list is shown from its start
    QCOMPARE(form_->Memo1->horizontalScrollBar()->maximum(), 0);  // "1023. ..." fits across
  }

  // ---- The towers follow the list ----------------------------------------

  // Line 4 of three discs moves the largest disc: it stands alone on peg 2,
  // highlighted.  Lines are selected by keys in the list and by the mouse.
  void selectedLineShowsItsPosition() {
    QVERIFY(ShowWindow(3));
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2 1", "2:", "3:"}));
    QCOMPARE(form_->ShownStep(), 0u);

    form_->Memo1->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(form_->Memo1, Qt::Key_Down);
    QCOMPARE(form_->ShownStep(), 4u);
    QCOMPARE(form_->Memo1->textCursor().blockNumber(), 3);
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 3", "3: 2 1"}));
    QCOMPARE(form_->Memo1->extraSelections().size(), 1);
    QCOMPARE(form_->Memo1->extraSelections().first().cursor.blockNumber(), 3);

    // The largest disc's colour at the foot of peg 2, none at the foot of peg 1.
    const TowersGeometry g = form_->Towers->Geometry();
    const double foot = g.DiscTop(0) + g.discHeight / 2;
    const double aside = g.DiscWidth(3) * 0.35;  // clear of the number in the middle
    QCOMPARE(pictureColour(form_->Towers, g.PegX(2) - aside, foot), TowersView::DiscColour(3));
    QCOMPARE(pictureColour(form_->Towers, g.PegX(1) - aside, foot), TowersView::Background());

    // A click on line 6.
    const QRect line6 = form_->Memo1->cursorRect(QTextCursor(form_->Memo1->document()->findBlockByNumber(5)));
    QTest::mouseClick(form_->Memo1->viewport(), Qt::LeftButton, {}, QPoint(80, line6.center().y()));
    QCOMPARE(form_->ShownStep(), 6u);
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 1", "2: 3 2", "3:"}));
  }

  // Left and Right step, Home and End jump, in the list and on the picture;
  // the buttons do the same; the list's line follows and stays in view.
  void keysAndButtonsStep() {
    QVERIFY(ShowWindow(10));
    struct Step {
      const char* name;
      std::function<void()> act;
      std::uint64_t step;
    };
    QWidget* list = form_->Memo1;
    QWidget* picture = form_->Towers;
    const std::vector<Step> steps{
        {"Right in the list", [&] { QTest::keyClick(list, Qt::Key_Right); }, 1},
        {"Right on the picture", [&] { QTest::keyClick(picture, Qt::Key_Right); }, 2},
        {"Left on the picture", [&] { QTest::keyClick(picture, Qt::Key_Left); }, 1},
        {"Left in the list", [&] { QTest::keyClick(list, Qt::Key_Left); }, 0},
        {"Left at the start stays", [&] { QTest::keyClick(list, Qt::Key_Left); }, 0},
        {"End", [&] { QTest::keyClick(list, Qt::Key_End); }, 1023},
        {"Right at the end stays", [&] { QTest::keyClick(picture, Qt::Key_Right); }, 1023},
        {"button Krok zpět", [&] { form_->BackButton->click(); }, 1022},
        {"button Na začátek", [&] { form_->StartButton->click(); }, 0},
        {"button Krok vpřed", [&] { form_->ForwardButton->click(); }, 1},
        {"jump to 700", [&] { form_->GoToStep(700); }, 700},
        {"Home", [&] { QTest::keyClick(picture, Qt::Key_Home); }, 0},
    };
    for (const Step& step : steps) {
      step.act();
      QVERIFY2(form_->ShownStep() == step.step, step.name);
      QVERIFY2(form_->Towers->Shown() == PositionAfter(10, step.step), step.name);
      if (step.step > 0) {
        QVERIFY2(form_->Memo1->textCursor().blockNumber() == static_cast<int>(step.step) - 1, step.name);
        const QRect cursor = form_->Memo1->cursorRect();
        QVERIFY2(form_->Memo1->viewport()->rect().contains(cursor), step.name);  // in view
      } else {
        QVERIFY2(form_->Memo1->extraSelections().isEmpty(), step.name);
      }
    }
    QVERIFY(!form_->BackButton->isEnabled());  // at the start
  }

  // Space plays to the end at the top speed; the list's line follows.
  void spacePlaysAndPauses() {
    QVERIFY(ShowWindow(3));
    form_->SpeedSlider->setValue(form_->SpeedSlider->maximum());
    QTest::keyClick(form_->Memo1, Qt::Key_Space);
    QCOMPARE(form_->PlayButton->text(), QStringLiteral("Pozastavit"));
    QTRY_COMPARE_WITH_TIMEOUT(form_->ShownStep(), 7u, 10000);
    QTRY_COMPARE(form_->PlayButton->text(), QStringLiteral("Přehrát"));
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 3 2 1", "3:"}));
    QCOMPARE(form_->Memo1->textCursor().blockNumber(), 6);

    // Slowest speed: Space again starts from the beginning, Space pauses,
    // and the move in flight lands.
    form_->SpeedSlider->setValue(0);
    QTest::keyClick(form_->Towers, Qt::Key_Space);
    QCOMPARE(form_->ShownStep(), 1u);
    QCOMPARE(form_->Memo1->textCursor().blockNumber(), 0);
    QTest::keyClick(form_->Towers, Qt::Key_Space);
    QCOMPARE(form_->PlayButton->text(), QStringLiteral("Přehrát"));
    QCOMPARE(form_->ShownStep(), 1u);
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2", "2: 1", "3:"}));
  }

  // A disc in flight is drawn on its way: half way through its first move
  // the smallest of three discs is above the middle between pegs 1 and 2.
  void discInFlightIsOnItsPath() {
    QVERIFY(ShowWindow(3));
    TowersView* view = form_->Towers;
    view->ShowFlight(PositionAfter(3, 0), MoveAt(3, 1), 0.5);
    const TowersGeometry g = view->Geometry();
    const PathPoint at = FlightPoint(g.PegX(1), g.DiscTop(2), g.flightTop, g.PegX(2),
                                                           g.DiscTop(0), 0.5);
    QVERIFY(at.y == g.flightTop);  // the travel leg
    QVERIFY(at.x > g.PegX(1) && at.x < g.PegX(2));
    const double y = at.y + g.discHeight / 2;
    QCOMPARE(pictureColour(view, at.x - g.DiscWidth(1) * 0.35, y), TowersView::DiscColour(1));
    // Not on peg 1 any more, and not yet on peg 2.
    QCOMPARE(pictureColour(view, g.PegX(1) - g.DiscWidth(1) * 0.35, g.DiscTop(2) + g.discHeight / 2),
             TowersView::Background());
  }

  // A new number of discs stops the player and shows the start.
  void changingTheDiscsStopsAndShowsTheStart() {
    form_->SpinEditN->setValue(4);
    form_->GoToStep(5);
    form_->SpeedSlider->setValue(0);
    form_->TogglePlay();
    QCOMPARE(form_->PlayButton->text(), QStringLiteral("Pozastavit"));
    QTest::keyClick(form_->SpinEditN, Qt::Key_Up);
    QCOMPARE(form_->PlayButton->text(), QStringLiteral("Přehrát"));
    QCOMPARE(form_->ShownStep(), 0u);
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 5 4 3 2 1", "2:", "3:"}));
    QCOMPARE(memoLines(*form_).size(), 31);
    // Typed text counts as the list does: 12 shows ten discs, 0 none.
    typeInto(form_->SpinEditN, QStringLiteral("12"));
    QCOMPARE(form_->Towers->Shown().Discs(), 10);
    typeInto(form_->SpinEditN, QStringLiteral("0"));
    QCOMPARE(form_->Towers->Shown().Discs(), 0);
    QVERIFY(!form_->PlayButton->isEnabled());
    QVERIFY(!form_->PlayYourselfButton->isEnabled());
  }

  // Keys in the spin edit keep their meaning there: the arrows change the
  // number of discs and do not step the towers.
  void spinEditKeepsItsKeys() {
    form_->SpinEditN->setValue(3);
    form_->GoToStep(2);
    QTest::keyClick(form_->SpinEditN, Qt::Key_Up);
    QCOMPARE(form_->SpinEditN->value(), 4);
    QCOMPARE(form_->ShownStep(), 0u);
    QTest::keyClick(form_->SpinEditN, Qt::Key_Right);
    QCOMPARE(form_->ShownStep(), 0u);
  }

  // ---- Play mode -----------------------------------------------------------

  // Three discs solved through the keys 1, 2, 3, with a refused move and an
  // undo on the way.
  void playModeSolvedByKeys() {
    QVERIFY(ShowWindow(3));
    form_->GoToStep(4);
    form_->PlayYourselfButton->click();
    QVERIFY(form_->InPlayMode());
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2 1", "2:", "3:"}));  // the game starts afresh
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Tahy: 0 (nejméně 7)"));
    QVERIFY(!form_->PlayButton->isEnabled());
    QVERIFY(memoLines(*form_) == expectedList(3));  // the list stays

    QWidget* keys = form_->Towers;
    const auto press = [&](const char* pegs) {
      for (const char* c = pegs; *c; ++c) QTest::keyClick(keys, static_cast<Qt::Key>(Qt::Key_0 + (*c - '0')));
    };
    press("12");
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2", "2: 1", "3:"}));
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Tahy: 1 (nejméně 7)"));
    press("12");  // larger onto smaller
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2", "2: 1", "3:"}));
    QVERIFY(form_->MessageLabel->text().contains(QStringLiteral("větší kotouč nesmí ležet na menším")));
    press("3");  // an empty source
    QVERIFY(form_->MessageLabel->text().contains(QStringLiteral("není žádný kotouč")));
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Tahy: 1 (nejméně 7)"));
    press("13");
    QVERIFY(form_->MessageLabel->text().isEmpty());
    press("21");  // a detour, taken back with Zpět
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Tahy: 3 (nejméně 7)"));
    form_->UndoButton->click();
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Tahy: 2 (nejméně 7)"));
    press("23" "12" "31" "32" "12");
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 3 2 1", "3:"}));
    QCOMPARE(form_->StatusLabel->text(), QStringLiteral("Vyřešeno! Počet tahů: 7 (nejméně 7)."));

    // Leaving play mode shows the list's position again.
    form_->PlayYourselfButton->click();
    QVERIFY(!form_->InPlayMode());
    QCOMPARE(form_->ShownStep(), 4u);
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 3", "3: 2 1"}));
  }

  // Each mode has its keys: in play mode the player's keys change nothing,
  // Escape drops a picked peg and Backspace takes a move back; outside it the
  // game's keys do nothing; with Ctrl a key is left to the widget.
  void keysOfEachMode() {
    QVERIFY(ShowWindow(3));
    QWidget* picture = form_->Towers;
    form_->GoToStep(2);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_Escape, Qt::Key_Backspace}) {
      QTest::keyClick(picture, key);
      QCOMPARE(form_->ShownStep(), 2u);
      QCOMPARE(shownPegs(*form_), (QStringList{"1: 3", "2: 1", "3: 2"}));
    }

    form_->PlayYourselfButton->click();
    QTest::keyClick(picture, Qt::Key_1);
    QTest::keyClick(picture, Qt::Key_3);
    QTest::keyClick(picture, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form_->Game().Source(), 0);
    QTest::keyClick(picture, Qt::Key_1);
    QCOMPARE(form_->Game().Source(), 1);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                              Qt::Key_End}) {
      QTest::keyClick(picture, key);
      QCOMPARE(form_->Game().Source(), 1);
      QCOMPARE(form_->Game().MovesMade(), 1);
      QCOMPARE(form_->ShownStep(), 2u);
      QCOMPARE(form_->PlayButton->text(), QStringLiteral("Přehrát"));
    }
    QTest::keyClick(picture, Qt::Key_Escape);
    QCOMPARE(form_->Game().Source(), 0);
    QTest::keyClick(picture, Qt::Key_Backspace);
    QCOMPARE(form_->Game().MovesMade(), 0);
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 3 2 1", "2:", "3:"}));
  }

  // Click a peg, then another; drag a disc from one peg to another.
  void playModeByMouse() {
    QVERIFY(ShowWindow(2));
    form_->PlayYourselfButton->click();
    TowersView* view = form_->Towers;
    const TowersGeometry g = view->Geometry();
    const auto at = [&](int peg) { return QPoint(static_cast<int>(g.PegX(peg)), static_cast<int>(g.DiscTop(0))); };

    QTest::mouseClick(view, Qt::LeftButton, {}, at(1));
    QCOMPARE(form_->Game().Source(), 1);
    QTest::mouseClick(view, Qt::LeftButton, {}, at(3));
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 2", "2:", "3: 1"}));

    QTest::mousePress(view, Qt::LeftButton, {}, at(1));
    QTest::mouseMove(view, at(1) + QPoint(30, -30));
    QTest::mouseMove(view, at(2) + QPoint(0, -20));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(2) + QPoint(0, -20));
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 2", "3: 1"}));
    QCOMPARE(form_->Game().MovesMade(), 2);

    // A drag that breaks the rule is refused.
    QTest::mousePress(view, Qt::LeftButton, {}, at(2));
    QTest::mouseMove(view, at(2) + QPoint(30, -30));
    QTest::mouseMove(view, at(3));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(3));
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 2", "3: 1"}));
    QVERIFY(!form_->MessageLabel->text().isEmpty());
  }

  // The hint marks the next line while the game keeps to the solution and
  // names the best move once it has left it.
  void hintFollowsTheGame() {
    form_->SpinEditN->setValue(3);
    form_->PlayYourselfButton->click();
    form_->HintCheckBox->setChecked(true);
    const auto markedLine = [&] {
      const auto marks = form_->Memo1->extraSelections();
      return marks.size() == 1 ? marks.first().cursor.blockNumber() + 1 : -1;
    };
    QCOMPARE(markedLine(), 1);
    form_->PickPeg(1);
    form_->PickPeg(2);
    QCOMPARE(markedLine(), 2);
    QVERIFY(form_->MessageLabel->text().contains(QStringLiteral("řádku 2")));
    form_->PickPeg(2);
    form_->PickPeg(3);  // off the path: the smallest disc went on to peg 3
    QCOMPARE(markedLine(), -1);
    QCOMPARE(form_->MessageLabel->text(),
             QStringLiteral("Mimo nejkratší řešení. Nejlepší tah: z 3 na 2, do cíle pak 6 tahů."));
    form_->PickPeg(3);
    form_->PickPeg(2);  // following the hint leads back onto the path
    QCOMPARE(markedLine(), 2);
    form_->HintCheckBox->setChecked(false);
    QCOMPARE(markedLine(), -1);
    QVERIFY(form_->MessageLabel->text().isEmpty());
  }

  // The graph stays out of the way until its check box is ticked; then it
  // stands right of the towers, and unticking gives the window back its width.
  void graphShownOnRequest() {
    QVERIFY(ShowWindow(3));
    QCOMPARE(form_->GraphCheckBox->text(), QStringLiteral("Graf stavů"));
    QVERIFY(!form_->GraphCheckBox->isChecked());
    QVERIFY(!form_->Graph->isVisible());
    QCOMPARE(form_->Graph->accessibleName(), QStringLiteral("Graf stavů"));
    // It stands in the top row, right of the spin edit.
    QVERIFY(form_->GraphCheckBox->geometry().left() > form_->SpinEditN->geometry().right());
    QVERIFY(form_->GraphCheckBox->geometry().bottom() < form_->Label1->geometry().top());

    form_->GraphCheckBox->setChecked(true);
    QVERIFY(form_->Graph->isVisible());
    QVERIFY(form_->width() >= 800);
    QTRY_VERIFY(form_->Graph->width() >= form_->Graph->minimumSizeHint().width());
    QVERIFY(form_->Graph->mapTo(form_.get(), QPoint(0, 0)).x() > form_->Towers->mapTo(form_.get(), QPoint(0, 0)).x());
    QCOMPARE(form_->Graph->Graph().Size(), std::size_t{27});

    form_->GraphCheckBox->setChecked(false);
    QVERIFY(!form_->Graph->isVisible());
    QTRY_COMPARE(form_->size(), QSize(800, 599));
  }

  // Playback walks the solution along the bottom side: the path so far and
  // the mark on the shown step; a disc in flight carries the mark along.
  void graphFollowsThePlayback() {
    QVERIFY(ShowWindow(3));
    form_->GraphCheckBox->setChecked(true);
    const std::vector<std::size_t> solution = SolutionPath(form_->Graph->Graph());
    form_->GoToStep(4);
    const GraphMarks& marks = form_->Graph->Marks();
    QCOMPARE(marks.path, std::vector<std::size_t>(solution.begin(), solution.begin() + 5));
    QCOMPARE(marks.current, std::optional<std::size_t>(solution[4]));
    QVERIFY(!marks.to);
    form_->StepBack();
    QCOMPARE(form_->Graph->Marks().current, std::optional<std::size_t>(solution[3]));

    form_->SpeedSlider->setValue(0);  // one move in two seconds: caught in flight
    form_->TogglePlay();
    QTRY_VERIFY(form_->Graph->Marks().to.has_value());
    QCOMPARE(form_->Graph->Marks().current, std::optional<std::size_t>(solution[3]));
    QCOMPARE(form_->Graph->Marks().to, std::optional<std::size_t>(solution[4]));
    form_->TogglePlay();

    // More discs than the graph holds: no points, a line of text instead.
    form_->SpinEditN->setValue(8);
    QVERIFY(form_->Graph->TooManyDiscs());
    QCOMPARE(form_->Graph->Graph().Discs(), 0);
    form_->SpinEditN->setValue(7);
    QVERIFY(!form_->Graph->TooManyDiscs());
    QCOMPARE(form_->Graph->Graph().Size(), std::size_t{2187});
  }

  // In play mode a click on a point next to the current one makes that
  // move and the path grows; a click on any other point does nothing.  The
  // tooltip of a point names its position.
  void graphClicksMoveInPlayMode() {
    QVERIFY(ShowWindow(2));
    form_->GraphCheckBox->setChecked(true);
    GraphView* view = form_->Graph;
    const StateGraph& graph = view->Graph();
    Position p(2);
    p.Place(1, 3);
    const std::size_t oneMove = graph.IndexOf(p);  // "1: 2  2:  3: 1"
    p.Place(2, 2);
    const std::size_t twoMoves = graph.IndexOf(p);  // "1:  2: 2  3: 1"
    const auto click = [&](std::size_t index) {
      QTest::mouseClick(view, Qt::LeftButton, {}, view->PointCentre(index).toPoint());
    };

    click(oneMove);  // not in play mode: nothing
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 2 1", "2:", "3:"}));

    form_->PlayYourselfButton->click();
    click(twoMoves);  // two moves away
    QCOMPARE(form_->Game().MovesMade(), 0);
    QCOMPARE(form_->Graph->Marks().path.size(), std::size_t{1});
    click(oneMove);
    QCOMPARE(shownPegs(*form_), (QStringList{"1: 2", "2:", "3: 1"}));
    click(twoMoves);
    QCOMPARE(shownPegs(*form_), (QStringList{"1:", "2: 2", "3: 1"}));
    QCOMPARE(form_->Graph->Marks().path,
             (std::vector<std::size_t>{graph.Corner(1), oneMove, twoMoves}));
    QCOMPARE(form_->Graph->Marks().current, std::optional<std::size_t>(twoMoves));
    QCOMPARE(view->accessibleDescription(), QStringLiteral("1:  2: 2  3: 1"));
    click(twoMoves);  // the current point itself
    QCOMPARE(form_->Game().MovesMade(), 2);
    form_->UndoButton->click();
    QCOMPARE(form_->Graph->Marks().path, (std::vector<std::size_t>{graph.Corner(1), oneMove}));

    QHelpEvent help(QEvent::ToolTip, view->PointCentre(twoMoves).toPoint(),
                    view->mapToGlobal(view->PointCentre(twoMoves).toPoint()));
    QApplication::sendEvent(view, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("1:  2: 2  3: 1"));
  }

 private:
  // Shows the window and waits until it is on the screen; with `discs`, the
  // spin edit is then set to that many.
  [[nodiscard]] bool ShowWindow(int discs = 0) {
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_.get())) return false;
    if (discs > 0) form_->SpinEditN->setValue(discs);
    return true;
  }

  std::unique_ptr<MainWindow> form_;
};

}  // namespace discmover

QTEST_MAIN(discmover::TestMainWindow)
#include "tst_MainWindow.moc"
