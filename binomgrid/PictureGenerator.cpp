// Draws the 42 pictures of binomgrid's presentation and writes them as JPEG
// files of 700 x 700 pixels:
//   binomgrid_pictures FOLDER
// writes FOLDER/Data/SS_01.jpg .. SS_27.jpg, FOLDER/Data/S_Cisl.jpg and
// FOLDER/Data/Anim/S_Ci01.jpg .. S_Ci14.jpg.  Runs at build time on Qt's
// offscreen platform.
//
// One design for every slide: a dark blue title band, text at 22 pixels or
// more, figures in the colours of the program (odd numbers green as in the
// parity picture, residues in the colours of the legend).  The slides are one
// table; each row holds the title, the text and a figure drawn with the few
// helpers below.
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// After <cstdio>: libjpeg's header needs FILE and size_t.
#include <jpeglib.h>

#include "Presentation.h"
#include "ResidueTriangle.h"

namespace {

// Every picture is Side x Side pixels, the size the program's window shows.
constexpr int Side = binomgrid::PictureSide;

// ------------------------------------------------------------------ design

const QColor Ink(26, 26, 26);
// The title band's colour, also used for the animation's caption band and the final prompt.
const QColor BandColour(31, 58, 95);
// Muted grey for footers, row labels and side notes.
const QColor Muted(105, 116, 132);
const QColor RuleColour(200, 210, 222);
const QColor CellFill(236, 241, 247);
const QColor CellLine(150, 165, 185);
const QColor OddColour(0, 200, 0);  // the parity picture's green
const QColor Red(214, 40, 40);
const QColor Blue(30, 100, 210);
const QColor Orange(235, 130, 0);
const QColor Purple(140, 60, 170);
const QColor DarkGreen(0, 130, 0);

// Spans x 28..672 and y 96..652: below the 78-pixel title band and above the footer rule at y 664.
const QRectF Body(28, 96, 644, 556);  // below the title band, above the footer

// The pixel size is rounded and kept at least 1, so tiny computed sizes still give a valid font.
// The condensed stretch narrows cell numbers of three digits or more.
QFont Sans(double px, bool bold = false, bool condensed = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(px))));
  f.setBold(bold);
  if (condensed) f.setStretch(QFont::Condensed);
  return f;
}

QColor Rgb(const g2d::Rgb& c) { return QColor(c.r, c.g, c.b); }

// ---------------------------------------------------------------- numbers

// Exact values for rows 0..MaxExactRow; larger rows use the parity rule.
constexpr int MaxExactRow = 39;

// The table is built once, on the first call, by the triangle's own addition rule. Row 39's
// largest entry, C(39, 19) = 68923264410, fits easily in 64 bits.
uint64_t Binom(int n, int k) {
  static const auto table = [] {
    std::array<std::array<uint64_t, MaxExactRow + 1>, MaxExactRow + 1> t{};
    for (int r = 0; r <= MaxExactRow; ++r) {
      // The edge ones are set before the inner sums. For r = 0 both writes go to the one cell.
      t[r][0] = t[r][r] = 1;
      for (int j = 1; j < r; ++j) t[r][j] = t[r - 1][j - 1] + t[r - 1][j];
    }
    return t;
  }();
  // A row beyond the table ends the tool, and the build step fails, instead of reading outside the
  // array.
  if (n < 0 || n > MaxExactRow) std::abort();
  return (k < 0 || k > n) ? 0 : table[n][k];
}

// C(n, k) is odd exactly when every bit of k is set in n.
bool Odd(int n, int k) { return k >= 0 && k <= n && (k & n) == k; }

// ------------------------------------------------------------- text blocks

// What --check finds wrong in the texts; null when pictures are written.
std::vector<std::string>* Problems = nullptr;

// Problems is set only during --check, so when pictures are written every call does nothing.
void Problem(const QString& what) {
  if (Problems != nullptr) Problems->push_back(what.toStdString());
}

const QChar NoBreakSpace(0x00A0);

// Czech typography for a text of the pictures:
//  - a one-letter preposition or conjunction (v, k, s, z, o, u, a, i) is
//    tied to the next word, so it never ends a line;
//  - a formula written between $ signs is one unbreakable piece (its spaces
//    become no-break spaces; tags inside it stay as they are).
QString Czech(const QString& text) {
  // The first pass walks the text character by character. A '$' outside a tag toggles formula mode
  // and is dropped. A space inside a formula, and outside a tag, becomes a no-break space, so the
  // whole formula stays on one line.
  QString out;
  out.reserve(text.size());
  bool formula = false, tag = false;
  for (const QChar c : text) {
    // A '$' inside a tag, such as an attribute value, is kept and toggles nothing.
    if (c == QLatin1Char('$') && !tag) {
      formula = !formula;
      continue;
    }
    if (c == QLatin1Char('<')) tag = true;
    if (c == QLatin1Char('>')) tag = false;
    out += (formula && !tag && c == QLatin1Char(' ')) ? NoBreakSpace : c;
  }
  // The lookbehind excludes letters, digits, '&' and ';'. That way the last letter of a word ("ve
  // ") or of an entity ("&nbsp; a") is not taken for a one-letter word. In "jde v lese" the "v "
  // becomes "v" plus a no-break space.
  static const QRegularExpression oneLetter(QStringLiteral("(?<![\\p{L}\\p{N}&;])([vkszouaiVKSZOUAI]) "));
  out.replace(oneLetter, QStringLiteral("\\1") + NoBreakSpace);
  return out;
}

// The formulas of a text, as they show (tags and $ signs gone, no-break spaces).
QStringList Formulas(const QString& text) {
  QStringList formulas;
  // The pattern pairs the '$' signs in order, so an odd '$' at the end starts no formula.
  static const QRegularExpression marked(QStringLiteral("\\$([^$]*)\\$"));
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  for (auto it = marked.globalMatch(text); it.hasNext();) {
    QString f = it.next().captured(1);
    // Tags are removed and spaces turned no-break, so a formula compares equal to the laid-out
    // text, which has no tags and has had Czech() applied.
    f.remove(tags);
    f.replace(QLatin1Char(' '), NoBreakSpace);
    formulas << f;
  }
  return formulas;
}

// --check: every line of a laid-out text, as it shows.
void CheckLines(const QTextDocument& doc, const QString& source, double px) {
  if (Problems == nullptr) return;
  // doc.size() forces the layout, so the lines read below exist.
  const double height = doc.size().height();  // lays the text out
  QStringList lines;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    // Each QTextLine is one visual line after wrapping; its text is cut from the block by start
    // and length.
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << block.text().mid(line.textStart(), line.textLength());
    }
  }
  const QString where = source.left(50);
  // The last line is skipped because a one-letter word may end the text itself.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // <br> breaks are U+2028 inside one block; such a line may end anywhere.
    const QString line = lines[i];
    if (line.endsWith(QChar(0x2028))) continue;
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A line that still ends in one of the tied letters means the tie did not hold, for example
    // because a tag stood between the letter and the next word.
    if (!words.isEmpty() && words.last().size() == 1 && QStringLiteral("vkszouaiVKSZOUAI").contains(words.last()))
      Problem(QStringLiteral("\"%1\" ends with \"%2\": %3").arg(line.trimmed(), words.last(), where));
  }
  for (const QString& formula : Formulas(source)) {
    bool whole = false;
    // A formula counts as whole when one line contains all of it. The no-break spaces on both
    // sides make that comparison exact.
    for (const QString& line : lines) whole = whole || line.contains(formula);
    if (!whole) Problem(QStringLiteral("formula \"%1\" broken across lines: %2").arg(formula, where));
  }
  // The line spacing: 125 % of the font's.
  if (lines.size() >= 2) {
    const double natural = QFontMetricsF(Sans(px)).lineSpacing();
    // The average height per line, compared with 1.15 times the font's own spacing. The 125 % set
    // in Text clears it, while the font's plain spacing would not.
    const double perLine = height / lines.size();
    if (perLine < 1.15 * natural)
      Problem(QStringLiteral("lines %1 px apart, the font's own spacing is %2 px: %3")
                  .arg(perLine, 0, 'f', 1)
                  .arg(natural, 0, 'f', 1)
                  .arg(where));
  }
}

// Rich text (a small HTML subset, with Czech() applied) in the box; returns
// the height it took.
double Text(QPainter& p, const QRectF& box, const QString& source, double px = 22,
            Qt::Alignment align = Qt::AlignLeft) {
  // Czech() runs on the source, so the ties and formula spaces are in place before Qt lays the
  // text out.
  const QString html = Czech(source);
  QTextDocument doc;
  doc.setDefaultFont(Sans(px));
  // With no margin, the text's first line starts exactly at the box's top-left corner.
  doc.setDocumentMargin(0);
  // Only the width constrains the layout. The box's height is not applied, and the returned height
  // is what the caller uses.
  doc.setTextWidth(box.width());
  // Styles for <b> and for the classes g, r, b and o, which match the colours Ink, DarkGreen, Red,
  // Blue and Orange used in the figures.
  doc.setDefaultStyleSheet(QStringLiteral(
      "b { color: #1f3a5f; } .g { color: #008200; font-weight: bold; } .r { color: #d62828; font-weight: bold; }"
      " .b { color: #1e64d2; font-weight: bold; } .o { color: #d27400; font-weight: bold; }"));
  // Only centring or left alignment is passed to the HTML; any other alignment flag counts as
  // left.
  const char* alignName = (align & Qt::AlignHCenter) ? "center" : "left";
  // QString::arg leaves a percent sign alone: "125%" reaches Qt as it stands.
  doc.setHtml(QStringLiteral("<div style='color: #1a1a1a; line-height: 125%; text-align: %1'>%2</div>")
                  .arg(QLatin1String(alignName), html));
  // The check runs on the same document that is drawn, so it sees the lines as they appear in the
  // picture.
  CheckLines(doc, source, px);
  p.save();
  // The layout draws from its own origin, so the painter is moved to the box's corner and restored
  // afterwards.
  p.translate(box.topLeft());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Ink);
  doc.documentLayout()->draw(&p, context);
  p.restore();
  // DrawSlide adds 18 pixels to this height to place the figure below the text.
  return doc.size().height();
}

