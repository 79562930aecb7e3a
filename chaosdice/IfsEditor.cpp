/*
 * Edits an IFS as a table of maps (six coefficients, a probability and a colour per row), with
 * window fields, a point count and an optional MapView of the maps as shapes, and draws it on the
 * shared plane through DrawIfs. Every table change reaches the history through RecordSoon, which
 * coalesces the signals of one event-loop turn into a single Record. Record compares a text
 * Snapshot of the table with current_ and pushes the old state onto undo_. Restore writes a state
 * back with restoring_ set, so its own edits are not recorded. Drawing, fitting and saving all
 * parse the table through Read and the window through ReadWindow first; any error stops them and
 * is shown in Messages.
 */
#include "chaosdice/IfsEditor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "Graph2d/core/Evaluator.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/MapShapes.h"
#include "chaosdice/MapView.h"
#include "Graph2d/core/Portable.h"

namespace chaosdice {

namespace {

// Index of the eighth table column, the colour; columns 0 to 5 hold a to f and column 6 the
// probability.
constexpr int ColourColumn = 7;
// Show and OpenFile cut longer message lists to this many lines.
constexpr int MaxErrorLines = 20;

// The shortest text that reads back as the same number, as plain decimals.
QString Number(double v) { return QString::fromStdString(CellNumber(v)); }

// QColor::name gives the "#rrggbb" form, which Restore parses back through QColor.
QString Hex(g2d::Rgb c) { return QColor(c.r, c.g, c.b).name(); }

}  // namespace

IfsEditor::IfsEditor(g2d::DrawingPlane& plane, g2d::Host& host, std::function<bool()> colourByMap,
                       QWidget* parent)
    : QDialog(parent), plane_(plane), host_(host), colourByMap_(std::move(colourByMap)) {
  setObjectName(QStringLiteral("IfsEditor"));
  setWindowTitle(tr("Vlastní IFS"));
  setModal(false);
  CreateControls();
  ConnectControls();
  // The editor opens with the gallery's "fern" entry; Load also sets the window fields and the
  // name line.
  Load(FindGalleryEntry("fern")->ifs);
  // Load's row inserts queue a Record for later; taking current_ here makes that Record find no
  // change, so the history starts at the loaded table instead of with an undo step back to an
  // empty one.
  current_ = Snapshot();
}

void IfsEditor::CreateControls() {
  // Buttons are not auto-default, so Return while editing a cell does not press one of them.
  const auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(caption);
    b->setAutoDefault(false);
    return b;
  };
  const auto field = [this](const char* name, const QString& label) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(label);
    e->setMaxLength(1000);
    return e;
  };

  // Starts with no rows; the constructor's Load fills them.
  Table = new QTableWidget(0, 8, this);
  Table->setObjectName(QStringLiteral("Table"));
  Table->setAccessibleName(tr("Zobrazení"));
  Table->setHorizontalHeaderLabels({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                                    QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("p"), tr("barva")});
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  Table->setMinimumSize(560, 220);

  AddRowButton = button("AddRowButton", tr("Přidat řádek"));
  RemoveRowButton = button("RemoveRowButton", tr("Odebrat řádek"));
  DuplicateRowButton = button("DuplicateRowButton", tr("Zdvojit řádek"));
  AreaButton = button("AreaButton", tr("Pravděpodobnosti podle obsahu"));

  GalleryBox = new QComboBox(this);
  GalleryBox->setObjectName(QStringLiteral("GalleryBox"));
  GalleryBox->setAccessibleName(tr("Galerie"));
  GalleryBox->addItem(tr("Galerie…"));
  // Item 0 is the "Galerie…" placeholder; each entry stores its key as item data, which the
  // activated handler looks up, and its source as a tooltip.
  for (const GalleryEntry& entry : IfsGallery()) {
    GalleryBox->addItem(QString::fromStdString(ShownIfsName(entry.ifs.name)),
                        QString::fromUtf8(entry.key.data(), int(entry.key.size())));
    GalleryBox->setItemData(GalleryBox->count() - 1, QString::fromStdString(GallerySource(entry)), Qt::ToolTipRole);
  }

  PointsBox = new QSpinBox(this);
  PointsBox->setObjectName(QStringLiteral("PointsBox"));
  PointsBox->setRange(1, MaxIfsPoints);
  PointsBox->setValue(DefaultIfsPoints);
  PointsBox->setGroupSeparatorShown(true);
  PointsBox->setAccessibleName(tr("Počet bodů"));
  auto* pointsLabel = new QLabel(tr("Počet bodů"), this);
  pointsLabel->setBuddy(PointsBox);

  XMinEdit = field("XMinEdit", tr("x od"));
  XMaxEdit = field("XMaxEdit", tr("x do"));
  YMinEdit = field("YMinEdit", tr("y od"));
  YMaxEdit = field("YMaxEdit", tr("y do"));

  DrawButton = button("DrawButton", tr("Kreslit"));
  StopButton = button("StopButton", tr("Stop"));
  StopButton->setEnabled(false);
  FitButton = button("FitButton", tr("Přizpůsobit okno"));
  OpenButton = button("OpenButton", tr("Otevřít…"));
  SaveButton = button("SaveButton", tr("Uložit…"));

  Messages = new QLabel(this);
  Messages->setObjectName(QStringLiteral("Messages"));
  Messages->setWordWrap(true);
  Messages->setTextInteractionFlags(Qt::TextSelectableByMouse);

  ShapesBox = new QCheckBox(tr("Zobrazení jako tvary"), this);
  ShapesBox->setObjectName(QStringLiteral("ShapesBox"));
  ShapesBox->setAccessibleName(ShapesBox->text());
  ShapesBox->setToolTip(
      tr("Každé zobrazení jako obraz čtverce kolem atraktoru; tažením rohu nebo vnitřku se mění jeho čísla "
         "(Ctrl+Z zpět, Ctrl+Shift+Z znovu)"));
  // Hidden until ShapesBox is checked; RefreshShapes does nothing while it is unchecked.
  Shapes = new MapView(this);
  Shapes->setVisible(false);

  auto* rows = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(AddRowButton), static_cast<QWidget*>(RemoveRowButton),
                     static_cast<QWidget*>(DuplicateRowButton), static_cast<QWidget*>(AreaButton)}) {
    rows->addWidget(w);
  }
  auto* window = new QGridLayout;
  window->addWidget(pointsLabel, 0, 0);
  window->addWidget(PointsBox, 0, 1);
  window->addWidget(GalleryBox, 0, 2);
  window->addWidget(ShapesBox, 0, 3);
  int column = 0;
  for (QLineEdit* e : {XMinEdit, XMaxEdit, YMinEdit, YMaxEdit}) {
    auto* label = new QLabel(e->accessibleName(), this);
    label->setBuddy(e);
    auto* pair = new QHBoxLayout;
    pair->addWidget(label);
    pair->addWidget(e);
    window->addLayout(pair, 1, column++);
  }
  auto* actions = new QHBoxLayout;
  for (QPushButton* b : {DrawButton, StopButton, FitButton, OpenButton, SaveButton}) actions->addWidget(b);
  auto* all = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  // Stretch factors 3 and 2 split the top row between table and shape view when both are visible.
  top->addWidget(Table, 3);
  top->addWidget(Shapes, 2);
  all->addLayout(top, 1);
  all->addLayout(rows);
  all->addLayout(window);
  all->addLayout(actions);
  all->addWidget(Messages);
}

