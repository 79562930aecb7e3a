#include "binomgrid/tools/Animation.h"

#include <QRect>
#include <cstdint>

#include "binomgrid/PascalRows.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/tools/Design.h"
#include "binomgrid/tools/TriangleDrawing.h"
#include "binomgrid/tools/Typography.h"

namespace binomgrid::pictures {

// Every frame draws rows 0..R-1 into the square of the parity picture (rows
// from pixel row 10, 512 pixels high, centred on column 350), R growing to
// 512, where one number is one pixel, as in the parity picture that follows.
void DrawAnimationFrame(QPainter& p, int frame) {
  struct Step {
    int rows;
    double numbers;  // opacity of the numbers
    double evens;    // opacity of the even cells' outlines
  };
  static constexpr Step steps[binomgrid::AnimationFrames] = {
      {16, 1, 1}, {16, 0.6, 0.8}, {16, 0.25, 0.5}, {16, 0, 0.2}, {16, 0, 0},  {20, 0, 0},  {24, 0, 0},
      {32, 0, 0}, {48, 0, 0},     {64, 0, 0},      {96, 0, 0},   {128, 0, 0}, {256, 0, 0}, {512, 0, 0}};
  const Step& step = steps[frame - 1];
  p.fillRect(QRect(0, 0, Side, Side), Qt::white);
  const double s = 512.0 / step.rows;
  PascalRows<uint8_t> parities(step.rows - 1, 2);
  if (s >= 6) {
    for (int q = 0; q < step.rows; ++q) {
      if (q > 0) parities.Next();
      for (int j = 0; j <= q; ++j) {
        const QPointF at(351 + (j - q / 2.0) * s, 10 + (q + 0.5) * s);
        const bool odd = parities[j] != 0;
        Cell c;
        QColor evenFill = CellFill;
        evenFill.setAlphaF(step.evens);
        c.fill = odd ? OddColour : evenFill;
        c.line = odd ? OddColour : QColor(150, 165, 185, static_cast<int>(255 * step.evens));
        if (step.numbers > 0) {
          c.text = QString::number(Binom(q, j));  // only the first frames, 16 rows
          c.ink = QColor(26, 26, 26, static_cast<int>(255 * step.numbers));
        }
        if (odd || step.evens > 0 || step.numbers > 0) DrawCell(p, at, s * 0.47, c);
      }
    }
  } else {
    // Whole pixels: row q on pixel rows 10 + q s, columns as in the parity picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int cell = static_cast<int>(s);
    for (int q = 0; q < step.rows; ++q) {
      if (q > 0) parities.Next();
      for (int j = 0; j <= q; ++j)
        if (parities[j] != 0)
          p.fillRect(QRect(350 + (j - q / 2) * cell - (q % 2) * cell / 2, 10 + q * cell, cell, cell), OddColour);
    }
    p.restore();
  }
  p.fillRect(QRect(0, 600, Side, 100), BandColour);
  // Rows are added from the first frame that shows more than the first 16.
  const bool first16 = step.rows == steps[0].rows;
  const bool adding = !first16 && frame < binomgrid::AnimationFrames;
  const QString caption =
      first16  ? Translate("binomgrid::pictures", "Lichá čísla jsou zelená; čísla samotná už nepotřebujeme.")
      : adding ? Translate("binomgrid::pictures", "Přidáváme další řádky: %1 řádků.").arg(step.rows)
               : Translate("binomgrid::pictures",
                           "512 řádků, každé číslo jeden pixel. Po stisku klávesy obrazec nakreslí počítač řádek po "
                           "řádku.");
  if (frame > 1 && adding && step.rows <= steps[frame - 2].rows)
    Problem(QStringLiteral("frame %1 says rows are added but shows %2 rows, as before").arg(frame).arg(step.rows));
  Label(p, QRectF(28, 600, 644, 100), caption, 22, Qt::white, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
        true);
}

}  // namespace binomgrid::pictures