// Plain text in a box.
void Label(QPainter& p, const QRectF& box, const QString& text, double px, const QColor& colour,
           int flags = Qt::AlignCenter, bool bold = false) {
  // Label goes through Czech() too, so its one-letter words are tied. Its '$' signs would be
  // dropped.
  p.setFont(Sans(px, bold));
  p.setPen(colour);
  p.drawText(box, flags, Czech(text));
}

// ---------------------------------------------------------------- formulas

// A small formula language, enough for these pictures:
//   {a|b}  binomial coefficient "a over b"     [a|b]  fraction a / b
//   ^{x}   superscript    _{x}  subscript       ~r ~g ~b ~o ~k  colour (k: ink)
// Anything else is text.
class Formula {
 public:
  // w is the width; asc and desc are the heights above and below the baseline. All are zero for an
  // empty run.
  struct Size {
    double w = 0, asc = 0, desc = 0;
  };

  Formula(QPainter& p, const QColor& colour = Ink) : p_(p), ink_(colour) {}

  // Measuring walks the same code as drawing, with draw false. It gets its own copy of the colour,
  // because Run changes it at each '~'.
  Size Measure(std::string_view s, double px) {
    QColor c = ink_;
    return Run(s, px, 0, 0, false, c);
  }
  // Draws with the baseline at y; align left, centre or right of x.
  double Draw(std::string_view s, double px, double x, double y, Qt::Alignment align = Qt::AlignLeft) {
    // The width is known only after measuring, so every aligned formula is laid out twice. Both
    // passes start from ink_.
    const Size size = Measure(s, px);
    if (align & Qt::AlignHCenter) x -= size.w / 2;
    if (align & Qt::AlignRight) x -= size.w;
    QColor c = ink_;
    Run(s, px, x, y, true, c);
    return size.w;
  }

 private:
  // Both bracket kinds count toward one depth, so a brace inside brackets nests as in "[{a|b}|c]".
  // An unbalanced opening returns s.size(), taking the rest of the string as its content.
  static size_t Closing(std::string_view s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
      if (s[i] == '{' || s[i] == '[') ++depth;
      if ((s[i] == '}' || s[i] == ']') && --depth == 0) return i;
    }
    return s.size();
  }
  // Only a '|' at depth 0 splits the pair, so in "{n − 1|k}|x" the outer split comes after "}".
  // Without a '|' the whole content is the top part and the bottom is empty.
  static size_t Bar(std::string_view s) {
    int depth = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '{' || s[i] == '[') ++depth;
      if (s[i] == '}' || s[i] == ']') --depth;
      if (s[i] == '|' && depth == 0) return i;
    }
    return s.size();
  }
  // 'k' and every letter not listed give the formula's own ink.
  QColor Colour(char c) const {
    switch (c) {
      case 'r': return Red;
      case 'g': return DarkGreen;
      case 'b': return Blue;
      case 'o': return Orange;
      default: return ink_;
    }
  }

  // The string is parsed in four cases: a brace or bracket pair, a super- or subscript, a colour
  // switch, or plain text. Each piece is placed at x + total.w and then widens total. colour is
  // shared by reference, so a '~' lasts to the end of this run, while nested runs work on their
  // own copies.
  Size Run(std::string_view s, double px, double x, double base, bool draw, QColor& colour) {
    Size total;
    const auto grow = [&total](double w, double asc, double desc) {
      total.w += w;
      total.asc = std::max(total.asc, asc);
      total.desc = std::max(total.desc, desc);
    };
    size_t i = 0;
    while (i < s.size()) {
      const char c = s[i];
      if (c == '{' || c == '[') {
        const size_t end = Closing(s, i);
        const std::string_view inner = s.substr(i + 1, end - i - 1);
        const size_t bar = Bar(inner);
        const std::string_view top = inner.substr(0, bar);
        const std::string_view bottom = bar < inner.size() ? inner.substr(bar + 1) : std::string_view{};
        // Both parts of a coefficient or fraction are set at 80 % of the size around them, and
        // each is measured once to size the pair.
        const double sub = px * 0.8;
        QColor local = colour;
        const Size a = Run(top, sub, 0, 0, false, local), b = Run(bottom, sub, 0, 0, false, local);
        const bool binom = c == '{';
        // A coefficient gets wide padding for its curved brackets; a fraction gets narrow padding
        // for its bar.
        const double pad = binom ? px * 0.4 : px * 0.12;
        const double w = std::max(a.w, b.w) + 2 * pad;
        // The axis sits 0.3 px above the baseline. The top part's descent ends gap / 2 above it,
        // and the bottom part's ascent starts gap / 2 below it. At px = 40: axis = base − 12, and
        // the gap is 4 for a coefficient or 8.8 for a fraction.
        const double axis = base - px * 0.3;
        const double gap = binom ? px * 0.1 : px * 0.22;
        const double topBase = axis - gap / 2 - a.desc, bottomBase = axis + gap / 2 + b.asc;
        if (draw) {
          Run(top, sub, x + total.w + (w - a.w) / 2, topBase, true, local);
          // The bottom part starts again from the surrounding colour, so a '~' in the top part
          // does not carry into it.
          local = colour;
          Run(bottom, sub, x + total.w + (w - b.w) / 2, bottomBase, true, local);
          // The stroke widens with the size, at 6.5 % of px, but never gets thinner than 1.5
          // pixels.
          p_.setPen(QPen(colour, std::max(1.5, px * 0.065), Qt::SolidLine, Qt::RoundCap));
          p_.setBrush(Qt::NoBrush);  // brackets and bars are strokes, whatever brush was left set
          // The strokes reach from 0.9 of the top part's ascent down to the bottom part's descent.
          const double x0 = x + total.w, y1 = topBase - a.asc * 0.9, y2 = bottomBase + b.desc;
          // Each bracket is one quadratic curve between its ends at pad * 0.8 from the edge,
          // pulled out toward pad * 0.05 at mid-height.
          if (binom) {
            QPainterPath left, right;
            left.moveTo(x0 + pad * 0.8, y1);
            left.quadTo(x0 + pad * 0.05, (y1 + y2) / 2, x0 + pad * 0.8, y2);
            right.moveTo(x0 + w - pad * 0.8, y1);
            right.quadTo(x0 + w - pad * 0.05, (y1 + y2) / 2, x0 + w - pad * 0.8, y2);
            p_.drawPath(left);
            p_.drawPath(right);
          } else {
            p_.drawLine(QPointF(x0 + pad * 0.4, axis), QPointF(x0 + w - pad * 0.4, axis));
          }
        }
        // The piece's ascent is measured to the top of its upper part, and its descent to the
        // bottom of its lower part.
        grow(w, base - (topBase - a.asc), bottomBase + b.desc - base);
        i = end + 1;
      } else if ((c == '^' || c == '_') && i + 1 < s.size() && s[i + 1] == '{') {
        const size_t end = Closing(s, i + 1);
        const double shift = c == '^' ? -px * 0.42 : px * 0.22;
        QColor local = colour;
        const Size a = Run(s.substr(i + 2, end - i - 2), px * 0.68, x + total.w, base + shift, draw, local);
        // For a superscript, shift is negative, so the ascent grows by 0.42 px. For a subscript,
        // the descent grows by 0.22 px.
        grow(a.w, a.asc - shift, a.desc + shift);
        i = end + 1;
      } else if (c == '~' && i + 1 < s.size()) {
        // '~' and the next character form one switch. A '~' at the very end falls through to plain
        // text.
        colour = Colour(s[i + 1]);
        i += 2;
      } else {
        // Plain text runs up to the next character that starts a construct. Closing brackets and
        // '|' are not among them and show as text.
        size_t j = i + 1;
        while (j < s.size() && std::string_view("{[^_~").find(s[j]) == std::string_view::npos) ++j;
        // All the stop characters are ASCII, and UTF-8 continuation bytes never equal them. So a
        // run never splits a multi-byte character such as "·" or "−".
        const QString text = QString::fromUtf8(s.data() + i, static_cast<qsizetype>(j - i));
        const QFont font = Sans(px);
        const QFontMetricsF m(font);
        if (draw) {
          p_.setFont(font);
          p_.setPen(colour);
          p_.drawText(QPointF(x + total.w, base), text);
        }
        grow(m.horizontalAdvance(text), m.ascent(), m.descent());
        i = j;
      }
    }
    return total;
  }

  // The painter is held by reference, so a Formula must not outlive it; Math and DrawCell use one
  // per call.
  QPainter& p_;
  QColor ink_;
};

// Draws one formula and returns its width, for placing the next piece beside it.
double Math(QPainter& p, std::string_view s, double px, double x, double y,
            Qt::Alignment align = Qt::AlignLeft, const QColor& colour = Ink) {
  return Formula(p, colour).Draw(s, px, x, y, align);
}

// ------------------------------------------------------------ the triangle

// Cells of the triangle: apex centre (cx, top), neighbours dx apart, rows dy
// apart, cells of radius r.
struct Grid {
  // cx is the apex's x, top its y, dx the spacing within a row, dy between rows, r the cell
  // radius.
  double cx, top, dx, dy, r;
  // Row n is centred on cx. For example, (2, 0) lies at cx − dx and (2, 2) at cx + dx, one row
  // lower than (1, 0) at cx − dx / 2.
  [[nodiscard]] QPointF At(int n, int k) const { return {cx + (k - n / 2.0) * dx, top + n * dy}; }
};

struct Cell {
  QColor fill = CellFill;
  QColor line = CellLine;
  QColor ink = Ink;
  QString text;
  // When set, DrawCell passes text to Formula; otherwise it shrinks the text to fit.
  bool formula = false;  // text in the formula language
  // A style function returns show false for cells to be left out, so a grid can start at a lower
  // row.
  bool show = true;
};

using CellStyle = std::function<Cell(int n, int k)>;

// Binom aborts beyond row 39, so this style may only serve grids of at most 40 rows.
Cell NumberCell(int n, int k) {
  Cell c;
  c.text = QString::number(Binom(n, k));
  return c;
}

