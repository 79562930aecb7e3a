// The panel's L-system definitions beyond the eight presets: the rules for
// other letters, the gallery, Open and Save, and the command line's setting.
// The work is done by the Qt-free code (Gallery, LSystemFile); this only
// wires it.
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "Graph2d/core/Translate.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "growthplot/CommandLine.h"
#include "growthplot/ControlPanel.h"
#include "growthplot/SpinEdit.h"

namespace growthplot {

namespace {

// Converts with the view's own length, so the bytes need no terminating null and may hold any
// UTF-8 text.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The button gets no parent here; adding it to a layout later gives it one. The accessible name is
// passed apart from the caption so screen readers hear it without the ellipsis.
QPushButton* MakeExtraButton(const QString& caption, const QString& accessibleName) {
  auto* button = new QPushButton(caption);
  button->setAccessibleName(accessibleName);
  return button;
}

}  // namespace

// Adds two grid rows, the Other rules editor and the ignored-symbols label, advancing `row` past
// them, and puts the four extra buttons and the Classic box under the presets. EditAxiom,
// EditRuleF and EditRuleG must already exist, because their textChanged signals are connected
// here.
void ControlPanel::BuildDefinitionControls(QGridLayout* fields, int& row, QVBoxLayout* presetColumn) {
  auto* label = new QLabel(tr("Other rules"));
  EditOtherRules = new QPlainTextEdit;
  EditOtherRules->setAccessibleName(label->text());
  EditOtherRules->setPlaceholderText(QStringLiteral("X -> F+X"));
  EditOtherRules->setTabChangesFocus(true);
  // The box is three text lines tall plus 12 pixels for its frame and margins; the height stays
  // fixed whatever is typed.
  EditOtherRules->setFixedHeight(EditOtherRules->fontMetrics().lineSpacing() * 3 + 12);
  label->setBuddy(EditOtherRules);
  fields->addWidget(label, row, 0, Qt::AlignTop);
  fields->addWidget(EditOtherRules, row, 1, 1, 2);
  ++row;

  // The label stays hidden until UpdateIgnoredSymbols finds symbols to list; it spans all three
  // grid columns.
  LabelIgnored = new QLabel;
  LabelIgnored->setWordWrap(true);
  LabelIgnored->setTextInteractionFlags(Qt::TextSelectableByMouse);
  LabelIgnored->hide();
  fields->addWidget(LabelIgnored, row, 0, 1, 3);
  ++row;

  ButtonGallery = MakeExtraButton(tr("Gallery\u2026"), tr("Gallery"));
  ButtonFit = MakeExtraButton(tr("Fit Window"), tr("Fit Window"));
  ButtonOpen = MakeExtraButton(tr("Open\u2026"), tr("Open"));
  ButtonSave = MakeExtraButton(tr("Save\u2026"), tr("Save"));
  presetColumn->addSpacing(6);
  for (QPushButton* b : {ButtonGallery, ButtonFit, ButtonOpen, ButtonSave}) presetColumn->addWidget(b);
  CheckClassic = new QCheckBox(tr("Classic symbols"));
  CheckClassic->setAccessibleName(CheckClassic->text());
  CheckClassic->setToolTip(
      tr("Walk with the symbols of the classic .l collections: F D draw, G M move, "
         "[ ] branch, | ! @ \\ / C < >"));
  presetColumn->addWidget(CheckClassic);
  // panel_.classic is set before the check runs, so the panel state and the box agree when the
  // label is rebuilt.
  connect(CheckClassic, &QCheckBox::toggled, this, [this](bool checked) {
    panel_.classic = checked;
    UpdateIgnoredSymbols();
  });
  // Every text that IgnoredSymbols reads re-runs the check on each edit, so the label follows the
  // typing.
  for (QLineEdit* edit : {EditAxiom, EditRuleF, EditRuleG})
    connect(edit, &QLineEdit::textChanged, this, &ControlPanel::UpdateIgnoredSymbols);
  connect(EditOtherRules, &QPlainTextEdit::textChanged, this, &ControlPanel::UpdateIgnoredSymbols);

  connect(ButtonGallery, &QPushButton::clicked, this, &ControlPanel::GalleryClick);
  connect(ButtonFit, &QPushButton::clicked, this, &ControlPanel::FitWindowClick);
  connect(ButtonOpen, &QPushButton::clicked, this, &ControlPanel::OpenClick);
  connect(ButtonSave, &QPushButton::clicked, this, &ControlPanel::SaveClick);
  // The shortcuts are children of the panel and call the same handlers as the buttons.
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this, [this] { OpenClick(); });
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), this, [this] { SaveClick(); });
}

