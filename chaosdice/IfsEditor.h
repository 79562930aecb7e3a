// The editor of a custom IFS ("Vlastní IFS…"): a table of 1 to 32 maps
// (a .. f and the probability as expressions, and a colour), row
// operations, probabilities from the maps' areas, the number of points and
// the world window, drawing into the drawing window, fitting the window to
// the attractor, and the classic IFS files.  The presets and the game are
// untouched by it, apart from the picture it draws.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "Graph2d/core/DrawingPlane.h"
#include "Graph2d/core/Host.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsModel.h"
#include "chaosdice/IfsRender.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace chaosdice {

class MapView;

class IfsEditor : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(chaosdice::IfsEditor)

 public:
  // colourByMap: whether "Barvit podle zobrazení" is checked at the moment.
  IfsEditor(g2d::DrawingPlane& plane, g2d::Host& host, std::function<bool()> colourByMap,
             QWidget* parent = nullptr);

  QTableWidget* Table;  // columns a, b, c, d, e, f, p, colour
  QPushButton* AddRowButton;
  QPushButton* RemoveRowButton;
  QPushButton* DuplicateRowButton;
  QPushButton* AreaButton;
  QComboBox* GalleryBox;
  QSpinBox* PointsBox;
  QLineEdit* XMinEdit;
  QLineEdit* XMaxEdit;
  QLineEdit* YMinEdit;
  QLineEdit* YMaxEdit;
  QPushButton* DrawButton;
  QPushButton* StopButton;
  QPushButton* FitButton;
  QPushButton* OpenButton;
  QPushButton* SaveButton;
  QLabel* Messages;
  // The maps as shapes beside the table, shown while the box is checked;
  // dragging them edits the table.
  QCheckBox* ShapesBox;
  MapView* Shapes;

  // Handlers.
  void AddRowClick();
  void RemoveRowClick();
  void DuplicateRowClick();
  void AreaClick();
  void DrawClick();
  void StopClick() { stop_ = true; }
  void FitClick();
  void OpenClick();
  void SaveClick();
  // Ctrl+Z and Ctrl+Shift+Z: the table as it was before its last change
  // (a drag, an edited cell, rows, a gallery entry or a file), and back.
  void Undo();
  void Redo();
  [[nodiscard]] bool CanUndo() const { return !undo_.empty(); }
  [[nodiscard]] bool CanRedo() const { return !redo_.empty(); }

  // The table and the window from an IFS (a window of its own, else fitted).
  void Load(const Ifs& ifs);
  // Reads the file; with several entries, the one named entry, or the user
  // picks one.  Errors go to an error box.  False when nothing was loaded.
  bool OpenFile(const QString& path, const QString& entry = {});
  bool SaveFile(const QString& path);
  // What the table says now.
  [[nodiscard]] IfsReading Read() const;
  [[nodiscard]] bool Running() const { return running_; }
  [[nodiscard]] const IfsDrawResult& LastRun() const { return lastRun_; }
  // The name of the IFS in the table (from the gallery or a file).
  [[nodiscard]] const QString& IfsName() const { return name_; }
  // The name as shown: a gallery title in the chosen language.
  [[nodiscard]] QString ShownName() const;
  // Writes the four window fields.
  void SetWindowFields(const IfsWindow& window);

  // Whether "Kreslit" colours by density ("Barvit podle hustoty"); none: never.
  std::function<bool()> density;

  // Told when "Kreslit" starts a drawing: what, where, and how.
  std::function<void(const Ifs&, const IfsWindow&, const IfsDrawOptions&)>
      drawingStarted;

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void CreateControls();
  void ConnectControls();
  void SetRow(int row, const IfsMap& map);
  void SetColour(int row, g2d::Rgb colour);
  [[nodiscard]] g2d::Rgb Colour(int row) const;
  void UpdateRowButtons();
  // The four window fields, read by the evaluator; errors into *problems.
  [[nodiscard]] std::optional<IfsWindow> ReadWindow(QStringList* problems) const;
  void Show(const QStringList& lines, bool error);
  void MarkRows(const std::vector<int>& nonContracting);

  // Every cell's text and every row's colour.
  using TableState = std::vector<QStringList>;
  [[nodiscard]] TableState Snapshot() const;
  void Restore(const TableState& state);
  // Takes the table as it is now as a step of the history, if it changed.
  void Record();
  void RecordSoon();
  // The shapes follow the table (when shown).
  void RefreshShapes();
  void ShapeDragged(int row, const IfsMap& map);

  std::vector<TableState> undo_, redo_;
  TableState current_;
  bool restoring_ = false;
  bool recordPending_ = false;

  g2d::DrawingPlane& plane_;
  g2d::Host& host_;
  std::function<bool()> colourByMap_;
  ChaosRandom random_;
  IfsDrawResult lastRun_;
  QString name_;
  bool running_ = false;
  bool stop_ = false;
};

}  // namespace chaosdice
