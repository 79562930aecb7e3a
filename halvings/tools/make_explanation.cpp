// Draws halvings' explanatory picture and writes it as a 24-bit BMP:
//   halvings_make_explanation OUTPUT.bmp [cs|en]
// in the notation of the language given (Czech without one): a homothety
// with centre S and ratio 0.5 is H(S; 0.5) in Czech and H(S, 0.5) in English.
// Formulas are glyph outlines (DejaVu Sans, which has the script capitals M
// and H and the n-ary union) scaled to fit their boxes and filled with
// anti-aliasing; subscripts are smaller glyphs below the baseline.
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "halvings/Explanation.h"
#include "Graph2d/qt/DrawingWindow.h"
#include "Graph2d/core/PictureFiles.h"

namespace {

using halvings::Region;
namespace ex = halvings::explanation;

constexpr double Em = 100.0;  // glyphs are laid out at this pixel size, then scaled
const QChar ScriptM(0x2133);
const QChar ScriptH(0x210B);
const QChar NaryUnion(0x22C3);
const QChar Union(0x222A);

QColor ToQColor(g2d::Rgb c) { return QColor(c.r, c.g, c.b); }

QFont FormulaFont(double pixels) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(true);
  return f;
}

// One line of a formula: coloured glyph outlines along a baseline at y = 0.
class Formula {
 public:
  // Text at the given size (in Em) raised by rise Em (negative: lower).
  Formula& Text(const QString& s, g2d::Rgb colour, double size = 1.0, double rise = 0.0) {
    const QFont f = FormulaFont(size * Em);
    QPainterPath path;
    path.addText(QPointF(penX_, -rise * Em), f, s);
    Add(path, colour);
    penX_ += QFontMetricsF(f).horizontalAdvance(s);
    return *this;
  }
  Formula& Sub(const QString& s, g2d::Rgb colour) { return Text(s, colour, 0.6, -0.22); }
  Formula& Gap(double em) {
    penX_ += em * Em;
    return *this;
  }
  // A script capital with a subscript: M1, H2, ...
  Formula& Indexed(QChar capital, const QString& index, g2d::Rgb colour) {
    return Text(QString(capital), colour).Sub(index, colour);
  }
  // A big union sign with its upper limit above and its lower limit below.
  Formula& BigUnion(const QString& upper, const QString& lower, g2d::Rgb colour) {
    const double size = 1.6;
    const QFont big = FormulaFont(size * Em);
    const QFont small = FormulaFont(0.55 * Em);
    const QString sign(NaryUnion);
    QPainterPath signPath;
    signPath.addText(QPointF(penX_, 0.35 * Em), big, sign);
    const QRectF s = signPath.boundingRect();
    const QFontMetricsF sm(small);
    QPainterPath limits;
    const double gap = 0.12 * Em;
    limits.addText(QPointF(s.center().x() - sm.horizontalAdvance(upper) / 2, s.top() - gap - sm.descent()),
                   small, upper);
    limits.addText(QPointF(s.center().x() - sm.horizontalAdvance(lower) / 2, s.bottom() + gap + sm.ascent() * 0.75),
                   small, lower);
    Add(signPath, colour);
    Add(limits, colour);
    penX_ += QFontMetricsF(big).horizontalAdvance(sign);
    return *this;
  }

  [[nodiscard]] QRectF Bounds() const {
    QRectF r;
    for (const auto& p : pieces_) r = r.united(p.path.boundingRect());
    return r;
  }
  void Paint(QPainter& painter, const QTransform& t) const {
    for (const auto& p : pieces_) painter.fillPath(t.map(p.path), ToQColor(p.colour));
  }

 private:
  struct Piece {
    QPainterPath path;
    g2d::Rgb colour;
  };
  void Add(const QPainterPath& path, g2d::Rgb colour) { pieces_.push_back({path, colour}); }

  std::vector<Piece> pieces_;
  double penX_ = 0;
};

enum class Align { Left, Centre, Right };

// A formula line and the pixel box it must stay in.
struct Placed {
  Formula formula;
  Region box;
  Align align;
};

// The largest scale at which every line fits its box, with half a pixel of
// margin so that no anti-aliased edge leaves the box.
double FittingScale(const std::vector<Placed>& lines) {
  double scale = 1e9;
  for (const Placed& l : lines) {
    const QRectF b = l.formula.Bounds();
    const double w = l.box.right - l.box.left;
    const double h = l.box.bottom - l.box.top;
    scale = std::min({scale, w / b.width(), h / b.height()});
  }
  return scale;
}

void PaintLines(QPainter& painter, const std::vector<Placed>& lines, double scale) {
  for (const Placed& l : lines) {
    const QRectF b = l.formula.Bounds();
    // The box in continuous coordinates: pixel x covers [x, x + 1).
    const double left = l.box.left + 0.5, right = l.box.right + 0.5;
    const double top = l.box.top + 0.5, bottom = l.box.bottom + 0.5;
    const double w = b.width() * scale, h = b.height() * scale;
    double x = left;
    if (l.align == Align::Centre) x = (left + right - w) / 2;
    if (l.align == Align::Right) x = right - w;
    const double y = (top + bottom - h) / 2;
    QTransform t;
    t.translate(x, y);
    t.scale(scale, scale);
    t.translate(-b.left(), -b.top());
    l.formula.Paint(painter, t);
  }
}

