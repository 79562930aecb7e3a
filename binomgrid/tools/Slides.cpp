/*
 * Holds the table of presentation slides and renders them onto a Side x Side page that has a title
 * band and a footer. Each slide has a title, an optional rich-text paragraph and a drawing
 * callback. DrawSlide looks a slide up by zero-based index, draws the page frame with the
 * translated title, lays out the paragraph at the top of Body and passes the rest of Body to the
 * slide's figure. The table's strings are only marked for translation; Translate runs at draw
 * time, so the translator installed when a slide is drawn decides its language. DrawNumbersPicture
 * uses the same page frame without a slide counter.
 */
#include "binomgrid/tools/Slides.h"

#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"
#include "binomgrid/tools/Design.h"
#include "binomgrid/tools/Formula.h"
#include "binomgrid/tools/TriangleDrawing.h"
#include "binomgrid/tools/Typography.h"

namespace binomgrid::pictures {

namespace {

// A page: white, the title band, and the footer with the slide's number
// (none for 0).
void Page(QPainter& p, const QString& title, int number) {
  // The whole page is painted white first, so nothing drawn earlier on the same device shows
  // through; the 78 px band then covers the top.
  p.fillRect(QRect(0, 0, Side, Side), Qt::white);
  p.fillRect(QRect(0, 0, Side, 78), BandColour);
  // The 28 px inset matches the rule and the footer, which run from x 28 to 672.
  Label(p, QRectF(28, 0, 644, 78), title, 31, Qt::white, Qt::AlignVCenter | Qt::AlignLeft, true);
  p.setPen(QPen(RuleColour, 2));
  // The rule at y 664 separates the body from the footer strip, which runs from y 668 to 696.
  p.drawLine(28, 664, 672, 664);
  Label(p, QRectF(28, 668, 400, 28), Translate("binomgrid::pictures", "Pascalův trojúhelník"), 16, Muted,
        Qt::AlignVCenter | Qt::AlignLeft);
  // A number of 0 suppresses the "k / total" counter, and DrawNumbersPicture passes 0. Slide index
  // 0 arrives here as 1 and shows "1 / SlideCount".
  if (number > 0)
    Label(p, QRectF(472, 668, 200, 28), QStringLiteral("%1 / %2").arg(number).arg(binomgrid::SlideCount), 16,
          Muted, Qt::AlignVCenter | Qt::AlignRight);
}

// One row of the table. title and text are source strings marked with QT_TRANSLATE_NOOP and are
// translated only when drawn; an empty text skips the paragraph. figure receives the part of the
// body below the paragraph.
struct Slide {
  const char* title;
  const char* text;  // rich text at the top of the body
  std::function<void(QPainter&, const QRectF&)> figure;  // the rest of the body
};

// The table is built once, on the first call, as a function-local static. Its order is the slide
// order: entry i is drawn as slide i + 1 with the footer "i + 1 / SlideCount".
const std::vector<Slide>& Slides() {
  static const std::vector<Slide> slides = {
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Pascalův trojúhelník"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Na okrajích stojí jedničky. <b>Každé další číslo je součtem dvou čísel, která stojí nad ním.</b>"),
       [](QPainter& p, const QRectF& box) {
         // Rows 0 to 6. The highlighted pair in row 4, places 1 and 2, holds 4 and 6, and their
         // sum 10 sits in row 5, place 2; the formula below repeats this in the same colours.
         const Grid g{box.center().x(), box.top() + 34, 62, 54, 24};
         Cells(p, g, 7, [](int n, int k) {
           Cell c = NumberCell(n, k);
           // The comma operator sets both fill and line inside one if; later cell callbacks use
           // the same idiom.
           if (n == 4 && (k == 1 || k == 2)) c.fill = QColor(255, 215, 160), c.line = Orange;
           if (n == 5 && k == 2) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
         // One arrow from each addend to the sum cell, so the rule in the paragraph is drawn on a
         // single example.
         CellArrow(p, g, {4, 1}, {5, 2}, Orange);
         CellArrow(p, g, {4, 2}, {5, 2}, Orange);
         Math(p, "~o4~k + ~o6~k = ~g10", 40, box.center().x(), box.bottom() - 24, Qt::AlignHCenter);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Jak vzniká další řádek"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Řádky číslujeme od nuly: vrchol je <b>řádek 0</b>. Řádek 6 vznikne z řádku 5 – sečteme každou "
       "dvojici sousedů a na oba konce připíšeme 1."),
       [](QPainter& p, const QRectF& box) {
         // The top is moved up by five row pitches, so row 5 lands at box.top() + 80 (top + 5 *
         // 170) and row 6 sits 170 px below it. Rows 0 to 4 still take part in the layout but are
         // hidden through show.
         const Grid g{box.center().x(), box.top() + 80 - 5 * 170, 88, 170, 36};  // rows 5 and 6 only
         Cells(p, g, 7, [](int n, int k) {
           Cell c = NumberCell(n, k);
           c.show = n >= 5;
           if (n == 6) c.fill = QColor(200, 240, 200), c.line = DarkGreen;
           return c;
         });
         // Both labels are placed relative to the row centres: 74 px above row 5 and 76 px below
         // row 6.
         Label(p, QRectF(box.left(), g.top + 5 * g.dy - 74, 200, 26), Translate("binomgrid::pictures", "řádek 5"), 20, Muted,
               Qt::AlignLeft);
         Label(p, QRectF(box.left(), g.top + 6 * g.dy + 76, 200, 26), Translate("binomgrid::pictures", "řádek 6"), 20, Muted,
               Qt::AlignLeft);
         Text(p, QRectF(box.left(), box.bottom() - 64, box.width(), 64),
              Translate("binomgrid::pictures", "Tak to jde dál bez konce: každý řádek je o jedno číslo delší než řádek nad ním."), 22);
         // Each cell of row 6 gets an arrow from (5, k − 1) when k > 0 and one from (5, k) when k
         // < 6. The two end cells therefore get one arrow each and the five inner cells get two.
         for (int k = 0; k <= 6; ++k) {
           if (k > 0) CellArrow(p, g, {5, k - 1}, {6, k}, Orange);
           if (k < 6) CellArrow(p, g, {5, k}, {6, k}, Orange);
         }
         // The sums are indexed by place k in row 6; the ends show just "1", matching the single
         // arrow each end cell receives.
         const char* sums[] = {"1", "1 + 5", "5 + 10", "10 + 10", "10 + 5", "5 + 1", "1"};
         for (int k = 0; k <= 6; ++k) {
           const QPointF at = g.At(6, k);
           // Each sum goes under its cell, g.r + 8 px below the centre, in a 90 px box centred on
           // the cell's x.
           Label(p, QRectF(at.x() - 45, at.y() + g.r + 8, 90, 26), QString::fromUtf8(sums[k]), 18, Muted);
         }
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Kombinační čísla"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Číslo na místě <b>k</b> v řádku <b>n</b> (obojí počítáme od nuly) je <b>kombinační číslo</b> "
       "$„n nad k“$. Udává, kolika způsoby lze z n věcí vybrat k věcí, když nezáleží na pořadí."),
       [](QPainter& p, const QRectF& box) {
         // Two grids set 150 px in from the box edges. The left one writes every cell as the
         // formula {n|k} and the right one as the number, so rows 0 to 3 correspond entry by
         // entry.
         const Grid left{box.left() + 150, box.top() + 44, 76, 76, 36};
         const Grid right{box.right() - 150, box.top() + 44, 76, 76, 36};
         Cells(p, left, 4, [](int n, int k) {
           Cell c;
           c.text = QStringLiteral("{%1|%2}").arg(n).arg(k);
           // formula makes the cell text go through the formula language, where {a|b} is the
           // binomial coefficient and not literal braces.
           c.formula = true;
           c.fill = Qt::white;
           return c;
         });
         Cells(p, right, 4, NumberCell);
         // The equals sign sits halfway between the grids, level with row 2.
         Math(p, "=", 44, box.center().x(), left.top + 2 * left.dy + 14, Qt::AlignHCenter);
         // The reading hint is placed 110 px below row 3's centre, well clear of the last row of
         // both grids.
         const double y = left.top + 3 * left.dy + 110;
         Math(p, "{n|k}", 44, box.left() + 190, y, Qt::AlignHCenter, Blue);
         Label(p, QRectF(box.left() + 250, y - 44, 390, 60), Translate("binomgrid::pictures", "čteme „n nad k“"), 28, Ink,
               Qt::AlignVCenter | Qt::AlignLeft);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Vzorec pro kombinační číslo"), "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left() + 100, box.top(), 444, 130), QColor(235, 243, 255), Blue);
         // The baseline is 80 px into the 130 px box, so the fraction's numerator and denominator
         // both stay inside the frame.
         Math(p, "{n|k} = [n!|k! · (n − k)!]", 42, box.center().x(), box.top() + 80, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 150, box.width(), 80),
              Translate("binomgrid::pictures", "<b>n!</b> (čteme „n faktoriál“) $= 1 · 2 · 3 · … · n$<br>například $5! = 1 · 2 · 3 · 4 · 5 = 120$, a navíc $0! = 1$"),
              22);
         // Two worked cases with green results. The first is 5! / (2! · 3!) = 120 / 12 = 10. The
         // second uses the shortened form from the caption: for {6|3}, three factors counting down
         // from 6 over 1 · 2 · 3.
         Math(p, "{5|2} = [5!|2! · 3!] = [120|2 · 6] = ~g10", 34, box.left() + 20, box.top() + 320);
         Math(p, "{6|3} = [6 · 5 · 4|1 · 2 · 3] = [120|6] = ~g20", 34, box.left() + 20, box.top() + 430);
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              Translate("binomgrid::pictures", "Zkrácený výpočet: nad čarou k čísel od n dolů, pod čarou k čísel od 1 nahoru."), 21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Příklad: výběr dvojice"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Z pěti žáků <b>A, B, C, D, E</b> vybíráme dvojici, která bude mít službu. Kolik je možností?"),
       [](QPainter& p, const QRectF& box) {
         // All ten pairs from five pupils; ten cards make the count {5|2} = 10 visible.
         const char* pairs[] = {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"};
         for (int i = 0; i < 10; ++i) {
           // Cards go five to a row. i % 5 picks the column at a 124 px pitch (104 px wide plus a
           // 20 px gap), and i / 5 picks the row at a 96 px pitch; card 6 ("BE") is column 1, row
           // 1.
           const QRectF card(box.left() + 18 + (i % 5) * 124, box.top() + 20 + (i / 5) * 96, 104, 74);
           RoundBox(p, card, QColor(255, 244, 228), Orange);
           Label(p, card, QString::fromUtf8(pairs[i]), 34, Ink, Qt::AlignCenter, true);
         }
         Math(p, "{5|2} = ~g10", 44, box.center().x(), box.top() + 300, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 350, box.width(), 150),
              Translate("binomgrid::pictures", "Stejné číslo stojí v řádku 5 na místě 2:&nbsp; 1, 5, <span class='g'>10</span>, 10, 5, 1.<br>"
              "Vybrat dvojici do služby je totéž jako vybrat trojici, která službu mít <i>nebude</i> – "
              "proto se číslo 10 v řádku opakuje."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Proč se čísla sčítají"), "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left() + 60, box.top(), 524, 120), QColor(235, 243, 255), Blue);
         // The red and blue terms use the same colours as the 'r' and 'b' spans in the paragraph
         // below, so each case of the argument matches its term.
         Math(p, "{n|k} = ~r{n − 1|k − 1}~k + ~b{n − 1|k}", 40, box.center().x(), box.top() + 74, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 140, box.width(), 300),
              Translate("binomgrid::pictures", "Vybíráme k žáků z n. Sledujme jednu žákyni, třeba Evu:<br>"
              "• <span class='r'>Eva ve výběru je</span> – zbylých $k − 1$ vybíráme z $n − 1$ ostatních;<br>"
              "• <span class='b'>Eva ve výběru není</span> – všech k vybíráme z $n − 1$ ostatních.<br>"
              "Obě skupiny výběrů sečteme. To je právě pravidlo trojúhelníku: číslo je součtem dvou čísel "
              "nad ním."),
              22);
         // The general identity in numbers: {5|2} = {4|1} + {4|2}, that is 10 = 4 + 6, again red
         // and blue.
         Math(p, "{5|2} = ~r{4|1}~k + ~b{4|2}~k :   10 = ~r4~k + ~b6", 36, box.center().x(), box.bottom() - 30,
              Qt::AlignHCenter);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Cesty v mřížce"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Z vrcholu jdeme dolů, v každém kroku šikmo <b>vlevo</b>, nebo šikmo <b>vpravo</b>. "
       "Kolika různými cestami dojdeme do každého bodu?"),
       [](QPainter& p, const QRectF& box) {
         // Five row steps take the lattice from the apex (row 0) to row 5, and 130 px of the body
         // stay free for the caption. The horizontal pitch is 1.2 times the vertical one.
         const double dy = (box.height() - 130) / 5;
         const Grid g{box.center().x(), box.top() + 34, dy * 1.2, dy, 24};
         p.setPen(QPen(CellLine, 3));
         // Every point of rows 0 to 4 gets both downward edges, to (n + 1, k) and (n + 1, k + 1);
         // together they draw the lattice down to row 5.
         for (int n = 0; n < 5; ++n)
           for (int k = 0; k <= n; ++k) {
             p.drawLine(g.At(n, k), g.At(n + 1, k));
             p.drawLine(g.At(n, k), g.At(n + 1, k + 1));
           }
         // One of the ten paths to row 5, place 2: vpravo, vlevo, vlevo, vpravo, vlevo.
         const int path[] = {0, 1, 1, 1, 2, 2};
         p.setPen(QPen(Red, 7, Qt::SolidLine, Qt::RoundCap));
         // path[n] is the place reached in row n, and a step where it grows by one goes right. So
         // {0, 1, 1, 1, 2, 2} goes right, left, left, right, left and ends at (5, 2), the green
         // cell.
         for (int n = 0; n < 5; ++n) p.drawLine(g.At(n, path[n]), g.At(n + 1, path[n + 1]));
         // The cells are drawn after the lattice and the red path, with a white fill, so they sit
         // over the line ends.
         Cells(p, g, 6, [](int n, int k) {
           Cell c = NumberCell(n, k);
           c.fill = Qt::white;
           if (n == 5 && k == 2) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 62, box.width(), 62),
              Translate("binomgrid::pictures", "Do bodu <span class='g'>10</span> vede 10 cest; jedna z nich je červená. "
              "Čísla v bodech jsou opět Pascalův trojúhelník."),
              21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Proč cesty tvoří trojúhelník"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Do bodu uvnitř se dá přijít ze dvou bodů nad ním, do bodu na okraji jen z jednoho; proto se počty "
       "cest <b>sčítají</b>. Cesta do řádku n má n kroků; vybereme, kterých k z nich půjde vpravo: "
       "cest je $„n nad k“$."),
       [](QPainter& p, const QRectF& box) {
         // A Galton board: balls bounce left or right on every peg.
         const double cx = box.center().x(), top = box.top() + 10, dx = 58, dy = 28;
         // The pegs are plain dots: no outline, muted fill.
         p.setPen(Qt::NoPen);
         p.setBrush(Muted);
         // Peg row n holds n + 1 pegs, centred by the offset k − n / 2; row 2 puts them at −1, 0
         // and +1 times dx from cx.
         for (int n = 0; n < 6; ++n)
           for (int k = 0; k <= n; ++k) p.drawEllipse(QPointF(cx + (k - n / 2.0) * dx, top + n * dy), 5, 5);
         const double floor = box.bottom() - 40;
         // Bin k is centred at cx + (k − 3) · dx. It holds a stack of Binom(6, k) flat ellipses 9
         // px apart, with the count written in bold below the floor.
         for (int k = 0; k <= 6; ++k) {
           const double x = cx + (k - 3) * dx;
           const int count = static_cast<int>(Binom(6, k));
           for (int b = 0; b < count; ++b) {
             // The balls alternate between two blues, so neighbouring balls in a stack stay apart
             // to the eye.
             p.setBrush(b % 2 ? Blue : QColor(90, 150, 240));
             p.drawEllipse(QPointF(x, floor - 6 - b * 9), 8, 4.2);
           }
           Label(p, QRectF(x - 29, floor + 4, 58, 30), QString::number(count), 22, Ink, Qt::AlignCenter, true);
         }
         p.setPen(QPen(CellLine, 2));
         // Eight walls at half-step offsets from −3.5 to +3.5 dx bound the seven bins. Each wall
         // is 200 px tall and stands on the floor line drawn next.
         for (int k = 0; k <= 7; ++k) {
           const double x = cx + (k - 3.5) * dx;
           p.drawLine(QPointF(x, floor - 200), QPointF(x, floor));
         }
         p.drawLine(QPointF(cx - 3.5 * dx, floor), QPointF(cx + 3.5 * dx, floor));
         Label(p, QRectF(box.left(), top + 30, 150, 90), Translate("binomgrid::pictures", "Galtonova\ndeska"), 21, Muted,
               Qt::AlignLeft | Qt::AlignTop);
         Label(p, QRectF(box.right() - 170, top + 30, 170, 120), Translate("binomgrid::pictures", "64 kuliček\nse rozdělí\nv průměru\njako řádek 6"),
               21, Muted, Qt::AlignRight | Qt::AlignTop);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Binomická věta"), QT_TRANSLATE_NOOP("binomgrid::pictures", "Roznásobíme mocniny dvojčlenu a + b. Koeficienty jsou řádky trojúhelníku:"),
       [](QPainter& p, const QRectF& box) {
         // Only the coefficients are red; ~k returns to ink for the letters. Coefficients equal to
         // 1 are written only in the first two lines.
         const char* lines[] = {
             "(a + b)^{0} = ~r1",
             "(a + b)^{1} = ~r1~ka + ~r1~kb",
             "(a + b)^{2} = a^{2} + ~r2~kab + b^{2}",
             "(a + b)^{3} = a^{3} + ~r3~ka^{2}b + ~r3~kab^{2} + b^{3}",
             "(a + b)^{4} = a^{4} + ~r4~ka^{3}b + ~r6~ka^{2}b^{2} + ~r4~kab^{3} + b^{4}",
         };
         // The entries are separated by three spaces and each line is centred in the red box, so
         // the lines form a small triangle.
         const char* rows[] = {"1", "1   1", "1   2   1", "1   3   3   1", "1   4   6   4   1"};
         for (int i = 0; i < 5; ++i) {
           // Baselines are 58 px apart at size 29, leaving room for the superscripts.
           Math(p, lines[i], 29, box.left() + 6, box.top() + 36 + i * 58);
         }
         RoundBox(p, QRectF(box.left() + 170, box.bottom() - 160, 304, 152), QColor(255, 240, 240), Red);
         for (int i = 0; i < 5; ++i)
           Label(p, QRectF(box.left() + 170, box.bottom() - 154 + i * 28, 304, 28), QString::fromUtf8(rows[i]), 22, Red,
                 Qt::AlignCenter, true);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Binomická věta obecně"), "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left(), box.top(), box.width(), 110), QColor(235, 243, 255), Blue);
         // The general expansion has to span the whole box, so it is set at size 21.
         Math(p, "(a + b)^{n} = {n|0}a^{n} + {n|1}a^{n−1}b + … + {n|k}a^{n−k}b^{k} + … + {n|n}b^{n}", 21,
              box.center().x(), box.top() + 66, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 130, box.width(), 200),
              Translate("binomgrid::pictures", "Proč? V součinu $(a + b)(a + b)…(a + b)$ vybíráme z každé závorky buď a, nebo b. "
              "Člen a<sup>n−k</sup>b<sup>k</sup> vznikne tolikrát, kolika způsoby vybereme k závorek, ze kterých "
              "vezmeme b – tedy <b>$„n nad k“$</b> způsoby."),
              22);
         Text(p, QRectF(box.left(), box.top() + 290, box.width(), 40), Translate("binomgrid::pictures", "Zkouška pro $a = 10$, $b = 1$:"), 22);
         // The digits of the powers of 11 repeat rows 2 to 4 (1 2 1, 1 3 3 1, 1 4 6 4 1).
         Math(p, "11^{2} = 121      11^{3} = 1331      11^{4} = 14641", 32, box.center().x(), box.top() + 380,
              Qt::AlignHCenter, Red);
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              Translate("binomgrid::pictures", "Číslice mocnin čísla 11 jsou řádky trojúhelníku – dokud se nepřenáší přes desítku."), 21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Souměrnost"), "",
       [](QPainter& p, const QRectF& box) {
         Math(p, "{n|k} = {n|n − k}", 40, box.center().x(), box.top() + 48, Qt::AlignHCenter, Blue);
         const Grid g = FitGrid(QRectF(box.left(), box.top() + 90, box.width(), 330), 8, 60);
         p.setPen(QPen(Red, 3, Qt::DashLine));
         // The dashed axis runs through the grid centre cx, from just above the apex cell to just
         // below row 7.
         p.drawLine(QPointF(g.cx, g.top - g.r - 4), QPointF(g.cx, g.top + 7 * g.dy + g.r + 8));
         const QColor pairs[] = {QColor(255, 215, 160), QColor(190, 215, 255), QColor(215, 245, 200), QColor(240, 210, 245)};
         Cells(p, g, 8, [&](int n, int k) {
           Cell c = NumberCell(n, k);
           // d is the distance from the nearer edge. It is the same for (n, k) and (n, n − k), so
           // mirror pairs share a colour. The middle cell (2k = n), the edge cells (d = 0) and
           // rows above 5 keep the default. For n = 6, places 2 and 4 both get pairs[1].
           const int d = std::min(k, n - k);
           if (n >= 5 && 2 * k != n && d >= 1) c.fill = pairs[(d - 1) % 4];
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 122, box.width(), 122),
              Translate("binomgrid::pictures", "Vybrat k věcí je totéž jako vybrat $n − k$ věcí, které <i>zůstanou</i>. "
              "Proto je trojúhelník souměrný podle svislé osy: čísla stejně vzdálená od levého a od pravého "
              "okraje se rovnají."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Součty řádků"), QT_TRANSLATE_NOOP("binomgrid::pictures", "Sečtěme čísla v každém řádku:"),
       [](QPainter& p, const QRectF& box) {
         // The grid is shifted left so the two columns of sums fit to its right.
         const Grid g{box.left() + 210, box.top() + 30, 56, 52, 24};
         Cells(p, g, 8, NumberCell);
         for (int n = 0; n < 8; ++n) {
           const double y = g.top + n * g.dy + 10;
           // 1 << n is 2 to the power n, so rows 0 to 7 show 1 up to 128. y puts each baseline 10
           // px below its row's centre.
           const std::string sum = "= " + std::to_string(1 << n);
           Math(p, sum, 24, box.left() + 470, y, Qt::AlignLeft, Ink);
           // The same value written as a power, with the red base 2 and the row number as
           // exponent.
           Math(p, "= ~r2^{" + std::to_string(n) + "}", 24, box.left() + 560, y, Qt::AlignLeft);
         }
         RoundBox(p, QRectF(box.left() + 40, box.bottom() - 86, 564, 76), QColor(255, 240, 240), Red);
         // Row 6 summed in full, 64 = 2^6, as one worked case of the column above.
         Math(p, "1 + 6 + 15 + 20 + 15 + 6 + 1 = 64 = ~r2^{6}", 25, box.center().x(), box.bottom() - 37,
              Qt::AlignHCenter);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Proč právě 2ⁿ"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Součet řádku n počítá <b>všechny výběry</b> z n věcí. O každé věci rozhodneme jen <b>ano</b>, nebo "
       "<b>ne</b>: to je $2 · 2 · … · 2 = 2<sup>n</sup>$ možností. Pro tři věci A, B, C:"),
       [](QPainter& p, const QRectF& box) {
         // A 4 × 3 table padded with empty strings. counts says how many entries of each column
         // are drawn, so the padding never shows; column c lists the subsets of {A, B, C} with c
         // elements.
         const char* groups[4][3] = {{"∅", "", ""}, {"A", "B", "C"}, {"AB", "AC", "BC"}, {"ABC", "", ""}};
         // The column heads are only marked here and are translated when drawn, inside the loop.
         const char* heads[] = {QT_TRANSLATE_NOOP("binomgrid::pictures", "nic"), QT_TRANSLATE_NOOP("binomgrid::pictures", "1 věc"),
                                QT_TRANSLATE_NOOP("binomgrid::pictures", "2 věci"), QT_TRANSLATE_NOOP("binomgrid::pictures", "3 věci")};
         const int counts[] = {1, 3, 3, 1};
         for (int c = 0; c < 4; ++c) {
           // Columns are 158 px apart; inside a column the cards are 64 px apart.
           const double x = box.left() + 12 + c * 158;
           Label(p, QRectF(x, box.top() + 10, 140, 30), Translate("binomgrid::pictures", heads[c]), 21, Muted);
           for (int i = 0; i < counts[c]; ++i) {
             const QRectF card(x + 20, box.top() + 44 + i * 64, 100, 54);
             RoundBox(p, card, QColor(255, 244, 228), Orange);
             Label(p, card, QString::fromUtf8(groups[c][i]), 28, Ink, Qt::AlignCenter, true);
           }
           // The count under each column, in red, gives the terms of the sum 1 + 3 + 3 + 1 shown
           // below.
           Label(p, QRectF(x, box.top() + 236, 140, 44), QString::number(counts[c]), 34, Red, Qt::AlignCenter, true);
         }
         Math(p, "1 + 3 + 3 + 1 = 8 = 2^{3}", 32, box.center().x(), box.top() + 320, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.bottom() - 96, box.width(), 96),
              Translate("binomgrid::pictures", "Jinak řečeno: každé číslo přispívá do dvou čísel pod sebou, a proto se součet "
              "s každým dalším řádkem zdvojnásobí."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Úhlopříčky"), QT_TRANSLATE_NOOP("binomgrid::pictures", "Čtěme trojúhelník po úhlopříčkách, rovnoběžně s levým okrajem:"),
       [](QPainter& p, const QRectF& box) {
         // diag[k] colours the diagonal of all cells with place k, which runs parallel to the left
         // edge. Only k = 0 to 3 are coloured, one for each legend line.
         const QColor diag[] = {QColor(225, 225, 225), QColor(180, 205, 255), QColor(180, 235, 180), QColor(255, 210, 150)};
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), 330), 9, 70);
         Cells(p, g, 9, [&](int n, int k) {
           Cell c = NumberCell(n, k);
           if (k <= 3) c.fill = diag[k];
           return c;
         });
         const char* names[] = {QT_TRANSLATE_NOOP("binomgrid::pictures", "jedničky"),
                                QT_TRANSLATE_NOOP("binomgrid::pictures", "přirozená čísla 1, 2, 3, 4, 5, …"),
                                QT_TRANSLATE_NOOP("binomgrid::pictures", "trojúhelníková čísla 1, 3, 6, 10, 15, …"),
                                QT_TRANSLATE_NOOP("binomgrid::pictures", "čtyřstěnná čísla 1, 4, 10, 20, 35, …")};
         for (int k = 0; k < 4; ++k) {
           // Legend lines are 34 px apart and start just below the grid's 330 px.
           const double y = box.top() + 336 + k * 34;
           p.setPen(QPen(CellLine, 1.5));
           p.setBrush(diag[k]);
           p.drawEllipse(QPointF(box.left() + 24, y + 14), 14, 14);
           Label(p, QRectF(box.left() + 56, y, 580, 30), Translate("binomgrid::pictures", names[k]), 22, Ink, Qt::AlignVCenter | Qt::AlignLeft);
         }
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Trojúhelníková čísla"), QT_TRANSLATE_NOOP("binomgrid::pictures", "Kolik koulí je v trojúhelníku o n řadách?"),
       [](QPainter& p, const QRectF& box) {
         double x = box.left() + 10;
         // Triangle n has n rows and is n · step wide. Ball i of row r is centred by (i − r / 2) ·
         // step, and rows are 0.88 · step apart so the balls pack. Each label is n(n + 1) / 2: 1,
         // 3, 6, 10, 15.
         for (int n = 1; n <= 5; ++n) {
           const double r = 11, step = 25;
           const double width = n * step;
           for (int row = 0; row < n; ++row)
             for (int i = 0; i <= row; ++i) {
               p.setPen(QPen(DarkGreen, 1.5));
               p.setBrush(QColor(120, 220, 120));
               p.drawEllipse(QPointF(x + width / 2 + (i - row / 2.0) * step, box.top() + 40 + row * step * 0.88), r, r);
             }
           Label(p, QRectF(x, box.top() + 180, width, 40), QString::number(n * (n + 1) / 2), 28, Ink, Qt::AlignCenter,
                 true);
           // Each triangle starts 22 px after the previous one's width; the five widths and gaps
           // take 25 · 15 + 5 · 22 = 485 px.
           x += width + 22;
         }
         Math(p, "T_{n} = 1 + 2 + … + n = [n(n + 1)|2] = {n + 1|2}", 32, box.center().x(), box.top() + 300,
              Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 370, box.width(), 180),
              Translate("binomgrid::pictures", "Trojúhelníková čísla 1, 3, 6, 10, 15, … leží v Pascalově trojúhelníku na <b>třetí úhlopříčce</b>. "
              "Třeba $T<sub>4</sub> = 10$ stojí v řádku 5 na místě 2."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Čtyřstěnná čísla"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Z vrstev 1, 3 a 6 koulí postavíme čtyřstěn z <b>10</b> koulí. Čtyřstěnná čísla 1, 4, 10, 20, 35, … "
       "jsou součty trojúhelníkových čísel."),
       [](QPainter& p, const QRectF& box) {
         // The layers of the tetrahedron side by side, then the same sum in the triangle.
         const auto layer = [&](double cx, double top, int n) {
           // layer draws an n-row triangle of balls whose first row is at top; rows are 26 px
           // apart and balls 30 px apart.
           for (int row = 0; row < n; ++row)
             for (int i = 0; i <= row; ++i) {
               p.setPen(QPen(QColor(150, 80, 0), 1.5));
               p.setBrush(QColor(255, 190, 90));
               p.drawEllipse(QPointF(cx + (i - row / 2.0) * 30, top + row * 26), 13, 13);
             }
         };
         const double y = box.top() + 20;
         // The tops y + 26, y + 13 and y put the middle of each layer (1, 2 and 3 rows) at y + 26,
         // so the layers and the plus signs share one line.
         layer(box.left() + 60, y + 26, 1);
         Math(p, "+", 36, box.left() + 120, y + 44, Qt::AlignHCenter);
         layer(box.left() + 200, y + 13, 2);
         Math(p, "+", 36, box.left() + 280, y + 44, Qt::AlignHCenter);
         layer(box.left() + 380, y, 3);
         Math(p, "= 10", 36, box.left() + 470, y + 44);
         const Grid g{box.left() + 200, box.top() + 150, 62, 50, 24};
         Cells(p, g, 6, [](int n, int k) {
           Cell c = NumberCell(n, k);
           // Blue marks 1, 3, 6 on the diagonal k = 2 (rows 2 to 4); red marks their sum 10 in row
           // 5, place 3, one row lower and one place right.
           if (k == 2 && n >= 2 && n <= 4) c.fill = QColor(180, 205, 255), c.line = Blue;
           if (n == 5 && k == 3) c.fill = QColor(255, 200, 200), c.line = Red;
           return c;
         });
         Text(p, QRectF(box.left() + 420, box.top() + 200, 224, 220),
              Translate("binomgrid::pictures", "Pravidlo „hokejky“:<br>$<span class='b'>1 + 3 + 6</span> = <span class='r'>10</span>$<br><br>"
              "Součet čísel na úhlopříčce stojí o řádek níž, o místo vpravo."),
              21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Fibonacciho čísla"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Napíšeme trojúhelník zarovnaný vlevo a sečteme čísla na <b>mělkých úhlopříčkách</b> "
       "(o řádek výš a o sloupec vpravo). Vyjdou Fibonacciho čísla: každé je součtem dvou předchozích."),
       [](QPainter& p, const QRectF& box) {
         // Colours are indexed by diagonal m; the last three repeat the first three.
         const QColor colours[] = {Red, Blue, DarkGreen, Orange, Purple, Red, Blue, DarkGreen};
         const double x0 = box.left() + 40, y0 = box.top() + 30, step = 50;
         for (int m = 0; m < 8; ++m) {  // diagonal m: cells (m - k, k)
           // k can be at most the row m − k, so the last place on the diagonal is m / 2. For m = 5
           // the line runs from (5, 0) to (3, 2).
           const int last = m / 2;
           p.setPen(QPen(colours[m], 4, Qt::SolidLine, Qt::RoundCap));
           // The diagonal lines are drawn translucent and under the cells; opacity goes back to 1
           // so everything drawn later is solid.
           p.setOpacity(0.35);
           p.drawLine(QPointF(x0, y0 + m * step), QPointF(x0 + last * step, y0 + (m - last) * step));
           p.setOpacity(1);
         }
         // The cells are aligned to the left at (x0 + k · step, y0 + n · step). This turns each
         // diagonal m = n + k into one of the lines drawn above, and gives each cell the outline
         // colour of its diagonal.
         for (int n = 0; n < 8; ++n)
           for (int k = 0; k <= n; ++k) {
             Cell c = NumberCell(n, k);
             c.fill = Qt::white;
             c.line = n + k < 8 ? colours[n + k] : CellLine;  // diagonals past 7 are not summed
             DrawCell(p, QPointF(x0 + k * step, y0 + n * step), 19, c);
           }
         // The sums of diagonals 0 to 7, written out. Diagonal 5 adds (5, 0), (4, 1) and (3, 2): 1
         // + 4 + 3 = 8. Each sum is drawn level with the row where its diagonal starts.
         int fib[8] = {1, 1, 2, 3, 5, 8, 13, 21};
         for (int m = 0; m < 8; ++m) {
           const QPointF at(box.left() + 540, y0 + m * step);
           Label(p, QRectF(at.x() - 40, at.y() - 20, 120, 40), QString::number(fib[m]), 28, colours[m], Qt::AlignCenter,
                 true);
         }
         Label(p, QRectF(box.left() + 440, box.top() - 8, 200, 24), Translate("binomgrid::pictures", "součty"), 20, Muted);
         // One example of the recurrence stated in the paragraph, using the last three sums.
         Math(p, "8 + 13 = 21", 28, box.left() + 300, box.top() + 70);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Lichá a sudá čísla"), QT_TRANSLATE_NOOP("binomgrid::pictures", "Obarvíme všechna <span class='g'>lichá</span> čísla. Co se objeví?"),
       [](QPainter& p, const QRectF& box) {
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), box.height() - 10), 10, 66);
         Cells(p, g, 10, OddCell);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Stačí počítat se zbytky"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Zda je součet lichý, závisí jen na tom, zda jsou lichá sčítaná čísla. Místo čísel proto stačí "
       "psát <span class='g'>1</span> (liché) a 0 (sudé) a počítat podle tabulky:"),
       [](QPainter& p, const QRectF& box) {
         const double x = box.left() + 20, y = box.top() + 20, s = 56;
         // The addition table mod 2, read row by row. The first row and first column are headers;
         // the inner four cells give 0 + 0 = 0, 0 + 1 = 1, 1 + 0 = 1 and 1 + 1 = 0.
         const char* labels[] = {"+", "0", "1", "0", "0", "1", "1", "1", "0"};
         for (int i = 0; i < 9; ++i) {
           const QRectF cell(x + (i % 3) * s, y + (i / 3) * s, s, s);
           // Header cells are the first row (i < 3) and the first column (i = 3 and 6).
           const bool head = i < 3 || i % 3 == 0;
           p.setPen(QPen(CellLine, 2));
           // Inner cells holding 1 get OddColour, the colour used for odd numbers in the triangle
           // on the right.
           p.setBrush(head ? QColor(225, 232, 242) : (labels[i][0] == '1' ? OddColour : Qt::white));
           p.drawRect(cell);
           Label(p, cell, QString::fromUtf8(labels[i]), 28, Ink, Qt::AlignCenter, true);
         }
         Text(p, QRectF(x, y + 190, 170, 200), Translate("binomgrid::pictures", "liché + liché<br>= sudé:<br><b>$1 + 1 = 0$</b>"), 21);
         const Grid g{box.left() + 420, box.top() + 24, 46, 42, 19};
         Cells(p, g, 10, [](int n, int k) {
           Cell c;
           // Each cell shows only the parity of Binom(n, k), as 1 or 0, with the 1 cells filled
           // OddColour and outlined dark green.
           const bool odd = Binom(n, k) % 2 == 1;
           c.text = odd ? "1" : "0";
           if (odd) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Šestnáct řádků"), "",
       [](QPainter& p, const QRectF& box) {
         // Sixteen rows fit into 455 px, which leaves the bottom 82 px for the caption.
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), 455), 16, 40);
         Cells(p, g, 16, [](int n, int k) {
           Cell c = OddCell(n, k);
           // The numbers are removed and even cells are drawn pale grey with a light outline, so
           // only the odd pattern stands out.
           c.text.clear();
           if (Binom(n, k) % 2 == 0) c.fill = QColor(248, 248, 248), c.line = QColor(215, 220, 228);
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 82, box.width(), 82),
              Translate("binomgrid::pictures", "Uprostřed zůstal velký trojúhelník sudých čísel. Kolem něj stojí <b>tři stejné</b> menší "
              "trojúhelníky lichých čísel – a v každém z nich se totéž opakuje."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Vzor se zdvojuje"), "",
       [](QPainter& p, const QRectF& box) {
         const Grid g = FitGrid(QRectF(box.left() + 40, box.top(), box.width() - 80, 400), 32, 20);
         // Thirty-two rows are too small for outlines, so each cell is drawn only by its fill,
         // chosen by the parity of Binom(n, k).
         Cells(p, g, 32, [](int n, int k) {
           Cell c;
           c.line = Qt::transparent;
           c.fill = Binom(n, k) % 2 ? OddColour : QColor(244, 244, 244);
           return c;
         });
         // The three copies of rows 0..15 inside rows 0..31.
         const QColor edges[] = {Red, Blue, Orange};
         // Each QPoint holds a copy's apex as (row, place): (0, 0), (16, 0) and (16, 16). A copy
         // spans 16 rows, so its bottom corners are 15 rows lower, at the same place and 15 places
         // to the right.
         const QPoint apexes[] = {{0, 0}, {16, 0}, {16, 16}};
         for (int i = 0; i < 3; ++i) {
           const QPointF a = g.At(apexes[i].x(), apexes[i].y());
           const QPointF l = g.At(apexes[i].x() + 15, apexes[i].y()), r = g.At(apexes[i].x() + 15, apexes[i].y() + 15);
           // The margin m = g.r + 2 pushes the outline past the cells: the apex goes up by 1.4 m,
           // and the bottom corners go out by 1.3 m sideways and down by m.
           const double m = g.r + 2;
           p.setPen(QPen(edges[i], 3));
           // No brush, so the polygon is only an outline and the cells inside stay visible.
           p.setBrush(Qt::NoBrush);
           p.drawPolygon(QPolygonF({a + QPointF(0, -m * 1.4), l + QPointF(-m * 1.3, m), r + QPointF(m * 1.3, m)}));
         }
         Text(p, QRectF(box.left(), box.top() + 420, box.width(), 140),
              Translate("binomgrid::pictures", "Řádky 0–31 tvoří <b>tři kopie</b> řádků 0–15, ty tři kopie řádků 0–7 a tak dál: "
              "každých 2<sup>k</sup> řádků se vzor zdvojí. Řádky 1, 3, 7, 15, 31 jsou celé liché, "
              "řádky 2, 4, 8, 16 mají liché jen krajní jedničky."),
              21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Sierpińského trojúhelník"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Z trojúhelníku vyjmeme prostřední čtvrtinu. Totéž uděláme v každém ze tří zbylých trojúhelníků "
       "– a tak dále, donekonečna."),
       [](QPainter& p, const QRectF& box) {
         for (int d = 0; d < 4; ++d) {
           // Depths 0 to 3 side by side, 162 px apart, each with a 146 px side. Depth 0 uses a
           // lighter green, and each step label is placed under t[1].
           const auto t = Equilateral(QPointF(box.left() + 78 + d * 162, box.top() + 20), 146);
           Sierpinski(p, t[0], t[1], t[2], d, d == 0 ? QColor(120, 220, 120) : OddColour);
           Label(p, QRectF(t[1].x(), t[1].y() + 6, 146, 30), Translate("binomgrid::pictures", "krok %1").arg(d), 20, Muted);
         }
         const auto big = Equilateral(QPointF(box.left() + 170, box.top() + 200), 300);
         // The large figure uses depth 6, deep enough for the self-similar detail to show at a 300
         // px side.
         Sierpinski(p, big[0], big[1], big[2], 6, OddColour);
         Text(p, QRectF(box.left() + 340, box.top() + 230, 300, 300),
              Translate("binomgrid::pictures", "Lichá čísla Pascalova trojúhelníku kreslí právě tento obrazec: "
              "2<sup>k</sup> řádků odpovídá k-tému kroku."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Soběpodobnost"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Každá ze tří částí je <b>přesnou kopií celku</b>, zmenšenou na polovinu. Útvary, jejichž části "
       "opakují celek, nazýváme <b>fraktály</b>."),
       [](QPainter& p, const QRectF& box) {
         const double w = 380;
         const auto t = Equilateral(QPointF(box.left() + 200, box.top() + 16), w);
         // ab, ac and bc are the midpoints of the sides. Each corner triangle formed with two of
         // them is a half-size copy, drawn at depth 5 in its own colour.
         const QPointF ab = (t[0] + t[1]) / 2, ac = (t[0] + t[2]) / 2, bc = (t[1] + t[2]) / 2;
         Sierpinski(p, t[0], ab, ac, 5, Red);
         Sierpinski(p, ab, t[1], bc, 5, Blue);
         Sierpinski(p, ac, bc, t[2], 5, Orange);
         Text(p, QRectF(box.left() + 410, box.top() + 30, 234, 200),
              Translate("binomgrid::pictures", "3 kopie<br>v poměru $1 : 2$"), 24);
         // The whole dimension line goes through Translate, so a catalogue can change its wording
         // and decimal separator. The temporary std::string lives until Math returns.
         Math(p, Translate("binomgrid::pictures", "D = [log 3|log 2] ≈ 1,585").toStdString(), 28, box.left() + 410, box.top() + 200);
         Text(p, QRectF(box.left() + 410, box.top() + 250, 234, 200),
              Translate("binomgrid::pictures", "Tato <b>dimenze</b> leží mezi čárou (1) a plochou (2)."), 21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Zbytky po dělení jiným číslem"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Místo dvojky můžeme dělit libovolným číslem n. I zbytky stačí <b>sčítat</b>: "
       "zbytek součtu je zbytek součtu zbytků. Například pro $n = 3$:"),
       [](QPainter& p, const QRectF& box) {
         // A worked case mod 3: 7 and 8 leave 1 and 2, and their residue sum 3 leaves 0, just as
         // 15 does.
         Math(p, "7 + 8 = 15    →    ~r1~k + ~g2~k = 3 → ~k0", 28, box.center().x(), box.top() + 34, Qt::AlignHCenter);
         const Grid g = FitGrid(QRectF(box.left(), box.top() + 62, box.width(), box.height() - 140), 9, 52);
         Cells(p, g, 9, [](int n, int k) {
           Cell c;
           // The residue r is 0, 1 or 2. Residue 0 stays white, and the others take their colour
           // from ResidueColours; residue 1 is written in white ink.
           const int r = static_cast<int>(Binom(n, k) % 3);
           c.text = QString::number(r);
           c.fill = r == 0 ? Qt::white : Rgb(binomgrid::ResidueColours[r]);
           if (r == 1) c.ink = Qt::white;
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              Translate("binomgrid::pictures", "Zbytky po dělení 3 v řádcích 0–8. Bílá jsou čísla dělitelná třemi; "
              "zase se objevují trojúhelníky, tentokrát po <b>třech</b>."),
              22);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Co znamenají barvy"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "V programu dostane každý zbytek svou barvu – stejnou jako v legendě ovládacího panelu. "
       "Zbytek 0 (číslo dělitelné n) zůstává bílý."),
       [](QPainter& p, const QRectF& box) {
         for (int r = 0; r < 16; ++r) {
           // Residues 0 to 15 in two columns of eight: r / 8 picks the column (170 px apart) and r
           // % 8 the row (44 px apart). r = 9 lands in column 1, row 1.
           const double x = box.left() + 10 + (r / 8) * 170, y = box.top() + 12 + (r % 8) * 44;
           p.setPen(QPen(Ink, 1.5));
           p.setBrush(Rgb(binomgrid::ResidueColours[r]));
           p.drawRect(QRectF(x, y, 70, 30));
           Label(p, QRectF(x + 80, y, 70, 30), QString::number(r), 24, Ink, Qt::AlignVCenter | Qt::AlignLeft, true);
         }
         // A small mod 4 picture of 64 rows, placed next to the legend it uses.
         ResiduePixels(p, QPointF(box.left() + 500, box.top() + 10), 4, 64, 3);
         Label(p, QRectF(box.left() + 360, box.top() + 206, 280, 30), Translate("binomgrid::pictures", "64 řádků modulo 4"), 20, Muted);
         Text(p, QRectF(box.left() + 360, box.top() + 250, 284, 160),
              Translate("binomgrid::pictures", "Každé číslo je jeden pixel; řádek 1 leží nahoře, řádek 689 na dolním okraji obrázku."), 20);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Lucasova věta"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Pro <b>prvočíslo</b> p zapíšeme n i k v soustavě o základu p. Zbytek „n nad k“ po dělení p je "
       "roven zbytku součinu kombinačních čísel z číslic na stejných místech. Pro $p = 2$:"),
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left(), box.top(), box.width(), 76), QColor(225, 248, 225), DarkGreen);
         // The statement for p = 2 goes in a green frame above the two binary examples.
         Text(p, QRectF(box.left() + 16, box.top() + 8, box.width() - 32, 70),
              Translate("binomgrid::pictures", "<b>„n nad k“ je liché, právě když každá jednička ve dvojkovém zápisu k stojí i v zápisu n.</b>"), 22);
         // n above k in binary; a one of k missing in n is marked red.
         const auto example = [&](double y, int n, int k, const QString& formula) {
           const double x = box.left() + 110;
           for (int line = 0; line < 2; ++line) {
             const int value = line == 0 ? n : k;
             Label(p, QRectF(x - 110, y + line * 46, 100, 40), QStringLiteral("%1 = %2").arg(line == 0 ? "n" : "k").arg(value),
                   23, Ink, Qt::AlignVCenter | Qt::AlignRight);
             for (int b = 3; b >= 0; --b) {
               const bool one = (value >> b) & 1;
               // A bit set in k but clear in n counts as missing and is drawn red. For 12 = 1100
               // and 3 = 0011 both low bits of k are missing; for 13 = 1101 and 4 = 0100 none are.
               const bool missing = line == 1 && one && !((n >> b) & 1);
               const QRectF cell(x + (3 - b) * 44, y + line * 46, 40, 40);
               p.setPen(QPen(CellLine, 2));
               p.setBrush(one ? (missing ? QColor(255, 190, 190) : QColor(190, 240, 190)) : Qt::white);
               p.drawRect(cell);
               Label(p, cell, one ? "1" : "0", 24, Ink, Qt::AlignCenter, true);
             }
           }
           // The formula sits to the right of the digits, at y + 56, between the two digit lines.
           Math(p, formula.toStdString(), 30, x + 200, y + 56);
         };
         // These formulas go through Translate because they contain the words for odd and even; ~g
         // and ~r colour the verdict.
         example(box.top() + 100, 13, 4, Translate("binomgrid::pictures", "{13|4} = 715   ~gliché"));
         example(box.top() + 215, 12, 3, Translate("binomgrid::pictures", "{12|3} = 220   ~rsudé"));
         Text(p, QRectF(box.left(), box.top() + 345, box.width(), 58),
              Translate("binomgrid::pictures", "Pro $p = 3$: $7 = 21<sub>3</sub>$ a $4 = 11<sub>3</sub>$, zbytek je $„2 nad 1“ · „1 nad 1“ = 2$. "
              "Opravdu: $35 = 11 · 3 + 2$."),
              21);
       }},
      {QT_TRANSLATE_NOOP("binomgrid::pictures", "Vyzkoušejte sami"),
       QT_TRANSLATE_NOOP("binomgrid::pictures", "Po prezentaci se ovládací panel rozšíří. Zvolte <b>mod 2</b> až <b>mod 16</b> a sledujte, jak "
       "obrázek vzniká. <b>Stop</b> kreslení zastaví, <b>Vymaž</b> obrázek smaže."),
       [](QPainter& p, const QRectF& box) {
         // Three moduli side by side, 215 px apart, each drawn with 192 rows and labelled "mod m"
         // beneath.
         const int moduli[] = {3, 4, 5};
         for (int i = 0; i < 3; ++i) {
           ResiduePixels(p, QPointF(box.left() + 107 + i * 215, box.top() + 4), moduli[i], 192, 1);
           Label(p, QRectF(box.left() + i * 215, box.top() + 198, 214, 30), QStringLiteral("mod %1").arg(moduli[i]), 22,
                 Ink, Qt::AlignCenter, true);
         }
         Text(p, QRectF(box.left(), box.top() + 232, box.width(), 260),
              Translate("binomgrid::pictures", "• Jak vypadají obrázky pro prvočísla 3, 5, 7, 11, 13?<br>"
              "• Co mají společného moduly 2, 4, 8 a 16?<br>"
              "• Co uvidíte pro $6 = 2 · 3$? Najdete v něm mod 2 a mod 3?<br>"
              "• Kreslete bez mazání: mod 3 přes mod 2. Co znamenají místa, kde zůstala červená?"),
              20);
         // The closing prompt is drawn in the band colour at the foot of the body.
         Label(p, QRectF(box.left(), box.bottom() - 34, box.width(), 34),
               Translate("binomgrid::pictures", "Pokračujte stisknutím klávesy."), 22, BandColour, Qt::AlignCenter, true);
       }},
  };
  return slides;
}

}  // namespace

// Lets the generator compare the table's size with SlideCount before it draws anything.
std::size_t SlidesInTable() { return Slides().size(); }

void DrawSlide(QPainter& p, int index) {
  // index is zero-based and not checked here; it must be below SlidesInTable().
  const Slide& slide = Slides()[index];
  Page(p, Translate("binomgrid::pictures", slide.title), index + 1);
  double used = 0;
  // An empty text draws no paragraph and leaves used at 0. Otherwise Text's return value plus an
  // 18 px gap is cut from the top of Body, and the figure receives what remains.
  if (slide.text[0] != '\0') used = Text(p, Body, Translate("binomgrid::pictures", slide.text), 23) + 18;
  // The figure is an std::function and is called only when one is set.
  if (slide.figure) slide.figure(p, Body.adjusted(0, used, 0, 0));
}

void DrawNumbersPicture(QPainter& p) {
  Page(p, Translate("binomgrid::pictures", "Lichá čísla v řádcích 0 až 15"), 0);
  // A fixed grid for 16 rows, placed below the band and ending above the footer rule.
  const Grid g{350, 118, 41.5, 34, 19.5};
  Cells(p, g, 16, OddCell);
  // The colour key goes in the empty top-left corner beside the apex of the triangle.
  Label(p, QRectF(28, 96, 250, 60), Translate("binomgrid::pictures", "zeleně: lichá čísla"), 21, DarkGreen,
        Qt::AlignLeft | Qt::AlignTop, true);
}

}  // namespace binomgrid::pictures
