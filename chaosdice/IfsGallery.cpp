// The gallery's entries.  Each map is a b c d e f p of
// x' = a x + b y + e, y' = c x + d y + f, chosen with probability p.
#include "chaosdice/IfsGallery.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "Graph2d/core/Translate.h"

namespace chaosdice {

namespace {

// The seven numbers in the order a b c d e f p of the file's opening comment, so each table row
// below reads from left to right.
struct Row {
  double a, b, c, d, e, f, p;
};

// The title is copied into the Ifs's name, while key and source stay views of the texts passed in.
// Row k gets MapPalette[k % MaxIfsMaps], and the window is always set.
GalleryEntry Entry(std::string_view key, std::string_view title, std::string_view source,
                   std::initializer_list<Row> rows, IfsWindow window) {
  GalleryEntry entry{key, source, {}};
  entry.ifs.name = std::string(title);
  int k = 0;
  for (const Row& r : rows) {
    entry.ifs.maps.push_back({r.a, r.b, r.c, r.d, r.e, r.f, r.p, MapPalette[k++ % MaxIfsMaps]});
  }
  entry.ifs.window = window;
  return entry;
}

std::vector<GalleryEntry> Build() {
  // Half the height of a triangle with side 1, ≈ 0.433. The third half-size copy sits at (0.25,
  // 0.433), so its apex meets the whole triangle's apex at (0.5, 0.866).
  const double h = std::sqrt(3.0) / 4;      // height of the triangle's upper copy
  // A turn by 60 degrees with ratio 1/3 has the entries cos 60 / 3 = 1/6 and k60 ≈ 0.289. The two
  // middle Koch maps use k60 with opposite signs, one turning up and one turning down.
  const double k60 = std::sqrt(3.0) / 6;    // sin 60 degrees / 3
  // With r ≈ 0.382, the outer copies sit 1 - r ≈ 0.618 from the centre and reach out to the unit
  // circle.
  const double r = (3 - std::sqrt(5.0)) / 2;  // the pentaflake's ratio, 1 / (1 + golden ratio)

  std::vector<Row> carpet;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Every cell of the 3 by 3 grid but the middle one (i = j = 1) becomes a copy of ratio 1/3
      // placed at (i/3, j/3). For example, i = 2, j = 0 gives (2/3, 0). There are eight cells,
      // hence p = 1/8.
      if (i != 1 || j != 1) carpet.push_back({1.0 / 3, 0, 0, 1.0 / 3, i / 3.0, j / 3.0, 1.0 / 8});
    }
  }
  // Five copies at the corners of a pentagon with circumradius 1, touching
  // its corners, and one turned by half a turn in the middle.
  std::vector<Row> pentaflake{{-r, 0, 0, -r, 0, 0, 1.0 / 6}};
  for (int i = 0; i < 5; ++i) {
    // i = 0 starts at the top: an angle of 90 degrees gives the translation (0, 1 - r) ≈ (0,
    // 0.618). The six shares of 1/6 sum to 1.
    const double angle = (90.0 + 72.0 * i) * 3.141592653589793 / 180;
    pentaflake.push_back({r, 0, 0, r, (1 - r) * std::cos(angle), (1 - r) * std::sin(angle), 1.0 / 6});
  }