void IfsEditor::ConnectControls() {
  const auto onClick = [this](QPushButton* b, void (IfsEditor::*handler)()) {
    // Each button handler runs through g2d::RunGuarded rather than directly from the signal.
    connect(b, &QPushButton::clicked, this, [this, handler] { g2d::RunGuarded(this, [this, handler] { (this->*handler)(); }); });
  };
  onClick(AddRowButton, &IfsEditor::AddRowClick);
  onClick(RemoveRowButton, &IfsEditor::RemoveRowClick);
  onClick(DuplicateRowButton, &IfsEditor::DuplicateRowClick);
  onClick(AreaButton, &IfsEditor::AreaClick);
  onClick(DrawButton, &IfsEditor::DrawClick);
  onClick(StopButton, &IfsEditor::StopClick);
  onClick(FitButton, &IfsEditor::FitClick);
  onClick(OpenButton, &IfsEditor::OpenClick);
  onClick(SaveButton, &IfsEditor::SaveClick);
  // The keyboard's way to the file dialogs and the drawing.
  const auto shortcut = [this](const QKeySequence& keys, QPushButton* b) {
    auto* s = new QShortcut(keys, this);
    connect(s, &QShortcut::activated, b, [b] {
      // A disabled button ignores its shortcut, so Ctrl+Return during a run does not start a
      // second one, matching DrawButton being disabled.
      if (b->isEnabled()) b->click();
    });
  };
  shortcut(QKeySequence::Open, OpenButton);
  shortcut(QKeySequence::Save, SaveButton);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), DrawButton);
  // Only the colour column reacts to a double click; its cells are not editable, so this dialog is
  // the only way to change a map's colour. A cancelled dialog gives an invalid colour and leaves
  // the row as it was.
  connect(Table, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (column != ColourColumn) return;
    const g2d::Rgb c = Colour(row);
    const QColor chosen = QColorDialog::getColor(QColor(c.r, c.g, c.b), this, tr("Barva zobrazení"));
    if (chosen.isValid()) {
      SetColour(row, {static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                      static_cast<uint8_t>(chosen.blue())});
    }
  });
  // The history of the table, one step per change however many cells it
  // touched.
  QAbstractItemModel* model = Table->model();
  // A gallery Load or an AddRow fires many of these signals; RecordSoon turns them into one undo
  // step.
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { RecordSoon(); });
  connect(model, &QAbstractItemModel::rowsInserted, this, [this] { RecordSoon(); });
  connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { RecordSoon(); });
  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  connect(undo, &QShortcut::activated, this, [this] { Undo(); });
  auto* redo = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this);
  connect(redo, &QShortcut::activated, this, [this] { Redo(); });
  connect(ShapesBox, &QCheckBox::toggled, this, [this](bool on) {
    Shapes->setVisible(on);
    // Room for the view beside the table.
    if (on && width() < Table->minimumWidth() + Shapes->minimumSizeHint().width() + 60)
      resize(Table->minimumWidth() + Shapes->sizeHint().width() + 40, height());
    RefreshShapes();
  });
  // During a drag Record refuses to run, so the drag's cell edits build up and dragEnded records
  // them as one step.
  Shapes->mapDragged = [this](int row, const IfsMap& map) { ShapeDragged(row, map); };
  Shapes->dragEnded = [this] { Record(); };
  connect(GalleryBox, &QComboBox::activated, this, [this](int index) {
    // The placeholder at index 0 loads nothing; after a load the box goes back to it, so the combo
    // always reads "Galerie…".
    if (index <= 0) return;
    const GalleryEntry* entry = FindGalleryEntry(GalleryBox->itemData(index).toString().toStdString());
    if (entry != nullptr) Load(entry->ifs);
    GalleryBox->setCurrentIndex(0);
  });
}