enum class Notation { Czech, English };
Notation g_notation = Notation::Czech;

// "M_i = H_i(M)" above "H_i(S_i; 0.5)" (Czech) or "H_i(S_i, 0.5)" (English).
std::vector<Placed> TextItem(const QString& i, g2d::Rgb colour, Region line1, Region line2, Align align) {
  Formula first, second;
  first.Indexed(ScriptM, i, colour).Gap(0.25).Text("=", colour).Gap(0.25).Indexed(ScriptH, i, colour);
  first.Text("(", colour).Text(QString(ScriptM), colour).Text(")", colour);
  second.Indexed(ScriptH, i, colour).Text("(", colour).Text("S", colour).Sub(i, colour);
  second.Text(g_notation == Notation::Czech ? "; 0.5)" : ", 0.5)", colour);
  return {{first, line1, align}, {second, line2, align}};
}

Placed LabelItem(const QString& i, g2d::Rgb colour, Region box, Align align) {
  Formula f;
  f.Text("S", colour).Sub(i, colour);
  return {f, box, align};
}

// M = M1 u M2 u M3 = U M_i, the last union from i = 1 to 3.
Placed UnionItem() {
  const g2d::Rgb k = g2d::Black;
  Formula f;
  f.Text(QString(ScriptM), k).Gap(0.2).Text("=", k).Gap(0.2);
  f.Indexed(ScriptM, "1", ex::DarkRed).Gap(0.15).Text(QString(Union), k).Gap(0.15);
  f.Indexed(ScriptM, "2", ex::Blue).Gap(0.15).Text(QString(Union), k).Gap(0.15);
  f.Indexed(ScriptM, "3", ex::Purple).Gap(0.2).Text("=", k).Gap(0.2);
  f.BigUnion("3", "i=1", k).Gap(0.1).Indexed(ScriptM, "i", k);
  const Region box = ex::Items[6].box;
  return {f, box, Align::Centre};
}

bool FontHasTheSymbols() {
  const QFont f = FormulaFont(Em);
  if (QFontInfo(f).family() != QStringLiteral("DejaVu Sans")) return false;
  const QFontMetricsF m(f);
  for (QChar c : {ScriptM, ScriptH, NaryUnion, Union})
    if (!m.inFont(c)) return false;
  return true;
}

QImage DrawExplanation() {
  QImage image(ex::Width, ex::Height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);

  // The three text items share one size; M's edges pass close to their
  // second lines, so those lines end (or start) short of the box.
  std::vector<Placed> texts;
  for (auto&& l : TextItem("1", ex::DarkRed, {23, 306, 193, 343}, {23, 353, 163, 390}, Align::Left))
    texts.push_back(l);
  for (auto&& l : TextItem("2", ex::Blue, {509, 305, 687, 343}, {533, 353, 687, 390}, Align::Right))
    texts.push_back(l);
  for (auto&& l : TextItem("3", ex::Purple, {124, 123, 298, 160}, {124, 170, 270, 207}, Align::Left))
    texts.push_back(l);
  PaintLines(painter, texts, FittingScale(texts));

  // Labels: S1 below left of its dot, S2 below right, S3 above.
  const std::vector<Placed> labels{
      LabelItem("1", ex::DarkRed, {91, 492, 111, 524}, Align::Right),
      LabelItem("2", ex::Blue, {587, 492, 611, 523}, Align::Left),
      LabelItem("3", ex::Purple, {340, 44, 363, 76}, Align::Centre),
  };
  PaintLines(painter, labels, FittingScale(labels));

  const std::vector<Placed> formula{UnionItem()};
  PaintLines(painter, formula, FittingScale(formula));

  painter.setBrush(Qt::black);
  for (const ex::Dot& d : ex::Dots) painter.drawEllipse(QRectF(d.left, d.top, ex::DotSize, ex::DotSize));
  painter.end();

  const QRgb grey = qRgb(ex::EdgeGrey.r, ex::EdgeGrey.g, ex::EdgeGrey.b);
  for (int y = 0; y < ex::Height; ++y) image.setPixel(ex::Width - 1, y, grey);
  for (int x = 0; x < ex::Width; ++x) image.setPixel(x, ex::Height - 1, grey);
  return image;
}


}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString language = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("cs");
  if (argc < 2 || argc > 3 || (language != QStringLiteral("cs") && language != QStringLiteral("en"))) {
    std::fprintf(stderr, "usage: %s OUTPUT.bmp [cs|en]\n", argv[0]);
    return 2;
  }
  g_notation = language == QStringLiteral("en") ? Notation::English : Notation::Czech;
  if (!FontHasTheSymbols()) {
    std::fprintf(stderr,
                 "error: the font DejaVu Sans (Debian package fonts-dejavu-core) with the script "
                 "capitals M and H and the union signs is needed to draw the explanatory picture\n");
    return 1;
  }
  try {
    g2d::SaveBmp(g2d::SurfaceFromImage(DrawExplanation()), argv[1]);
  } catch (const g2d::PlatformError& e) {
    std::fprintf(stderr, "error: %s\n", e.what());
    return 1;
  }
  return 0;
}
