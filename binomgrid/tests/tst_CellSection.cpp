// The open panel's cell section offscreen: nothing to choose during the
// presentation (arrow keys and clicks only go on), then a click on a cell of
// the parity and residue pictures shows its row, position, exact value,
// residue and Lucas's reason, the arrow keys move from cell to cell, the
// residues' check boxes grey the cells of residues left out, and "Vymaž" or
// a new picture forgets the cell.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "Graph2d/qt/DrawingWindow.h"
#include "binomgrid/CellFacts.h"
#include "binomgrid/CellPicture.h"
#include "binomgrid/CellSection.h"
#include "binomgrid/ControlPanel.h"
#include "binomgrid/PascalRows.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"
#include "binomgrid/tests/PanelTest.h"

using binomgrid::Cell;
using binomgrid::CellSection;

namespace {

// Answers every wait of a presentation with an arrow key or a click into
// the picture, in turn: both only go on while the presentation runs.
class User : public QObject {
 public:
  User() {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(); });
    timer_.start();
  }
  int inputs = 0;
  QStringList errors;

 private:
  void Act() {
    if (binomgrid::testing::CloseMessageBox(errors)) return;
    if (!HaltFlag || Draw2D == nullptr) return;
    if (++inputs % 2 == 0)
      QTest::keyClick(Draw2D, Qt::Key_Down);
    else
      QTest::mouseClick(Draw2D->Image1, Qt::LeftButton, {}, QPoint(350, 11 + inputs % 300));
  }
  QTimer timer_;
};

QPoint PixelOf(const Cell& cell) {
  const g2d::PixelPoint p = binomgrid::PixelOfCell(ControlPanel->Cells->Shown(), cell);
  return {p.x, p.y};
}

void ClickCell(const Cell& cell) { QTest::mouseClick(Draw2D->Image1, Qt::LeftButton, {}, PixelOf(cell)); }

// The residue picture's own image, as the command line draws it.
g2d::Surface Picture(const binomgrid::TriangleChoice& choice) {
  g2d::Surface s(700, 700);
  binomgrid::DrawTrianglePicture(s, choice);
  return s;
}

}  // namespace

class TestCellSection : public binomgrid::testing::PanelTest {
  Q_OBJECT

 private slots:
  void initTestCase() { StartPanel(); }

  void nothingToChooseDuringThePresentation() {
    CellSection* cells = panel_->Cells;
    QVERIFY(cells != nullptr);
    User user;
    QTest::mouseClick(panel_->Button6, Qt::LeftButton);
    QCOMPARE(user.errors, QStringList{});
    QCOMPARE(user.inputs, binomgrid::testing::AllWaits);  // each click and arrow key one step
    QVERIFY(panel_->IsOpen());
    QVERIFY(!cells->Chosen());
    QTRY_COMPARE(panel_->frameGeometry().size(), QSize(278, 535));
    QVERIFY(!cells->Value->isVisible());
    // The parity picture is there to choose from, its residues 0 and 1.
    QVERIFY(cells->Shown().Shown() && cells->Shown().parity);
    for (int r = 0; r < 16; ++r) QCOMPARE(cells->ResidueBox[r]->isVisible(), r < 2);
    QVERIFY(cells->ResidueBox[1]->isChecked());
  }

  void clickOnAParityCell() {
    CellSection* cells = panel_->Cells;
    const g2d::Surface before = Draw2D->Image();
    ClickCell({10, 4});
    QCOMPARE(cells->Chosen(), std::optional<Cell>(Cell{10, 4}));
    QCOMPARE(cells->Place->text(), QStringLiteral("řádek q = 10, pozice j = 4"));
    QCOMPARE(cells->Name->text(), QStringLiteral("C(10, 4) ="));
    QCOMPARE(cells->Value->toPlainText(), QStringLiteral("210"));
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(10, 4) mod 2 = 0"));
    QCOMPARE(cells->Reason->toPlainText(),
             QStringLiteral("Lucasova věta: 10 = (1 0 1 0)_2, 4 = (0 1 0 0)_2, C(1,0)·C(0,1)·C(1,0)·C(0,0) ≡ 1·0·1·1 ≡ 0 "
                            "(mod 2)"));
    QVERIFY(cells->Value->isVisible() && cells->Reason->isVisible() && cells->Value->isReadOnly());
    // The section opens below the legend, the panel grown to hold it.
    QTRY_COMPARE(panel_->frameGeometry().size(), QSize(278, CellSection::PanelHeight));
    QVERIFY(cells->Reason->geometry().bottom() < panel_->height());
    QVERIFY(cells->Place->geometry().top() > panel_->Shape[16]->geometry().bottom());
    // The picture itself is not touched.
    QVERIFY(Draw2D->Image() == before);

    // An odd cell, the pixel's green and the panel's residue alike.
    ClickCell({11, 3});
    QCOMPARE(Draw2D->Image().Pixel(PixelOf({11, 3}).x(), PixelOf({11, 3}).y()), binomgrid::ParityColour);
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(11, 3) mod 2 = 1"));
    QCOMPARE(cells->Value->toPlainText(), QStringLiteral("165"));

    // Off the triangle (the apex's row, beside a row, below the last):
    // the chosen cell stays.
    for (const QPoint off : {QPoint(350, 10), PixelOf({11, 0}) - QPoint(1, 0), QPoint(350, 11 + 511)}) {
      QTest::mouseClick(Draw2D->Image1, Qt::LeftButton, {}, off);
      QCOMPARE(cells->Chosen(), std::optional<Cell>(Cell{11, 3}));
    }
  }

