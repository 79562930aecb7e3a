// The custom IFS editor driven through its controls on a headless plane:
// drawing, errors that draw nothing, the contraction mark, row operations,
// probabilities by area, stopping, colour by map, and files.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <set>

#include "chaosdice/IfsEditor.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/MapShapes.h"
#include "chaosdice/MapView.h"

// Each test slot gets a new 200x200 plane, a headless host and an editor built on them by init(),
// so no table edit, file or undo history carries over from one test to the next.
class TestIfsEditor : public QObject {
  Q_OBJECT

 private:
  // The surface the editor draws into; the tests read it back pixel by pixel.
  std::unique_ptr<g2d::DrawingPlane> plane_;
  // Records what the editor asks of its host: the repaint count and message turns are read below,
  // and onMessages runs a test's hook on each turn.
  std::unique_ptr<g2d::HeadlessHost> host_;
  std::unique_ptr<chaosdice::IfsEditor> editor_;
  // Read through the lambda given to the editor, so a test that sets it after init() still changes
  // the next drawing.
  bool byMap_ = false;

  chaosdice::IfsEditor& editor() { return *editor_; }
  // Dereferences the item directly, so the cell must already hold an item; setting its text is the
  // same edit a user's typing makes.
  void setCell(int row, int column, const QString& text) { editor().Table->item(row, column)->setText(text); }
  // Counts the pixels that differ from white, at most 40000 on the 200x200 plane.
  int nonWhite() const {
    int n = 0;
    const g2d::Surface& s = plane_->Image();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) n += s.Pixel(x, y) != g2d::White;
    return n;
  }

 private slots:
  // The plane and host must exist before the editor, which is handed references to both; 20000
  // points is the count the drawing tests expect from LastRun().plotted.
  void init() {
    plane_ = std::make_unique<g2d::DrawingPlane>(200, 200);
    host_ = std::make_unique<g2d::HeadlessHost>();
    byMap_ = false;
    editor_ = std::make_unique<chaosdice::IfsEditor>(*plane_, *host_, [this] { return byMap_; });
    editor_->PointsBox->setValue(20000);
  }
  // The editor is destroyed first, while the plane and host it was given still exist.
  void cleanup() { editor_.reset(); }

  // The shapes beside the table: a corner dragged writes the map's numbers
  // into its row as the drag moves; Ctrl+Z takes the whole drag back, and
  // Ctrl+Shift+Z brings it again; a typed cell is a step of its own.
  void draggingAShapeEditsTheTableAndUndoTakesItBack() {
    // Loading replaces the startup fern and is itself an undoable step; the last Undo below relies
    // on this.
    editor().Load(chaosdice::FindGalleryEntry("sierpinski-triangle")->ifs);
    editor().resize(1000, 600);
    editor().show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor()));
    // The shapes view stays hidden until its check box is ticked.
    QVERIFY(!editor().Shapes->isVisible());
    editor().ShapesBox->setChecked(true);
    QVERIFY(editor().Shapes->isVisible());
    // Pending events are handled before the view's square is asked for.
    QCoreApplication::processEvents();
    QVERIFY(editor().Shapes->Square().has_value());
    const auto rowTexts = [this](int row) {
      QStringList texts;
      for (int column = 0; column < 6; ++column) texts << editor().Table->item(row, column)->text();
      return texts;
    };
    const chaosdice::MapSquare square = *editor().Shapes->Square();
    chaosdice::MapView& view = *editor().Shapes;
    // The top map's far corner: shared with no other map's corner.
    const QPoint from = view.PixelOf(chaosdice::ImageOfSquare(view.Shown().maps[2], square)[2]).toPoint();
    // 25 pixels right and 15 up, because screen y grows downward.
    const QPoint to = from + QPoint(25, -15);
    const chaosdice::MapPoint a = view.WorldOf(from), b = view.WorldOf(to);
    // Seven pixels expressed in world units: for example, a window 2 units wide shown 400 pixels
    // wide gives 7 * 2 / 400 = 0.035.
    const double reach = 7.0 * (view.Window().xmax - view.Window().xmin) / view.width();
    // Confirms that the pressed pixel picks map 2's Corner2 before the drag is simulated, so a
    // failure points at the hit test rather than the drag.
    const chaosdice::MapHold hold = chaosdice::HoldAt(view.Shown(), square, a.x, a.y, reach);
    QCOMPARE(hold.map, 2);
    QCOMPARE(hold.handle, chaosdice::MapHandle::Corner2);
    // A copy taken before the drag, because the expected result is computed from the map as it
    // was.
    const chaosdice::IfsMap map2 = view.Shown().maps[2];
    const QStringList before = rowTexts(2);
    QTest::mousePress(&view, Qt::LeftButton, {}, from);
    QVERIFY(view.Dragging());
    // A move with the button held, as a drag sends it.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // sendEvent delivers the move at once, so the table already shows the drag before the button
    // is released.
    QApplication::sendEvent(&view, &move);
    // The same path the editor is expected to take: move the corner by the world delta, then round
    // for the table.
    const chaosdice::IfsMap expected = chaosdice::RoundedForTable(
        chaosdice::Dragged(map2, square, chaosdice::MapHandle::Corner2, b.x - a.x, b.y - a.y), square);
    const int shift = chaosdice::ShiftDecimals(square);
    const std::array<double, 6> numbers{expected.a, expected.b, expected.c, expected.d, expected.e, expected.f};
    QStringList dragged;
    // The four linear numbers a to d use 4 decimals; e and f use the shift derived from the
    // square.
    for (int k = 0; k < 6; ++k) dragged << QString::fromStdString(chaosdice::TableNumber(numbers[k], k < 4 ? 4 : shift));
    QCOMPARE(rowTexts(2), dragged);
    QVERIFY(dragged != before);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    QVERIFY(!view.Dragging());
    QCOMPARE(editor().Shapes->Shown().maps[2].a, expected.a);  // the view follows the table

    // The key shortcuts reach the table only when the window is active.
    editor().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor()));
    // One Ctrl+Z restores the whole row, although the row changed during the move as well as on
    // release.
    QTest::keyClick(editor().Table, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(rowTexts(2), before);
    QTest::keyClick(editor().Table, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(rowTexts(2), dragged);

    // A typed cell is its own undo step: the first Undo restores 0.5 and leaves the dragged row,
    // and the second takes back the drag.
    setCell(1, 4, QStringLiteral("0.6"));
    QCoreApplication::processEvents();
    QCOMPARE(editor().Shapes->Shown().maps[1].e, 0.6);
    editor().Undo();
    QCOMPARE(editor().Table->item(1, 4)->text(), QStringLiteral("0.5"));
    QCOMPARE(rowTexts(2), dragged);
    editor().Undo();
    QCOMPARE(rowTexts(2), before);
    // Before the triangle, the fern it replaced.
    editor().Undo();
    // The fern's four rows come back.
    QCOMPARE(editor().Table->rowCount(), 4);
    QVERIFY(!editor().CanUndo());
    QVERIFY(editor().CanRedo());
  }

  void startsWithTheFernAndDrawsIt() {
    QCOMPARE(editor().Table->rowCount(), 4);
    QCOMPARE(editor().Table->item(1, 0)->text(), QStringLiteral("0.85"));
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    // Equal to the 20000 points set in init().
    QCOMPARE(editor().LastRun().plotted, 20000);
    QVERIFY(nonWhite() > 2000);
    std::set<std::array<int, 3>> colours;
    const g2d::Surface& s = plane_->Image();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) colours.insert({s.Pixel(x, y).r, s.Pixel(x, y).g, s.Pixel(x, y).b});
    QCOMPARE(colours.size(), size_t(2));  // white and black
  }

  void badCellsNameRowAndColumnAndDrawNothing() {
    // A fill colour the editor does not draw, so any drawing would change the pixel checked below.
    plane_->Image().Fill(g2d::Rgb{1, 2, 3});
    setCell(1, 2, QStringLiteral("1/0"));
    editor().XMaxEdit->setText(QStringLiteral("2*"));
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    // Rows are counted from 1 and columns named by letter, so the cell at row 1, column 2 is
    // reported as row 2, column c.
    QVERIFY2(editor().Messages->text().contains(QString::fromUtf8("Řádek 2, sloupec c: Dělení nulou")),
             qPrintable(editor().Messages->text()));
    QVERIFY(editor().Messages->text().contains(QString::fromUtf8("x do: ")));
    QCOMPARE(plane_->Image().Pixel(100, 100), (g2d::Rgb{1, 2, 3}));
    // A failed reading never asks the host to repaint.
    QCOMPARE(host_->repaints, 0L);
  }

  void stretchingMapIsMarkedAndSumIsNormalised() {
    // A value of 1.5 in column a of row index 2 makes that map no contraction; it is reported as
    // row 3 and marked "3 !" in its header, while other rows keep a plain number.
    setCell(2, 0, QStringLiteral("1.5"));
    // Raising row 0's probability to 1 makes the probabilities sum to 1.99, which the message
    // reports.
    setCell(0, 6, QStringLiteral("1"));
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    const QString text = editor().Messages->text();
    QVERIFY2(text.contains(QString::fromUtf8("řádku 3 není kontrakce")), qPrintable(text));
    QVERIFY2(text.contains(QString::fromUtf8("součet 1.99")), qPrintable(text));
    QCOMPARE(editor().Table->verticalHeaderItem(2)->text(), QStringLiteral("3 !"));
    QCOMPARE(editor().Table->verticalHeaderItem(1)->text(), QStringLiteral("2"));
  }

  void rowOperations() {
    editor().Table->setCurrentCell(2, 0);
    // The copy is inserted below the current row, so row 3 must repeat row 2 in all 8 columns.
    QTest::mouseClick(editor().DuplicateRowButton, Qt::LeftButton);
    QCOMPARE(editor().Table->rowCount(), 5);
    for (int column = 0; column < 8; ++column)
      QCOMPARE(editor().Table->item(3, column)->text(), editor().Table->item(2, column)->text());
    while (editor().AddRowButton->isEnabled()) QTest::mouseClick(editor().AddRowButton, Qt::LeftButton);
    QCOMPARE(editor().Table->rowCount(), chaosdice::MaxIfsMaps);
    QVERIFY(!editor().DuplicateRowButton->isEnabled());
    while (editor().RemoveRowButton->isEnabled()) QTest::mouseClick(editor().RemoveRowButton, Qt::LeftButton);
    QCOMPARE(editor().Table->rowCount(), 1);
    QVERIFY(editor().Read().Ok());
  }

  void probabilitiesByArea() {
    // Emptying row 0's probability lets the area button fill in every probability.
    setCell(0, 6, QString());
    QTest::mouseClick(editor().AreaButton, Qt::LeftButton);
    const chaosdice::IfsReading r = editor().Read();
    QVERIFY(r.Ok());
    QVERIFY(r.notes.empty());
    // Row 1 gets its area, 0.7241, over the sum of the four areas; row 0 is expected to weigh
    // 0.007241, a hundredth of that, so its probability stays above zero.
    QVERIFY(std::abs(r.ifs.maps[1].p - 0.7241 / (0.007241 + 0.7241 + 0.1038 + 0.1088)) < 1e-9);
    QVERIFY(r.ifs.maps[0].p > 0);
  }

  void stopEndsTheRun() {
    // The largest point count, so the run cannot end by itself before Stop is clicked.
    editor().PointsBox->setValue(chaosdice::MaxIfsPoints);
    host_->onMessages = [this] {
      // Clicking Stop on the host's third message turn; the test expects 30 points plotted by
      // then.
      if (host_->messageTurns == 3) QTest::mouseClick(editor().StopButton, Qt::LeftButton);
    };
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    QVERIFY(editor().LastRun().stopped);
    QCOMPARE(editor().LastRun().plotted, 30);
    // After a stopped run, Draw is enabled again and Stop is disabled.
    QVERIFY(editor().DrawButton->isEnabled());
    QVERIFY(!editor().StopButton->isEnabled());
  }

  void colourByMapUsesTheTableColours() {
    byMap_ = true;
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    std::set<std::array<int, 3>> expected{{255, 255, 255}};
    for (const auto& m : chaosdice::FindGalleryEntry("fern")->ifs.maps) expected.insert({m.colour.r, m.colour.g, m.colour.b});
    std::set<std::array<int, 3>> seen;
    const g2d::Surface& s = plane_->Image();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) seen.insert({s.Pixel(x, y).r, s.Pixel(x, y).g, s.Pixel(x, y).b});
    // Exactly white plus the fern's map colours: each map's colour appears, and no mixed colour
    // does.
    QCOMPARE(seen, expected);
  }

  void filesRoundTripAndPickAnEntry() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mine.ifs"));
    // The expression 1/5 is saved as its value, 0.2.
    setCell(0, 3, QStringLiteral("1/5"));
    editor().XMinEdit->setText(QStringLiteral("-6"));
    QVERIFY(editor().SaveFile(path));
    const chaosdice::IfsFileReading saved = chaosdice::ReadIfsFile(path.toStdString());
    QVERIFY(saved.Ok());
    QCOMPARE(saved.entries.size(), size_t(1));
    QCOMPARE(saved.entries[0].maps[0].d, 0.2);
    QCOMPARE(saved.entries[0].window->xmin, -6.0);

    // A file of several entries: the one asked for.
    const QString many = dir.filePath(QStringLiteral("many.ifs"));
    std::string error;
    QVERIFY(chaosdice::WriteIfsFile(many.toStdString(),
                                    {chaosdice::FindGalleryEntry("koch")->ifs, chaosdice::FindGalleryEntry("tree")->ifs},
                                    error));
    // An entry in a file of several is picked by name; the rows and window fields then come from
    // that entry.
    QVERIFY(editor().OpenFile(many, QString::fromUtf8("Strom")));
    QCOMPARE(editor().Table->rowCount(), 4);
    QCOMPARE(editor().Table->item(3, 0)->text(), QStringLiteral("0.1"));
    QCOMPARE(editor().YMaxEdit->text(), QStringLiteral("0.49"));
    // A name that is not in the file fails.
    QVERIFY(!editor().OpenFile(many, QStringLiteral("missing")));
    // A file with a single entry opens without a name.
    QVERIFY(editor().OpenFile(path));
    QCOMPARE(editor().Table->item(0, 3)->text(), QStringLiteral("0.2"));
  }

  // A classic collection with a 3D entry and a broken one: the good entry
  // of 22 maps loads, named in any case, and the others are listed in the
  // message, one line each; the broken one asked for says why.
  void classicCollectionWithBrokenEntries() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("classic.ifs"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text = "cube(3D) {\n 1 0 0 0 1 0 0 0 1 0 0 0 1\n}\nbroken { .5 0 0 .5 0 0 -1 }\nWide\n{\n";
    // Each map is six numbers on one line with probability 1 on the next, and e equals k, so row
    // 21's column e reads "21".
    for (int k = 0; k < 22; ++k) text += " .1 0 0 .1 " + QByteArray::number(k) + " 0\n 1\n";
    text += "}\n";
    file.write(text);
    file.close();
    // The entry's name is matched regardless of case.
    QVERIFY(editor().OpenFile(path, QStringLiteral("wIDE")));
    QCOMPARE(editor().Table->rowCount(), 22);
    QCOMPARE(editor().Table->item(21, 4)->text(), QStringLiteral("21"));
    QVERIFY(editor().Read().Ok());
    const QStringList lines = editor().Messages->text().split(QLatin1Char('\n'));
    // One line holds the loaded entry's name, followed by one line for each skipped entry.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("Wide"));
    QVERIFY2(lines[1].endsWith(QString::fromUtf8(":1: trojrozměrné IFS (3D) „cube(3D)“ vynecháno")), qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith(QString::fromUtf8(":4: položku „broken“ nelze použít: zobrazení 1 má zápornou pravděpodobnost -1")),
             qPrintable(lines[2]));
    QTest::mouseClick(editor().DrawButton, Qt::LeftButton);
    QCOMPARE(editor().LastRun().plotted, 20000);

    // Asking for the broken entry fails with the reason as the message and leaves the 22 loaded
    // rows in place.
    QVERIFY(!editor().OpenFile(path, QStringLiteral("Broken")));
    QVERIFY2(editor().Messages->text().endsWith(QString::fromUtf8("zápornou pravděpodobnost -1")), qPrintable(editor().Messages->text()));
    QCOMPARE(editor().Table->rowCount(), 22);  // what was loaded stays
  }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot as a
// test.
QTEST_MAIN(TestIfsEditor)
#include "tst_IfsEditor.moc"
