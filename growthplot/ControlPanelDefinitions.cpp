// The panel's L-system definitions beyond the eight presets: the rules for
// other letters, the gallery, Open and Save, and the command line's setting.
// The work is done by the Qt-free code (Gallery, LSystemFile); this only
// wires it.
#include "growthplot/ControlPanel.h"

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
#include "growthplot/CommandLine.h"
#include "growthplot/SpinEdit.h"

namespace growthplot {

namespace {

QString FromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QPushButton* MakeExtraButton(const QString& caption, const QString& accessibleName) {
  auto* button = new QPushButton(caption);
  button->setAccessibleName(accessibleName);
  return button;
}

}  // namespace

void ControlPanel::BuildDefinitionControls(QGridLayout* fields, int& row, QVBoxLayout* presetColumn) {
  auto* label = new QLabel(QStringLiteral("Other rules"));
  EditOtherRules = new QPlainTextEdit;
  EditOtherRules->setAccessibleName(label->text());
  EditOtherRules->setPlaceholderText(QStringLiteral("X -> F+X"));
  EditOtherRules->setTabChangesFocus(true);
  EditOtherRules->setFixedHeight(EditOtherRules->fontMetrics().lineSpacing() * 3 + 12);
  label->setBuddy(EditOtherRules);
  fields->addWidget(label, row, 0, Qt::AlignTop);
  fields->addWidget(EditOtherRules, row, 1, 1, 2);
  ++row;

  ButtonGallery = MakeExtraButton(QStringLiteral("Gallery\u2026"), QStringLiteral("Gallery"));
  ButtonFit = MakeExtraButton(QStringLiteral("Fit Window"), QStringLiteral("Fit Window"));
  ButtonOpen = MakeExtraButton(QStringLiteral("Open\u2026"), QStringLiteral("Open"));
  ButtonSave = MakeExtraButton(QStringLiteral("Save\u2026"), QStringLiteral("Save"));
  presetColumn->addSpacing(6);
  for (QPushButton* b : {ButtonGallery, ButtonFit, ButtonOpen, ButtonSave}) presetColumn->addWidget(b);

  connect(ButtonGallery, &QPushButton::clicked, this, &ControlPanel::GalleryClick);
  connect(ButtonFit, &QPushButton::clicked, this, &ControlPanel::FitWindowClick);
  connect(ButtonOpen, &QPushButton::clicked, this, &ControlPanel::OpenClick);
  connect(ButtonSave, &QPushButton::clicked, this, &ControlPanel::SaveClick);
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this, [this] { OpenClick(); });
  new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+S")), this, [this] { SaveClick(); });
}

QString ControlPanel::OtherRulesText() const { return EditOtherRules->toPlainText(); }

void ControlPanel::GalleryClick() {
  QMenu menu(this);
  for (const GalleryEntry& entry : Gallery()) {
    QAction* action = menu.addAction(FromUtf8(entry.definition.name));
    action->setToolTip(FromUtf8(entry.source));
    connect(action, &QAction::triggered, this, [this, &entry] { ChooseGalleryEntry(entry); });
  }
  menu.setToolTipsVisible(true);
  menu.exec(ButtonGallery->mapToGlobal(QPoint(0, ButtonGallery->height())));
}

void ControlPanel::ChooseGalleryEntry(const GalleryEntry& entry) {
  // As with the presets, Random stays as the user set it.
  Definition d = entry.definition;
  d.random = EditRandom->text().toStdString();
  ApplyDefinition(d);
}

void ControlPanel::ApplyDefinition(const Definition& d) {
  definitionName_ = d.name;
  FillFields(d);
  EditOtherRules->setPlainText(QString::fromStdString(d.otherRules));
  EditRandom->setText(QString::fromStdString(d.random));
  style_ = d.style;
  if (d.preset) {
    // The preset button without its handler: the fields already hold the
    // definition's values, which need not be the preset's own.
    QRadioButton* radio = RadioFor(*d.preset);
    const bool blocked = radio->blockSignals(true);
    radio->setChecked(true);
    radio->blockSignals(blocked);
    panel_.checked = *d.preset;
    panel_.presetChecked = true;
    return;
  }
  // No preset button stays checked: the group lets go of its button only
  // while it is not exclusive.
  presetGroup_->setExclusive(false);
  if (QAbstractButton* checked = presetGroup_->checkedButton()) checked->setChecked(false);
  presetGroup_->setExclusive(true);
  panel_.presetChecked = false;
}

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
  d.style = panel_.presetChecked ? PresetFor(panel_.checked).style : style_;
  if (panel_.presetChecked) d.preset = panel_.checked;
  return d;
}

QString ControlPanel::OpenFile(const QString& path, QString* warningOut) {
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
  if (!ParseRules(OtherRulesText().toStdString(), rules, error)) return "Other rules, " + QString::fromStdString(error);
  if (!SaveDefinitionFile(path.toStdString(), d, error)) return QString::fromStdString(error);
  return {};
}

void ControlPanel::OpenClick() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Open L-system"), QString(),
                                                    QStringLiteral("L-systems (*.lsys);;All files (*)"));
  if (path.isEmpty()) return;
  QString warning;
  const QString error = OpenFile(path, &warning);
  if (!error.isEmpty())
    g2d::ShowErrorBox(this, error);
  else if (!warning.isEmpty())
    QMessageBox::warning(this, QCoreApplication::applicationName(), warning);
}

void ControlPanel::SaveClick() {
  QString suggested = QString::fromStdString(definitionName_);
  if (suggested.isEmpty()) suggested = QStringLiteral("lsystem");
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save L-system"), suggested + ".lsys",
                                              QStringLiteral("L-systems (*.lsys);;All files (*)"));
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".lsys");
  const QString error = SaveFile(path);
  if (!error.isEmpty()) g2d::ShowErrorBox(this, error);
}

void ControlPanel::ApplySetting(const PanelSetting& setting) {
  ApplyDefinition(setting.definition);
  // A preset's name is its caption, as without a name.
  if (setting.definition.preset && setting.definition.name == PresetFor(*setting.definition.preset).name)
    definitionName_.clear();
}

}  // namespace growthplot