QString ControlPanel::OtherRulesText() const { return EditOtherRules->toPlainText(); }

void ControlPanel::GalleryClick() {
  QMenu menu(this);
  // Each action's handler applies its entry; exec blocks until the menu closes, so a chosen entry
  // is applied before GalleryClick returns.
  for (const GalleryEntry& entry : Gallery()) {
    QAction* action = menu.addAction(FromUtf8(ShownName(entry)));
    action->setToolTip(FromUtf8(ShownSource(entry)));
    connect(action, &QAction::triggered, this, [this, &entry] { ChooseGalleryEntry(entry); });
  }
  menu.setToolTipsVisible(true);
  // The menu opens just under the Gallery button, at its lower left corner.
  menu.exec(ButtonGallery->mapToGlobal(QPoint(0, ButtonGallery->height())));
}

void ControlPanel::ChooseGalleryEntry(const GalleryEntry& entry) {
  // As with the presets, Random stays as the user set it.
  Definition d = entry.definition;
  // The field's current value is copied in, so the setText in ApplyDefinition writes the same
  // value back.
  d.random = EditRandom->text().toStdString();
  ApplyDefinition(d);
}

// Fills every field from d. Setting the Classic box emits toggled only when its state changes, and
// the rule texts emit their own textChanged, so the ignored-symbols label is rebuilt from fields
// that are already filled.
void ControlPanel::ApplyDefinition(const Definition& d) {
  definitionName_ = d.name;
  FillFields(d);
  EditOtherRules->setPlainText(QString::fromStdString(d.otherRules));
  EditRandom->setText(QString::fromStdString(d.random));
  style_ = d.style;
  CheckClassic->setChecked(d.classic);
  if (d.preset) {
    // The preset button without its handler: the fields already hold the
    // definition's values, which need not be the preset's own.
    QRadioButton* radio = RadioFor(*d.preset);
    // blockSignals returns the earlier state, which is restored so an outer block is not undone.
    const bool blocked = radio->blockSignals(true);
    radio->setChecked(true);
    radio->blockSignals(blocked);
    // With the handler skipped, the panel state is updated here by hand.
    panel_.checked = *d.preset;
    panel_.presetChecked = true;
    return;
  }
  // No preset button stays checked: the group lets go of its button only
  // while it is not exclusive.
  presetGroup_->setExclusive(false);
  // With no button checked, checkedButton is null and nothing is unchecked.
  if (QAbstractButton* checked = presetGroup_->checkedButton()) checked->setChecked(false);
  presetGroup_->setExclusive(true);
  panel_.presetChecked = false;
}

// Not const: interpretText may change the spin box's value before it is read.
Definition ControlPanel::CurrentDefinition() {
  // Settle a number typed into "No of Subst." even if the field still has
  // the focus (Draw pressed from the keyboard).
  SpinEdit1->interpretText();
  Definition d;
  d.name = definitionName_;
  d.axiom = EditAxiom->text().toStdString();
  d.ruleF = EditRuleF->text().toStdString();
  d.ruleG = EditRuleG->text().toStdString();
  d.otherRules = OtherRulesText().toStdString();
  d.angle = EditAngle->text().toStdString();
  d.length = EditLength->text().toStdString();
  d.substCount = SpinEdit1->value();
  d.x1 = EditX1->text().toStdString();
  d.x2 = EditX2->text().toStdString();
  d.y1 = EditY1->text().toStdString();
  d.y2 = EditY2->text().toStdString();
  d.random = EditRandom->text().toStdString();
  // A checked preset draws in that preset's own style; otherwise the style kept by the last
  // ApplyDefinition is used. Example: after a plant gallery entry and no preset checked, d.style
  // is DrawStyle::Plant.
  d.style = panel_.presetChecked ? PresetFor(panel_.checked).style : style_;
  if (panel_.presetChecked) d.preset = panel_.checked;
  d.classic = CheckClassic->isChecked();
  return d;
}

// Only the four rule texts are filled in; every other field keeps its default, which
// IgnoredSymbols is given as is.
void ControlPanel::UpdateIgnoredSymbols() {
  if (!CheckClassic->isChecked()) {
    LabelIgnored->hide();
    return;
  }
  Definition d;
  d.axiom = EditAxiom->text().toStdString();
  d.ruleF = EditRuleF->text().toStdString();
  d.ruleG = EditRuleG->text().toStdString();
  d.otherRules = OtherRulesText().toStdString();
  const std::string ignored = IgnoredSymbols(d);
  if (ignored.empty()) {
    LabelIgnored->hide();
    return;
  }
  QString shown;
  // Symbols are joined by single spaces and each byte at or above 0x80 shows as "?", so a two-byte
  // UTF-8 letter shows as "? ?". Example: "X@" gives "Ignored symbols: X @".
  for (const char c : ignored) {
    if (!shown.isEmpty()) shown += QLatin1Char(' ');
    shown += static_cast<unsigned char>(c) < 0x80 ? QString(QLatin1Char(c)) : QStringLiteral("?");
  }
  LabelIgnored->setText(tr("Ignored symbols: %1").arg(shown));
  LabelIgnored->show();
}