// ------------------------------------------------------------------ the table

IfsEditor::TableState IfsEditor::Snapshot() const {
  // One QStringList per row: seven cell texts, a missing item read as an empty string, then the
  // colour as hex, so two snapshots compare equal exactly when every text and colour matches.
  TableState state;
  for (int row = 0; row < Table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < ColourColumn; ++column) {
      const QTableWidgetItem* item = Table->item(row, column);
      cells << (item != nullptr ? item->text() : QString());
    }
    cells << Hex(Colour(row));
    state.push_back(cells);
  }
  return state;
}

void IfsEditor::Restore(const TableState& state) {
  // setItem and setRowCount emit the model signals; with the flag set RecordSoon and Record ignore
  // them, so undoing does not itself become a step.
  restoring_ = true;
  Table->setRowCount(static_cast<int>(state.size()));
  for (int row = 0; row < static_cast<int>(state.size()); ++row) {
    const QStringList& cells = state[static_cast<size_t>(row)];
    for (int column = 0; column < ColourColumn; ++column)
      Table->setItem(row, column, new QTableWidgetItem(column < cells.size() ? cells[column] : QString()));
    // A missing or unparsable colour text gives an invalid QColor, whose components Qt reports as
    // 0, so such a row ends up black.
    const QColor c(cells.value(ColourColumn));
    SetColour(row, {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())});
  }
  restoring_ = false;
  // The restored state becomes the base that the next Record compares against.
  current_ = state;
  UpdateRowButtons();
  RefreshShapes();
}

