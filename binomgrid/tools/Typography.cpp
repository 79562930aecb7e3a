#include "binomgrid/tools/Typography.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace binomgrid::pictures {

namespace {

// What the checks find wrong in the texts; null when pictures are written.
std::vector<std::string>* Problems = nullptr;
// The picture being drawn and the rectangles its texts cover so far.
QString PictureName;
struct Placed {
  QRectF rect;
  QString text;
};
std::vector<Placed> PlacedTexts;

const QChar NoBreakSpace(0x00A0);

// The one-letter words that must not end a line, in the pictures' language.
QString OneLetterWords() {
  return QCoreApplication::translate("binomgrid::pictures", "vkszouaiVKSZOUAI",
                                     "the one-letter words that must not end a line, each letter once");
}

// --check: a text keeps to its box's width (a pixel of rounding allowed); a
// label also to its box's height, a rich text (whose box only starts it) to
// the body of the page, above the footer's rule.  Nor may it overlap a text
// placed before it in the same picture by more than the lines' leading.
void Occupies(const QRectF& taken, const QRectF& box, const QString& text, bool rich) {
  if (Problems == nullptr) return;
  const QString what = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(50);
  const bool tooTall = rich ? taken.bottom() > Body.bottom() + 10 : taken.height() > box.height() + 1;
  if (taken.width() > box.width() + 1 || tooTall)
    Problem(QStringLiteral("%1: \"%2\" takes %3x%4 px from y = %5, its box is %6x%7 px")
                .arg(PictureName, what)
                .arg(taken.width(), 0, 'f', 0)
                .arg(taken.height(), 0, 'f', 0)
                .arg(taken.top(), 0, 'f', 0)
                .arg(box.width(), 0, 'f', 0)
                .arg(box.height(), 0, 'f', 0));
  TextPlaced(taken, what);
}

}  // namespace

void CollectProblems(std::vector<std::string>* problems) { Problems = problems; }

void Problem(const QString& what) {
  if (Problems != nullptr) Problems->push_back(what.toStdString());
}

void TextPlaced(const QRectF& taken, const QString& what) {
  if (Problems == nullptr) return;
  constexpr double Leading = 3;
  for (const Placed& other : PlacedTexts) {
    const QRectF common = other.rect.intersected(taken);
    if (common.width() > Leading && common.height() > Leading)
      Problem(QStringLiteral("%1: \"%2\" runs into \"%3\"").arg(PictureName, what, other.text));
  }
  PlacedTexts.push_back({taken, what});
}

void BeginPicture(const QString& name) {
  PictureName = name;
  PlacedTexts.clear();
}

QString Typeset(const QString& text) {
  QString out;
  out.reserve(text.size());
  bool formula = false, tag = false;
  for (const QChar c : text) {
    if (c == QLatin1Char('$') && !tag) {
      formula = !formula;
      continue;
    }
    if (c == QLatin1Char('<')) tag = true;
    if (c == QLatin1Char('>')) tag = false;
    out += (formula && !tag && c == QLatin1Char(' ')) ? NoBreakSpace : c;
  }
  const QRegularExpression oneLetter(QStringLiteral("(?<![\\p{L}\\p{N}&;])([%1]) ")
                                         .arg(QRegularExpression::escape(OneLetterWords())));
  out.replace(oneLetter, QStringLiteral("\\1") + NoBreakSpace);
  return out;
}

QStringList Formulas(const QString& text) {
  QStringList formulas;
  static const QRegularExpression marked(QStringLiteral("\\$([^$]*)\\$"));
  static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
  for (auto it = marked.globalMatch(text); it.hasNext();) {
    QString f = it.next().captured(1);
    f.remove(tags);
    f.replace(QLatin1Char(' '), NoBreakSpace);
    formulas << f;
  }
  return formulas;
}

namespace {

// --check: every line of a laid-out text, as it shows.
void CheckLines(const QTextDocument& doc, const QString& source, double px) {
  if (Problems == nullptr) return;
  const double height = doc.size().height();  // lays the text out
  QStringList lines;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << block.text().mid(line.textStart(), line.textLength());
    }
  }
  const QString where = PictureName + QStringLiteral(": ") + source.left(50);
  for (int i = 0; i + 1 < lines.size(); ++i) {
    // <br> breaks are U+2028 inside one block; such a line may end anywhere.
    const QString line = lines[i];
    if (line.endsWith(QChar(0x2028))) continue;
    const QStringList words = line.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty() && words.last().size() == 1 && OneLetterWords().contains(words.last()))
      Problem(QStringLiteral("\"%1\" ends with \"%2\": %3").arg(line.trimmed(), words.last(), where));
  }
  for (const QString& formula : Formulas(source)) {
    bool whole = false;
    for (const QString& line : lines) whole = whole || line.contains(formula);
    if (!whole) Problem(QStringLiteral("formula \"%1\" broken across lines: %2").arg(formula, where));
  }
  // The line spacing: 125 % of the font's.
  if (lines.size() >= 2) {
    const double natural = QFontMetricsF(Sans(px)).lineSpacing();
    const double perLine = height / lines.size();
    if (perLine < 1.15 * natural)
      Problem(QStringLiteral("lines %1 px apart, the font's own spacing is %2 px: %3")
                  .arg(perLine, 0, 'f', 1)
                  .arg(natural, 0, 'f', 1)
                  .arg(where));
  }
}

}  // namespace

double Text(QPainter& p, const QRectF& box, const QString& source, double px, Qt::Alignment align) {
  const QString html = Typeset(source);
  QTextDocument doc;
  doc.setDefaultFont(Sans(px));
  doc.setDocumentMargin(0);
  doc.setTextWidth(box.width());
  doc.setDefaultStyleSheet(QStringLiteral(
      "b { color: #1f3a5f; } .g { color: #008200; font-weight: bold; } .r { color: #d62828; font-weight: bold; }"
      " .b { color: #1e64d2; font-weight: bold; } .o { color: #d27400; font-weight: bold; }"));
  const char* alignName = (align & Qt::AlignHCenter) ? "center" : "left";
  // QString::arg leaves a percent sign alone: "125%" reaches Qt as it stands.
  doc.setHtml(QStringLiteral("<div style='color: #1a1a1a; line-height: 125%; text-align: %1'>%2</div>")
                  .arg(QLatin1String(alignName), html));
  CheckLines(doc, source, px);
  const double left = (align & Qt::AlignHCenter) ? box.left() + (box.width() - doc.idealWidth()) / 2 : box.left();
  // The lines' height without the leading below the last one.
  const double natural = QFontMetricsF(Sans(px)).lineSpacing();
  int lines = 0;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) lines += block.layout()->lineCount();
  const double height = doc.size().height() - std::max(0.0, doc.size().height() / std::max(1, lines) - natural);
  Occupies(QRectF(left, box.top(), doc.idealWidth(), height), box, doc.toPlainText(), true);
  p.save();
  p.translate(box.topLeft());
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette.setColor(QPalette::Text, Ink);
  doc.documentLayout()->draw(&p, context);
  p.restore();
  return doc.size().height();
}

void Label(QPainter& p, const QRectF& box, const QString& text, double px, const QColor& colour, int flags,
           bool bold) {
  p.setFont(Sans(px, bold));
  p.setPen(colour);
  const QString typeset = Typeset(text);
  Occupies(QFontMetricsF(p.font()).boundingRect(box, flags, typeset), box, text, false);
  p.drawText(box, flags, typeset);
}

}  // namespace binomgrid::pictures
