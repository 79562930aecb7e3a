// The open panel's cell section: once a residue picture (or the
// presentation's parity picture) has been drawn to its end, a click on one
// of its cells, or the arrow keys on the drawing window, show in the panel
// the cell's row q and position j, C(q, j) in full grouped by thousands, its
// residue modulo n and, for a prime n, the reason by Lucas's theorem.  A
// check box beside each residue of the legend (0..n-1) shows only the cells
// of the residues ticked, the others in light grey.
//
// The section only watches: clicks and keys go on to the drawing window as
// before, and until a cell is chosen the panel looks as it always did,
// apart from the check boxes beside a finished picture's legend.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <optional>

#include "binomgrid/CellPicture.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace g2d {
class TDraw2D;
}

namespace binomgrid {

class CellMarker;

class CellSection : public QObject {
  Q_OBJECT

 public:
  // Builds the controls on `panel` (hidden) and watches `draw`'s picture.
  CellSection(QWidget* panel, g2d::TDraw2D* draw);
  ~CellSection() override;

  // The panel's outer height with the section shown.
  static constexpr int SectionTop = 478;  // below the legend's last row
  static constexpr int PanelHeight = 715;

  // A drawing starts (a presentation, a residue picture): the picture's
  // cells are no longer there to choose.  Drawings may nest; the picture
  // counts from the end of the outermost.
  class Drawing {
   public:
    explicit Drawing(CellSection& section);
    ~Drawing();
    // What the drawing has left on the screen (none unless called).
    void Leaves(const ShownTriangle& shown) { shown_ = shown; }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

   private:
    CellSection& section_;
    ShownTriangle shown_;
  };

  // The picture went ("Vymaž").
  void Forget();

  [[nodiscard]] const ShownTriangle& Shown() const { return shown_; }
  [[nodiscard]] std::optional<Cell> Chosen() const { return chosen_; }
  void Choose(const Cell& cell);

  // The controls, for the tests.
  std::array<QCheckBox*, 16> ResidueBox{};  // [r]: residue r shown
  QLabel* Place;                            // "řádek q = …, pozice j = …"
  QLabel* Name;                             // "C(q, j) ="
  QPlainTextEdit* Value;                    // the digits, grouped
  QLabel* Residue;                          // "C(q, j) mod n = r"
  QPlainTextEdit* Reason;                   // Lucas's theorem, for a prime n

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPicture(const ShownTriangle& shown);
  void ResidueBoxToggled();
  void ShowSection();

  QWidget* panel_;
  g2d::TDraw2D* draw_;
  // What the filter watches, compared with and never used once gone: the
  // drawing window may pass on events while it is being destroyed.
  QPointer<QWidget> image_, window_;
  CellMarker* marker_;
  int drawings_ = 0;
  ShownTriangle shown_;
  std::optional<Cell> chosen_;
  bool sectionShown_ = false;
};

}  // namespace binomgrid
