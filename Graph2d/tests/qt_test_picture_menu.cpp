// The drawing window's picture menu: saving through the dialog, the failed
// save's message, the clipboard, the print page, and that neither the
// shortcuts nor the right button count as the window's key press or click.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/qt/PictureExport.h"
#include "Graph2d/qt/PictureMenu.h"

using g2d::Draw2DLayout;
using g2d::PictureMenuHooks;
using g2d::Rgb;
using g2d::Surface;
using Language = g2d::CommandLine::Language;

namespace {

// Colours that differ in every row and column.
void DrawSample(Surface& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x * y)});
}

Surface Read(const QString& path) { return g2d::SurfaceFromImage(QImage(path)); }

// Runs `act` on the first modal dialog of type T that opens, from a timer, so
// that a modal exec started meanwhile gets answered.  A dialog that does not
// open, or stays open for seconds after `act`, is rejected and leaves `seen`
// false or `stuck` true, so that a fault fails the test instead of hanging it.
template <class T>
class DialogAnswer {
 public:
  explicit DialogAnswer(std::function<void(T*)> act) : act_(std::move(act)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  bool seen = false;
  bool stuck = false;

 private:
  void Poll() {
    ++polls_;
    if (seen) {
      if (!dialog_ || !dialog_->isVisible()) {
        timer_.stop();
      } else if (polls_ > 300) {
        timer_.stop();
        stuck = true;
        static_cast<QDialog*>(dialog_.data())->reject();
      }
      return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (polls_ > 500 && modal != nullptr) {
      timer_.stop();
      static_cast<QDialog*>(modal)->reject();
      return;
    }
    auto* dialog = qobject_cast<T*>(modal);
    if (dialog == nullptr || !dialog->isVisible()) return;
    seen = true;
    polls_ = 0;
    dialog_ = dialog;
    act_(dialog);
  }
  std::function<void(T*)> act_;
  QTimer timer_;
  int polls_ = 0;
  QPointer<T> dialog_;
};

}  // namespace

class PictureMenuTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { HaltFlag = true; }
  void cleanup() { HaltFlag = false; }