void IfsEditor::Record() {
  // While dragging, the half-done drag is not recorded; dragEnded calls Record once the mouse is
  // released.
  if (restoring_ || Shapes->Dragging()) return;
  TableState now = Snapshot();
  // Signals that change nothing visible, such as setting a cell to its own text, add no step.
  if (now == current_) return;
  undo_.push_back(std::move(current_));
  // A long session keeps its last few hundred steps.
  if (undo_.size() > 500) undo_.erase(undo_.begin());
  redo_.clear();
  current_ = std::move(now);
}

void IfsEditor::RecordSoon() {
  // Restore's own edits neither refresh the view nor queue a step; Restore refreshes once at its
  // end.
  if (restoring_) return;
  // During a drag ShapeDragged refreshes the view itself after writing all six cells.
  if (!Shapes->Dragging()) RefreshShapes();
  if (recordPending_) return;
  recordPending_ = true;
  // A zero-delay timer runs after the current event finishes, so all signals of one change are
  // taken together; recordPending_ keeps a second timer from being queued meanwhile.
  QTimer::singleShot(0, this, [this] {
    recordPending_ = false;
    Record();
  });
}

void IfsEditor::Undo() {
  if (Shapes->Dragging()) return;
  // Records first so an edit whose timer has not fired yet becomes its own step and is what gets
  // undone, rather than being lost when the previous state is restored.
  Record();  // a change not yet taken
  if (undo_.empty()) return;
  // The state being left goes onto redo_; Redo mirrors this with undo_, and any fresh Record
  // clears redo_.
  redo_.push_back(current_);
  TableState previous = std::move(undo_.back());
  undo_.pop_back();
  Restore(previous);
}

void IfsEditor::Redo() {
  if (Shapes->Dragging()) return;
  Record();
  if (redo_.empty()) return;
  undo_.push_back(current_);
  TableState next = std::move(redo_.back());
  redo_.pop_back();
  Restore(next);
}

void IfsEditor::RefreshShapes() {
  // With the view hidden nothing is parsed; checking the box calls this again.
  if (!ShapesBox->isChecked()) return;
  const IfsReading reading = Read();
  if (reading.Ok()) {
    Shapes->SetIfs(reading.ifs);
  } else {
    Shapes->SetProblem(tr("Tabulka má chyby: %1").arg(QString::fromStdString(reading.errors.front())));
  }
}

void IfsEditor::ShapeDragged(int row, const IfsMap& map) {
  if (row < 0 || row >= Table->rowCount() || !Shapes->Square()) return;
  // Coefficients a to d are written with 4 decimals, e and f with the decimals ShiftDecimals
  // derives from the view's square.
  const int shift = ShiftDecimals(*Shapes->Square());
  const std::array<double, 6> values{map.a, map.b, map.c, map.d, map.e, map.f};
  // The history takes the whole drag as one step, when it ends.
  for (int column = 0; column < 6; ++column) {
    const QString text = QString::fromStdString(TableNumber(values[column], column < 4 ? 4 : shift));
    QTableWidgetItem* item = Table->item(row, column);
    if (item == nullptr) {
      Table->setItem(row, column, new QTableWidgetItem(text));
    } else if (item->text() != text) {
      item->setText(text);
    }
  }
  RefreshShapes();
}