  std::vector<GalleryEntry> g;
  // The four shares sum to 1. The stem map has a = b = c = 0, so it squashes every point onto the
  // y axis at 0.16 of its height.
  g.push_back(Entry("fern", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Barnsleyho kapradí"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery", "M. F. Barnsley, Fractals Everywhere (1988)"),
                    {{0, 0, 0, 0.16, 0, 0, 0.01},
                     {0.85, 0.04, -0.04, 0.85, 0, 1.6, 0.85},
                     {0.2, -0.26, 0.23, 0.22, 0, 1.6, 0.07},
                     {-0.15, 0.28, 0.26, 0.24, 0, 0.44, 0.07}},
                    {-5.27, 5.74, -0.5, 10.5}));
  g.push_back(
      Entry("sierpinski-triangle", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Sierpińského trojúhelník"),
            G2D_TEXT_NOOP("chaosdice::IfsGallery", "W. Sierpiński (1915); three homotheties with ratio 1/2"),
            {{0.5, 0, 0, 0.5, 0, 0, 1.0 / 3}, {0.5, 0, 0, 0.5, 0.5, 0, 1.0 / 3}, {0.5, 0, 0, 0.5, 0.25, h, 1.0 / 3}},
            {-0.06, 1.05, -0.12, 0.99}));
  // Entry takes an initializer_list, so the carpet's rows, which are built at run time, are
  // appended after the entry is pushed.
  g.push_back(
      Entry("sierpinski-carpet", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Sierpińského koberec"),
            G2D_TEXT_NOOP("chaosdice::IfsGallery", "W. Sierpiński (1916); eight of the nine thirds of a square"),
            {}, {-0.06, 1.05, -0.06, 1.05}));
  // g.back() is the carpet entry just pushed. Since k < 8, MapPalette[k] is the colour Entry would
  // give row k.
  for (size_t k = 0; k < carpet.size(); ++k) {
    const Row& c = carpet[k];
    g.back().ifs.maps.push_back({c.a, c.b, c.c, c.d, c.e, c.f, c.p, MapPalette[k]});
  }
  // Both maps scale by sqrt(0.5² + 0.5²) ≈ 0.707 = 1/sqrt 2. The first turns by +45 degrees; the
  // second turns by -45 degrees and moves by (0.5, 0.5).
  g.push_back(Entry("levy", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Lévyho křivka C"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery",
                                      "P. Lévy (1938); two similarities with ratio 1/sqrt 2 turned by +-45 degrees"),
                    {{0.5, -0.5, 0.5, 0.5, 0, 0, 0.5}, {0.5, 0.5, -0.5, 0.5, 0.5, 0.5, 0.5}},
                    {-0.61, 1.6, -0.73, 1.48}));
  // The second map is a turn by 135 degrees with the same ratio 1/sqrt 2, moved by (1, 0).
  g.push_back(Entry("heighway-dragon", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Heighwayův drak"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery",
                                      "J. Heighway, B. Banks, W. Harter (1966), made known by M. Gardner (1967)"),
                    {{0.5, -0.5, 0.5, 0.5, 0, 0, 0.5}, {-0.5, -0.5, 0.5, -0.5, 1, 0, 0.5}}, {-0.41, 1.25, -0.66, 1.0}));
  // In complex terms both maps multiply by (-1 - i)/2 = 1/(-1 + i). They differ only in their
  // translation.
  g.push_back(Entry("twin-dragon", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Dvojitý drak"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery",
                                      "C. Davis, D. E. Knuth, Number representations and dragon curves (1970): "
                                      "the numbers with digits 0 and 1 in base -1 + i"),
                    {{-0.5, 0.5, -0.5, -0.5, 0, 0, 0.5}, {-0.5, 0.5, -0.5, -0.5, -0.5, -0.5, 0.5}},
                    {-1.12, 0.72, -1.02, 0.82}));
  g.push_back(Entry(
      "maple-leaf", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Javorový list"),
      G2D_TEXT_NOOP("chaosdice::IfsGallery", "a four-map maple leaf widely reproduced in IFS teaching material"),
      {{0.14, 0.01, 0, 0.51, -0.08, -1.31, 0.1},
       {0.43, 0.52, -0.45, 0.5, 1.49, -0.75, 0.35},
       {0.45, -0.49, 0.47, 0.47, -1.62, -0.74, 0.35},
       {0.49, 0, 0, 0.51, 0.02, 1.62, 0.2}},
      {-3.77, 3.65, -3.71, 3.7}));
  g.push_back(Entry("tree", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Strom"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery",
                                      "a four-map tree of IFS textbooks: a trunk and three turned, shrunk copies"),
                    {{0, 0, 0, 0.5, 0, 0, 0.05},
                     {0.42, -0.42, 0.42, 0.42, 0, 0.2, 0.4},
                     {0.42, 0.42, -0.42, 0.42, 0, 0.2, 0.4},
                     {0.1, 0, 0, 0.1, 0, 0.2, 0.15}},
                    {-0.27, 0.27, -0.05, 0.49}));
  g.push_back(
      Entry("spiral", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Spirála"),
            G2D_TEXT_NOOP("chaosdice::IfsGallery", "the spiral of the IFS collection distributed with Fractint"),
            {{0.787879, -0.424242, 0.242424, 0.859848, 1.758647, 1.408065, 0.895652},
             {-0.121212, 0.257576, 0.151515, 0.05303, -6.721654, 1.377236, 0.052174},
             {0.181818, -0.136364, 0.090909, 0.181818, 6.086107, 1.568035, 0.052174}},
            {-7.73, 7.73, -2.73, 12.73}));
  g.push_back(
      Entry("crystal", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Krystal"),
            G2D_TEXT_NOOP("chaosdice::IfsGallery", "the crystal of the IFS collection distributed with Fractint"),
            {{0.69697, -0.481061, -0.393939, -0.662879, 2.147003, 10.310288, 0.747826},
             {0.090909, -0.443182, 0.515152, -0.094697, 4.286558, 2.925762, 0.252174}},
            {-5.59, 5.53, -0.55, 10.58}));
  g.push_back(Entry("koch", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Kochova křivka"),
                    G2D_TEXT_NOOP("chaosdice::IfsGallery", "H. von Koch (1904); four similarities with ratio 1/3"),
                    {{1.0 / 3, 0, 0, 1.0 / 3, 0, 0, 0.25},
                     {1.0 / 6, -k60, k60, 1.0 / 6, 1.0 / 3, 0, 0.25},
                     {1.0 / 6, k60, -k60, 1.0 / 6, 0.5, k60, 0.25},
                     {1.0 / 3, 0, 0, 1.0 / 3, 2.0 / 3, 0, 0.25}},
                    {-0.06, 1.05, -0.41, 0.7}));
  g.push_back(
      Entry("pentaflake", G2D_TEXT_NOOP("chaosdice::IfsGallery", "Pětiúhelníková vločka"),
            G2D_TEXT_NOOP(
                "chaosdice::IfsGallery",
                "after A. Dürer's pentagons, Underweysung der Messung (1525); six maps with ratio (3 - sqrt 5)/2"),
            {}, {-1.05, 1.05, -0.96, 1.15}));
  for (size_t k = 0; k < pentaflake.size(); ++k) {
    const Row& c = pentaflake[k];
    g.back().ifs.maps.push_back({c.a, c.b, c.c, c.d, c.e, c.f, c.p, MapPalette[k]});
  }
  return g;
}

}  // namespace

const std::vector<GalleryEntry>& IfsGallery() {
  // A function-local static is built once, on the first call, with thread-safe initialisation, and
  // lives until the program ends. References and pointers into it therefore stay valid.
  static const std::vector<GalleryEntry> gallery = Build();
  return gallery;
}

std::string ShownIfsName(std::string_view name) {
  // A string_view need not end in a null character, so it is copied to get one for c_str().
  return g2d::Translate("chaosdice::IfsGallery", std::string(name).c_str());
}

std::string GallerySource(const GalleryEntry& entry) {
  return g2d::Translate("chaosdice::IfsGallery", std::string(entry.source).c_str());
}

// A linear scan in gallery order, where the first matching key wins. The returned pointer points
// into the static gallery.
const GalleryEntry* FindGalleryEntry(std::string_view key) {
  for (const GalleryEntry& entry : IfsGallery()) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace chaosdice