// Returns an error text, empty on success. An entry that cannot be drawn changes nothing and gives
// "name: error"; otherwise the window is fitted after the definition is applied, so the fit
// measures the new fields. The warning lines come from EntryReport, joined with newlines.
QString ControlPanel::ApplyClassicEntry(const ClassicEntry& entry, QString* warningOut) {
  if (!entry.Usable()) return FromUtf8(entry.name + ": " + entry.error);
  ApplyDefinition(entry.definition);
  FitWindowClick();
  if (warningOut != nullptr) {
    QStringList lines;
    for (const std::string& line : EntryReport(entry)) lines << FromUtf8(line);
    *warningOut = lines.join(QLatin1Char('\n'));
  }
  return {};
}

// A modal chooser over the collection's entries. Each list item keeps its entry's index in
// Qt::UserRole, and entries that cannot be drawn are listed in grey but cannot be opened. Returns
// a pointer into collection.entries, valid while collection lives, or nullptr on Cancel.
const ClassicEntry* ControlPanel::ChooseClassicEntry(const ClassicCollection& collection, const QString& fileName) {
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("ClassicEntryDialog"));
  dialog.setWindowTitle(tr("Open an entry of %1").arg(QFileInfo(fileName).fileName()));
  auto* filterLabel = new QLabel(tr("Find"));
  auto* filter = new QLineEdit;
  filter->setAccessibleName(filterLabel->text());
  filterLabel->setBuddy(filter);
  auto* list = new QListWidget;
  list->setAccessibleName(tr("Entries"));
  int usable = 0;
  for (size_t i = 0; i < collection.entries.size(); ++i) {
    const ClassicEntry& e = collection.entries[i];
    auto* item = new QListWidgetItem(FromUtf8(e.name), list);
    item->setData(Qt::UserRole, static_cast<int>(i));
    if (!e.Usable()) item->setForeground(QBrush(Qt::gray));
    else ++usable;
  }
  auto* details = new QLabel;
  details->setWordWrap(true);
  details->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* count = new QLabel(
      tr("%n entries, %1 of them can be drawn.", nullptr, static_cast<int>(collection.entries.size())).arg(usable));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  QPushButton* open = buttons->button(QDialogButtonBox::Open);
  // A hidden item counts as no choice, so a filtered-out selection can never be opened.
  const auto current = [&]() -> const ClassicEntry* {
    const QListWidgetItem* item = list->currentItem();
    if (item == nullptr || item->isHidden()) return nullptr;
    return &collection.entries[static_cast<size_t>(item->data(Qt::UserRole).toInt())];
  };
  const auto show = [&] {
    const ClassicEntry* e = current();
    // Open is enabled only for a visible entry that can be drawn; the details show the report for
    // any visible entry.
    open->setEnabled(e != nullptr && e->Usable());
    if (e == nullptr) {
      details->clear();
      return;
    }
    QStringList lines;
    if (e->Usable()) {
      const Definition& d = e->definition;
      lines << tr("Axiom %1, angle %2°, %n substitutions", nullptr, d.substCount)
                   .arg(FromUtf8(d.axiom), FromUtf8(d.angle));
    }
    for (const std::string& line : EntryReport(*e)) lines << FromUtf8(line);
    details->setText(lines.join(QLatin1Char('\n')));
  };
  connect(list, &QListWidget::currentItemChanged, &dialog, show);
  connect(list, &QListWidget::itemActivated, &dialog, [&] {
    if (const ClassicEntry* e = current(); e != nullptr && e->Usable()) dialog.accept();
  });
  // Items whose names lack the text, ignoring case, are hidden. When the current item is hidden,
  // the first visible one becomes current, or none when nothing matches, which disables Open.
  connect(filter, &QLineEdit::textChanged, &dialog, [&](const QString& text) {
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < list->count(); ++i) {
      QListWidgetItem* item = list->item(i);
      const bool hidden = !item->text().contains(text, Qt::CaseInsensitive);
      item->setHidden(hidden);
      if (!hidden && first == nullptr) first = item;
    }
    if (list->currentItem() == nullptr || list->currentItem()->isHidden()) list->setCurrentItem(first);
    show();
  });
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(filterLabel);
  findRow->addWidget(filter, 1);
  layout->addLayout(findRow);
  layout->addWidget(list, 1);
  layout->addWidget(count);
  layout->addWidget(details);
  layout->addWidget(buttons);
  // The pointer difference is the entry's index, which is also its row. With no drawable entry, no
  // row is selected at first.
  if (const ClassicEntry* first = collection.FirstUsable())
    list->setCurrentRow(static_cast<int>(first - collection.entries.data()));
  show();
  // Return in Find opens the entry it leaves selected; the list starts with
  // the keyboard's focus, so the arrows and Return choose at once.
  connect(filter, &QLineEdit::returnPressed, &dialog, [&] {
    if (const ClassicEntry* e = current(); e != nullptr && e->Usable()) dialog.accept();
  });
  list->setFocus();
  dialog.resize(420, 480);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  // The current item is read again after exec, so the entry selected when the dialog closed is the
  // one returned.
  return current();
}

