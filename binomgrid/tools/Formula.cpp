/*
 * Lays out and paints a small formula markup with a QPainter: {top|bottom} is a binomial
 * coefficient between curved brackets, [top|bottom] a fraction with a bar, ^{...} and _{...} a
 * smaller raised or lowered part, ~ and a letter a change of colour, and everything else plain
 * text in Sans. Run walks the string once, either only measuring or also painting, and recurses
 * into each bracketed or scripted part at a smaller size. Draw measures first to apply the
 * alignment, then paints. Math wraps both, reports a formula that leaves the page's margins and
 * records its box.
 */
#include "binomgrid/tools/Formula.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

#include "binomgrid/tools/Typography.h"

namespace binomgrid::pictures {

namespace {

// The index of the bracket that closes the one at `open` ({} and [] nest);
// the end of s when none does.
size_t Closing(std::string_view s, size_t open) {
  // Any { or [ raises the depth and any } or ] lowers it, so the two kinds are not matched against
  // each other; the bracket at open is counted too. For "{a{b}c}d" from 0 the result is 6.
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    if (s[i] == '{' || s[i] == '[') ++depth;
    if ((s[i] == '}' || s[i] == ']') && --depth == 0) return i;
  }
  return s.size();
}

// The index of the first '|' outside any bracket: where the upper part of a
// coefficient or fraction ends; the end of s when there is none.
size_t Bar(std::string_view s) {
  // For "{n|k}|m" the bar inside the braces is skipped and 5 is returned.
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '{' || s[i] == '[') ++depth;
    if (s[i] == '}' || s[i] == ']') --depth;
    if (s[i] == '|' && depth == 0) return i;
  }
  return s.size();
}

}  // namespace

Formula::Size Formula::Measure(std::string_view s, double px) {
  // Measuring starts from the ink colour on a copy, because Run may change the colour it is given.
  QColor c = ink_;
  return Run(s, px, 0, 0, false, c);
}

double Formula::Draw(std::string_view s, double px, double x, double y, Qt::Alignment align) {
  const Size size = Measure(s, px);
  // y is the baseline and only x moves, by half or all of the width; without either flag the
  // formula starts at x.
  if (align & Qt::AlignHCenter) x -= size.w / 2;
  if (align & Qt::AlignRight) x -= size.w;
  QColor c = ink_;
  Run(s, px, x, y, true, c);
  return size.w;
}

QColor Formula::Colour(char c) const {
  switch (c) {
    case 'r': return Red;
    case 'g': return DarkGreen;
    case 'b': return Blue;
    case 'o': return Orange;
    default: return ink_;
  }
}

// Returns the width and the ascent and descent about base. A ~ change lasts to the end of the
// current part; each bracketed or scripted part works on a copy, so its changes stay inside it.
Formula::Size Formula::Run(std::string_view s, double px, double x, double base, bool draw, QColor& colour) {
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
      // At px = 20 the parts are 16 high, a coefficient gets pad 8 and gap 2, a fraction pad 2.4
      // and gap 4.4, and the axis lies 6 above the baseline.
      const double sub = px * 0.8;
      QColor local = colour;
      const Size a = Run(top, sub, 0, 0, false, local), b = Run(bottom, sub, 0, 0, false, local);
      const bool binom = c == '{';
      const double pad = binom ? px * 0.4 : px * 0.12;
      const double w = std::max(a.w, b.w) + 2 * pad;
      const double axis = base - px * 0.3;
      const double gap = binom ? px * 0.1 : px * 0.22;
      // The upper part's descent ends half the gap above the axis and the lower part's ascent
      // begins half the gap below it; y grows downward.
      const double topBase = axis - gap / 2 - a.desc, bottomBase = axis + gap / 2 + b.asc;
      if (draw) {
        Run(top, sub, x + total.w + (w - a.w) / 2, topBase, true, local);
        // The lower part starts again from the outer colour, so a ~ change in the upper part does
        // not carry into it.
        local = colour;
        Run(bottom, sub, x + total.w + (w - b.w) / 2, bottomBase, true, local);
        p_.setPen(QPen(colour, std::max(1.5, px * 0.065), Qt::SolidLine, Qt::RoundCap));
        p_.setBrush(Qt::NoBrush);  // brackets and bars are strokes, whatever brush was left set
        const double x0 = x + total.w, y1 = topBase - a.asc * 0.9, y2 = bottomBase + b.desc;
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
      grow(w, base - (topBase - a.asc), bottomBase + b.desc - base);
      i = end + 1;
    } else if ((c == '^' || c == '_') && i + 1 < s.size() && s[i + 1] == '{') {
      const size_t end = Closing(s, i + 1);
      // Scripts are 0.68 of the size; subtracting the shift from the ascent makes a raised part
      // reach higher above the baseline.
      const double shift = c == '^' ? -px * 0.42 : px * 0.22;
      QColor local = colour;
      const Size a = Run(s.substr(i + 2, end - i - 2), px * 0.68, x + total.w, base + shift, draw, local);
      grow(a.w, a.asc - shift, a.desc + shift);
      i = end + 1;
    } else if (c == '~' && i + 1 < s.size()) {
      colour = Colour(s[i + 1]);
      i += 2;
    } else {
      size_t j = i + 1;
      while (j < s.size() && std::string_view("{[^_~").find(s[j]) == std::string_view::npos) ++j;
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

double Math(QPainter& p, std::string_view s, double px, double x, double y, Qt::Alignment align,
            const QColor& colour) {
  Formula formula(p, colour);
  const Formula::Size size = formula.Measure(s, px);
  const double w = formula.Draw(s, px, x, y, align);
  // --check: a formula stays on the page, clear of its edges.
  constexpr double Margin = 8;
  const double left = (align & Qt::AlignHCenter) ? x - w / 2 : (align & Qt::AlignRight) ? x - w : x;
  // A formula outside Margin and Side minus Margin is still drawn; Problem only reports it.
  if (left < Margin || left + w > Side - Margin)
    Problem(QStringLiteral("formula \"%1\" runs from x = %2 to %3, past the page's margins")
                .arg(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())))
                .arg(left, 0, 'f', 0)
                .arg(left + w, 0, 'f', 0));
  // The recorded box spans from the ascent above the baseline y to the descent below it.
  TextPlaced(QRectF(left, y - size.asc, w, size.asc + size.desc), QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
  return w;
}

}  // namespace binomgrid::pictures