void IfsEditor::SetColour(int row, g2d::Rgb colour) {
  auto* item = new QTableWidgetItem(Hex(colour));
  item->setBackground(QColor(colour.r, colour.g, colour.b));
  // The text is black on light colours and white on dark; for example (200, 200, 0) sums to 400 >
  // 384 and gets black, (100, 100, 100) sums to 300 and gets white.
  item->setForeground(colour.r + colour.g + colour.b > 384 ? Qt::black : Qt::white);
  // Users change colours through the colour dialog only; the cell keeps the colour under
  // Qt::UserRole for Colour to read.
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setData(Qt::UserRole, QColor(colour.r, colour.g, colour.b));
  Table->setItem(row, ColourColumn, item);
}

g2d::Rgb IfsEditor::Colour(int row) const {
  const QTableWidgetItem* item = Table->item(row, ColourColumn);
  // A row without a colour item reads as black.
  const QColor c = item != nullptr ? item->data(Qt::UserRole).value<QColor>() : QColor(Qt::black);
  return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.blue())};
}

void IfsEditor::SetRow(int row, const IfsMap& m) {
  const std::array<double, 7> values{m.a, m.b, m.c, m.d, m.e, m.f, m.p};
  for (int column = 0; column < 7; ++column) Table->setItem(row, column, new QTableWidgetItem(Number(values[column])));
  SetColour(row, m.colour);
}

void IfsEditor::UpdateRowButtons() {
  AddRowButton->setEnabled(Table->rowCount() < MaxIfsMaps);
  DuplicateRowButton->setEnabled(Table->rowCount() < MaxIfsMaps);
  RemoveRowButton->setEnabled(Table->rowCount() > 1);
}

void IfsEditor::AddRowClick() {
  const int row = Table->rowCount();
  if (row >= MaxIfsMaps) return;
  Table->insertRow(row);
  // A new row is the map that halves both coordinates with no shift and a probability cell of 0;
  // its colour comes from MapPalette by row index.
  SetRow(row, {0.5, 0, 0, 0.5, 0, 0, 0, MapPalette[row % MaxIfsMaps]});
  Table->setCurrentCell(row, 0);
  UpdateRowButtons();
}

void IfsEditor::RemoveRowClick() {
  if (Table->rowCount() <= 1) return;
  // Without a selected row the last row goes; the rowCount check keeps at least one map.
  const int row = Table->currentRow() >= 0 ? Table->currentRow() : Table->rowCount() - 1;
  Table->removeRow(row);
  UpdateRowButtons();
}

void IfsEditor::DuplicateRowClick() {
  const int rows = Table->rowCount();
  if (rows >= MaxIfsMaps || rows == 0) return;
  // The copy is inserted just below the source row (the last row when none is selected) and then
  // selected.
  const int row = Table->currentRow() >= 0 ? Table->currentRow() : rows - 1;
  Table->insertRow(row + 1);
  for (int column = 0; column < ColourColumn; ++column) {
    const QTableWidgetItem* item = Table->item(row, column);
    Table->setItem(row + 1, column, new QTableWidgetItem(item != nullptr ? item->text() : QString()));
  }
  SetColour(row + 1, Colour(row));
  Table->setCurrentCell(row + 1, 0);
  UpdateRowButtons();
}

IfsReading IfsEditor::Read() const {
  std::vector<MapCells> cells;
  for (int row = 0; row < Table->rowCount(); ++row) {
    MapCells c;
    for (int column = 0; column < 7; ++column) {
      const QTableWidgetItem* item = Table->item(row, column);
      // Empty or missing cells are passed on as empty strings; ReadIfsCells decides whether they
      // are errors.
      std::string text = item != nullptr ? item->text().toStdString() : std::string();
      if (column < 6) {
        c.coefficients[column] = std::move(text);
      } else {
        c.probability = std::move(text);
      }
    }
    c.colour = Colour(row);
    cells.push_back(std::move(c));
  }
  IfsReading reading = ReadIfsCells(cells);
  // The name is taken from name_, not from the cells, since the table holds none.
  reading.ifs.name = name_.toStdString();
  return reading;
}

