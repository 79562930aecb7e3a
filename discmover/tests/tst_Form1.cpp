// Form1 driven as a user would: arrow keys and buttons of the spin edit,
// typing into it, leaving it.  The move lines themselves are pinned by the
// logic's own tests; here the memo must follow every change at once.
#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

#include "DiscSpinEdit.h"
#include "Hanoi.h"
#include "Unit1.h"

namespace {

QStringList memoLines(const TForm1& form) {
  const QString text = form.Memo1->toPlainText();
  return text.isEmpty() ? QStringList{} : text.split(QLatin1Char('\n'));
}

QStringList expectedList(int discs) {
  QStringList lines;
  for (const std::string& line : discmover::MoveList(discs)) lines.append(QString::fromStdString(line));
  return lines;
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

class TestForm1 : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = std::make_unique<TForm1>(); }
  void cleanup() { form_.reset(); }

  void windowCaptionAndPlace() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Hanojské věže"));
    QCOMPARE(form_->pos(), QPoint(200, 108));
    QCOMPARE(form_->size(), QSize(386, 599));
    QCOMPARE(form_->Memo1->size(), QSize(353, 449));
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
    QCOMPARE(memoLines(*form_), expectedList(discmover::DiscCountFromText(typed.toStdString())));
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

  void longListScrolls() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->Memo1->verticalScrollBar()->maximum(), 0);
    form_->SpinEditN->setValue(10);
    QCOMPARE(form_->Memo1->blockCount(), 1023);
    QVERIFY(form_->Memo1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(form_->Memo1->verticalScrollBar()->value(), 0);  // the list is shown from its start
    QCOMPARE(form_->Memo1->horizontalScrollBar()->maximum(), 0);  // "1023. ..." fits across
  }

 private:
  std::unique_ptr<TForm1> form_;
};

QTEST_MAIN(TestForm1)
#include "tst_Form1.moc"