Cell OddCell(int n, int k) {
  Cell c = NumberCell(n, k);
  if (Binom(n, k) % 2 == 1) {
    c.fill = OddColour;
    c.line = DarkGreen;
  }
  return c;
}

void DrawCell(QPainter& p, QPointF at, double r, const Cell& c) {
  // A fully transparent outline means no pen at all. Otherwise the outline is r / 14 wide, at
  // least one pixel.
  p.setPen(c.line.alpha() == 0 ? QPen(Qt::NoPen) : QPen(c.line, std::max(1.0, r / 14)));
  p.setBrush(c.fill);
  p.drawEllipse(at, r, r);
  if (c.text.isEmpty()) return;
  if (c.formula) {
    // A formula is set at 0.78 r, with its baseline 0.25 r below the centre so that its middle
    // lies near the circle's.
    Formula(p, c.ink).Draw(c.text.toStdString(), r * 0.78, at.x(), at.y() + r * 0.25, Qt::AlignHCenter);
    return;
  }
  // The largest font, up to 0.95 r, whose text fits the circle.
  const double px = std::min(r * 0.95, 1.85 * r / (0.58 * std::max<qsizetype>(1, c.text.size())));
  p.setFont(Sans(px, true, c.text.size() > 2));
  p.setPen(c.ink);
  // The text box is centred on the cell and somewhat wider than the circle, so the centring does
  // not depend on the clip.
  p.drawText(QRectF(at.x() - r * 1.2, at.y() - r, r * 2.4, r * 2), Qt::AlignCenter, c.text);
}

// Cells are drawn row by row, left to right. The style decides fill, text and whether each cell
// shows.
void Cells(QPainter& p, const Grid& g, int rows, const CellStyle& style) {
  for (int n = 0; n < rows; ++n)
    for (int k = 0; k <= n; ++k) {
      const Cell c = style(n, k);
      if (c.show) DrawCell(p, g.At(n, k), g.r, c);
    }
}

// The largest grid of `rows` rows that fits the box, apex at its top centre.
Grid FitGrid(const QRectF& box, int rows, double maxStep = 60) {
  // The step is limited by the width (rows cells across the last row) and by the height (rows rows
  // 0.9 step apart). For example, a 644 x 330 box with 8 rows and maxStep 60 gives min(60, 80.5,
  // 45.8) = 45.8, so dy = 41.3 and r = 21.1.
  const double step = std::min({maxStep, box.width() / rows, box.height() / (rows * 0.9)});
  // Setting the apex 0.47 step below the top keeps its circle, of radius 0.46 step, inside the
  // box.
  return Grid{box.center().x(), box.top() + step * 0.47, step, step * 0.9, step * 0.46};
}

void Arrow(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 3) {
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(a, b);
  // d is the unit direction, and n is perpendicular to it. The head is a triangle 4 × width long,
  // with its tip at b.
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF n(-d.y(), d.x());
  const double s = 4 * width;
  p.setBrush(colour);
  // The head is filled with no outline, so the tip stays sharp. The brush stays set afterwards.
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygonF({b, b - d * s + n * s * 0.55, b - d * s - n * s * 0.55}));
}

// An arrow between two cells, from rim to rim.
void CellArrow(QPainter& p, const Grid& g, QPoint from, QPoint to, const QColor& colour) {
  // A QPoint here holds (row, place), not (x, y). The arrow starts 2 pixels outside the first
  // circle and ends 3 pixels before the second.
  const QPointF a = g.At(from.x(), from.y()), b = g.At(to.x(), to.y());
  const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
  Arrow(p, a + d * (g.r + 2), b - d * (g.r + 3), colour, std::max(2.0, g.r / 9));
}

void RoundBox(QPainter& p, const QRectF& box, const QColor& fill, const QColor& line) {
  p.setPen(QPen(line, 2));
  p.setBrush(fill);
  p.drawRoundedRect(box, 10, 10);
}

// The residues of rows 0..rows-1 modulo n, one pixel each (white for 0, the
// parity green for n = 0), enlarged `scale` times without smoothing.
void ResiduePixels(QPainter& p, QPointF apex, int n, int rows, int scale) {
  // The image is one pixel wider than the rows. Row q starts at column rows / 2 − q / 2 with
  // integer halves. For rows = 64 and q = 3 that is columns 31..34, around the middle.
  QImage image(rows + 1, rows, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::vector<int> previous(rows + 1, 0), current(rows + 1, 0);
  // n = 0 counts modulo 2 and paints every nonzero cell the parity green instead of using the
  // legend colours.
  const int modulus = n == 0 ? 2 : n;
  for (int q = 0; q < rows; ++q) {
    // The row's ends are set to 1 before the sums. Entries past q left over from the swap are
    // never read.
    current[0] = current[q] = 1;
    for (int j = 1; j < q; ++j) current[j] = (previous[j - 1] + previous[j]) % modulus;
    for (int j = 0; j <= q; ++j)
      if (current[j] != 0)
        image.setPixelColor(rows / 2 - q / 2 + j, q, n == 0 ? OddColour : Rgb(binomgrid::ResidueColours[current[j]]));
    std::swap(previous, current);
  }
  p.save();
  // Without smoothing, each residue becomes a sharp scale × scale block.
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The picture is scaled so that its middle column falls at apex.x.
  p.drawImage(QRectF(apex.x() - (rows / 2.0) * scale, apex.y(), (rows + 1) * scale, rows * scale), image);
  p.restore();
}

// Each level splits the triangle at its side midpoints and recurses into the three corner
// triangles, leaving the middle one blank. Depth d fills 3^d triangles, 729 at depth 6.
void Sierpinski(QPainter& p, QPointF a, QPointF b, QPointF c, int depth, const QColor& colour) {
  if (depth == 0) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({a, b, c}));
    return;
  }
  const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
  Sierpinski(p, a, ab, ca, depth - 1, colour);
  Sierpinski(p, ab, b, bc, depth - 1, colour);
  Sierpinski(p, ca, bc, c, depth - 1, colour);
}

// Equilateral triangle with its apex at the top centre of a box of width w.
std::array<QPointF, 3> Equilateral(QPointF apex, double w) {
  // The height is w √3 / 2. The points are the apex, the bottom left and the bottom right.
  const double h = w * std::sqrt(3.0) / 2;
  return {apex, QPointF(apex.x() - w / 2, apex.y() + h), QPointF(apex.x() + w / 2, apex.y() + h)};
}

// ---------------------------------------------------------------- the page

void Page(QPainter& p, const QString& title, int number) {
  // Each page has a white background, a 78-pixel title band with the title at 31 px, a rule at y
  // 664 and a footer below it. Number 0 leaves out the page count.
  p.fillRect(QRect(0, 0, Side, Side), Qt::white);
  p.fillRect(QRect(0, 0, Side, 78), BandColour);
  Label(p, QRectF(28, 0, 644, 78), title, 31, Qt::white, Qt::AlignVCenter | Qt::AlignLeft, true);
  p.setPen(QPen(RuleColour, 2));
  p.drawLine(28, 664, 672, 664);
  Label(p, QRectF(28, 668, 400, 28), QStringLiteral("Pascalův trojúhelník"), 16, Muted,
        Qt::AlignVCenter | Qt::AlignLeft);
  if (number > 0)
    Label(p, QRectF(472, 668, 200, 28), QStringLiteral("%1 / %2").arg(number).arg(binomgrid::SlideCount), 16,
          Muted, Qt::AlignVCenter | Qt::AlignRight);
}

// text may be empty; figure draws into what is left of Body below the text.
struct Slide {
  const char* title;
  const char* text;  // rich text at the top of the body
  std::function<void(QPainter&, const QRectF&)> figure;  // the rest of the body
};

// ------------------------------------------------------------------ slides