void IfsEditor::Load(const Ifs& ifs) {
  Table->setRowCount(0);
  for (const IfsMap& m : ifs.maps) {
    const int row = Table->rowCount();
    // An IFS with more than MaxIfsMaps maps is cut to the first MaxIfsMaps rows.
    if (row >= MaxIfsMaps) break;
    Table->insertRow(row);
    SetRow(row, m);
  }
  name_ = QString::fromStdString(ifs.name);
  UpdateRowButtons();
  // Without a window of its own or a fitted one, the window fields keep their previous text.
  if (const std::optional<IfsWindow> window = OwnOrFittedWindow(ifs, plane_)) SetWindowFields(*window);
  Show({ShownName()}, false);
  // A new table starts with no rows marked; DrawClick marks them again.
  MarkRows({});
}

// -------------------------------------------------------------- the window

std::optional<IfsWindow> IfsEditor::ReadWindow(QStringList* problems) const {
  // The four bounds, each read as an expression by g2d::Evaluate, so a field such as "-2.5" or any
  // formula it accepts works; problems must not be null.
  std::array<double, 4> v{};
  bool ok = true;
  const std::array<QLineEdit*, 4> fields{XMinEdit, XMaxEdit, YMinEdit, YMaxEdit};
  for (int k = 0; k < 4; ++k) {
    std::string error;
    // All four fields are evaluated before returning, so every faulty field is listed at once.
    v[k] = g2d::Evaluate(fields[k]->text().toStdString(), error);
    if (error.empty() && !std::isfinite(v[k])) error = ifsmsg::Text(ifsmsg::NotFinite);
    if (!error.empty()) {
      *problems << tr("%1: %2", "a window field's name, its error")
                       .arg(fields[k]->accessibleName(), QString::fromStdString(error));
      ok = false;
    }
  }
  // Each return of nullopt first appends a problem, so callers that saw no problems can take the
  // window's value.
  if (!ok) return std::nullopt;
  const IfsWindow window{v[0], v[1], v[2], v[3]};
  if (!window.Usable()) {
    *problems << tr("Okno: musí být x od < x do a y od < y do");
    return std::nullopt;
  }
  return window;
}

QString IfsEditor::ShownName() const { return QString::fromStdString(ShownIfsName(name_.toStdString())); }

void IfsEditor::SetWindowFields(const IfsWindow& w) {
  XMinEdit->setText(QString::fromStdString(CellNumber(w.xmin, 6)));
  XMaxEdit->setText(QString::fromStdString(CellNumber(w.xmax, 6)));
  YMinEdit->setText(QString::fromStdString(CellNumber(w.ymin, 6)));
  YMaxEdit->setText(QString::fromStdString(CellNumber(w.ymax, 6)));
}

void IfsEditor::Show(const QStringList& lines, bool error) {
  // For example 25 lines show as the first 20 followed by "… a další (5)".
  QStringList shown = lines.mid(0, MaxErrorLines);
  if (lines.size() > MaxErrorLines) shown << tr("… a další (%1)").arg(lines.size() - MaxErrorLines);
  Messages->setText(shown.join(QLatin1Char('\n')));
  Messages->setStyleSheet(error ? QStringLiteral("color: #b00000") : QString());
}

void IfsEditor::MarkRows(const std::vector<int>& nonContracting) {
  for (int row = 0; row < Table->rowCount(); ++row) {
    // nonContracting holds row numbers counted from 1, hence row + 1.
    const bool marked = std::find(nonContracting.begin(), nonContracting.end(), row + 1) != nonContracting.end();
    auto* header = new QTableWidgetItem(marked ? QStringLiteral("%1 !").arg(row + 1) : QString::number(row + 1));
    if (marked) header->setToolTip(tr("Zobrazení není kontrakce"));
    Table->setVerticalHeaderItem(row, header);
  }
}

// --------------------------------------------------------------- handlers

