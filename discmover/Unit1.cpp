#include "Unit1.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>

#include "DiscSpinEdit.h"
#include "Hanoi.h"

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      StaticText1(new QLabel(QStringLiteral("Počet kotoučů"))),
      SpinEditN(new DiscSpinEdit),
      Label1(new QLabel(QStringLiteral("Řešení"))),
      Memo1(new QPlainTextEdit) {
  setWindowTitle(QStringLiteral("Hanojské věže"));
  // Every control inherits the one font of the window.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(19);
  font.setBold(true);
  setFont(font);

  StaticText1->setBuddy(SpinEditN);
  SpinEditN->setAccessibleName(StaticText1->text());
  Label1->setBuddy(Memo1);
  Memo1->setAccessibleName(Label1->text());
  Memo1->setReadOnly(true);
  Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // One move a line: a line wider than the memo scrolls rather than wraps.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setFixedSize(353, 449);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setVerticalSpacing(10);
  layout->addWidget(StaticText1, 0, 0);
  layout->addWidget(SpinEditN, 0, 1, Qt::AlignLeft);
  layout->addWidget(Label1, 1, 0, 1, 2);
  layout->addWidget(Memo1, 2, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(3, 1);

  connect(SpinEditN, &DiscSpinEdit::shownTextChanged, this, &TForm1::Hanojske_veze);

  move(200, 108);
  resize(386, 599);
  Hanojske_veze();  // the list for the starting value is there at once
}

void TForm1::Hanojske_veze() {
  const int n = discmover::DiscCountFromText(SpinEditN->text().toStdString());
  QStringList lines;
  discmover::TowersRun run(
      [&lines](const std::string& line) { lines.append(QString::fromStdString(line)); });
  run.Solve(n);
  // One setPlainText: the list is complete before the memo next paints.
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}
