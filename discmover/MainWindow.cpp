#include "discmover/MainWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStringList>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "Graph2d/qt/WindowPlacement.h"
#include "discmover/DiscSpinEdit.h"
#include "discmover/GraphView.h"
#include "discmover/Hanoi.h"
#include "discmover/StateGraph.h"
#include "discmover/TowersView.h"

namespace discmover {

namespace {

// The list's memo asks for its first size and can grow from there; it may
// shrink below it only in height.
class MoveListMemo : public QPlainTextEdit {
 public:
  QSize sizeHint() const override { return {353, 449}; }
};

constexpr int kSpeedSteps = 100;
// One move per second to begin with: 0.5 * 100^(15/100) = 1.0.
constexpr int kStartSpeed = 15;

const QColor kCurrentLine(0xcc, 0xe0, 0xf5);
const QColor kHintLine(0xc6, 0xec, 0xbf);

// "1 tah", "3 tahy", "7 tahů": one text for each Czech form, so that the
// window reads the same with no catalogue at all.
QString Moves(std::uint64_t count) {
  if (count == 1) return QCoreApplication::translate("discmover::MainWindow", "1 tah");
  if (count >= 2 && count <= 4) return QCoreApplication::translate("discmover::MainWindow", "%1 tahy").arg(count);
  return QCoreApplication::translate("discmover::MainWindow", "%1 tahů").arg(count);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      StaticText1(new QLabel(tr("Počet kotoučů"))),
      SpinEditN(new DiscSpinEdit),
      Label1(new QLabel(tr("Řešení"))),
      Memo1(new MoveListMemo),
      Towers(new TowersView),
      StartButton(new QPushButton(tr("Na začátek"))),
      BackButton(new QPushButton(tr("Krok zpět"))),
      PlayButton(new QPushButton(tr("Přehrát"))),
      ForwardButton(new QPushButton(tr("Krok vpřed"))),
      SpeedLabel(new QLabel(tr("Rychlost"))),
      SpeedSlider(new QSlider(Qt::Horizontal)),
      PlayYourselfButton(new QPushButton(tr("Hraj sám"))),
      UndoButton(new QPushButton(tr("Zpět"))),
      HintCheckBox(new QCheckBox(tr("Nápověda"))),
      GraphCheckBox(new QCheckBox(tr("Graf stavů"))),
      Graph(new GraphView),
      StatusLabel(new QLabel),
      MessageLabel(new QLabel) {
  setWindowTitle(tr("Hanojské věže"));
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
  Memo1->setMinimumWidth(353);
  Memo1->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(0);

  auto* layout = new QGridLayout;
  columns->addLayout(layout, 0);
  layout->setContentsMargins(16, 12, 16, 12);
  layout->setVerticalSpacing(10);
  layout->addWidget(StaticText1, 0, 0);
  layout->addWidget(SpinEditN, 0, 1, Qt::AlignLeft);
  layout->addWidget(Label1, 1, 0, 1, 2);
  layout->addWidget(Memo1, 2, 0, 1, 2);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(2, 1);
  // Below the list the band it always had; the list takes any height the
  // window gains.
  auto* band = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
  layout->addItem(band, 3, 0, 1, 2);
  band->changeSize(0, std::max(0, 599 - layout->sizeHint().height()), QSizePolicy::Minimum, QSizePolicy::Fixed);
  layout->invalidate();

  // The towers' side: a smaller font, so that the controls fit beside the list.
  auto* side = new QWidget;
  columns->addWidget(side, 1);
  QFont sideFont = font;
  sideFont.setPixelSize(15);
  side->setFont(sideFont);
  // The graph's check box stands at the right end of the top row, in the
  // towers' smaller font, where it fits beside the spin edit without moving
  // anything.
  GraphCheckBox->setFont(sideFont);
  layout->addWidget(GraphCheckBox, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
  // A longer caption (another language's) widens the list's column rather
  // than letting the check box run into the spin edit.
  layout->setColumnMinimumWidth(1, SpinEditN->sizeHint().width() + 12 + GraphCheckBox->sizeHint().width());
  auto* sideLayout = new QVBoxLayout(side);
  sideLayout->setContentsMargins(0, 12, 16, 12);
  sideLayout->setSpacing(8);
  // The graph, once shown, shares the row with the towers.
  auto* pictures = new QHBoxLayout;
  pictures->setSpacing(8);
  pictures->addWidget(Towers, 1);
  pictures->addWidget(Graph, 1);
  Graph->hide();
  sideLayout->addLayout(pictures, 1);

  auto* steps = new QHBoxLayout;
  for (QPushButton* b : {StartButton, BackButton, ForwardButton}) steps->addWidget(b);
  sideLayout->addLayout(steps);

  auto* speed = new QHBoxLayout;
  speed->addWidget(PlayButton);
  PlayButton->setMinimumWidth(
      std::max(PlayButton->sizeHint().width(),
               PlayButton->fontMetrics().horizontalAdvance(tr("Pozastavit")) + 24));
  speed->addSpacing(8);
  speed->addWidget(SpeedLabel);
  speed->addWidget(SpeedSlider, 1);
  sideLayout->addLayout(speed);
  SpeedLabel->setBuddy(SpeedSlider);
  SpeedSlider->setAccessibleName(SpeedLabel->text());
  SpeedSlider->setRange(0, kSpeedSteps);
  SpeedSlider->setValue(kStartSpeed);
  SpeedSlider->setToolTip(tr("Od jednoho tahu za dvě sekundy po padesát tahů za sekundu"));

  auto* play = new QHBoxLayout;
  play->addWidget(PlayYourselfButton);
  play->addWidget(UndoButton);
  play->addWidget(HintCheckBox);
  play->addStretch(1);
  sideLayout->addLayout(play);
  PlayYourselfButton->setCheckable(true);

  const int twoLines = 2 * StatusLabel->fontMetrics().lineSpacing();
  for (QLabel* label : {StatusLabel, MessageLabel}) {
    label->setWordWrap(true);
    label->setMinimumWidth(200);
    sideLayout->addWidget(label);
  }
  MessageLabel->setMinimumHeight(twoLines);
  MessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // A click on a button or the slider leaves the keyboard where it was (the
  // list or the picture), so that Space and the arrows go on working there;
  // Tab still reaches them.
  for (QWidget* w : std::initializer_list<QWidget*>{StartButton, BackButton, PlayButton, ForwardButton,
                                                    SpeedSlider, PlayYourselfButton, UndoButton, HintCheckBox,
                                                    GraphCheckBox})
    w->setFocusPolicy(Qt::TabFocus);

  connect(SpinEditN, &DiscSpinEdit::shownTextChanged, this, &MainWindow::Hanojske_veze);
  connect(StartButton, &QPushButton::clicked, this, &MainWindow::GoToStart);
  connect(BackButton, &QPushButton::clicked, this, &MainWindow::StepBack);
  connect(ForwardButton, &QPushButton::clicked, this, &MainWindow::StepForward);
  connect(PlayButton, &QPushButton::clicked, this, &MainWindow::TogglePlay);
  connect(SpeedSlider, &QSlider::valueChanged, this,
          [this](int v) { playback_.SetMovesPerSecond(MovesPerSecond(v, kSpeedSteps)); });
  connect(PlayYourselfButton, &QPushButton::toggled, this, &MainWindow::SetPlayMode);
  connect(UndoButton, &QPushButton::clicked, this, &MainWindow::UndoMove);
  connect(HintCheckBox, &QCheckBox::toggled, this, [this] { ShowGame(); });
  connect(GraphCheckBox, &QCheckBox::toggled, this, &MainWindow::ShowGraph);
  connect(Graph, &GraphView::pointClicked, this, &MainWindow::GraphPointClicked);
  connect(Towers, &TowersView::pegClicked, this, &MainWindow::PickPeg);
  connect(Towers, &TowersView::discDragged, this, [this](int from, int to) {
    game_.DropSource();
    ReportMove(game_.TryMove(from, to));
  });
  connect(Memo1, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    // A click or a drag in the list selects the line under the cursor.
    if (settingCursor_ || playMode_) return;
    GoToStep(static_cast<std::uint64_t>(Memo1->textCursor().blockNumber()) + 1);
  });
  Memo1->installEventFilter(this);
  Towers->installEventFilter(this);

  frameTimer_.setInterval(15);
  frameTimer_.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::Tick);
  playback_.SetMovesPerSecond(MovesPerSecond(kStartSpeed, kSpeedSteps));

  // 800 x 599 inside the frame at (200, 108); moved up and left where a small
  // screen would cut it off.
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(this);
  placement.SetClientSize({800, 599});
  placement.SetPosition({200, 108});
  placement.Apply();
  Hanojske_veze();  // the list for the starting value is there at once
}

void MainWindow::Hanojske_veze() {
  const int n = DiscCountFromText(SpinEditN->text().toStdString());
  QStringList lines;
  TowersRun run(
      [&lines](const std::string& line) { lines.append(QString::fromStdString(line)); });
  run.Solve(n);
  // One setPlainText: the list is complete before the memo next paints.
  settingCursor_ = true;
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
  settingCursor_ = false;

  // A new number of discs stops the player and shows the start; a game in
  // play mode begins again with the new discs.
  StopPlaying();
  playback_.Reset(ListedDiscs());
  if (playMode_) {
    game_ = TowersGame(ListedDiscs());
    ShowGame();
  } else {
    ShowPlayback();
  }
}

int MainWindow::ListedDiscs() const {
  const int n = DiscCountFromText(SpinEditN->text().toStdString());
  return std::clamp(n, 0, MaxDiscs);
}

// ---- The player --------------------------------------------------------

void MainWindow::TogglePlay() {
  if (playMode_) return;
  if (playback_.Playing()) {
    StopPlaying();
  } else if (playback_.Start()) {
    PlayButton->setText(tr("Pozastavit"));
    frameClock_.start();
    frameTimer_.start();
  }
  ShowPlayback();
}

void MainWindow::StopPlaying() {
  frameTimer_.stop();
  if (playback_.Playing()) playback_.Pause();
  PlayButton->setText(tr("Přehrát"));
}

void MainWindow::Tick() {
  playback_.Advance(static_cast<double>(frameClock_.nsecsElapsed()) / 1e9);
  frameClock_.restart();
  if (!playback_.Playing()) StopPlaying();
  ShowPlayback();
}

void MainWindow::StepBack() {
  if (playMode_) return;
  StopPlaying();
  if (playback_.Step() > 0) playback_.JumpTo(playback_.Step() - 1);
  ShowPlayback();
}

void MainWindow::StepForward() {
  if (playMode_) return;
  StopPlaying();
  playback_.JumpTo(playback_.Step() + 1);
  ShowPlayback();
}

void MainWindow::GoToStart() { GoToStep(0); }

void MainWindow::GoToStep(std::uint64_t k) {
  if (playMode_) return;
  StopPlaying();
  playback_.JumpTo(k);
  ShowPlayback();
}

void MainWindow::ShowPlayback() {
  const int n = playback_.Discs();
  const std::uint64_t k = playback_.Step();
  if (k > 0 && playback_.Progress() < 1.0) {
    Towers->ShowFlight(PositionAfter(n, k - 1), MoveAt(n, k), playback_.Progress());
  } else {
    Towers->ShowPosition(PositionAfter(n, k), k > 0 ? MoveAt(n, k).disc : 0);
  }
  SelectListLine(k);
  UpdateListMarks();
  if (n == 0) {
    StatusLabel->setText(tr("Žádný kotouč."));
  } else if (k == 0) {
    StatusLabel->setText(tr("Začátek, řešení má %1.").arg(Moves(playback_.Last())));
  } else {
    StatusLabel->setText(tr("Tah %1 z %2").arg(k).arg(playback_.Last()));
  }
  MessageLabel->clear();
  const bool idle = !playMode_;
  StartButton->setEnabled(idle && n > 0);
  BackButton->setEnabled(idle && k > 0);
  ForwardButton->setEnabled(idle && k < playback_.Last());
  PlayButton->setEnabled(idle && n > 0);
  SpeedSlider->setEnabled(idle);
  PlayYourselfButton->setEnabled(n > 0 || playMode_);
  UndoButton->setEnabled(false);
  HintCheckBox->setEnabled(false);
  UpdateGraph();
}

// The list's cursor stands on line k (on the first line for the start),
// and the line is scrolled into view.
void MainWindow::SelectListLine(std::uint64_t k) {
  const QTextBlock block = Memo1->document()->findBlockByNumber(k > 0 ? static_cast<int>(k - 1) : 0);
  if (!block.isValid()) return;
  if (Memo1->textCursor().blockNumber() != block.blockNumber() || k == 0) {
    QTextCursor cursor(block);
    settingCursor_ = true;
    Memo1->setTextCursor(cursor);
    settingCursor_ = false;
  }
  if (k == 0) {
    Memo1->verticalScrollBar()->setValue(0);
  } else {
    Memo1->ensureCursorVisible();
  }
}

// The selected line, and in play mode with the hint on the line of the
// next optimal move, stand out in the list.
void MainWindow::UpdateListMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  const auto mark = [&](std::uint64_t line, const QColor& colour) {
    const QTextBlock block = Memo1->document()->findBlockByNumber(static_cast<int>(line - 1));
    if (!block.isValid()) return;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(block);
    selection.format.setBackground(colour);
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    marks.append(selection);
  };
  if (!playMode_) {
    if (playback_.Step() > 0) mark(playback_.Step(), kCurrentLine);
  } else if (HintCheckBox->isChecked() && !game_.Solved()) {
    if (const auto k = StepOnSolution(game_.Current())) mark(*k + 1, kHintLine);
  }
  Memo1->setExtraSelections(marks);
}

// ---- Play mode ---------------------------------------------------------

void MainWindow::SetPlayMode(bool on) {
  if (on == playMode_) return;
  StopPlaying();
  playMode_ = on;
  Towers->SetInteractive(on);
  if (on) {
    game_ = TowersGame(ListedDiscs());
    ShowGame();
    Towers->setFocus(Qt::OtherFocusReason);
  } else {
    ShowPlayback();
  }
}

void MainWindow::PickPeg(int peg) {
  if (!playMode_) return;
  const auto result = game_.Pick(peg);
  if (result.kind == TowersGame::PickResult::Moved ||
      result.kind == TowersGame::PickResult::Refused) {
    ReportMove(result.check);
  } else {
    ShowGame();
  }
}

void MainWindow::UndoMove() {
  if (!playMode_) return;
  game_.Undo();
  ShowGame();
}

void MainWindow::ReportMove(MoveCheck check) {
  ShowGame();
  switch (check) {
    case MoveCheck::Legal:
    case MoveCheck::SamePeg:
      break;
    case MoveCheck::EmptySource:
      MessageLabel->setText(tr("Tento tah nejde: na kolíku není žádný kotouč."));
      break;
    case MoveCheck::LargerOnSmaller:
      MessageLabel->setText(tr("Tento tah nejde: větší kotouč nesmí ležet na menším."));
      break;
    case MoveCheck::BadPeg:
      MessageLabel->setText(tr("Tento tah nejde: kolíky jsou jen 1, 2 a 3."));
      break;
  }
}

void MainWindow::ShowGame() {
  if (!playMode_) return;
  const Position& p = game_.Current();
  const auto last = game_.LastMove();
  Towers->ShowPosition(p, last ? last->disc : 0);
  Towers->SetSourcePeg(game_.Source());
  const std::uint64_t least = SolutionLength(game_.Discs());
  if (game_.Solved() && game_.MovesMade() > 0) {
    StatusLabel->setText(tr("Vyřešeno! Počet tahů: %1 (nejméně %2).").arg(game_.MovesMade()).arg(least));
  } else {
    StatusLabel->setText(tr("Tahy: %1 (nejméně %2)").arg(game_.MovesMade()).arg(least));
  }

  MessageLabel->clear();
  if (HintCheckBox->isChecked() && !game_.Solved()) {
    if (const auto k = StepOnSolution(p)) {
      const Move next = MoveAt(game_.Discs(), *k + 1);
      MessageLabel->setText(tr("Další tah je na řádku %1: z %2 na %3.").arg(*k + 1).arg(next.from).arg(next.to));
      SelectListLine(*k + 1);
    } else if (const auto move = OptimalMove(p)) {
      MessageLabel->setText(tr("Mimo nejkratší řešení. Nejlepší tah: z %1 na %2, do cíle pak %3.")
                                .arg(move->from)
                                .arg(move->to)
                                .arg(Moves(MovesToSolve(p) - 1)));
    }
  }
  UpdateListMarks();
  StartButton->setEnabled(false);
  BackButton->setEnabled(false);
  ForwardButton->setEnabled(false);
  PlayButton->setEnabled(false);
  SpeedSlider->setEnabled(false);
  PlayYourselfButton->setEnabled(true);
  UndoButton->setEnabled(game_.MovesMade() > 0);
  HintCheckBox->setEnabled(true);
  UpdateGraph();
}

// ---- The graph of all positions ------------------------------------------

void MainWindow::ShowGraph(bool on) {
  if (on == Graph->isVisible()) return;
  // The window widens by about the towers' width for the graph, as far as
  // the screen's free area allows, and narrows back when it goes.
  if (on) {
    widthWithoutGraph_ = width();
    int wanted = width() + Towers->width() + 8;
    if (const QScreen* s = screen()) {
      const QRect free = s->availableGeometry();
      const int frame = frameGeometry().width() - width();
      wanted = std::max(width(), std::min(wanted, free.width() - frame));
      if (isVisible() && frameGeometry().left() + wanted + frame > free.right() + 1)
        move(std::max(free.left(), free.right() + 1 - wanted - frame), pos().y());
    }
    Graph->show();
    resize(wanted, height());
    UpdateGraph();
  } else {
    Graph->hide();
    // The layouts let go of the graph's room on events that the hiding
    // posted, the towers' side first and then the window: both at once, so
    // that the window may narrow.
    QCoreApplication::sendPostedEvents(Graph->parentWidget(), QEvent::LayoutRequest);
    layout()->activate();
    if (widthWithoutGraph_ > 0) resize(widthWithoutGraph_, height());
  }
}

// The graph follows what the towers show: the solution walked up to the
// shown step (a disc in flight moving the mark along its edge), or in play
// mode the student's own path from the start.
void MainWindow::UpdateGraph() {
  if (!Graph->isVisible()) return;
  const int n = playMode_ ? game_.Discs() : playback_.Discs();
  if (Graph->Graph().Discs() != n || Graph->TooManyDiscs() != (n > MaxGraphDiscs)) Graph->SetDiscs(n);
  Graph->SetMarks(playMode_ ? GameMarks(Graph->Graph(), game_) : PlaybackMarks(Graph->Graph(), playback_));
  // For a screen reader: the position the mark stands on.
  Graph->setAccessibleDescription(
      QString::fromStdString(PositionText(playMode_ ? game_.Current() : PositionAfter(n, playback_.Step()))));
}

// Play mode: a click on a point one move away makes that move; any other
// click does nothing.
void MainWindow::GraphPointClicked(std::size_t index) {
  if (!playMode_) return;
  const auto move = MoveToPoint(Graph->Graph(), game_, index);
  if (!move) return;
  game_.DropSource();
  ReportMove(game_.TryMove(move->from, move->to));
}

// ---- Keys in the list and on the picture ---------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == Memo1 || watched == Towers) && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (HandleKey(key->key(), key->modifiers() & ~Qt::KeypadModifier)) return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Space plays and pauses, Left and Right (Up and Down too) step, Home goes
// to the start and End to the last move; in play mode 1, 2, 3 pick pegs,
// Escape drops a picked peg and Backspace undoes, and the player's keys do
// nothing (its commands ignore play mode: the game is not stepped through).
// Keys with Ctrl or Alt and everything else keep their usual meaning in the
// list.
bool MainWindow::HandleKey(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & ~Qt::ShiftModifier) return false;
  if (modifiers == Qt::ShiftModifier && key != Qt::Key_Space) return false;
  struct KeyCommand {
    int key;
    bool playModeOnly;  // elsewhere the key keeps its usual meaning
    std::function<void()> run;
  };
  const KeyCommand commands[] = {
      {Qt::Key_Space, false, [this] { TogglePlay(); }},
      {Qt::Key_Left, false, [this] { StepBack(); }},
      {Qt::Key_Up, false, [this] { StepBack(); }},
      {Qt::Key_Right, false, [this] { StepForward(); }},
      {Qt::Key_Down, false, [this] { StepForward(); }},
      {Qt::Key_Home, false, [this] { GoToStart(); }},
      {Qt::Key_End, false, [this] { GoToStep(playback_.Last()); }},
      {Qt::Key_1, true, [this] { PickPeg(1); }},
      {Qt::Key_2, true, [this] { PickPeg(2); }},
      {Qt::Key_3, true, [this] { PickPeg(3); }},
      {Qt::Key_Escape, true, [this] { game_.DropSource(); ShowGame(); }},
      {Qt::Key_Backspace, true, [this] { UndoMove(); }},
  };
  for (const KeyCommand& command : commands) {
    if (command.key != key) continue;
    if (command.playModeOnly && !playMode_) return false;
    command.run();
    return true;
  }
  return false;
}

}  // namespace discmover
