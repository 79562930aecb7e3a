/*
 * Adds the cell section to the control panel and ties it to the drawing window. Event filters on
 * the image and the window turn left clicks into cells through CellAtPixel and plain arrow keys
 * into cells through Neighbour. Choose then rings the cell with a CellMarker and fills the labels
 * from DescribeCell. Drawing objects count nested drawings in drawings_; while any exists, clicks,
 * keys and box toggles are ignored. When the last Drawing ends, ShowPicture resets the section for
 * the picture it left. A toggled residue box redraws the image through DrawChosenResidues.
 */
#include "binomgrid/CellSection.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/WindowPlacement.h"
#include "binomgrid/ControlPanel.h"

namespace binomgrid {

namespace {

constexpr int BoxX = 232;  // right of the legend's numbers
constexpr int TextHeight = 23;
constexpr int Left = 6, Width = 266;
constexpr int MarkerSide = 9;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// A ring around the chosen cell, over the picture but no part of it: the
// image, and a picture saved from it, stay as drawn.
class CellMarker : public QWidget {
 public:
  // Clicks pass through to the image beneath and no background is painted, so only the two
  // rectangles cover the picture; the ring stays hidden until a cell is marked.
  explicit CellMarker(QWidget* image) : QWidget(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(MarkerSide, MarkerSide);
    hide();
  }
  // Centres the ring on pixel (x, y) of the image.
  void MarkPixel(int x, int y) {
    // Integer halving of MarkerSide puts the ring from x - 4 to x + 4, with pixel (x, y) in its
    // middle.
    move(x - MarkerSide / 2, y - MarkerSide / 2);
    show();
    // raise keeps the ring above any sibling widget on the image.
    raise();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A black square with a white one inside, so the ring stands out on light and dark cells
    // alike.
    painter.drawRect(0, 0, MarkerSide - 1, MarkerSide - 1);
    painter.setPen(Qt::white);
    painter.drawRect(1, 1, MarkerSide - 3, MarkerSide - 3);
  }
};

CellSection::Drawing::Drawing(CellSection& section) : section_(section) {
  // Only the outermost drawing clears the section; nested ones only add to the count.
  if (section_.drawings_++ == 0) section_.ShowPicture({});
}

CellSection::Drawing::~Drawing() {
  // The last Drawing to end restores the section with what Leaves gave it, or with no picture.
  // This step is skipped while the application is quitting.
  if (--section_.drawings_ == 0 && !g2d::ApplicationQuitting()) section_.ShowPicture(shown_);
}

CellSection::CellSection(QWidget* panel, g2d::TDraw2D* draw) : QObject(panel), panel_(panel), draw_(draw) {
  for (int r = 0; r < 16; ++r) {
    auto* box = new QCheckBox(panel);
    box->setObjectName(QStringLiteral("ResidueBox%1").arg(r));
    box->setAccessibleName(tr("ukázat zbytek %1").arg(r));
    box->setToolTip(tr("Ukázat buňky se zbytkem %1").arg(r));
    // Each box sits on its residue's row of the legend, placed from ControlPanel's legend top and
    // step.
    box->setGeometry(BoxX, ControlPanel::LegendTop + ControlPanel::LegendStep * r + (17 - TextHeight) / 2, 40,
                     TextHeight);
    box->hide();
    // A toggle redraws the picture through ResidueBoxToggled, run by g2d::RunGuarded with the
    // panel.
    connect(box, &QCheckBox::toggled, this, [this] { g2d::RunGuarded(panel_, [this] { ResidueBoxToggled(); }); });
    ResidueBox[static_cast<size_t>(r)] = box;
  }

  QFont small = panel->font();
  small.setPixelSize(15);
  QFont digits(QStringLiteral("DejaVu Sans Mono"));
  digits.setStyleHint(QFont::Monospace);
  digits.setPixelSize(14);
  const auto label = [&](const char* name, int top) {
    auto* l = new QLabel(panel);
    l->setObjectName(QLatin1String(name));
    l->setFont(small);
    l->setGeometry(Left, top, Width, 20);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->hide();
    return l;
  };
  // Three whole lines of digits, no part of a fourth.
  const auto text = [&](const char* name, const QString& accessible, int top) {
    auto* t = new QPlainTextEdit(panel);
    t->setObjectName(QLatin1String(name));
    t->setAccessibleName(accessible);
    t->setReadOnly(true);
    t->setFont(digits);
    t->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const int margins = 2 * (t->frameWidth() + static_cast<int>(t->document()->documentMargin()));
    // The height fits exactly three lines of the monospace font plus the frame and document
    // margins on both sides; longer values scroll.
    t->setGeometry(Left, top, Width, 3 * QFontMetrics(digits).lineSpacing() + margins);
    t->hide();
    return t;
  };
  Place = label("CellPlace", SectionTop);
  Name = label("CellName", SectionTop + 22);
  Value = text("CellValue", tr("hodnota C(q, j)"), SectionTop + 44);
  Residue = label("CellResidue", SectionTop + 110);
  Reason = text("CellReason", tr("Lucasova věta"), SectionTop + 132);

  // The ring is a child of the drawn image. image_ and window_ are QPointers, so the destructor
  // removes the filters only from widgets still alive.
  marker_ = new CellMarker(draw_->Image1);
  image_ = draw_->Image1;
  window_ = draw_;
  image_->installEventFilter(this);
  window_->installEventFilter(this);
}

CellSection::~CellSection() {
  if (image_) image_->removeEventFilter(this);
  if (window_) window_->removeEventFilter(this);
}

void CellSection::ShowPicture(const ShownTriangle& shown) {
  shown_ = shown;
  // A new picture forgets the chosen cell, so the arrow keys start again from (1, 0).
  chosen_.reset();
  marker_->hide();
  for (int r = 0; r < 16; ++r) {
    QCheckBox* box = ResidueBox[static_cast<size_t>(r)];
    // Checking the boxes again must not fire ResidueBoxToggled and redraw, so QSignalBlocker
    // silences each box for this scope.
    const QSignalBlocker quiet(box);
    box->setChecked(true);
    // Only the boxes for residues 0..modulus-1 of a shown picture appear.
    box->setVisible(shown_.Shown() && r < shown_.modulus);
  }
  Place->setText(shown_.Shown() ? tr("Klepněte na buňku obrázku.") : QString());
  Name->clear();
  Value->clear();
  Value->setVisible(false);
  Residue->clear();
  Reason->clear();
  Reason->setVisible(false);
}

void CellSection::Forget() { ShowPicture({}); }

void CellSection::Choose(const Cell& cell) {
  // Without a picture there are no cells to choose, so the call does nothing.
  if (!shown_.Shown()) return;
  chosen_ = cell;
  const g2d::PixelPoint p = PixelOfCell(shown_, cell);
  marker_->MarkPixel(p.x, p.y);
  const CellTexts texts = DescribeCell(cell, shown_.modulus);
  // The first choice shows the section and enlarges the panel before any text is set.
  ShowSection();
  Place->setText(Text(texts.place));
  Name->setText(Text(texts.name));
  Value->setPlainText(Text(texts.value));
  Value->setVisible(true);
  Residue->setText(Text(texts.residue));
  Reason->setPlainText(Text(texts.lucas));
  // The Lucas box is hidden for a composite modulus, whose lucas text is empty.
  Reason->setVisible(!texts.lucas.empty());
}

void CellSection::ShowSection() {
  // Runs once per CellSection: after that the panel keeps its larger size.
  if (sectionShown_) return;
  sectionShown_ = true;
  for (QWidget* w : {static_cast<QWidget*>(Place), static_cast<QWidget*>(Name), static_cast<QWidget*>(Residue)})
    w->show();
  g2d::KeepControlsShown(panel_, false);
  g2d::WindowPlacement& placement = g2d::WindowPlacement::Of(panel_);
  // Grows the panel to PanelHeight so that the section below the legend fits.
  placement.SetOuterSize({ControlPanel::PanelWidth, PanelHeight});
  placement.Apply();
}

void CellSection::ResidueBoxToggled() {
  // A redraw during a drawing would overwrite it, and with no picture there is nothing to redraw.
  if (!shown_.Shown() || drawings_ > 0) return;
  ResidueMask chosen = 0;
  for (int r = 0; r < 16; ++r)
    if (ResidueBox[static_cast<size_t>(r)]->isChecked()) chosen |= ResidueMask{1} << r;
  // Redraws the whole image from the mask, then repaints the window so the change shows.
  DrawChosenResidues(draw_->Image(), shown_, chosen);
  draw_->WindowHost().Repaint();
}

bool CellSection::eventFilter(QObject* watched, QEvent* event) {
  // Watching only: the window gets every click and key as before.
  const QEvent::Type type = event->type();
  // Only presses matter, and only on a finished picture; every other event passes untouched.
  if ((type != QEvent::MouseButtonPress && type != QEvent::KeyPress) || drawings_ > 0 || !shown_.Shown()) return false;
  if (watched == image_ && type == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPoint at = mouse->position().toPoint();
    if (const std::optional<Cell> cell = CellAtPixel(shown_, at.x(), at.y())) Choose(*cell);
  } else if (watched == window_ && type == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad's lets the key through without moving the cell: keypad
    // arrows work, Shift or Ctrl with an arrow does not.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    std::optional<Step> step;
    switch (key->key()) {
      case Qt::Key_Left: step = Step::Left; break;
      case Qt::Key_Right: step = Step::Right; break;
      case Qt::Key_Up: step = Step::Up; break;
      case Qt::Key_Down: step = Step::Down; break;
      default: break;
    }
    // Neighbour starts at (1, 0) when no cell has been chosen yet.
    if (step) Choose(Neighbour(shown_, chosen_, *step));
  }
  return false;
}

}  // namespace binomgrid
