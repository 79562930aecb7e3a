// The panel's controls beyond the eight presets: the rules for other letters,
// the gallery, Fit Window, Open and Save.  The work is done by the Qt-free
// code (Gallery, Fit, LSystemFile, LSystemPlotter); this only wires it.
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "Graph2d/qt/DrawingWindow.h"
#include "SpinEdit.h"
#include "Unit1.h"

namespace {

// Builds the QString from the view's pointer and length, so a view that is not null-terminated
// converts correctly.
QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The button has no parent here; it gets one when a layout adds it to a widget.
QPushButton* MakeExtraButton(const QString& caption, const QString& accessibleName) {
  auto* button = new QPushButton(caption);
  button->setAccessibleName(accessibleName);
  return button;
}

}  // namespace

// Puts the "Other rules" editor in grid row `row` and leaves `row` one past it. Adds the four
// buttons below the preset column after a small gap, connects them, and adds keyboard shortcuts
// for Open and Save.
void TForm1::BuildExtras(QGridLayout* fields, int& row, QVBoxLayout* presetColumn) {
  auto* label = new QLabel(QStringLiteral("Other rules"));
  EditOtherRules = new QPlainTextEdit;
  EditOtherRules->setAccessibleName(label->text());
  EditOtherRules->setPlaceholderText(QStringLiteral("X -> F+X"));
  EditOtherRules->setTabChangesFocus(true);
  // Three text lines plus 12 pixels for the frame: a line spacing of 16 gives a height of 60.
  EditOtherRules->setFixedHeight(EditOtherRules->fontMetrics().lineSpacing() * 3 + 12);
  label->setBuddy(EditOtherRules);
  fields->addWidget(label, row, 0, Qt::AlignTop);
  // The editor spans one row and grid columns 1 and 2, beside its label in column 0.
  fields->addWidget(EditOtherRules, row, 1, 1, 2);
  ++row;

  ButtonGallery = MakeExtraButton(QStringLiteral("Gallery\u2026"), QStringLiteral("Gallery"));
  ButtonFit = MakeExtraButton(QStringLiteral("Fit Window"), QStringLiteral("Fit Window"));
  ButtonOpen = MakeExtraButton(QStringLiteral("Open\u2026"), QStringLiteral("Open"));
  ButtonSave = MakeExtraButton(QStringLiteral("Save\u2026"), QStringLiteral("Save"));
  presetColumn->addSpacing(6);
  for (QPushButton* b : {ButtonGallery, ButtonFit, ButtonOpen, ButtonSave}) presetColumn->addWidget(b);

  connect(ButtonGallery, &QPushButton::clicked, this, &TForm1::GalleryClick);
  connect(ButtonFit, &QPushButton::clicked, this, &TForm1::FitWindowClick);
  connect(ButtonOpen, &QPushButton::clicked, this, &TForm1::OpenClick);
  connect(ButtonSave, &QPushButton::clicked, this, &TForm1::SaveClick);
  // The shortcuts are children of the form, so they live as long as it does and call the same
  // handlers as the buttons.
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this, [this] { OpenClick(); });
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), this, [this] { SaveClick(); });
}

QString TForm1::OtherRulesText() const { return EditOtherRules->toPlainText(); }

void TForm1::GalleryClick() {
  QMenu menu(this);
  // The menu is built afresh on each click, with one action per gallery entry; each action's
  // tooltip shows the entry's source.
  for (const growthplot::GalleryEntry& entry : growthplot::Gallery()) {
    QAction* action = menu.addAction(FromUtf8(entry.name));
    action->setToolTip(FromUtf8(entry.source));
    connect(action, &QAction::triggered, this, [this, &entry] { ChooseGalleryEntry(entry); });
  }
  menu.setToolTipsVisible(true);
  // Opens the menu at the button's lower-left corner in screen coordinates. exec blocks until an
  // entry is chosen or the menu is dismissed.
  menu.exec(ButtonGallery->mapToGlobal(QPoint(0, ButtonGallery->height())));
}

void TForm1::ChooseGalleryEntry(const growthplot::GalleryEntry& entry) {
  // As with the presets, Random stays as the user set it.
  growthplot::LSystemDefinition d = growthplot::DefinitionOf(entry);
  // Replaces the entry's Random with the field's current text, so ApplyDefinition writes it back
  // unchanged.
  d.random = EditRandom->text().toStdString();
  ApplyDefinition(d);
}

void TForm1::ApplyDefinition(const growthplot::LSystemDefinition& d) {
  // The name is kept for CurrentDefinition and as the suggested name when saving.
  definitionName_ = d.name;
  EditAxiom->setText(QString::fromStdString(d.axiom));
  EditRuleF->setText(QString::fromStdString(d.ruleF));
  EditRuleG->setText(QString::fromStdString(d.ruleG));
  EditOtherRules->setPlainText(QString::fromStdString(d.OtherRulesText()));
  EditAngle->setText(QString::fromStdString(d.angle));
  EditLength->setText(QString::fromStdString(d.length));
  SpinEdit1->setValue(d.substCount);
  EditX1->setText(QString::fromStdString(d.x1));
  EditX2->setText(QString::fromStdString(d.x2));
  EditY1->setText(QString::fromStdString(d.y1));
  EditY2->setText(QString::fromStdString(d.y2));
  EditRandom->setText(QString::fromStdString(d.random));
  // No preset button stays checked: the group lets go of its button only
  // while it is not exclusive.
  presetGroup_->setExclusive(false);
  if (QAbstractButton* checked = presetGroup_->checkedButton()) checked->setChecked(false);
  presetGroup_->setExclusive(true);
  // With no preset checked, the walk applies no rotation and thins every drawing step by 3.
  // CurrentDefinition then takes its style from style_, set on the next line.
  panel_.presetChecked = false;
  style_ = d.style;
}

