/*
 * Gives a drawing window its picture menu: one instance per window puts Save, Copy and Print
 * actions on the window, with their standard shortcuts, and on a context menu over Image1. Save
 * and Print take a copy of the picture first, show a dialog, hand the keyboard back to the window,
 * and only then call SaveAs or PrintOn. The hooks choose the language, the suggested name and an
 * SVG writer, so SetHooks must be called again whenever they change. Printing fits the picture to
 * the page through FitPictureToPage and PaintPictureOnPage.
 */
#include "Graph2d/qt/PictureMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>
#include <utility>
#include <vector>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/Language.h"

namespace g2d {

namespace {

// A deep copy of the picture, independent of the surface that goes on
// being drawn.
QImage ImageOf(const Surface& picture) {
  // The surface's bytes are read as rows of Stride bytes in BGR888; the conversion to RGB32
  // allocates new pixels.
  return QImage(picture.Bits(), picture.Width(), picture.Height(), picture.Stride(), QImage::Format_BGR888)
      .convertToFormat(QImage::Format_RGB32);
}

// After a dialog the drawing window takes the keys again, as before it: a
// key meant for a wait must not go to the panel (where Space would press a
// button).  Window managers mostly do this themselves; not every platform does.
void TakeKeysBack(QWidget* window) {
  if (window->isVisible() && !ApplicationQuitting()) window->activateWindow();
}

// Turns a menu text into a dialog title by removing the ellipsis and the '&' mnemonic marker.
QString WithoutEllipsis(QString text) {
  text.remove(QChar(0x2026));
  return text.remove(QLatin1Char('&'));
}

}  // namespace

QRect FitPictureToPage(QSize picture, QRect page) {
  if (picture.isEmpty() || page.isEmpty()) return {};
  // The largest w x h with w / h = picture's proportion and both inside the
  // page, in integers: the side that binds is the one with the smaller ratio.
  qint64 w = page.width();
  // The height that goes with the full page width; the products are in qint64 so that large sizes
  // cannot overflow. Example: a 400x300 picture on a 1000x1000 page gives h = 750, and the
  // rectangle is (0, 125, 1000, 750).
  qint64 h = static_cast<qint64>(picture.height()) * page.width() / picture.width();
  // The height does not fit, so the height binds instead. Example: 300x400 on 1000x500 gives h =
  // 1333, then h = 500 and w = 375, placed at x = 312.
  if (h > page.height()) {
    h = page.height();
    w = static_cast<qint64>(picture.width()) * page.height() / picture.height();
  }
  // Keeps a very thin picture visible: a 10000x1 picture on a 100-wide page would otherwise get h
  // = 0.
  w = std::max<qint64>(w, 1);
  h = std::max<qint64>(h, 1);
  return {page.x() + static_cast<int>((page.width() - w) / 2), page.y() + static_cast<int>((page.height() - h) / 2),
          static_cast<int>(w), static_cast<int>(h)};
}

void PaintPictureOnPage(QPainter& painter, QRect page, const Surface& picture) {
  const QRect target = FitPictureToPage(QSize(picture.Width(), picture.Height()), page);
  if (target.isEmpty()) return;
  // save/restore keeps the disabled smoothing from leaking into the caller's painter.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(target, ImageOf(picture));
  painter.restore();
}

PictureMenu::PictureMenu(TDraw2D* window) : QObject(window), window_(window) {
  SaveAction = new QAction(window);
  SaveAction->setShortcuts(QKeySequence::Save);
  CopyAction = new QAction(window);
  CopyAction->setShortcuts(QKeySequence::Copy);
  PrintAction = new QAction(window);
  PrintAction->setShortcuts(QKeySequence::Print);
  // WindowShortcut makes the shortcuts fire anywhere in the window. Adding the actions to the
  // window lets them work without the menu ever being shown.
  for (QAction* action : {SaveAction, CopyAction, PrintAction}) {
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
  }
  connect(SaveAction, &QAction::triggered, this, [this] { Save(); });
  connect(CopyAction, &QAction::triggered, this, [this] { Copy(); });
  connect(PrintAction, &QAction::triggered, this, [this] { Print(); });

  Menu = new QMenu(window);
  Menu->addAction(SaveAction);
  Menu->addAction(CopyAction);
  Menu->addSeparator();
  Menu->addAction(PrintAction);
  window->Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(window->Image1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Menu->popup(window_->Image1->mapToGlobal(at)); });
  // Until SetHooks is called, the texts follow the default hooks.
  SetTexts();
}

void PictureMenu::SetHooks(PictureMenuHooks hooks) {
  hooks_ = std::move(hooks);
  // The language may have changed, so the texts are set again.
  SetTexts();
}