const std::vector<Slide>& Slides() {
  // The table is built once. Slide k is entry k − 1, and main refuses to write anything unless the
  // table holds exactly SlideCount entries.
  static const std::vector<Slide> slides = {
      {"Pascalův trojúhelník",
       "Na okrajích stojí jedničky. <b>Každé další číslo je součtem dvou čísel, která stojí nad ním.</b>",
       [](QPainter& p, const QRectF& box) {
         const Grid g{box.center().x(), box.top() + 34, 62, 54, 24};
         Cells(p, g, 7, [](int n, int k) {
           Cell c = NumberCell(n, k);
           // Row 4's 4 and 6 are marked orange and row 5's 10 green, the three numbers of the sum
           // written below.
           if (n == 4 && (k == 1 || k == 2)) c.fill = QColor(255, 215, 160), c.line = Orange;
           if (n == 5 && k == 2) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
         CellArrow(p, g, {4, 1}, {5, 2}, Orange);
         CellArrow(p, g, {4, 2}, {5, 2}, Orange);
         Math(p, "~o4~k + ~o6~k = ~g10", 40, box.center().x(), box.bottom() - 24, Qt::AlignHCenter);
       }},
      {"Jak vzniká další řádek",
       "Řádky číslujeme od nuly: vrchol je <b>řádek 0</b>. Řádek 6 vznikne z řádku 5 – sečteme každou "
       "dvojici sousedů a na oba konce připíšeme 1.",
       [](QPainter& p, const QRectF& box) {
         // top is set five rows above the box, so row 5 falls 80 pixels below the box's top, with
         // row 6 170 pixels lower. Rows 0..4 fall above the page and are hidden by show.
         const Grid g{box.center().x(), box.top() + 80 - 5 * 170, 88, 170, 36};  // rows 5 and 6 only
         Cells(p, g, 7, [](int n, int k) {
           Cell c = NumberCell(n, k);
           c.show = n >= 5;
           if (n == 6) c.fill = QColor(200, 240, 200), c.line = DarkGreen;
           return c;
         });
         Label(p, QRectF(box.left(), g.top + 5 * g.dy - 74, 200, 26), QStringLiteral("řádek 5"), 20, Muted,
               Qt::AlignLeft);
         Label(p, QRectF(box.left(), g.top + 6 * g.dy + 76, 200, 26), QStringLiteral("řádek 6"), 20, Muted,
               Qt::AlignLeft);
         Text(p, QRectF(box.left(), box.bottom() - 64, box.width(), 64),
              "Tak to jde dál bez konce: každý řádek je o jedno číslo delší než řádek nad ním.", 22);
         // Each cell of row 6 gets an arrow from its upper left neighbour (place k − 1) and from
         // its upper right one (place k). The two end cells get only one arrow each.
         for (int k = 0; k <= 6; ++k) {
           if (k > 0) CellArrow(p, g, {5, k - 1}, {6, k}, Orange);
           if (k < 6) CellArrow(p, g, {5, k}, {6, k}, Orange);
         }
         // The sum written under each cell of row 6, in the arrows' order.
         const char* sums[] = {"1", "1 + 5", "5 + 10", "10 + 10", "10 + 5", "5 + 1", "1"};
         for (int k = 0; k <= 6; ++k) {
           const QPointF at = g.At(6, k);
           Label(p, QRectF(at.x() - 45, at.y() + g.r + 8, 90, 26), QString::fromUtf8(sums[k]), 18, Muted);
         }
       }},
      {"Kombinační čísla",
       "Číslo na místě <b>k</b> v řádku <b>n</b> (obojí počítáme od nuly) je <b>kombinační číslo</b> "
       "$„n nad k“$. Udává, kolika způsoby lze z n věcí vybrat k věcí, když nezáleží na pořadí.",
       [](QPainter& p, const QRectF& box) {
         const Grid left{box.left() + 150, box.top() + 44, 76, 76, 36};
         const Grid right{box.right() - 150, box.top() + 44, 76, 76, 36};
         Cells(p, left, 4, [](int n, int k) {
           Cell c;
           // Each cell of the left grid shows its own "n over k" in the formula language.
           c.text = QStringLiteral("{%1|%2}").arg(n).arg(k);
           c.formula = true;
           c.fill = Qt::white;
           return c;
         });
         Cells(p, right, 4, NumberCell);
         // The '=' stands between the grids, level with row 2.
         Math(p, "=", 44, box.center().x(), left.top + 2 * left.dy + 14, Qt::AlignHCenter);
         const double y = left.top + 3 * left.dy + 110;
         Math(p, "{n|k}", 44, box.left() + 190, y, Qt::AlignHCenter, Blue);
         Label(p, QRectF(box.left() + 250, y - 44, 390, 60), QStringLiteral("čteme „n nad k“"), 28, Ink,
               Qt::AlignVCenter | Qt::AlignLeft);
       }},
      {"Vzorec pro kombinační číslo", "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left() + 100, box.top(), 444, 130), QColor(235, 243, 255), Blue);
         Math(p, "{n|k} = [n!|k! · (n − k)!]", 42, box.center().x(), box.top() + 80, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 150, box.width(), 80),
              "<b>n!</b> (čteme „n faktoriál“) $= 1 · 2 · 3 · … · n$<br>například $5! = 1 · 2 · 3 · 4 · 5 = 120$, a navíc $0! = 1$",
              22);
         // Worked examples: 5! / (2! · 3!) = 120 / 12 = 10, and the short form 120 / 6 = 20 for
         // C(6, 3).
         Math(p, "{5|2} = [5!|2! · 3!] = [120|2 · 6] = ~g10", 34, box.left() + 20, box.top() + 320);
         Math(p, "{6|3} = [6 · 5 · 4|1 · 2 · 3] = [120|6] = ~g20", 34, box.left() + 20, box.top() + 430);
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              "Zkrácený výpočet: nad čarou k čísel od n dolů, pod čarou k čísel od 1 nahoru.", 21);
       }},
      {"Příklad: výběr dvojice",
       "Z pěti žáků <b>A, B, C, D, E</b> vybíráme dvojici, která bude mít službu. Kolik je možností?",
       [](QPainter& p, const QRectF& box) {
         // The ten pairs of five pupils, C(5, 2) = 10.
         const char* pairs[] = {"AB", "AC", "AD", "AE", "BC", "BD", "BE", "CD", "CE", "DE"};
         for (int i = 0; i < 10; ++i) {
           // The cards are five to a row, 124 pixels apart, in two rows.
           const QRectF card(box.left() + 18 + (i % 5) * 124, box.top() + 20 + (i / 5) * 96, 104, 74);
           RoundBox(p, card, QColor(255, 244, 228), Orange);
           Label(p, card, QString::fromUtf8(pairs[i]), 34, Ink, Qt::AlignCenter, true);
         }
         Math(p, "{5|2} = ~g10", 44, box.center().x(), box.top() + 300, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 350, box.width(), 150),
              "Stejné číslo stojí v řádku 5 na místě 2:&nbsp; 1, 5, <span class='g'>10</span>, 10, 5, 1.<br>"
              "Vybrat dvojici do služby je totéž jako vybrat trojici, která službu mít <i>nebude</i> – "
              "proto se číslo 10 v řádku opakuje.",
              22);
       }},
      {"Proč se čísla sčítají", "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left() + 60, box.top(), 524, 120), QColor(235, 243, 255), Blue);
         // The two terms are coloured red and blue, as the classes r and b colour the two cases in
         // the text below.
         Math(p, "{n|k} = ~r{n − 1|k − 1}~k + ~b{n − 1|k}", 40, box.center().x(), box.top() + 74, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 140, box.width(), 300),
              "Vybíráme k žáků z n. Sledujme jednu žákyni, třeba Evu:<br>"
              "• <span class='r'>Eva ve výběru je</span> – zbylých $k − 1$ vybíráme z $n − 1$ ostatních;<br>"
              "• <span class='b'>Eva ve výběru není</span> – všech k vybíráme z $n − 1$ ostatních.<br>"
              "Obě skupiny výběrů sečteme. To je právě pravidlo trojúhelníku: číslo je součtem dvou čísel "
              "nad ním.",
              22);
         Math(p, "{5|2} = ~r{4|1}~k + ~b{4|2}~k :   10 = ~r4~k + ~b6", 36, box.center().x(), box.bottom() - 30,
              Qt::AlignHCenter);
       }},
      {"Cesty v mřížce",
       "Z vrcholu jdeme dolů, v každém kroku šikmo <b>vlevo</b>, nebo šikmo <b>vpravo</b>. "
       "Kolika různými cestami dojdeme do každého bodu?",
       [](QPainter& p, const QRectF& box) {
         // The lattice's five steps share the box's height, less 130 pixels for the text.
         // Neighbours stand 1.2 rows apart sideways.
         const double dy = (box.height() - 130) / 5;
         const Grid g{box.center().x(), box.top() + 34, dy * 1.2, dy, 24};
         p.setPen(QPen(CellLine, 3));
         // Each point is joined to both points below it, so the lines form the lattice the paths
         // follow.
         for (int n = 0; n < 5; ++n)
           for (int k = 0; k <= n; ++k) {
             p.drawLine(g.At(n, k), g.At(n + 1, k));
             p.drawLine(g.At(n, k), g.At(n + 1, k + 1));
           }
         // One of the ten paths to row 5, place 2: vpravo, vlevo, vlevo, vpravo, vlevo.
         const int path[] = {0, 1, 1, 1, 2, 2};
         // path[n] is the place reached in row n. It ends with path[5] = 2, the green cell holding
         // 10.
         p.setPen(QPen(Red, 7, Qt::SolidLine, Qt::RoundCap));
         for (int n = 0; n < 5; ++n) p.drawLine(g.At(n, path[n]), g.At(n + 1, path[n + 1]));
         // The cells are drawn after the lines, so their circles cover the line ends.
         Cells(p, g, 6, [](int n, int k) {
           Cell c = NumberCell(n, k);
           c.fill = Qt::white;
           if (n == 5 && k == 2) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 62, box.width(), 62),
              "Do bodu <span class='g'>10</span> vede 10 cest; jedna z nich je červená. "
              "Čísla v bodech jsou opět Pascalův trojúhelník.",
              21);
       }},
      {"Proč cesty tvoří trojúhelník",
       "Do bodu uvnitř se dá přijít ze dvou bodů nad ním, do bodu na okraji jen z jednoho; proto se počty "
       "cest <b>sčítají</b>. Cesta do řádku n má n kroků; vybereme, kterých k z nich půjde vpravo: "
       "cest je $„n nad k“$.",
       [](QPainter& p, const QRectF& box) {
         // A Galton board: balls bounce left or right on every peg.
         const double cx = box.center().x(), top = box.top() + 10, dx = 58, dy = 28;
         p.setPen(Qt::NoPen);
         p.setBrush(Muted);
         // Six rows of pegs, dx apart, as in the triangle.
         for (int n = 0; n < 6; ++n)
           for (int k = 0; k <= n; ++k) p.drawEllipse(QPointF(cx + (k - n / 2.0) * dx, top + n * dy), 5, 5);
         const double floor = box.bottom() - 40;
         // Seven bins hold C(6, k) balls each: 1, 6, 15, 20, 15, 6, 1, which sum to the 64 of the
         // label.
         for (int k = 0; k <= 6; ++k) {
           const double x = cx + (k - 3) * dx;
           const int count = static_cast<int>(Binom(6, k));
           for (int b = 0; b < count; ++b) {
             p.setBrush(b % 2 ? Blue : QColor(90, 150, 240));
             // Balls are stacked 9 pixels apart. The tallest pile of 20 reaches 177 pixels, under
             // the 200-pixel walls.
             p.drawEllipse(QPointF(x, floor - 6 - b * 9), 8, 4.2);
           }
           Label(p, QRectF(x - 29, floor + 4, 58, 30), QString::number(count), 22, Ink, Qt::AlignCenter, true);
         }
         p.setPen(QPen(CellLine, 2));
         // The eight walls stand half a step between the bins' centres.
         for (int k = 0; k <= 7; ++k) {
           const double x = cx + (k - 3.5) * dx;
           p.drawLine(QPointF(x, floor - 200), QPointF(x, floor));
         }
         p.drawLine(QPointF(cx - 3.5 * dx, floor), QPointF(cx + 3.5 * dx, floor));
         Label(p, QRectF(box.left(), top + 30, 150, 90), QStringLiteral("Galtonova\ndeska"), 21, Muted,
               Qt::AlignLeft | Qt::AlignTop);
         Label(p, QRectF(box.right() - 170, top + 30, 170, 120), QStringLiteral("64 kuliček\nse rozdělí\nv průměru\njako řádek 6"),
               21, Muted, Qt::AlignRight | Qt::AlignTop);
       }},
      {"Binomická věta", "Roznásobíme mocniny dvojčlenu a + b. Koeficienty jsou řádky trojúhelníku:",
       [](QPainter& p, const QRectF& box) {
         const char* lines[] = {
             "(a + b)^{0} = ~r1",
             "(a + b)^{1} = ~r1~ka + ~r1~kb",
             "(a + b)^{2} = a^{2} + ~r2~kab + b^{2}",
             "(a + b)^{3} = a^{3} + ~r3~ka^{2}b + ~r3~kab^{2} + b^{3}",
             "(a + b)^{4} = a^{4} + ~r4~ka^{3}b + ~r6~ka^{2}b^{2} + ~r4~kab^{3} + b^{4}",
         };
         const char* rows[] = {"1", "1   1", "1   2   1", "1   3   3   1", "1   4   6   4   1"};
         for (int i = 0; i < 5; ++i) {
           // The expansions of the powers 0..4 are 58 pixels apart. The red box below repeats
           // their coefficients as the triangle's rows.
           Math(p, lines[i], 29, box.left() + 6, box.top() + 36 + i * 58);
         }
         RoundBox(p, QRectF(box.left() + 170, box.bottom() - 160, 304, 152), QColor(255, 240, 240), Red);
         for (int i = 0; i < 5; ++i)
           Label(p, QRectF(box.left() + 170, box.bottom() - 154 + i * 28, 304, 28), QString::fromUtf8(rows[i]), 22, Red,
                 Qt::AlignCenter, true);
       }},
      {"Binomická věta obecně", "",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left(), box.top(), box.width(), 110), QColor(235, 243, 255), Blue);
         // At 21 px the general formula fits the 644-pixel width on one line.
         Math(p, "(a + b)^{n} = {n|0}a^{n} + {n|1}a^{n−1}b + … + {n|k}a^{n−k}b^{k} + … + {n|n}b^{n}", 21,
              box.center().x(), box.top() + 66, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 130, box.width(), 200),
              "Proč? V součinu $(a + b)(a + b)…(a + b)$ vybíráme z každé závorky buď a, nebo b. "
              "Člen a<sup>n−k</sup>b<sup>k</sup> vznikne tolikrát, kolika způsoby vybereme k závorek, ze kterých "
              "vezmeme b – tedy <b>$„n nad k“$</b> způsoby.",
              22);
         Text(p, QRectF(box.left(), box.top() + 290, box.width(), 40), "Zkouška pro $a = 10$, $b = 1$:", 22);
         Math(p, "11^{2} = 121      11^{3} = 1331      11^{4} = 14641", 32, box.center().x(), box.top() + 380,
              Qt::AlignHCenter, Red);
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              "Číslice mocnin čísla 11 jsou řádky trojúhelníku – dokud se nepřenáší přes desítku.", 21);
       }},
      {"Souměrnost", "",
       [](QPainter& p, const QRectF& box) {
         Math(p, "{n|k} = {n|n − k}", 40, box.center().x(), box.top() + 48, Qt::AlignHCenter, Blue);
         const Grid g = FitGrid(QRectF(box.left(), box.top() + 90, box.width(), 330), 8, 60);
         p.setPen(QPen(Red, 3, Qt::DashLine));
         // The dashed axis runs from above the apex to below row 7, through the grid's centre.
         p.drawLine(QPointF(g.cx, g.top - g.r - 4), QPointF(g.cx, g.top + 7 * g.dy + g.r + 8));
         const QColor pairs[] = {QColor(255, 215, 160), QColor(190, 215, 255), QColor(215, 245, 200), QColor(240, 210, 245)};
         Cells(p, g, 8, [&](int n, int k) {
           Cell c = NumberCell(n, k);
           // d is the cell's distance from the nearer edge. Cells of rows 5..7 with equal d share
           // a colour, except the edges (d = 0) and the middle cell (2k = n). For example, (6, 1)
           // and (6, 5) both have d = 1.
           const int d = std::min(k, n - k);
           if (n >= 5 && 2 * k != n && d >= 1) c.fill = pairs[(d - 1) % 4];
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 122, box.width(), 122),
              "Vybrat k věcí je totéž jako vybrat $n − k$ věcí, které <i>zůstanou</i>. "
              "Proto je trojúhelník souměrný podle svislé osy: čísla stejně vzdálená od levého a od pravého "
              "okraje se rovnají.",
              22);
       }},
      {"Součty řádků", "Sečtěme čísla v každém řádku:",
       [](QPainter& p, const QRectF& box) {
         const Grid g{box.left() + 210, box.top() + 30, 56, 52, 24};
         Cells(p, g, 8, NumberCell);
         for (int n = 0; n < 8; ++n) {
           const double y = g.top + n * g.dy + 10;
           // A row's sum is 2^n, written out as 1 << n.
           const std::string sum = "= " + std::to_string(1 << n);
           Math(p, sum, 24, box.left() + 470, y, Qt::AlignLeft, Ink);
           Math(p, "= ~r2^{" + std::to_string(n) + "}", 24, box.left() + 560, y, Qt::AlignLeft);
         }
         RoundBox(p, QRectF(box.left() + 40, box.bottom() - 86, 564, 76), QColor(255, 240, 240), Red);
         Math(p, "1 + 6 + 15 + 20 + 15 + 6 + 1 = 64 = ~r2^{6}", 25, box.center().x(), box.bottom() - 37,
              Qt::AlignHCenter);
       }},
      {"Proč právě 2ⁿ",
       "Součet řádku n počítá <b>všechny výběry</b> z n věcí. O každé věci rozhodneme jen <b>ano</b>, nebo "
       "<b>ne</b>: to je $2 · 2 · … · 2 = 2<sup>n</sup>$ možností. Pro tři věci A, B, C:",
       [](QPainter& p, const QRectF& box) {
         // The subsets of {A, B, C} by size. counts gives how many cards each column shows, so the
         // empty strings are never drawn.
         const char* groups[4][3] = {{"∅", "", ""}, {"A", "B", "C"}, {"AB", "AC", "BC"}, {"ABC", "", ""}};
         const char* heads[] = {"nic", "1 věc", "2 věci", "3 věci"};
         const int counts[] = {1, 3, 3, 1};
         for (int c = 0; c < 4; ++c) {
           const double x = box.left() + 12 + c * 158;
           Label(p, QRectF(x, box.top() + 10, 140, 30), QString::fromUtf8(heads[c]), 21, Muted);
           for (int i = 0; i < counts[c]; ++i) {
             const QRectF card(x + 20, box.top() + 44 + i * 64, 100, 54);
             RoundBox(p, card, QColor(255, 244, 228), Orange);
             Label(p, card, QString::fromUtf8(groups[c][i]), 28, Ink, Qt::AlignCenter, true);
           }
           Label(p, QRectF(x, box.top() + 236, 140, 44), QString::number(counts[c]), 34, Red, Qt::AlignCenter, true);
         }
         Math(p, "1 + 3 + 3 + 1 = 8 = 2^{3}", 32, box.center().x(), box.top() + 320, Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.bottom() - 96, box.width(), 96),
              "Jinak řečeno: každé číslo přispívá do dvou čísel pod sebou, a proto se součet "
              "s každým dalším řádkem zdvojnásobí.",
              22);
       }},
      {"Úhlopříčky", "Čtěme trojúhelník po úhlopříčkách, rovnoběžně s levým okrajem:",
       [](QPainter& p, const QRectF& box) {
         const QColor diag[] = {QColor(225, 225, 225), QColor(180, 205, 255), QColor(180, 235, 180), QColor(255, 210, 150)};
         // The grid is limited to 330 pixels, leaving room for the four legend lines below it.
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), 330), 9, 70);
         Cells(p, g, 9, [&](int n, int k) {
           Cell c = NumberCell(n, k);
           // Diagonal k is the cells at place k. Only the first four are coloured, to match the
           // legend.
           if (k <= 3) c.fill = diag[k];
           return c;
         });
         const char* names[] = {"jedničky", "přirozená čísla 1, 2, 3, 4, 5, …", "trojúhelníková čísla 1, 3, 6, 10, 15, …",
                                "čtyřstěnná čísla 1, 4, 10, 20, 35, …"};
         for (int k = 0; k < 4; ++k) {
           const double y = box.top() + 336 + k * 34;
           p.setPen(QPen(CellLine, 1.5));
           p.setBrush(diag[k]);
           p.drawEllipse(QPointF(box.left() + 24, y + 14), 14, 14);
           Label(p, QRectF(box.left() + 56, y, 580, 30), QString::fromUtf8(names[k]), 22, Ink, Qt::AlignVCenter | Qt::AlignLeft);
         }
       }},
      {"Trojúhelníková čísla", "Kolik koulí je v trojúhelníku o n řadách?",
       [](QPainter& p, const QRectF& box) {
         // Each triangle of balls takes its own width plus a 22-pixel gap. Its label is n(n + 1) /
         // 2: 1, 3, 6, 10, 15.
         double x = box.left() + 10;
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
           x += width + 22;
         }
         Math(p, "T_{n} = 1 + 2 + … + n = [n(n + 1)|2] = {n + 1|2}", 32, box.center().x(), box.top() + 300,
              Qt::AlignHCenter);
         Text(p, QRectF(box.left(), box.top() + 370, box.width(), 180),
              "Trojúhelníková čísla 1, 3, 6, 10, 15, … leží v Pascalově trojúhelníku na <b>třetí úhlopříčce</b>. "
              "Třeba $T<sub>4</sub> = 10$ stojí v řádku 5 na místě 2.",
              22);
       }},
      {"Čtyřstěnná čísla",
       "Z vrstev 1, 3 a 6 koulí postavíme čtyřstěn z <b>10</b> koulí. Čtyřstěnná čísla 1, 4, 10, 20, 35, … "
       "jsou součty trojúhelníkových čísel.",
       [](QPainter& p, const QRectF& box) {
         // The layers of the tetrahedron side by side, then the same sum in the triangle.
         const auto layer = [&](double cx, double top, int n) {
           for (int row = 0; row < n; ++row)
             for (int i = 0; i <= row; ++i) {
               p.setPen(QPen(QColor(150, 80, 0), 1.5));
               p.setBrush(QColor(255, 190, 90));
               p.drawEllipse(QPointF(cx + (i - row / 2.0) * 30, top + row * 26), 13, 13);
             }
         };
         const double y = box.top() + 20;
         // The layers' tops step up by 13 pixels per extra row, so all three are centred at y +
         // 26, level with the signs between them.
         layer(box.left() + 60, y + 26, 1);
         Math(p, "+", 36, box.left() + 120, y + 44, Qt::AlignHCenter);
         layer(box.left() + 200, y + 13, 2);
         Math(p, "+", 36, box.left() + 280, y + 44, Qt::AlignHCenter);
         layer(box.left() + 380, y, 3);
         Math(p, "= 10", 36, box.left() + 470, y + 44);
         const Grid g{box.left() + 200, box.top() + 150, 62, 50, 24};
         Cells(p, g, 6, [](int n, int k) {
           Cell c = NumberCell(n, k);
           // Hockey stick: place 2 of rows 2..4 holds 1, 3, 6, whose sum 10 stands at row 5, place
           // 3.
           if (k == 2 && n >= 2 && n <= 4) c.fill = QColor(180, 205, 255), c.line = Blue;
           if (n == 5 && k == 3) c.fill = QColor(255, 200, 200), c.line = Red;
           return c;
         });
         Text(p, QRectF(box.left() + 420, box.top() + 200, 224, 220),
              "Pravidlo „hokejky“:<br>$<span class='b'>1 + 3 + 6</span> = <span class='r'>10</span>$<br><br>"
              "Součet čísel na úhlopříčce stojí o řádek níž, o místo vpravo.",
              21);
       }},
      {"Fibonacciho čísla",
       "Napíšeme trojúhelník zarovnaný vlevo a sečteme čísla na <b>mělkých úhlopříčkách</b> "
       "(o řádek výš a o sloupec vpravo). Vyjdou Fibonacciho čísla: každé je součtem dvou předchozích.",
       [](QPainter& p, const QRectF& box) {
         const QColor colours[] = {Red, Blue, DarkGreen, Orange, Purple, Red, Blue, DarkGreen};
         const double x0 = box.left() + 40, y0 = box.top() + 30, step = 50;
         // The triangle is left-aligned, with cell (n, k) at (x0 + k step, y0 + n step). Diagonal
         // m runs from (m, 0) up to (m − m / 2, m / 2), the last cell whose place k does not
         // exceed its row n.
         for (int m = 0; m < 8; ++m) {  // diagonal m: cells (m - k, k)
           const int last = m / 2;
           p.setPen(QPen(colours[m], 4, Qt::SolidLine, Qt::RoundCap));
           // The diagonals' lines are drawn faint, then the opacity is reset for the cells drawn
           // over them.
           p.setOpacity(0.35);
           p.drawLine(QPointF(x0, y0 + m * step), QPointF(x0 + last * step, y0 + (m - last) * step));
           p.setOpacity(1);
         }
         for (int n = 0; n < 8; ++n)
           for (int k = 0; k <= n; ++k) {
             Cell c = NumberCell(n, k);
             c.fill = Qt::white;
             // A cell's outline takes the colour of diagonal n + k.
             c.line = n + k < 8 ? colours[n + k] : CellLine;  // diagonals past 7 are not summed
             DrawCell(p, QPointF(x0 + k * step, y0 + n * step), 19, c);
           }
         // The diagonal sums. For example, m = 4 gives C(4, 0) + C(3, 1) + C(2, 2) = 1 + 3 + 1 =
         // 5.
         int fib[8] = {1, 1, 2, 3, 5, 8, 13, 21};
         for (int m = 0; m < 8; ++m) {
           const QPointF at(box.left() + 540, y0 + m * step);
           Label(p, QRectF(at.x() - 40, at.y() - 20, 120, 40), QString::number(fib[m]), 28, colours[m], Qt::AlignCenter,
                 true);
         }
         Label(p, QRectF(box.left() + 440, box.top() - 8, 200, 24), QStringLiteral("součty"), 20, Muted);
         Math(p, "8 + 13 = 21", 28, box.left() + 300, box.top() + 70);
       }},
      {"Lichá a sudá čísla", "Obarvíme všechna <span class='g'>lichá</span> čísla. Co se objeví?",
       [](QPainter& p, const QRectF& box) {
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), box.height() - 10), 10, 66);
         Cells(p, g, 10, OddCell);
       }},
      {"Stačí počítat se zbytky",
       "Zda je součet lichý, závisí jen na tom, zda jsou lichá sčítaná čísla. Místo čísel proto stačí "
       "psát <span class='g'>1</span> (liché) a 0 (sudé) a počítat podle tabulky:",
       [](QPainter& p, const QRectF& box) {
         // The 3 × 3 table is read row by row. Index i lies in the header when it is in the top
         // row (i < 3) or the left column (i % 3 == 0). The body reads 0 + 0 = 0, 0 + 1 = 1 and 1
         // + 1 = 0.
         const double x = box.left() + 20, y = box.top() + 20, s = 56;
         const char* labels[] = {"+", "0", "1", "0", "0", "1", "1", "1", "0"};
         for (int i = 0; i < 9; ++i) {
           const QRectF cell(x + (i % 3) * s, y + (i / 3) * s, s, s);
           const bool head = i < 3 || i % 3 == 0;
           p.setPen(QPen(CellLine, 2));
           p.setBrush(head ? QColor(225, 232, 242) : (labels[i][0] == '1' ? OddColour : Qt::white));
           p.drawRect(cell);
           Label(p, cell, QString::fromUtf8(labels[i]), 28, Ink, Qt::AlignCenter, true);
         }
         Text(p, QRectF(x, y + 190, 170, 200), "liché + liché<br>= sudé:<br><b>$1 + 1 = 0$</b>", 21);
         const Grid g{box.left() + 420, box.top() + 24, 46, 42, 19};
         Cells(p, g, 10, [](int n, int k) {
           Cell c;
           // Each cell shows its coefficient's parity, 1 or 0, with the ones green as in the
           // parity picture.
           const bool odd = Binom(n, k) % 2 == 1;
           c.text = odd ? "1" : "0";
           if (odd) c.fill = OddColour, c.line = DarkGreen;
           return c;
         });
       }},
      {"Šestnáct řádků", "",
       [](QPainter& p, const QRectF& box) {
         const Grid g = FitGrid(QRectF(box.left(), box.top(), box.width(), 455), 16, 40);
         Cells(p, g, 16, [](int n, int k) {
           Cell c = OddCell(n, k);
           c.text.clear();
           // Even cells are greyed and every number removed, so only the pattern shows.
           if (Binom(n, k) % 2 == 0) c.fill = QColor(248, 248, 248), c.line = QColor(215, 220, 228);
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 82, box.width(), 82),
              "Uprostřed zůstal velký trojúhelník sudých čísel. Kolem něj stojí <b>tři stejné</b> menší "
              "trojúhelníky lichých čísel – a v každém z nich se totéž opakuje.",
              22);
       }},
      {"Vzor se zdvojuje", "",
       [](QPainter& p, const QRectF& box) {
         // 32 rows at no more than 20 pixels a step. Binom still has exact values this far down.
         const Grid g = FitGrid(QRectF(box.left() + 40, box.top(), box.width() - 80, 400), 32, 20);
         Cells(p, g, 32, [](int n, int k) {
           Cell c;
           // A transparent outline makes DrawCell use no pen, so the tiny cells are solid dots.
           c.line = Qt::transparent;
           c.fill = Binom(n, k) % 2 ? OddColour : QColor(244, 244, 244);
           return c;
         });
         // The three copies of rows 0..15 inside rows 0..31.
         const QColor edges[] = {Red, Blue, Orange};
         // The apexes are (row, place) pairs. Each copy covers 16 rows: its lower corners are (row
         // + 15, place) and (row + 15, place + 15).
         const QPoint apexes[] = {{0, 0}, {16, 0}, {16, 16}};
         for (int i = 0; i < 3; ++i) {
           const QPointF a = g.At(apexes[i].x(), apexes[i].y());
           const QPointF l = g.At(apexes[i].x() + 15, apexes[i].y()), r = g.At(apexes[i].x() + 15, apexes[i].y() + 15);
           const double m = g.r + 2;
           p.setPen(QPen(edges[i], 3));
           p.setBrush(Qt::NoBrush);
           // Each outline is pushed out by a little more than a cell radius, so it surrounds the
           // dots instead of cutting through them.
           p.drawPolygon(QPolygonF({a + QPointF(0, -m * 1.4), l + QPointF(-m * 1.3, m), r + QPointF(m * 1.3, m)}));
         }
         Text(p, QRectF(box.left(), box.top() + 420, box.width(), 140),
              "Řádky 0–31 tvoří <b>tři kopie</b> řádků 0–15, ty tři kopie řádků 0–7 a tak dál: "
              "každých 2<sup>k</sup> řádků se vzor zdvojí. Řádky 1, 3, 7, 15, 31 jsou celé liché, "
              "řádky 2, 4, 8, 16 mají liché jen krajní jedničky.",
              21);
       }},
      {"Sierpińského trojúhelník",
       "Z trojúhelníku vyjmeme prostřední čtvrtinu. Totéž uděláme v každém ze tří zbylých trojúhelníků "
       "– a tak dále, donekonečna.",
       [](QPainter& p, const QRectF& box) {
         // Steps 0..3 side by side, each 146 pixels wide and 162 pixels apart. Step 0 is drawn
         // lighter than the others.
         for (int d = 0; d < 4; ++d) {
           const auto t = Equilateral(QPointF(box.left() + 78 + d * 162, box.top() + 20), 146);
           Sierpinski(p, t[0], t[1], t[2], d, d == 0 ? QColor(120, 220, 120) : OddColour);
           Label(p, QRectF(t[1].x(), t[1].y() + 6, 146, 30), QStringLiteral("krok %1").arg(d), 20, Muted);
         }
         // A larger triangle at depth 6, 729 small triangles.
         const auto big = Equilateral(QPointF(box.left() + 170, box.top() + 200), 300);
         Sierpinski(p, big[0], big[1], big[2], 6, OddColour);
         Text(p, QRectF(box.left() + 340, box.top() + 230, 300, 300),
              "Lichá čísla Pascalova trojúhelníku kreslí právě tento obrazec: "
              "2<sup>k</sup> řádků odpovídá k-tému kroku.",
              22);
       }},
      {"Soběpodobnost",
       "Každá ze tří částí je <b>přesnou kopií celku</b>, zmenšenou na polovinu. Útvary, jejichž části "
       "opakují celek, nazýváme <b>fraktály</b>.",
       [](QPainter& p, const QRectF& box) {
         const double w = 380;
         const auto t = Equilateral(QPointF(box.left() + 200, box.top() + 16), w);
         // The midpoints split the triangle into its three half-size copies, each drawn in its own
         // colour at depth 5.
         const QPointF ab = (t[0] + t[1]) / 2, ac = (t[0] + t[2]) / 2, bc = (t[1] + t[2]) / 2;
         Sierpinski(p, t[0], ab, ac, 5, Red);
         Sierpinski(p, ab, t[1], bc, 5, Blue);
         Sierpinski(p, ac, bc, t[2], 5, Orange);
         Text(p, QRectF(box.left() + 410, box.top() + 30, 234, 200),
              "3 kopie<br>v poměru $1 : 2$", 24);
         Math(p, "D = [log 3|log 2] ≈ 1,585", 28, box.left() + 410, box.top() + 200);
         Text(p, QRectF(box.left() + 410, box.top() + 250, 234, 200),
              "Tato <b>dimenze</b> leží mezi čárou (1) a plochou (2).", 21);
       }},
      {"Zbytky po dělení jiným číslem",
       "Místo dvojky můžeme dělit libovolným číslem n. I zbytky stačí <b>sčítat</b>: "
       "zbytek součtu je zbytek součtu zbytků. Například pro $n = 3$:",
       [](QPainter& p, const QRectF& box) {
         Math(p, "7 + 8 = 15    →    ~r1~k + ~g2~k = 3 → ~k0", 28, box.center().x(), box.top() + 34, Qt::AlignHCenter);
         // The grid leaves 62 pixels above for the example sum and 78 below for the text.
         const Grid g = FitGrid(QRectF(box.left(), box.top() + 62, box.width(), box.height() - 140), 9, 52);
         Cells(p, g, 9, [](int n, int k) {
           Cell c;
           // The residue of C(n, k) modulo 3. 0 stays white; 1 and 2 take their legend colours,
           // with residue 1's digit in white.
           const int r = static_cast<int>(Binom(n, k) % 3);
           c.text = QString::number(r);
           c.fill = r == 0 ? Qt::white : Rgb(binomgrid::ResidueColours[r]);
           if (r == 1) c.ink = Qt::white;
           return c;
         });
         Text(p, QRectF(box.left(), box.bottom() - 60, box.width(), 60),
              "Zbytky po dělení 3 v řádcích 0–8. Bílá jsou čísla dělitelná třemi; "
              "zase se objevují trojúhelníky, tentokrát po <b>třech</b>.",
              22);
       }},
      {"Co znamenají barvy",
       "V programu dostane každý zbytek svou barvu – stejnou jako v legendě ovládacího panelu. "
       "Zbytek 0 (číslo dělitelné n) zůstává bílý.",
       [](QPainter& p, const QRectF& box) {
         for (int r = 0; r < 16; ++r) {
           // The 16 residues in two columns of eight: column r / 8, row r % 8.
           const double x = box.left() + 10 + (r / 8) * 170, y = box.top() + 12 + (r % 8) * 44;
           p.setPen(QPen(Ink, 1.5));
           p.setBrush(Rgb(binomgrid::ResidueColours[r]));
           p.drawRect(QRectF(x, y, 70, 30));
           Label(p, QRectF(x + 80, y, 70, 30), QString::number(r), 24, Ink, Qt::AlignVCenter | Qt::AlignLeft, true);
         }
         // 64 rows modulo 4, enlarged three times into about 195 × 192 pixels.
         ResiduePixels(p, QPointF(box.left() + 500, box.top() + 10), 4, 64, 3);
         Label(p, QRectF(box.left() + 360, box.top() + 206, 280, 30), QStringLiteral("64 řádků modulo 4"), 20, Muted);
         Text(p, QRectF(box.left() + 360, box.top() + 250, 284, 160),
              "Každé číslo je jeden pixel; řádek 1 leží nahoře, řádek 689 na dolním okraji obrázku.", 20);
       }},
      {"Lucasova věta",
       "Pro <b>prvočíslo</b> p zapíšeme n i k v soustavě o základu p. Zbytek „n nad k“ po dělení p je "
       "roven zbytku součinu kombinačních čísel z číslic na stejných místech. Pro $p = 2$:",
       [](QPainter& p, const QRectF& box) {
         RoundBox(p, QRectF(box.left(), box.top(), box.width(), 76), QColor(225, 248, 225), DarkGreen);
         Text(p, QRectF(box.left() + 16, box.top() + 8, box.width() - 32, 70),
              "<b>„n nad k“ je liché, právě když každá jednička ve dvojkovém zápisu k stojí i v zápisu n.</b>", 22);
         // n above k in binary; a one of k missing in n is marked red.
         const auto example = [&](double y, int n, int k, const char* formula) {
           const double x = box.left() + 110;
           // n and k are shown as four bits each, from the highest bit on the left. A one of k
           // that n lacks is red. For example, 12 = 1100 and 3 = 0011: both ones of k are missing,
           // and C(12, 3) = 220 is even.
           for (int line = 0; line < 2; ++line) {
             const int value = line == 0 ? n : k;
             Label(p, QRectF(x - 110, y + line * 46, 100, 40), QStringLiteral("%1 = %2").arg(line == 0 ? "n" : "k").arg(value),
                   23, Ink, Qt::AlignVCenter | Qt::AlignRight);
             for (int b = 3; b >= 0; --b) {
               const bool one = (value >> b) & 1;
               const bool missing = line == 1 && one && !((n >> b) & 1);
               const QRectF cell(x + (3 - b) * 44, y + line * 46, 40, 40);
               p.setPen(QPen(CellLine, 2));
               p.setBrush(one ? (missing ? QColor(255, 190, 190) : QColor(190, 240, 190)) : Qt::white);
               p.drawRect(cell);
               Label(p, cell, one ? "1" : "0", 24, Ink, Qt::AlignCenter, true);
             }
           }
           Math(p, formula, 30, x + 200, y + 56);
         };
         // 13 = 1101 holds 4 = 0100's one, so C(13, 4) = 715 is odd.
         example(box.top() + 100, 13, 4, "{13|4} = 715   ~gliché");
         example(box.top() + 215, 12, 3, "{12|3} = 220   ~rsudé");
         Text(p, QRectF(box.left(), box.top() + 345, box.width(), 58),
              "Pro $p = 3$: $7 = 21<sub>3</sub>$ a $4 = 11<sub>3</sub>$, zbytek je $„2 nad 1“ · „1 nad 1“ = 2$. "
              "Opravdu: $35 = 11 · 3 + 2$.",
              21);
       }},
      {"Vyzkoušejte sami",
       "Po prezentaci se ovládací panel rozšíří. Zvolte <b>mod 2</b> až <b>mod 16</b> a sledujte, jak "
       "obrázek vzniká. <b>Stop</b> kreslení zastaví, <b>Vymaž</b> obrázek smaže.",
       [](QPainter& p, const QRectF& box) {
         const int moduli[] = {3, 4, 5};
         for (int i = 0; i < 3; ++i) {
           // Three small residue pictures of 192 rows, one pixel per number, 215 pixels apart.
           ResiduePixels(p, QPointF(box.left() + 107 + i * 215, box.top() + 4), moduli[i], 192, 1);
           Label(p, QRectF(box.left() + i * 215, box.top() + 198, 214, 30), QStringLiteral("mod %1").arg(moduli[i]), 22,
                 Ink, Qt::AlignCenter, true);
         }
         Text(p, QRectF(box.left(), box.top() + 232, box.width(), 260),
              "• Jak vypadají obrázky pro prvočísla 3, 5, 7, 11, 13?<br>"
              "• Co mají společného moduly 2, 4, 8 a 16?<br>"
              "• Co uvidíte pro $6 = 2 · 3$? Najdete v něm mod 2 a mod 3?<br>"
              "• Kreslete bez mazání: mod 3 přes mod 2. Co znamenají místa, kde zůstala červená?",
              20);
         Label(p, QRectF(box.left(), box.bottom() - 34, box.width(), 34),
               QStringLiteral("Pokračujte stisknutím klávesy."), 22, BandColour, Qt::AlignCenter, true);
       }},
  };
  return slides;
}