void IfsEditor::AreaClick() {
  // The probability cells do not matter here: read the maps with any.
  for (int row = 0; row < Table->rowCount(); ++row) {
    // Probabilities are recomputed from the maps' areas, so a blank cell is filled with "1" only
    // to let Read accept the table; these writes stay in the table and in its history even if Read
    // then fails on another cell.
    if (Table->item(row, 6) == nullptr || Table->item(row, 6)->text().trimmed().isEmpty()) {
      Table->setItem(row, 6, new QTableWidgetItem(QStringLiteral("1")));
    }
  }
  IfsReading reading = Read();
  if (!reading.Ok()) {
    QStringList errors;
    for (const std::string& e : reading.errors) errors << QString::fromStdString(e);
    Show(errors, true);
    return;
  }
  ProbabilitiesFromAreas(reading.ifs);
  for (int row = 0; row < Table->rowCount(); ++row) {
    // Written with up to 10 digits, so the computed shares keep their precision in the table.
    Table->setItem(row, 6, new QTableWidgetItem(QString::fromStdString(CellNumber(reading.ifs.maps[row].p, 10))));
  }
  Show({tr("Pravděpodobnosti podle obsahu |ad − bc| nastaveny.")}, false);
}

void IfsEditor::DrawClick() {
  // DrawIfs lets messages run, so the Draw shortcut or a second click could arrive mid-run; this
  // keeps runs from nesting.
  if (running_) return;
  const IfsReading reading = Read();
  QStringList problems;
  for (const std::string& e : reading.errors) problems << QString::fromStdString(e);
  const std::optional<IfsWindow> window = ReadWindow(&problems);
  // Table errors and window errors are collected into one list and shown together; the window is
  // dereferenced below only because an empty list means ReadWindow returned a value.
  if (!problems.isEmpty()) {
    Show(problems, true);  // nothing is drawn
    return;
  }
  QStringList lines;
  for (const std::string& n : reading.notes) lines << QString::fromStdString(n);
  for (const std::string& w : reading.warnings) lines << QString::fromStdString(w);
  MarkRows(reading.nonContracting);
  Show(lines, false);

  IfsDrawOptions options;
  options.points = PointsBox->value();
  // An empty callback counts as unchecked; density is tested the same way.
  options.colourByMap = colourByMap_ && colourByMap_();
  options.density = density && density();
  // Polled by the run; StopClick and hiding the editor set stop_ to end it early.
  options.stopRequested = [this] { return stop_; };
  // Draw is disabled and Stop enabled for the length of the run, and both are switched back when
  // DrawIfs returns.
  running_ = true;
  stop_ = false;
  DrawButton->setEnabled(false);
  StopButton->setEnabled(true);
  // Lets the owner know before the plane is drawn on; it gets the same IFS, window and options as
  // the run.
  if (drawingStarted) drawingStarted(reading.ifs, *window, options);
  // random_ persists across runs, so each run continues the editor's own random sequence; lastRun_
  // keeps the result for the stopped and escaped lines below.
  lastRun_ = DrawIfs(plane_, host_, reading.ifs, *window, options, random_);
  running_ = false;
  DrawButton->setEnabled(true);
  StopButton->setEnabled(false);
  if (lastRun_.stopped) {
    lines << tr("Kreslení zastaveno po %L1 bodech.").arg(static_cast<qlonglong>(lastRun_.plotted));
  }
  if (lastRun_.escaped) {
    lines << tr("Bod utekl do nekonečna po %L1 bodech; obrázek je neúplný.")
                 .arg(static_cast<qlonglong>(lastRun_.plotted));
  }
  Show(lines, false);
}

void IfsEditor::FitClick() {
  const IfsReading reading = Read();
  if (!reading.Ok()) {
    QStringList errors;
    for (const std::string& e : reading.errors) errors << QString::fromStdString(e);
    Show(errors, true);
    return;
  }
  // The window is fitted to the drawing's aspect ratio; an empty result means the iterated points
  // escaped.
  const auto window = FitIfsWindow(reading.ifs, ImageAspect(plane_));
  if (!window) {
    Show({tr("Body utíkají do nekonečna; okno nelze přizpůsobit.")}, true);
    return;
  }
  SetWindowFields(*window);
  Show({tr("Okno přizpůsobeno obrázku.")}, false);
}

