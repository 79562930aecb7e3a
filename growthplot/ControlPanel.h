// Form1, the control panel of growthplot: the fields of the L-system, the
// world window, the random amplitude, eight presets and the buttons Draw,
// Clear, Stop and Exit.  Creating it creates the drawing window Draw2D,
// which lives as long as the panel.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "growthplot/ClassicFile.h"
#include "growthplot/LSystemFile.h"
#include "growthplot/Plotter.h"
#include "Graph2d/qt/ZoomPan.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class QPushButton;
class QRadioButton;
class QTimer;
namespace g2d {
class TDraw2D;
}

namespace growthplot {

struct PanelSetting;
class TSpinEdit;

class ControlPanel : public QWidget {
  Q_OBJECT
 public:
  explicit ControlPanel(QWidget* parent = nullptr);
  ~ControlPanel() override;

  // Controls, top to bottom.
  QPushButton* Button1;  // Draw
  QPushButton* Button3;  // Clear
  QPushButton* Button2;  // Stop
  QPushButton* Button4;  // Exit
  QLineEdit* EditAxiom;
  QLineEdit* EditRuleF;
  QLineEdit* EditRuleG;
  QLineEdit* EditAngle;
  QLineEdit* EditLength;
  QLineEdit* EditX1;
  QLineEdit* EditX2;
  QLineEdit* EditY1;
  QLineEdit* EditY2;
  TSpinEdit* SpinEdit1;
  QLineEdit* EditRandom;
  QRadioButton* RadioButtonKochC;
  QRadioButton* RadioButtonKochIs;
  QRadioButton* RadioButtonPlant1;
  QRadioButton* RadioButtonPlant2;
  QRadioButton* RadioButtonPlant3;
  QRadioButton* RadioButtonPlant4;
  QRadioButton* RadioButtonSierp1;
  QRadioButton* RadioButtonSierp2;

  void Button1Click();  // Draw
  void Button2Click();  // Stop
  void Button3Click();  // Clear
  void Button4Click();  // Exit
  void RadioButtonKochCClick();
  void RadioButtonKochIsClick();
  void RadioButtonPlant1Click();
  void RadioButtonPlant2Click();
  void RadioButtonPlant3Click();
  void RadioButtonPlant4Click();
  void RadioButtonSierp1Click();
  void RadioButtonSierp2Click();
  // Writes the start values into the fields the first time it runs, at the
  // program's start; later activations of the panel change nothing, so what
  // the user typed is never replaced.
  void FormActivate();
  // Creates the drawing window Draw2D with its 700 x 700 image.
  void SetDraw2D();

  // Beyond the eight presets: rules for other letters, the gallery, Open and
  // Save (ControlPanelDefinitions.cpp), Fit Window (ControlPanelZoom.cpp).
  QPlainTextEdit* EditOtherRules;  // "Other rules", one "X -> text" a line
  QPushButton* ButtonGallery;      // "Gallery…": a menu of the gallery's entries
  QPushButton* ButtonFit;          // "Fit Window"
  QPushButton* ButtonOpen;         // "Open…", Ctrl+O
  QPushButton* ButtonSave;         // "Save…", Ctrl+Shift+S
  QCheckBox* CheckClassic;         // "Classic symbols": the walk of the .l collections
  QLabel* LabelIgnored;            // with classic symbols: the symbols the walk ignores
  void GalleryClick();
  void FitWindowClick();
  void OpenClick();
  void SaveClick();
  // Fills the fields from a definition and checks its preset button; one
  // without a preset leaves no button checked, and its style applies.
  void ApplyDefinition(const Definition& definition);
  // The same for a gallery entry, which leaves Random as it is.
  void ChooseGalleryEntry(const GalleryEntry& entry);
  // The fields as a definition (the name is the last one opened or chosen).
  [[nodiscard]] Definition CurrentDefinition();
  // Open and Save without their dialogs: the text for an error box, empty
  // on success (a warning of Open is shown, not returned).  A .l collection
  // asks for its entry in a dialog (ChooseClassicEntry); Cancel opens nothing.
  QString OpenFile(const QString& path, QString* warning = nullptr);
  // The entry of a collection in the fields, with the classic symbols, and
  // the window fitted to its drawing; its warnings, one a line, in `warning`.
  QString ApplyClassicEntry(const ClassicEntry& entry, QString* warning = nullptr);
  // The dialog that lists a collection's entries: the chosen one, or null.
  const ClassicEntry* ChooseClassicEntry(const ClassicCollection& collection, const QString& fileName);
  // The text LabelIgnored shows for the fields as they are.
  void UpdateIgnoredSymbols();
  QString SaveFile(const QString& path);

  // Fills the fields and checks the preset as the command line's options say.
  void ApplySetting(const PanelSetting& setting);

  // The picture menu (ControlPanelPicture.cpp) and zoom and pan
  // (ControlPanelZoom.cpp).
  // The suggested file name of the picture, without extension.
  [[nodiscard]] QString PictureStem() const;
  [[nodiscard]] g2d::ZoomPan* PictureZoomPan() const { return zoomPan_; }
  // The picture menu's SVG writer: the last drawing to the file; a drawing
  // of more than a million segments asks first.  nullopt: the user declined;
  // otherwise an error line, empty on success.
  std::optional<QString> WriteSvg(QWidget* parent, const QString& fileName);

  // The preset checked and the spin edit's value, as the walk reads them.
  [[nodiscard]] const PanelState& Panel() const { return panel_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  [[nodiscard]] DrawFields ReadFields();
  // Writes what a preset button writes (ApplyPresetValues): the other rules,
  // Random and the name stay, and so does N where values.substCount < 0.
  void FillFields(const Definition& values);
  void PresetChecked(Preset preset);
  [[nodiscard]] QRadioButton* RadioFor(Preset preset) const;
  void BuildDefinitionControls(QGridLayout* fields, int& row, QVBoxLayout* presetColumn);
  [[nodiscard]] QString OtherRulesText() const;

  void SetUpPictureMenu();
  void SetUpZoom();
  // The four window fields, each written as the exact bound (FormatBound).
  void WriteWindowFields(const g2d::WorldWindow& window);
  // The world window of the picture, or of the zoom waiting to be drawn.
  [[nodiscard]] std::optional<g2d::WorldWindow> ShownWindow() const;
  void ZoomTo(const g2d::WorldWindow& window);
  void RedrawAfterZoom();
  // Draw pressed: the zoom's home and a waiting redraw are forgotten.
  void DrawStarts();
  // A drawing has returned: a zoom that came meanwhile is drawn now.
  void DrawEnded();

  g2d::ZoomPan* zoomPan_ = nullptr;
  QTimer* zoomRedraw_ = nullptr;
  bool zoomRedrawPending_ = false;
  std::optional<g2d::WorldWindow> zoomWaiting_;
  // The four window fields' texts before the first zoom, and the window
  // they showed: Home and double-click give the texts back.
  std::optional<std::array<QString, 4>> zoomHomeTexts_;
  std::optional<g2d::WorldWindow> zoomHomeWindow_;

  QButtonGroup* presetGroup_ = nullptr;
  DrawStyle style_ = DrawStyle::Curve;  // with no preset checked
  std::string definitionName_;

  PanelState panel_;
  bool startValuesWritten_ = false;
  std::unique_ptr<g2d::TDraw2D> drawWindow_;  // Draw2D points to it
};

// The one control panel, and the values its Draw keeps for the whole run.
extern ControlPanel* Form1;
extern LSystemPlotter Plotter;

}  // namespace growthplot