// The index counts from 0, and the page number shown is index + 1.
void DrawSlide(QPainter& p, int index) {
  const Slide& slide = Slides()[index];
  Page(p, QString::fromUtf8(slide.title), index + 1);
  double used = 0;
  // The figure starts 18 pixels below the text's height. A slide without text gives its figure the
  // whole Body.
  if (slide.text[0] != '\0') used = Text(p, Body, QString::fromUtf8(slide.text), 23) + 18;
  if (slide.figure) slide.figure(p, Body.adjusted(0, used, 0, 0));
}

// "S_Cisl": rows 0..15 written out, the odd numbers green.
void DrawNumbersPicture(QPainter& p) {
  Page(p, QStringLiteral("Lichá čísla v řádcích 0 až 15"), 0);
  // The grid is fixed so that 16 rows fit: row 15's centre lies at 118 + 15 · 34 = 628, and its
  // circles end above the footer rule at 664.
  const Grid g{350, 118, 41.5, 34, 19.5};
  Cells(p, g, 16, OddCell);
  Label(p, QRectF(28, 96, 250, 60), QStringLiteral("zeleně: lichá čísla"), 21, DarkGreen,
        Qt::AlignLeft | Qt::AlignTop, true);
}

// The animation: the numbered triangle turns into the parity pattern.  Every
// frame draws rows 0..R-1 into the square of the parity picture (rows from
// pixel row 10, 512 pixels high, centred on column 350), R growing to 512,
// where one number is one pixel, as in the parity picture that follows.
void DrawAnimationFrame(QPainter& p, int frame) {
  // Each frame holds its row count and the opacities of the numbers and of the even cells'
  // outlines. Both are 0 from frame 4 on.
  struct Step {
    int rows;
    double numbers;  // opacity of the numbers
    double evens;    // opacity of the even cells' outlines
  };
  static constexpr Step steps[binomgrid::AnimationFrames] = {
      {16, 1, 1}, {16, 0.6, 0.8}, {16, 0.25, 0.5}, {16, 0, 0.2}, {16, 0, 0},  {20, 0, 0},  {24, 0, 0},
      {32, 0, 0}, {48, 0, 0},     {64, 0, 0},      {96, 0, 0},   {128, 0, 0}, {256, 0, 0}, {512, 0, 0}};
  // frame counts from 1, as in the animation's file names.
  const Step& step = steps[frame - 1];
  p.fillRect(QRect(0, 0, Side, Side), Qt::white);
  // s is the cell size: 16 rows give 32 pixels, 64 rows give 8. From 96 rows on, s falls below 6
  // and the frames switch to whole-pixel squares.
  const double s = 512.0 / step.rows;
  if (s >= 6) {
    for (int q = 0; q < step.rows; ++q)
      for (int j = 0; j <= q; ++j) {
        // Row q's centre lies at 10 + (q + 0.5) s, and the cells are centred on column 351.
        const QPointF at(351 + (j - q / 2.0) * s, 10 + (q + 0.5) * s);
        const bool odd = Odd(q, j);
        Cell c;
        QColor evenFill = CellFill;
        evenFill.setAlphaF(step.evens);
        c.fill = odd ? OddColour : evenFill;
        // Odd cells stay fully green. Even cells fade with step.evens, both fill and outline.
        c.line = odd ? OddColour : QColor(150, 165, 185, static_cast<int>(255 * step.evens));
        if (step.numbers > 0) {
          // Numbers show only while step.numbers is above 0, which the table allows only in 16-row
          // frames, well within Binom's rows.
          c.text = QString::number(Binom(q, j));  // only the first frames, 16 rows
          c.ink = QColor(26, 26, 26, static_cast<int>(255 * step.numbers));
        }
        // A cell with nothing visible left is not drawn at all.
        if (odd || step.evens > 0 || step.numbers > 0) DrawCell(p, at, s * 0.47, c);
      }
  } else {
    // Whole pixels: row q on pixel rows 10 + q s, columns as in the parity picture.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The cell size is rounded down to whole pixels: 96 rows give 5, 128 give 4, 256 give 2 and
    // 512 give 1.
    const int cell = static_cast<int>(s);
    std::vector<uint8_t> previous(step.rows + 1, 0), current(step.rows + 1, 0);
    for (int q = 0; q < step.rows; ++q) {
      current[0] = current[q] = 1;
      // Parity only: the exclusive or of the two entries above is their sum modulo 2.
      for (int j = 1; j < q; ++j) current[j] = previous[j - 1] ^ previous[j];
      for (int j = 0; j <= q; ++j)
        if (current[j]) p.fillRect(QRect(350 + (j - q / 2) * cell - (q % 2) * cell / 2, 10 + q * cell, cell, cell), OddColour);
      std::swap(previous, current);
    }
    p.restore();
  }
  // The caption band covers the bottom 100 pixels, below the triangle.
  p.fillRect(QRect(0, 600, Side, 100), BandColour);
  // Rows are added from the first frame that shows more than the first 16.
  const bool first16 = step.rows == steps[0].rows;
  const QString caption =
      first16       ? QStringLiteral("Lichá čísla jsou zelená; čísla samotná už nepotřebujeme.")
      : frame < 14  ? QStringLiteral("Přidáváme další řádky: %1 řádků.").arg(step.rows)
                    : QStringLiteral("512 řádků, každé číslo jeden pixel. Po stisku klávesy "
                                     "obrazec nakreslí počítač řádek po řádku.");
  // Under --check, a frame whose caption says rows are added must show more rows than the frame
  // before it. Otherwise Problem does nothing.
  if (frame > 1 && caption.startsWith(QStringLiteral("Přidáváme")) && step.rows <= steps[frame - 2].rows)
    Problem(QStringLiteral("frame %1 says rows are added but shows %2 rows, as before").arg(frame).arg(step.rows));
  Label(p, QRectF(28, 600, 644, 100), caption, 22, Qt::white, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
        true);
}