// Files that IsClassicFileName accepts are read as collections and one entry is picked; others are
// read as a single definition file. Returns an error text; empty means success or a cancelled
// choice. The warning goes to warningOut only when it is not null.
QString ControlPanel::OpenFile(const QString& path, QString* warningOut) {
  if (IsClassicFileName(path.toStdString())) {
    ClassicCollection collection;
    std::string error;
    if (!LoadClassicCollection(path.toStdString(), collection, error)) return QString::fromStdString(error);
    const ClassicEntry* entry = ChooseClassicEntry(collection, path);
    // Cancel is not an error: the empty text leaves the panel unchanged and shows no box.
    if (entry == nullptr) return {};
    return ApplyClassicEntry(*entry, warningOut);
  }
  Definition d;
  std::string error, warning;
  if (!LoadDefinitionFile(path.toStdString(), d, error, warning)) return QString::fromStdString(error);
  ApplyDefinition(d);
  if (warningOut != nullptr) *warningOut = QString::fromStdString(warning);
  return {};
}

QString ControlPanel::SaveFile(const QString& path) {
  const Definition d = CurrentDefinition();
  std::string error;
  std::vector<LetterRule> rules;
  // The rules are parsed only to reject a bad Other rules text before writing; the parsed list is
  // not used. Its error is prefixed "Other rules, ".
  if (!ParseRules(OtherRulesText().toStdString(), rules, error))
    return QString::fromStdString(g2d::FormatText(g2d::Translate("growthplot", "Other rules, %1"), {error}));
  // The saved definition keeps the Other rules as typed text (d.otherRules), not the parsed list.
  if (!SaveDefinitionFile(path.toStdString(), d, error)) return QString::fromStdString(error);
  return {};
}

void ControlPanel::OpenClick() {
  const QString path =
      QFileDialog::getOpenFileName(this, tr("Open L-system"), QString(),
                                   tr("L-systems (*.lsys *.l *.L);;Classic collections (*.l *.L);;All files (*)"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString warning;
  const QString error = OpenFile(path, &warning);
  // An error takes priority; a warning is shown only after a successful open.
  if (!error.isEmpty())
    g2d::ShowErrorBox(this, error);
  else if (!warning.isEmpty())
    QMessageBox::warning(this, QCoreApplication::applicationName(), warning);
}

void ControlPanel::SaveClick() {
  QString suggested = QString::fromStdString(definitionName_);
  // With no name, the dialog suggests "lsystem.lsys".
  if (suggested.isEmpty()) suggested = QStringLiteral("lsystem");
  QString path = QFileDialog::getSaveFileName(this, tr("Save L-system"), suggested + ".lsys",
                                              tr("L-systems (*.lsys);;All files (*)"));
  if (path.isEmpty()) return;
  // A name without a suffix gets ".lsys": "koch" is saved as "koch.lsys", while "koch.txt" is kept
  // as typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".lsys");
  const QString error = SaveFile(path);
  if (!error.isEmpty()) g2d::ShowErrorBox(this, error);
}

void ControlPanel::ApplySetting(const PanelSetting& setting) {
  ApplyDefinition(setting.definition);
  // The fit runs after the definition is applied, so it frames the new figure.
  if (setting.fit) FitWindowClick();
  // A preset's name is its caption, as without a name.
  if (setting.definition.preset && setting.definition.name == PresetFor(*setting.definition.preset).name)
    definitionName_.clear();
}

}  // namespace growthplot