bool IfsEditor::OpenFile(const QString& path, const QString& entry) {
  const IfsFileReading reading = ReadIfsFile(path.toStdString());
  // Broken or skipped entries do not stop the good ones: they are listed
  // under the name of the entry loaded, and only a file with nothing to load
  // is an error.
  QStringList problems;
  for (const IfsFileError& e : reading.Problems()) problems << QString::fromStdString(e.Text());
  // A file without a single readable IFS is the only failure here; the problems go both to the
  // message line and to an error box, the box cut at 20 lines plus "…".
  if (reading.entries.empty()) {
    if (problems.isEmpty()) problems << tr("V souboru není žádné IFS.");
    Show(problems, true);
    QStringList errors = problems;
    if (errors.size() > MaxErrorLines) {
      errors = errors.mid(0, MaxErrorLines);
      errors << QString::fromUtf8("…");
    }
    g2d::ShowErrorBox(this, errors.join(QLatin1Char('\n')));
    return false;
  }
  QStringList names;
  for (const Ifs& ifs : reading.entries) names << QString::fromStdString(ifs.name);
  int chosen = 0;
  if (!entry.isEmpty()) {
    // A named entry is looked up directly; if missing, its own read problem is shown when the file
    // had one, otherwise a plain "not in file" message.
    const Ifs* found = FindIfsEntry(reading.entries, entry.toStdString());
    if (found == nullptr) {
      const IfsFileError* problem = FindIfsEntryProblem(reading, entry.toStdString());
      Show({problem != nullptr ? QString::fromStdString(problem->Text()) : tr("V souboru není IFS „%1“.").arg(entry)},
           true);
      return false;
    }
    chosen = static_cast<int>(found - reading.entries.data());
  } else if (names.size() > 1) {
    bool ok = false;
    const QString name =
        QInputDialog::getItem(this, tr("Vybrat IFS"), tr("Soubor obsahuje více IFS:"), names, 0, false, &ok);
    // Cancelling the choice of entry loads nothing and returns false.
    if (!ok) return false;
    chosen = static_cast<int>(names.indexOf(name));
    if (chosen < 0) return false;
  }
  Load(reading.entries[static_cast<size_t>(chosen)]);
  // Skipped entries' problems are listed under the loaded name, not as an error.
  if (!problems.isEmpty()) Show(QStringList{ShownName()} + problems, false);
  return true;
}

void IfsEditor::OpenClick() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Otevřít IFS"), QString(), tr("Soubory IFS (*.ifs);;Všechny soubory (*)"));
  if (!path.isEmpty()) OpenFile(path);
}

bool IfsEditor::SaveFile(const QString& path) {
  IfsReading reading = Read();
  QStringList problems;
  for (const std::string& e : reading.errors) problems << QString::fromStdString(e);
  const std::optional<IfsWindow> window = ReadWindow(&problems);
  if (!problems.isEmpty()) {
    Show(problems, true);
    return false;
  }
  // An unnamed IFS takes the file's name without its last suffix, for example "spirála" from
  // "spirála.ifs", and keeps that name afterwards.
  if (name_.trimmed().isEmpty()) name_ = QFileInfo(path).completeBaseName();
  reading.ifs.name = name_.toStdString();
  reading.ifs.window = window;
  std::string error;
  // The file holds exactly the one IFS in the table, together with the window read above.
  if (!WriteIfsFile(path.toStdString(), {reading.ifs}, error)) {
    Show({QString::fromStdString(error)}, true);
    g2d::ShowErrorBox(this, QString::fromStdString(error));
    return false;
  }
  Show({tr("Uloženo do %1.").arg(QFileInfo(path).fileName())}, false);
  return true;
}

void IfsEditor::SaveClick() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Uložit IFS"), name_ + QStringLiteral(".ifs"),
                                                    tr("Soubory IFS (*.ifs);;Všechny soubory (*)"));
  if (!path.isEmpty()) SaveFile(path);
}

void IfsEditor::hideEvent(QHideEvent* event) {
  // stopRequested returns stop_, so closing or hiding the editor makes the loop in DrawClick end.
  stop_ = true;  // a run in progress ends with the editor
  QDialog::hideEvent(event);
}

}  // namespace chaosdice