// ----------------------------------------------------------------- output

bool WriteJpeg(const QImage& picture, const std::string& path) {
  // RGB888 gives three bytes per pixel, the layout declared to libjpeg with JCS_RGB. Each scanline
  // is handed over as it stands.
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "binomgrid_pictures: cannot create %s\n", path.c_str());
    return false;
  }
  // libjpeg's default error handler ends this tool with its message, which
  // fails the build step: what a build tool should do.
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The standard error manager's handler exits the process, so a failure never returns here.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 90. TRUE limits the quantisation tables to baseline JPEG values.
  jpeg_set_quality(&info, 90, TRUE);
  // Full colour resolution: thin coloured lines and pixels keep their colour.
  for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg takes a non-const row pointer but only reads the row.
    JSAMPROW row = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // A write error counts even when closing succeeds, and a failed close counts too.
  const bool ok = std::ferror(file) == 0;
  return std::fclose(file) == 0 && ok;
}

bool Render(const std::string& path, const std::function<void(QPainter&)>& draw) {
  // The painter lives in the inner scope, so its painting is complete before the picture is
  // written.
  QImage picture(Side, Side, QImage::Format_RGB32);
  {
    QPainter p(&picture);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    draw(p);
  }
  return WriteJpeg(picture, path);
}

}  // namespace

