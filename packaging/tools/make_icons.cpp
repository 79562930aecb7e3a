// make_icons OUTDIR: draws the suite's icons, one per program and one for the
// launcher, each from the program's own drawing, as
//   OUTDIR/hicolor/{48x48,128x128,256x256}/apps/NAME.png
//   OUTDIR/hicolor/scalable/apps/NAME.svg
// Every icon is a list of filled outlines in a 256 x 256 frame; the SVG text
// and the PNG pictures are written from the same outlines.  Runs at build
// time on Qt's offscreen platform.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Side of the frame that all outlines use; Raster scales by size / Frame, which is 0.1875 per unit
// for a 48-pixel icon.
constexpr double Frame = 256;

// Outlines filled in one colour (non-zero winding), optionally stroked.
struct Layer {
  // A layer's outlines form one path in both writers, so overlaps fill once under the non-zero
  // rule that SVG uses by default and Raster sets.
  std::vector<QPolygonF> outlines;
  QColor fill;
  QColor stroke = Qt::transparent;
  // A width of 0 leaves the layer unstroked in both writers.
  double strokeWidth = 0;
};

struct Icon {
  const char* name;
  std::vector<Layer> layers;
};

QPolygonF Box(double x, double y, double w, double h) {
  return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

// Seven points per quarter circle, 28 in all, with the corners taken top right, bottom right,
// bottom left, top left; joining the arcs gives the straight sides.
QPolygonF RoundedBox(double x, double y, double w, double h, double r) {
  QPolygonF p;
  const QPointF centres[4] = {{x + w - r, y + r}, {x + w - r, y + h - r}, {x + r, y + h - r}, {x + r, y + r}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= 6; ++i) {
      // For c = 0 the angle runs from -pi/2 to 0, from the top of the arc to its right end, since
      // y grows downwards.
      const double a = (c - 1 + i / 6.0) * std::numbers::pi / 2;  // clockwise from the top right
      p << centres[c] + QPointF(r * std::cos(a), r * std::sin(a));
    }
  return p;
}

Layer Background(QColor fill, QColor edge) {
  // A 240-unit square inset 8 on every side, so the PNG corners outside it stay transparent.
  return {{RoundedBox(8, 8, 240, 240, 36)}, fill, edge, 4};
}

// growthplot: the Koch snowflake after three substitutions.
Icon Koch() {
  const double r = 104, cx = 128, cy = 136;
  QPolygonF corners;
  for (int i = 0; i < 3; ++i) {
    const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 3;
    corners << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  QPolygonF curve = corners;
  // Each pass turns every side into four, so the 3 corners become 12, then 48, then 192 points.
  for (int n = 0; n < 3; ++n) {
    QPolygonF next;
    for (qsizetype i = 0; i < curve.size(); ++i) {
      const QPointF a = curve[i], b = curve[(i + 1) % curve.size()], d = (b - a) / 3;
      const QPointF p = a + d, q = a + 2 * d;
      // The bump points outwards: the corners run clockwise on the screen.
      const double h = std::sqrt(3.0) / 2;
      // Rotates d by 60 degrees (cosine 0.5, sine h) and adds it to p, giving the apex of an
      // equilateral bump.
      const QPointF tip = p + QPointF(d.x() * 0.5 + d.y() * h, d.y() * 0.5 - d.x() * h);
      next << a << p << tip << q;
    }
    curve = next;
  }
  return {"fraktaly-growthplot",
          {Background(Qt::white, QColor(150, 150, 150)), {{curve}, QColor(120, 180, 240), QColor(0, 40, 140), 3}}};
}

// chaosdice: the fern of the chaos game, its points gathered into cells.
Icon Fern() {
  // A fixed seed makes every build draw the same fern.
  uint64_t state = 20240601;
  auto uniform = [&state] {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 53 bits of the state and scales them into [0, 1).
    return static_cast<double>(state >> 11) / 9007199254740992.0;
  };
  const double cell = 3;
  QSet<std::pair<int, int>> cells;
  double x = 0, y = 0;
  for (int i = 0; i < 60000; ++i) {
    const double u = uniform(), px = x, py = y;
    // The thresholds pick the four maps with chances of 1%, 85%, 7% and 7%.
    if (u < 0.01) {
      x = 0, y = 0.16 * py;
    } else if (u < 0.86) {
      x = 0.85 * px + 0.04 * py, y = -0.04 * px + 0.85 * py + 1.6;
    } else if (u < 0.93) {
      x = 0.2 * px - 0.26 * py, y = 0.23 * px + 0.22 * py + 1.6;
    } else {
      x = -0.15 * px + 0.28 * py, y = 0.26 * px + 0.24 * py + 0.44;
    }
    // The first 20 points are dropped while the walk from the origin settles onto the fern.
    if (i < 20) continue;
    // x in about [-2.2, 2.7], y in [0, 10]: onto 22..234 upwards.
    const double sx = 128 + (x - 0.25) * 21.2, sy = 234 - y * 21.2;
    // Points merge into 3-unit cells, giving one square per visited cell.
    cells.insert({static_cast<int>(sx / cell), static_cast<int>(sy / cell)});
  }
  // QSet order is not fixed; sorting makes the outline order, and so the SVG text, repeatable.
  std::vector<std::pair<int, int>> sorted(cells.begin(), cells.end());
  std::sort(sorted.begin(), sorted.end());
  Layer points{{}, QColor(20, 140, 40)};
  for (const auto& [cx, cy] : sorted) points.outlines.push_back(Box(cx * cell, cy * cell, cell, cell));
  return {"fraktaly-chaosdice", {Background(Qt::white, QColor(150, 150, 150)), points}};
}

// binomgrid: sixteen rows of Pascal's triangle, the odd numbers dark.
Icon Pascal() {
  const int rows = 16;
  const double cell = 13, top = 24;
  Layer even{{}, QColor(225, 230, 245)}, odd{{}, QColor(30, 50, 150)};
  for (int n = 0; n < rows; ++n)
    for (int k = 0; k <= n; ++k) {
      // Row n is n + 1 cells wide and centred on x = 128, so row 15 spans 208 units, from 24 to
      // 232. For n = 4 and k = 1, 1 & 4 = 0, not 1, so the cell is light, and indeed C(4, 1) = 4
      // is even.
      const double x = 128 - (n + 1) * cell / 2 + k * cell, y = top + n * cell;
      // C(n, k) is odd exactly when k's bits are a subset of n's (Lucas).
      ((k & n) == k ? odd : even).outlines.push_back(Box(x + 0.5, y + 0.5, cell - 1, cell - 1));
    }
  return {"fraktaly-binomgrid", {Background(Qt::white, QColor(150, 150, 150)), even, odd}};
}

// Splits a triangle at its edge midpoints, keeps the three corner triangles, and appends the
// 3^depth triangles reached at depth 0.
void Halve(const QPointF& a, const QPointF& b, const QPointF& c, int depth, std::vector<QPolygonF>& out) {
  if (depth == 0) {
    out.push_back(QPolygonF({a, b, c}));
    return;
  }
  const QPointF ab = (a + b) / 2, bc = (b + c) / 2, ca = (c + a) / 2;
  Halve(a, ab, ca, depth - 1, out);
  Halve(ab, b, bc, depth - 1, out);
  Halve(ca, bc, c, depth - 1, out);
}

// halvings: the Sierpinski triangle of three halvings, its three images in
// the colours the program gives them.
Icon Sierpinski(const char* name, int depth, QColor background, const QColor (&colours)[3]) {
  const QPointF left(20, 222), right(236, 222), top(128, 35);
  const QPointF lr = (left + right) / 2, rt = (right + top) / 2, tl = (top + left) / 2;
  Layer m1{{}, colours[0]}, m2{{}, colours[1]}, m3{{}, colours[2]};
  // Each corner image is halved depth - 1 more times, so depth 3 gives 3 * 9 = 27 triangles and
  // the launcher's depth 4 gives 81.
  Halve(left, lr, tl, depth - 1, m1.outlines);
  Halve(lr, right, rt, depth - 1, m2.outlines);
  Halve(tl, rt, top, depth - 1, m3.outlines);
  return {name, {Background(background, QColor(150, 150, 150)), m1, m2, m3}};
}

// discmover: three pegs on a base, the discs on the first and the last peg.
Icon Pegs() {
  Layer wood{{Box(22, 196, 212, 14)}, QColor(120, 80, 40)};
  // Three 8-unit pegs rise from y 70 to the top of the base at 196.
  for (double x : {64.0, 128.0, 192.0}) wood.outlines.push_back(Box(x - 4, 70, 8, 126));
  Layer discs{{}, QColor(210, 60, 40), QColor(110, 20, 10), 2};
  const double widths[] = {104, 80, 56};
  // Discs 104, 80 and 56 wide sit at y 174, 152 and 130, each 2 units above the one below it.
  for (int i = 0; i < 3; ++i) discs.outlines.push_back(RoundedBox(64 - widths[i] / 2, 174 - i * 22, widths[i], 20, 6));
  discs.outlines.push_back(RoundedBox(192 - 16, 174, 32, 20, 6));
  return {"fraktaly-discmover", {Background(Qt::white, QColor(150, 150, 150)), wood, discs}};
}

QString Number(double v) { return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

// Each outline becomes M for its first point, L for the rest and Z to close it.
QString PathData(const std::vector<QPolygonF>& outlines) {
  QString d;
  for (const QPolygonF& p : outlines) {
    for (qsizetype i = 0; i < p.size(); ++i)
      d += (i == 0 ? QStringLiteral("M") : QStringLiteral("L")) + Number(p[i].x()) + QLatin1Char(' ') + Number(p[i].y());
    d += QLatin1Char('Z');
  }
  return d;
}

// Returns false when the file cannot be opened or when an error remains after the buffered text is
// flushed.
bool WriteSvg(const Icon& icon, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream out(&file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  for (const Layer& layer : icon.layers) {
    out << "  <path fill=\"" << layer.fill.name() << "\"";
    if (layer.strokeWidth > 0)
      out << " stroke=\"" << layer.stroke.name() << "\" stroke-width=\"" << Number(layer.strokeWidth)
          << "\" stroke-linejoin=\"round\"";
    out << " d=\"" << PathData(layer.outlines) << "\"/>\n";
  }
  out << "</svg>\n";
  out.flush();
  return file.error() == QFile::NoError;
}

QImage Raster(const Icon& icon, int size) {
  // Starts transparent so that only the layers' shapes cover pixels.
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / Frame, size / Frame);
  for (const Layer& layer : icon.layers) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const QPolygonF& p : layer.outlines) path.addPolygon(p), path.closeSubpath();
    painter.setPen(layer.strokeWidth > 0 ? QPen(layer.stroke, layer.strokeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)
                                         : QPen(Qt::NoPen));
    painter.setBrush(layer.fill);
    painter.drawPath(path);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // A build step needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The variable is set first because the platform is chosen when this object is constructed.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icons OUTDIR\n");
    return 2;
  }
  const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
  const QColor halvingsColours[3] = {QColor(90, 20, 0), QColor(20, 0, 200), QColor(200, 0, 200)};
  const QColor launcherColours[3] = {QColor(250, 200, 40), QColor(250, 140, 30), QColor(255, 230, 120)};
  // The launcher icon is the halvings drawing again at depth 4, on dark blue with its own colours.
  const Icon icons[] = {Koch(), Fern(), Pascal(), Sierpinski("fraktaly-halvings", 3, Qt::white, halvingsColours), Pegs(),
                        Sierpinski("fraktaly", 4, QColor(25, 35, 90), launcherColours)};
  for (const Icon& icon : icons) {
    const QString svgDir = root + QStringLiteral("scalable/apps/");
    if (!QDir().mkpath(svgDir) || !WriteSvg(icon, svgDir + icon.name + QStringLiteral(".svg"))) {
      std::fprintf(stderr, "make_icons: cannot write %s%s.svg\n", qPrintable(svgDir), icon.name);
      return 1;
    }
    for (int size : {48, 128, 256}) {
      const QString dir = root + QStringLiteral("%1x%1/apps/").arg(size);
      const QString file = dir + icon.name + QStringLiteral(".png");
      if (!QDir().mkpath(dir) || !Raster(icon, size).save(file, "PNG")) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