void PictureMenu::SetTexts() {
  const CommandLine::Language lang = hooks_.language;
  SaveAction->setText(Say(lang, LibraryText("g2d::PictureMenu", "&Save Picture…", "&Uložit obrázek…")));
  CopyAction->setText(Say(lang, LibraryText("g2d::PictureMenu", "&Copy Picture", "&Kopírovat obrázek")));
  PrintAction->setText(Say(lang, LibraryText("g2d::PictureMenu", "&Print…", "&Tisknout…")));
}

QString PictureMenu::SuggestedName() const {
  const QString name = hooks_.suggestedName ? hooks_.suggestedName() : QString();
  return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

void PictureMenu::Save() {
  // The picture as it stands now; a drawing in progress goes on afterwards.
  const Surface picture = window_->Image();
  const CommandLine::Language lang = hooks_.language;
  struct Type {
    QString filter;
    QString suffix;
  };
  std::vector<Type> types{
      {Say(lang, LibraryText("g2d::PictureMenu", "PNG image (*.png)", "Obrázek PNG (*.png)")), QStringLiteral("png")},
      {Say(lang, LibraryText("g2d::PictureMenu", "BMP image (*.bmp)", "Obrázek BMP (*.bmp)")), QStringLiteral("bmp")},
      {Say(lang, LibraryText("g2d::PictureMenu", "JPEG image (*.jpg *.jpeg)", "Obrázek JPEG (*.jpg *.jpeg)")),
       QStringLiteral("jpg")}};
  // SVG is offered only when the program supplies a writer.
  if (hooks_.writeSvg)
    types.push_back(
        {Say(lang, LibraryText("g2d::PictureMenu", "SVG vector image (*.svg)", "Vektorový obrázek SVG (*.svg)")),
         QStringLiteral("svg")});
  QStringList filters;
  for (const Type& t : types) filters << t.filter;

  // Starts in the last folder that was saved to, then Pictures, then home, skipping any that is
  // not an existing directory.
  QString folder = lastFolder_;
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  }
  QFileDialog dialog(window_, WithoutEllipsis(SaveAction->text()), folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(filters);
  dialog.selectNameFilter(types.front().filter);
  dialog.setDefaultSuffix(types.front().suffix);
  // The .png suffix matches the filter selected first.
  dialog.selectFile(SuggestedName() + QStringLiteral(".png"));
  // A name typed without extension gets the one of the chosen type.
  connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &types](const QString& filter) {
    for (const Type& t : types)
      if (t.filter == filter) dialog.setDefaultSuffix(t.suffix);
  });
  const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  // The keys are taken back whether or not the dialog was accepted.
  TakeKeysBack(window_);
  if (accepted) SaveAs(dialog.selectedFiles().constFirst(), picture);
}

bool PictureMenu::SaveAs(const QString& fileName, const Surface& picture) {
  QString error;
  // A .svg name without a writer goes to SavePicture like any other name.
  if (FormatOfFileName(fileName) == PictureFormat::Svg && hooks_.writeSvg) {
    const std::optional<QString> result = hooks_.writeSvg(window_, fileName);
    if (!result) return false;  // the user thought better of it
    error = *result;
  } else {
    error = SavePicture(picture, fileName, hooks_.language);
  }
  if (error.isEmpty()) {
    // The folder is remembered only after a successful write.
    lastFolder_ = QFileInfo(fileName).absolutePath();
    return true;
  }
  // The box is skipped while the application quits; the keys are still handed back.
  if (!ApplicationQuitting()) QMessageBox::warning(window_, WithoutEllipsis(SaveAction->text()), error);
  TakeKeysBack(window_);
  return false;
}

void PictureMenu::Copy() {
  // An empty picture leaves the clipboard unchanged.
  if (window_->Image().Empty()) return;
  // Qt offers the image in PNG and the platform's other image types.
  QApplication::clipboard()->setImage(ImageOf(window_->Image()));
}

void PictureMenu::Print() {
  const Surface picture = window_->Image();
  if (picture.Empty()) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(SuggestedName());
  // The orientation follows the picture's shape; a square picture prints in portrait.
  printer.setPageOrientation(picture.Width() > picture.Height() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&printer, window_);
  dialog.setWindowTitle(WithoutEllipsis(PrintAction->text()));
  const bool accepted = dialog.exec() == QDialog::Accepted;
  TakeKeysBack(window_);
  if (accepted) PrintOn(printer, picture);
}

bool PictureMenu::PrintOn(QPrinter& printer, const Surface& picture) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (!ApplicationQuitting())
      QMessageBox::warning(
          window_, WithoutEllipsis(PrintAction->text()),
          Say(hooks_.language, LibraryText("g2d::PictureMenu", "Cannot print: the printer did not accept the job.",
                                           "Tisk nelze zahájit: tiskárna nepřijala úlohu.")));
    TakeKeysBack(window_);
    return false;
  }
  // The viewport is the printable page in printer pixels.
  PaintPictureOnPage(painter, painter.viewport(), picture);
  // The return value reports whether the job was finished.
  return painter.end();
}

}  // namespace g2d
