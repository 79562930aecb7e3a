// The cells of the residue pictures: pixel and cell agree with the pictures
// as drawn, the arrow keys' steps, and the picture with chosen residues.
#include <gtest/gtest.h>

#include <vector>

#include "binomgrid/CellPicture.h"
#include "binomgrid/PascalRows.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/TrianglePicture.h"

using namespace binomgrid;

namespace {

// Residues of rows 0..rows modulo n: [q][j].
std::vector<std::vector<int>> ResidueTable(int rows, int n) {
  std::vector<std::vector<int>> table;
  PascalRows<uint8_t> row(rows, n);
  for (int q = 0; q <= rows; ++q) {
    if (q > 0) row.Next();
    table.emplace_back();
    for (int j = 0; j <= q; ++j) table.back().push_back(row[j]);
  }
  return table;
}

}  // namespace

// Every coloured pixel of the drawn pictures is a cell of the right residue,
// and every cell's pixel has its colour; white pixels off the triangle are
// no cell.
TEST(CellPicture, PixelsAndCellsOfTheDrawnPictures) {
  for (const int w : {700, 701, 703}) {
    for (const TriangleChoice choice : {TriangleChoice{false, 7}, TriangleChoice{true, 2}}) {
      g2d::Surface picture(w, 700);
      DrawTrianglePicture(picture, choice);
      const ShownTriangle shown = choice.parity ? ParityPictureShown(w) : ResiduePictureShown(w, 7, ResidueRows);
      const auto residues = ResidueTable(shown.rows, shown.modulus);
      for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < w; ++x) {
          const std::optional<Cell> cell = CellAtPixel(shown, x, y);
          if (picture.Pixel(x, y) != g2d::White) {
            ASSERT_TRUE(cell) << x << ", " << y;
            ASSERT_EQ(PixelOfCell(shown, *cell), (g2d::PixelPoint{x, y}));
            const int r = residues[cell->q][cell->j];
            ASSERT_EQ(picture.Pixel(x, y), choice.parity ? ParityColour : ResidueColours[r]) << *cell;
          } else if (cell) {
            ASSERT_EQ(residues[cell->q][cell->j], 0) << *cell;
          }
        }
      // The triangle's corners.
      for (const Cell c : {Cell{1, 0}, Cell{1, 1}, Cell{shown.rows, 0}, Cell{shown.rows, shown.rows}}) {
        const g2d::PixelPoint p = PixelOfCell(shown, c);
        EXPECT_EQ(CellAtPixel(shown, p.x, p.y), c);
        EXPECT_FALSE(CellAtPixel(shown, c.j == 0 ? p.x - 1 : p.x + 1, p.y)) << c;
      }
      EXPECT_FALSE(CellAtPixel(shown, w / 2, 10));  // the apex, row 0
      EXPECT_FALSE(CellAtPixel(shown, w / 2, 11 + shown.rows));
    }
  }
}

TEST(CellPicture, NothingToChooseWithoutAPicture) {
  EXPECT_FALSE(ShownTriangle{}.Shown());
  EXPECT_FALSE(ResiduePictureShown(700, 17, 689).Shown());
  EXPECT_FALSE(ResiduePictureShown(700, 5, 0).Shown());
  EXPECT_FALSE(CellAtPixel({}, 350, 11));
  // A stopped picture ends at its last row.
  const ShownTriangle stopped = ResiduePictureShown(700, 5, 120);
  EXPECT_TRUE(CellAtPixel(stopped, 350, 130));
  EXPECT_FALSE(CellAtPixel(stopped, 350, 131));
}