  // Czech and the program's name until a program says otherwise; the right
  // button opens the menu with the three actions and their shortcuts.
  void textsAndTheContextMenu() {
    TDraw2D w(Draw2DLayout::Chaosdice());
    g2d::PictureMenu& menu = w.Pictures();
    QCOMPARE(menu.SaveAction->text().remove('&'), QString::fromUtf8("Uložit obrázek…"));
    QCOMPARE(menu.CopyAction->text().remove('&'), QStringLiteral("Kopírovat obrázek"));
    QCOMPARE(menu.PrintAction->text().remove('&'), QString::fromUtf8("Tisknout…"));
    QCOMPARE(menu.SuggestedName(), QCoreApplication::applicationName());
    QVERIFY(menu.SaveAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_S)));
    QVERIFY(menu.CopyAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_C)));
    QVERIFY(menu.PrintAction->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_P)));

    PictureMenuHooks hooks;
    hooks.language = Language::English;
    hooks.suggestedName = [] { return QStringLiteral("koch-island-n5"); };
    w.SetPictureMenuHooks(hooks);
    QCOMPARE(menu.SaveAction->text().remove('&'), QString::fromUtf8("Save Picture…"));
    QCOMPARE(menu.CopyAction->text().remove('&'), QStringLiteral("Copy Picture"));
    QCOMPARE(menu.PrintAction->text().remove('&'), QString::fromUtf8("Print…"));
    QCOMPARE(menu.SuggestedName(), QStringLiteral("koch-island-n5"));

    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(20, 30), w.Image1->mapToGlobal(QPoint(20, 30)));
    QApplication::sendEvent(w.Image1, &right);
    QTRY_VERIFY(menu.Menu->isVisible());
    QVERIFY(menu.Menu->actions().contains(menu.SaveAction));
    QVERIFY(menu.Menu->actions().contains(menu.CopyAction));
    QVERIFY(menu.Menu->actions().contains(menu.PrintAction));
    menu.Menu->close();
    QVERIFY(HaltFlag);  // the right button is not the picture's click
  }

  // Ctrl+S: the dialog suggests the program's name as PNG, and the file read
  // back is the picture; the key press of Ctrl+S is not the window's.
  void saveThroughTheDialog() {
    QTemporaryDir scratch;
    TDraw2D w(Draw2DLayout::Binomgrid());
    DrawSample(w.Image());
    PictureMenuHooks hooks;
    hooks.suggestedName = [] { return QStringLiteral("pascal-mod-5"); };
    w.SetPictureMenuHooks(hooks);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    const QString path = scratch.filePath(QStringLiteral("pascal-mod-5.png"));
    QStringList filters;
    QString suggested;
    DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
      filters = dialog->nameFilters();
      suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
      dialog->setDirectory(scratch.path());
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(answer.seen);
    QCOMPARE(suggested, QStringLiteral("pascal-mod-5.png"));
    QCOMPARE(filters.size(), 3);  // PNG first, BMP, JPEG; no SVG without a writer
    QVERIFY(filters[0].contains(QStringLiteral("*.png")));
    QVERIFY(Read(path) == w.Image());
    QVERIFY(HaltFlag);
  }

  // With an SVG writer the dialog offers SVG and an .svg name goes to it;
  // its error is shown like any other.
  void svgGoesToTheProgramsWriter() {
    QTemporaryDir scratch;
    TDraw2D w(Draw2DLayout::Growthplot());
    QStringList written;
    PictureMenuHooks hooks;
    hooks.language = Language::English;
    hooks.writeSvg = [&](QWidget* parent, const QString& file) -> std::optional<QString> {
      if (parent != &w) return QStringLiteral("wrong parent");
      written << file;
      return file.endsWith(QStringLiteral("bad.svg")) ? std::optional<QString>(QStringLiteral("no room")) : QString();
    };
    w.SetPictureMenuHooks(hooks);
    QStringList filters;
    {
      DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
      });
      w.Pictures().Save();
      QVERIFY(answer.seen);
    }
    QCOMPARE(filters.size(), 4);
    QVERIFY(filters[3].contains(QStringLiteral("*.svg")));

    QVERIFY(w.Pictures().SaveAs(scratch.filePath(QStringLiteral("good.svg")), w.Image()));
    QString shown;
    DialogAnswer<QMessageBox> box([&](QMessageBox* b) {
      shown = b->text();
      b->accept();
    });
    QVERIFY(!w.Pictures().SaveAs(scratch.filePath(QStringLiteral("bad.svg")), w.Image()));
    QCOMPARE(shown, QStringLiteral("no room"));
    QCOMPARE(written.size(), 2);
  }

  // A failed save says which file and why, and changes nothing.
  void failedSaveShowsTheReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no folder") << "missing/a.png" << QString::fromUtf8("složka neexistuje");
    QTest::newRow("unknown type") << "a.gif" << QString::fromUtf8("neznámý typ souboru");
    QTest::newRow("a folder's name") << "sub.png" << QString::fromUtf8("složka téhož jména už existuje");
  }
  void failedSaveShowsTheReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("sub.png")));
    TDraw2D w(Draw2DLayout::Halvings());
    DrawSample(w.Image());
    const Surface before = w.Image();
    QString shown;
    DialogAnswer<QMessageBox> box([&](QMessageBox* b) {
      shown = b->text();
      b->accept();
    });
    const QString path = scratch.filePath(name);
    QVERIFY(!w.Pictures().SaveAs(path, w.Image()));
    QVERIFY(box.seen);
    QVERIFY2(shown.contains(path) && shown.contains(reason), qPrintable(shown));
    QVERIFY(w.Image() == before);
    QCOMPARE(QDir(scratch.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("sub.png")});
  }

  // Ctrl+C puts the picture on the clipboard.  Of the keys, only the
  // shortcuts and a modifier alone leave the window's key handler unasked;
  // of the mouse buttons, only the left one is a click.
  void copyAndWhatCountsAsAKeyPress() {
    TDraw2D w(Draw2DLayout::Binomgrid());
    DrawSample(w.Image());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QApplication::clipboard()->clear();
    QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(g2d::SurfaceFromImage(QApplication::clipboard()->image()) == w.Image());
    QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    for (const Qt::Key modifier : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_AltGr}) {
      // QTest's key clicks know no modifier key alone.
      QKeyEvent press(QEvent::KeyPress, modifier, Qt::NoModifier);
      QApplication::sendEvent(&w, &press);
      QVERIFY2(HaltFlag, qPrintable(QKeySequence(modifier).toString()));
    }
    QTest::mouseClick(w.Image1, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.Image1, Qt::MiddleButton, {}, QPoint(5, 5));
    QVERIFY(HaltFlag);
    QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);  // no shortcut: a key press as before
    QVERIFY(!HaltFlag);
    HaltFlag = true;
    QTest::keyClick(&w, Qt::Key_Space);
    QVERIFY(!HaltFlag);
    HaltFlag = true;
    QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!HaltFlag);
  }

  // Keys arrive during a drawing's sleeps as from the window system: Ctrl+C
  // copies the rows drawn so far, Ctrl+S's dialog answers its keys within
  // the sleep and saves the same picture, and the drawing goes on to its end.
  void copyAndSaveDuringADrawing() {
    QTemporaryDir scratch;
    TDraw2D w(Draw2DLayout::Chaosdice());
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QString path = scratch.filePath(QStringLiteral("during.png"));
    int rowsAtCopy = -1;
    int row = 0;
    DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
      dialog->selectFile(path);
      QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    });
    QApplication::clipboard()->clear();
    Surface& s = w.Image();
    const int rows = 40;
    for (row = 0; row < rows; ++row) {
      s.HorizontalSpan(0, s.Width() - 1, row, Rgb{200, 10, static_cast<uint8_t>(row)});
      if (row == 10) {
        QTimer::singleShot(0, &w, [&] {
          rowsAtCopy = row;
          QTest::keyClick(w.windowHandle(), Qt::Key_C, Qt::ControlModifier);
          QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        });
      }
      w.WindowHost().Sleep(5);
    }
    QCOMPARE(row, rows);
    QCOMPARE(rowsAtCopy, 10);
    QVERIFY(answer.seen);
    QVERIFY2(!answer.stuck, "the dialog did not answer its keys during the sleep");
    const Surface copied = g2d::SurfaceFromImage(QApplication::clipboard()->image());
    QCOMPARE(copied.Pixel(0, 10), (Rgb{200, 10, 10}));
    QCOMPARE(copied.Pixel(0, 11), g2d::White);
    QVERIFY(Read(path) == copied);
    // The held Ctrl presses reached the window after the sleeps, and were no
    // key presses.
    QCoreApplication::processEvents();
    QVERIFY(HaltFlag);
  }

  // The page: as large as fits, proportions kept, centred.
  void pageLayout_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("page");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("square on portrait A4") << QSize(700, 700) << QRect(0, 0, 4760, 6779) << QRect(0, 1009, 4760, 4760);
    QTest::newRow("wide on portrait") << QSize(797, 647) << QRect(0, 0, 1000, 1400) << QRect(0, 294, 1000, 811);
    QTest::newRow("tall on landscape") << QSize(498, 700) << QRect(10, 20, 1400, 1000) << QRect(354, 20, 711, 1000);
    QTest::newRow("page offset, exact fit") << QSize(10, 5) << QRect(-3, 7, 40, 20) << QRect(-3, 7, 40, 20);
    QTest::newRow("shrunk") << QSize(16384, 16384) << QRect(0, 0, 300, 200) << QRect(50, 0, 200, 200);
    QTest::newRow("thin line") << QSize(16384, 1) << QRect(0, 0, 300, 200) << QRect(0, 99, 300, 1);
    QTest::newRow("empty picture") << QSize(0, 5) << QRect(0, 0, 300, 200) << QRect();
    QTest::newRow("empty page") << QSize(5, 5) << QRect(0, 0, 0, 200) << QRect();
  }
  void pageLayout() {
    QFETCH(QSize, picture);
    QFETCH(QRect, page);
    QFETCH(QRect, placed);
    const QRect r = g2d::FitPictureToPage(picture, page);
    QCOMPARE(r, placed);
    if (r.isEmpty()) return;
    QVERIFY(page.contains(r));
    // One side fills the page, and the other keeps the proportion to within
    // a pixel.
    QVERIFY(r.width() == page.width() || r.height() == page.height());
    const double wanted = static_cast<double>(picture.width()) / picture.height() * r.height();
    QVERIFY2(std::abs(r.width() - wanted) <= 1.0 || r.height() == 1, qPrintable(QString::number(wanted)));
  }

  // Painted on a page, each pixel of the picture is a sharp block where the
  // layout puts it, and the rest of the page stays white.
  void paintedOnThePage() {
    Surface picture(4, 2);
    picture.SetPixel(0, 0, Rgb{255, 0, 0});
    picture.SetPixel(3, 1, Rgb{0, 0, 255});
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
      QPainter painter(&page);
      g2d::PaintPictureOnPage(painter, page.rect(), picture);
    }
    // 4 x 2 scaled to 100 x 50, centred: rows 25..74, each pixel 25 x 25.
    QCOMPARE(page.pixel(0, 25), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(24, 49), qRgb(255, 0, 0));
    QCOMPARE(page.pixel(25, 25), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(99, 74), qRgb(0, 0, 255));
    QCOMPARE(page.pixel(75, 50), qRgb(0, 0, 255));
    QCOMPARE(page.pixel(74, 50), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(50, 24), qRgb(255, 255, 255));
    QCOMPARE(page.pixel(50, 75), qRgb(255, 255, 255));
  }
};

QTEST_MAIN(PictureMenuTest)
#include "qt_test_picture_menu.moc"