growthplot::LSystemDefinition TForm1::CurrentDefinition() {
  // Commits any half-typed spin box text, so value() below returns what the user sees.
  SpinEdit1->interpretText();
  growthplot::LSystemDefinition d;
  d.name = definitionName_;
  d.axiom = EditAxiom->text().toStdString();
  d.ruleF = EditRuleF->text().toStdString();
  d.ruleG = EditRuleG->text().toStdString();
  std::string message;
  // The parse message is dropped here. SaveFile parses the same text again and reports the
  // failure.
  growthplot::ParseRules(OtherRulesText().toStdString(), d.otherRules, message);
  d.angle = EditAngle->text().toStdString();
  d.length = EditLength->text().toStdString();
  d.substCount = SpinEdit1->value();
  d.x1 = EditX1->text().toStdString();
  d.x2 = EditX2->text().toStdString();
  d.y1 = EditY1->text().toStdString();
  d.y2 = EditY2->text().toStdString();
  d.random = EditRandom->text().toStdString();
  // A checked preset decides between curve and plant style. Otherwise the style of the last
  // applied definition is used.
  d.style = panel_.presetChecked ? (growthplot::IsCurve(panel_.checked) ? growthplot::DrawStyle::Curve
                                                                         : growthplot::DrawStyle::Plant)
                                 : style_;
  return d;
}

void TForm1::FitWindowClick() {
  g2d::RunGuarded(this, [this] {
    // Without a drawing window there is no plane to fit, and the click does nothing.
    if (Draw2D == nullptr) return;
    growthplot::FittedWindow window;
    const std::string message = Plotter.FitWindowFor(ReadFields(), Draw2D->Plane(), window);
    if (!message.empty()) {
      g2d::ShowErrorBox(this, QString::fromStdString(message));
      return;
    }
    // A thousandth of a pixel is close enough for the typed text.
    const double tolerance = (window.x2 - window.x1) / Draw2D->Plane().ImageWidth() * 1e-3;
    EditX1->setText(QString::fromStdString(growthplot::FormatBound(window.x1, tolerance)));
    EditX2->setText(QString::fromStdString(growthplot::FormatBound(window.x2, tolerance)));
    EditY1->setText(QString::fromStdString(growthplot::FormatBound(window.y1, tolerance)));
    EditY2->setText(QString::fromStdString(growthplot::FormatBound(window.y2, tolerance)));
  });
}

// Returns an empty string on success and the loader's error text otherwise. On failure the fields
// are left as they were and the warning is not set.
QString TForm1::OpenFile(const QString& path, QString* warningOut) {
  growthplot::LSystemDefinition d;
  std::string error, warning;
  if (!growthplot::LoadDefinitionFile(path.toStdString(), d, error, warning)) return QString::fromStdString(error);
  ApplyDefinition(d);
  if (warningOut != nullptr) *warningOut = QString::fromStdString(warning);
  return {};
}

QString TForm1::SaveFile(const QString& path) {
  // The definition is read before the rules are checked; any rule error stops the save before a
  // file is written.
  const growthplot::LSystemDefinition d = CurrentDefinition();
  std::string error;
  std::vector<growthplot::LetterRule> rules;
  // `rules` exists only to check the text; its parsed contents are not used.
  if (!growthplot::ParseRules(OtherRulesText().toStdString(), rules, error)) return "Other rules, " + QString::fromStdString(error);
  if (!growthplot::SaveDefinitionFile(path.toStdString(), d, error)) return QString::fromStdString(error);
  return {};
}

void TForm1::OpenClick() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open L-system"), QString(),
                                                    QStringLiteral("L-systems (*.lsys);;All files (*)"));
  // A cancelled dialog returns an empty path.
  if (path.isEmpty()) return;
  QString warning;
  const QString error = OpenFile(path, &warning);
  // An error takes precedence over a warning. A warning can only appear after a successful load.
  if (!error.isEmpty())
    g2d::ShowErrorBox(this, error);
  else if (!warning.isEmpty())
    QMessageBox::warning(this, QCoreApplication::applicationName(), warning);
}

void TForm1::SaveClick() {
  QString suggested = QString::fromStdString(definitionName_);
  // With no definition name, the dialog suggests "lsystem.lsys".
  if (suggested.isEmpty()) suggested = QStringLiteral("lsystem");
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save L-system"), suggested + ".lsys",
                                              QStringLiteral("L-systems (*.lsys);;All files (*)"));
  if (path.isEmpty()) return;
  // Adds .lsys only when the chosen name has no suffix: "koch" becomes "koch.lsys", while
  // "koch.txt" is kept as it is.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".lsys");
  const QString error = SaveFile(path);
  if (!error.isEmpty()) g2d::ShowErrorBox(this, error);
}