TEST(CellPicture, ArrowKeysStepThroughTheTriangle) {
  const ShownTriangle shown = ResiduePictureShown(700, 3, 100);
  struct Case {
    std::optional<Cell> from;
    Step step;
    Cell to;
  };
  const Case cases[] = {
      {std::nullopt, Step::Down, {1, 0}},
      {std::nullopt, Step::Left, {1, 0}},
      {Cell{5, 2}, Step::Left, {5, 1}},
      {Cell{5, 2}, Step::Right, {5, 3}},
      {Cell{5, 0}, Step::Left, {5, 0}},    // the row's ends stop it
      {Cell{5, 5}, Step::Right, {5, 5}},
      {Cell{1, 0}, Step::Up, {1, 0}},      // the top row
      {Cell{100, 7}, Step::Down, {100, 7}},  // the last row drawn
      {Cell{6, 6}, Step::Up, {5, 5}},      // the right end: no cell above it in its column
      {Cell{6, 0}, Step::Down, {7, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Neighbour(shown, c.from, c.step), c.to);
  // Up and down keep the pixel column wherever the next row has it.
  for (int q = 2; q < 100; ++q)
    for (int j = 1; j < q; ++j)
      for (const Step step : {Step::Up, Step::Down}) {
        const Cell to = Neighbour(shown, Cell{q, j}, step);
        EXPECT_EQ(to.q, step == Step::Up ? q - 1 : q + 1);
        EXPECT_EQ(PixelOfCell(shown, to).x, PixelOfCell(shown, {q, j}).x) << q << ", " << j;
      }
}

TEST(CellPicture, ChosenResidues) {
  for (const bool parity : {false, true}) {
    const TriangleChoice choice{parity, parity ? 2 : 5};
    const ShownTriangle shown = parity ? ParityPictureShown(700) : ResiduePictureShown(700, 5, ResidueRows);
    g2d::Surface whole(700, 700), chosen(700, 700, g2d::Black);
    DrawTrianglePicture(whole, choice);
    DrawChosenResidues(chosen, shown, AllResidues());
    EXPECT_TRUE(chosen == whole) << "parity " << parity;
  }

  // Residues 0 and 3 of 5: cells of 1, 2 and 4 grey, the rest as drawn.
  const ShownTriangle shown = ResiduePictureShown(700, 5, ResidueRows);
  const auto residues = ResidueTable(ResidueRows, 5);
  g2d::Surface picture(700, 700);
  DrawChosenResidues(picture, shown, (1u << 0) | (1u << 3));
  int grey = 0, three = 0;
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 700; ++x) {
      const std::optional<Cell> cell = CellAtPixel(shown, x, y);
      const g2d::Rgb p = picture.Pixel(x, y);
      if (!cell) {
        ASSERT_EQ(p, g2d::White);
        continue;
      }
      const int r = residues[cell->q][cell->j];
      ASSERT_EQ(p, r == 0 ? g2d::White : r == 3 ? ResidueColours[3] : HiddenCellColour) << *cell;
      grey += p == HiddenCellColour;
      three += r == 3;
    }
  EXPECT_GT(grey, 1000);
  EXPECT_GT(three, 1000);

  // Nothing chosen: the whole triangle grey.
  DrawChosenResidues(picture, shown, 0);
  EXPECT_EQ(picture.Pixel(350, 11), HiddenCellColour);
  EXPECT_EQ(picture.Pixel(350, 10), g2d::White);
}

TEST(CellPicture, PanelTexts) {
  CellTexts texts = DescribeCell({10, 4}, 3);
  EXPECT_EQ(texts.place, "řádek q = 10, pozice j = 4");
  EXPECT_EQ(texts.name, "C(10, 4) =");
  EXPECT_EQ(texts.value, "210");
  EXPECT_EQ(texts.residue, "C(10, 4) mod 3 = 0");
  EXPECT_EQ(texts.lucas, "Lucasova věta: " + LucasText(10, 4, 3));
  texts = DescribeCell({689, 344}, 16);
  EXPECT_EQ(texts.value, GroupedByThousands(ExactBinomial(689, 344)));
  EXPECT_EQ(texts.residue, "C(689, 344) mod 16 = " + std::to_string(BinomialResidue(689, 344, 16)));
  EXPECT_EQ(texts.lucas, "");  // 16 is no prime
}
