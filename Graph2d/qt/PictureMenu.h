// The picture menu of a drawing window: the right button on the picture and
// the standard shortcuts save, copy or print the picture as it stands.
#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include "Graph2d/qt/PictureExport.h"
#include "Graph2d/core/Surface.h"

class QAction;
class QMenu;
class QPainter;
class QPrinter;

namespace g2d {

class TDraw2D;

// Where a picture stands on a page: as large as fits with its proportions
// kept, centred.  Empty for an empty picture or page.
[[nodiscard]] QRect FitPictureToPage(QSize picture, QRect page);

// Paints the picture into `page` as FitPictureToPage places it, each picture
// pixel a sharp block (no smoothing).
void PaintPictureOnPage(QPainter& painter, QRect page, const Surface& picture);

class PictureMenu : public QObject {
  Q_OBJECT
 public:
  // Adds the actions and their shortcuts to the window and the menu to its
  // Image1; the texts are Czech and the suggested name the program's until
  // SetHooks.
  explicit PictureMenu(TDraw2D* window);

  void SetHooks(PictureMenuHooks hooks);
  [[nodiscard]] const PictureMenuHooks& Hooks() const { return hooks_; }
  // The suggested file name without extension.
  [[nodiscard]] QString SuggestedName() const;

  // What the actions do: Save asks for a file, Copy puts the picture on the
  // clipboard, Print asks for a printer.
  void Save();
  void Copy();
  void Print();
  // Save's work after the dialog: writes the picture to the file (SVG
  // through the program's writer); a failure shows a message box naming the
  // file and the reason.  Returns whether the file was written.
  bool SaveAs(const QString& fileName, const Surface& picture);
  // Print's work after the dialog; a printer that cannot start shows a
  // message box.  Returns whether the page was printed.
  bool PrintOn(QPrinter& printer, const Surface& picture);

  QAction* SaveAction;
  QAction* CopyAction;
  QAction* PrintAction;
  QMenu* Menu;

 private:
  void SetTexts();

  TDraw2D* window_;
  PictureMenuHooks hooks_;
  QString lastFolder_;
};

}  // namespace g2d