// A binomial coefficient drawn after a brush was left set: its brackets
// must be strokes, so no pixel takes the brush's colour.
void CheckFormulaBrackets() {
  // The brush is magenta, a colour the formula never draws. Any magenta pixel left after drawing
  // means a bracket was filled.
  QImage picture(200, 120, QImage::Format_RGB32);
  picture.fill(Qt::white);
  {
    QPainter p(&picture);
    p.setBrush(QColor(255, 0, 255));
    Math(p, "{n|k}", 60, 100, 80, Qt::AlignHCenter);
  }
  int filled = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) filled += picture.pixelColor(x, y) == QColor(255, 0, 255);
  if (filled > 0) Problem(QStringLiteral("the brackets of \"{n|k}\" are filled: %1 pixels").arg(filled));
}

// --check: draws every picture without writing it and reports what breaks
// the rules of the pictures' texts and captions.
int Check() {
  std::vector<std::string> problems;
  // Problems points to the local vector only while the pictures are drawn, and is reset before the
  // vector goes away.
  Problems = &problems;
  QImage picture(Side, Side, QImage::Format_RGB32);
  QPainter p(&picture);
  // Every picture is drawn into the same image, and nothing is written. Only the reported problems
  // matter.
  for (int k = 1; k <= binomgrid::SlideCount; ++k) DrawSlide(p, k - 1);
  DrawNumbersPicture(p);
  for (int k = 1; k <= binomgrid::AnimationFrames; ++k) DrawAnimationFrame(p, k);
  CheckFormulaBrackets();
  Problems = nullptr;
  for (const std::string& problem : problems) std::fprintf(stderr, "binomgrid_pictures: %s\n", problem.c_str());
  return problems.empty() ? 0 : 1;
}