  void residuePictureCellsAndArrowKeys() {
    CellSection* cells = panel_->Cells;
    QTest::mouseClick(panel_->RadioButton[13], Qt::LeftButton);
    QVERIFY(!cells->Chosen());  // a new picture: the cell is forgotten
    for (int r = 0; r < 16; ++r) QCOMPARE(cells->ResidueBox[r]->isVisible(), r < 13);

    // The largest number of the picture, written in full.
    ClickCell({689, 344});
    const std::string digits = binomgrid::ExactBinomial(689, 344);
    QCOMPARE(digits.size(), size_t{206});
    QString shown = cells->Value->toPlainText();
    QCOMPARE(shown.count(QLatin1Char(' ')), 68);  // 69 groups of three, the first of two digits
    QCOMPARE(shown.remove(QLatin1Char(' ')).toStdString(), digits);
    // The cell's colour in the picture is the residue the panel names.
    const int r = binomgrid::BinomialResidue(689, 344, 13);
    const QPoint p = PixelOf({689, 344});
    QCOMPARE(Draw2D->Image().Pixel(p.x(), p.y()), r == 0 ? g2d::White : binomgrid::ResidueColours[r]);
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(689, 344) mod 13 = %1").arg(r));
    QVERIFY(cells->Reason->toPlainText().startsWith(QStringLiteral("Lucasova věta: 689 = (4 1 0)_13, 344 = (2 0 6)_13")));

    // Arrow keys on the drawing window.
    const struct {
      Qt::Key key;
      Cell to;
    } steps[] = {{Qt::Key_Down, {689, 344}}, {Qt::Key_Up, {688, 344}}, {Qt::Key_Left, {688, 343}},
                 {Qt::Key_Up, {687, 342}},   {Qt::Key_Right, {687, 343}}};
    for (const auto& step : steps) {
      QTest::keyClick(Draw2D, step.key);
      QCOMPARE(cells->Chosen(), std::optional<Cell>(step.to));
    }
    QCOMPARE(cells->Place->text(), QStringLiteral("řádek q = 687, pozice j = 343"));
    // The modulus 16 is no prime: no reason shown.
    QTest::mouseClick(panel_->RadioButton[16], Qt::LeftButton);
    QTest::keyClick(Draw2D, Qt::Key_Down);  // the first key chooses the top cell
    QCOMPARE(cells->Chosen(), std::optional<Cell>(Cell{1, 0}));
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(1, 0) mod 16 = 1"));
    QVERIFY(!cells->Reason->isVisible());
  }

  void checkBoxesShowChosenResidues() {
    CellSection* cells = panel_->Cells;
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // Vymaž
    QTest::mouseClick(panel_->RadioButton[5], Qt::LeftButton);
    const g2d::Surface whole = Picture({false, 5});
    QVERIFY(Draw2D->Image() == whole);
    // Only residue 3 (and the white 0): cells of 1, 2 and 4 grey.
    for (int r : {1, 2, 4}) cells->ResidueBox[r]->click();
    const binomgrid::ShownTriangle& shown = cells->Shown();
    int grey = 0;
    binomgrid::PascalRows<uint8_t> residues(689, 5);
    for (int q = 1; q <= 689; ++q) {
      residues.Next();
      for (int j = 0; j <= q; ++j) {
        const QPoint p = PixelOf({q, j});
        const int r = residues[j];
        const g2d::Rgb expected = r == 0 ? g2d::White : r == 3 ? binomgrid::ResidueColours[3] : binomgrid::HiddenCellColour;
        QCOMPARE(Draw2D->Image().Pixel(p.x(), p.y()), expected);
        grey += r != 0 && r != 3;
      }
    }
    QVERIFY(grey > 10000);
    QVERIFY(shown.Shown());
    // Clicks still name every cell, grey ones too.
    ClickCell({5, 1});
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(5, 1) mod 5 = 0"));
    ClickCell({6, 1});
    QCOMPARE(cells->Residue->text(), QStringLiteral("C(6, 1) mod 5 = 1"));
    // All ticked again: the picture as drawn.
    for (int r : {1, 2, 4}) cells->ResidueBox[r]->click();
    QVERIFY(Draw2D->Image() == whole);
  }

  void clearingForgetsTheCell() {
    CellSection* cells = panel_->Cells;
    QVERIFY(cells->Chosen());
    QTest::mouseClick(panel_->Button1, Qt::LeftButton);  // Vymaž
    QVERIFY(!cells->Chosen());
    QVERIFY(cells->Value->toPlainText().isEmpty());
    for (int r = 0; r < 16; ++r) QVERIFY(!cells->ResidueBox[r]->isVisible());
    ClickCell({10, 4});
    QTest::keyClick(Draw2D, Qt::Key_Left);
    QVERIFY(!cells->Chosen());
  }

  void cleanupTestCase() { StopPanel(); }
};

int main(int argc, char* argv[]) { return binomgrid::testing::RunPanelTest<TestCellSection>(argc, argv); }

#include "tst_CellSection.moc"
