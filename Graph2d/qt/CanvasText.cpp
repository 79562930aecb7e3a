// Canvas text through Qt's painter.  Metrics follow the classic desktop
// canvas: a size in points is the em size at 96 dots per inch, a height in
// pixels is the height of the text's box (ascent plus descent), and the box's
// top left corner is the text's position.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "Graph2d/qt/DrawingWindow.h"

namespace g2d {

namespace {

// The canvas is 96 dots per inch, whatever the screen says.
constexpr int CanvasDotsPerMeter = 3780;  // 96 / 0.0254, rounded
constexpr qreal CanvasDpi = 96.0;

// The face asked for, then the fallback when it is not installed.
constexpr auto FallbackFace = "DejaVu Sans";

QFont BaseFont(const Font& font) {
  QFont f;
  f.setFamilies({QString::fromStdString(font.face), QString::fromLatin1(FallbackFace)});
  f.setBold(font.bold);
  return f;
}

// Ascent and descent of a face as fractions of its em, measured once at a
// large size where the engine's rounding to whole pixels costs nothing.
struct FaceProportions {
  qreal ascent = 0.9;
  qreal descent = 0.2;
};

class QtTextRenderer : public TextRenderer {
 public:
  void DrawText(Surface& surface, int x, int y, std::string_view utf8, const Font& font,
                const Rgb* background) override {
    if (surface.Empty()) return;
    QImage image(surface.Bits(), surface.Width(), surface.Height(), surface.Stride(), QImage::Format_BGR888);
    image.setDotsPerMeterX(CanvasDotsPerMeter);
    image.setDotsPerMeterY(CanvasDotsPerMeter);

    QFont f = BaseFont(font);
    const FaceProportions p = Proportions(f);
    // Box height and em size: one is given, the other follows from the face.
    qreal em = 0;
    int boxHeight = 0;
    if (font.inPixels) {
      boxHeight = std::max(1, font.size);
      em = boxHeight / (p.ascent + p.descent);
    } else {
      em = std::max(1, font.PixelHeight());
      boxHeight = std::max(1, static_cast<int>(std::lround(em * (p.ascent + p.descent))));
    }
    const int ascent = static_cast<int>(std::lround(boxHeight * p.ascent / (p.ascent + p.descent)));
    f.setPointSizeF(em * 72.0 / CanvasDpi);

    QPainter painter(&image);
    painter.setFont(f);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetricsF metrics(f, &image);
    const int width = static_cast<int>(std::lround(metrics.horizontalAdvance(text)));
    const QRect box(x, y, width, boxHeight);
    if (background != nullptr) painter.fillRect(box, QColor(background->r, background->g, background->b));
    // The face's ascent and descent hold every glyph; at a few pixels per em
    // the rasteriser may still reach a row beyond them.  Sideways a glyph may
    // overhang its advance, as on any canvas.
    painter.setClipRect(QRect(x - boxHeight, y, width + 2 * boxHeight, boxHeight));
    painter.setPen(QColor(font.colour.r, font.colour.g, font.colour.b));
    painter.drawText(QPointF(x, y + ascent), text);
  }

 private:
  FaceProportions Proportions(const QFont& base) {
    const QString key = base.families().join(QLatin1Char(',')) + (base.bold() ? QStringLiteral("/b") : QString());
    if (auto it = proportions_.constFind(key); it != proportions_.cend()) return *it;
    constexpr int ReferenceEm = 1024;
    QFont reference = base;
    reference.setPixelSize(ReferenceEm);
    const QFontMetricsF m(reference);
    FaceProportions p;
    if (m.ascent() > 0 && m.descent() >= 0) p = {m.ascent() / ReferenceEm, m.descent() / ReferenceEm};
    proportions_.insert(key, p);
    return p;
  }

  QHash<QString, FaceProportions> proportions_;
};

QtTextRenderer g_textRenderer;

}  // namespace

void InstallQtTextRenderer() { SetTextRenderer(&g_textRenderer); }

}  // namespace g2d