int main(int argc, char* argv[]) {
  // QGuiApplication must exist before any font, text layout or QPainter is used.
  QGuiApplication app(argc, argv);
  if (argc == 2 && std::string_view(argv[1]) == "--check") return Check();
  if (argc != 2) {
    std::fprintf(stderr, "usage: binomgrid_pictures FOLDER | --check\n");
    return 2;
  }
  std::string folder = argv[1];
  // A '/' is added so that the paths built from folder, such as folder + "Data/Anim", are well
  // formed.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::error_code ec;
  // This creates Data and Data/Anim together; a folder that already exists is no error.
  std::filesystem::create_directories(folder + "Data/Anim", ec);
  if (ec) {
    std::fprintf(stderr, "binomgrid_pictures: cannot create %sData/Anim: %s\n", folder.c_str(), ec.message().c_str());
    return 1;
  }
  // The table's size must match SlideCount, which the presentation also uses; otherwise nothing is
  // written.
  if (Slides().size() != binomgrid::SlideCount) {
    std::fprintf(stderr, "binomgrid_pictures: %zu slides in the table, %d expected\n", Slides().size(),
                 binomgrid::SlideCount);
    return 1;
  }
  bool ok = true;
  // &= keeps going after a failed file, so every file is attempted and the exit status reports
  // whether any failed.
  for (int k = 1; k <= binomgrid::SlideCount; ++k)
    ok &= Render(binomgrid::SlidePath(folder, k), [k](QPainter& p) { DrawSlide(p, k - 1); });
  ok &= Render(binomgrid::NumbersPicturePath(folder), DrawNumbersPicture);
  for (int k = 1; k <= binomgrid::AnimationFrames; ++k)
    ok &= Render(binomgrid::AnimationFramePath(folder, k), [k](QPainter& p) { DrawAnimationFrame(p, k); });
  return ok ? 0 : 1;
}
