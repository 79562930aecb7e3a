#include "growthplot/Gallery.h"

#include <array>

namespace growthplot {

namespace {

// "ABOP": P. Prusinkiewicz and A. Lindenmayer, The Algorithmic Beauty of
// Plants, Springer 1990.  Its brackets [ ] are written ( ) here, as the
// turtle reads them; + turns left and - right, as in the book.
constexpr DrawStyle Curve = DrawStyle::Curve;
constexpr DrawStyle Plant = DrawStyle::Plant;

constexpr std::array<GalleryEntry, 20> Entries{{
    {"Heighway dragon",
     "C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); "
     "ABOP fig. 1.10a",
     "FX", "F", "G", "X -> X+YF+\nY -> -FX-Y", "90", "1/sqrt(2)", 10, "-1.24", "0.4", "-0.65", "0.99", Curve},
    {"L\u00e9vy C curve",
     "P. L\u00e9vy, Les courbes planes ou gauches et les surfaces compos\u00e9es de parties semblables au tout, "
     "J. \u00c9cole Polytechnique (1938)",
     "F", "+F--F+", "G", "", "45", "1/sqrt(2)", 10, "-1.46", "0.71", "-0.58", "1.58", Curve},
    {"Hilbert curve",
     "D. Hilbert, \u00dcber die stetige Abbildung einer Linie auf ein Fl\u00e4chenst\u00fcck, Math. Ann. 38 (1891); "
     "ABOP section 1.4.2",
     "A", "F", "G", "A -> +BF-AFA-FB+\nB -> -AF+BFB+FA-", "90", "1/2", 6, "-1.04", "0.06", "-0.06", "1.04", Curve},
    {"Peano curve", "G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)", "X", "F", "G",
     "X -> XFYFX+F+YFXFY-F-XFYFX\nY -> YFXFY-F-XFYFX+F+YFXFY", "90", "1/3", 4, "-1.05", "0.06", "-0.06", "1.05",
     Curve},
    {"Gosper curve",
     "M. Gardner, Mathematical Games, Scientific American, December 1976 (Gosper's flowsnake); ABOP fig. 1.11a", "F",
     "F-G--G+F++FF+G-", "+F-GG--G-F++F+G", "", "60", "1/sqrt(7)", 4, "-0.1", "1.2", "-0.81", "0.49", Curve},
    {"Sierpinski arrowhead", "W. Sierpi\u0144ski (1915), as an edge-rewriting curve in ABOP fig. 1.10b", "F", "G-F-G",
     "F+G+F", "", "60", "1/2", 7, "-0.13", "0.99", "-0.06", "1.06", Curve},
    {"Quadratic Koch island",
     "B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP section 1.3", "F-F-F-F", "F-F+F+FF-F-F+F", "G",
     "", "90", "1/4", 3, "-0.43", "1.43", "-0.43", "1.43", Curve},
    {"Koch snowflake",
     "H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction g\u00e9om\u00e9trique "
     "\u00e9l\u00e9mentaire, Arkiv f\u00f6r Matematik 1 (1904)",
     "F--F--F", "F+F--F+F", "G", "", "60", "1/3", 4, "-0.36", "0.94", "-0.15", "1.15", Curve},
    {"Ces\u00e0ro curve", "E. Ces\u00e0ro, Remarques sur la courbe de von Koch (1905); the Koch rule at 85 degrees",
     "F", "F+F--F+F", "G", "", "85", "1/(2+2*cos(85*pi/180))", 5, "-0.79", "0.33", "-0.06", "1.06", Curve},
    {"Moore curve", "E. H. Moore, On certain crinkly curves, Trans. Amer. Math. Soc. 1 (1900)", "LFL+F+LFL", "F",
     "G", "L -> -RF+LFL+FR-\nR -> +LF-RFR-FL+", "90", "1/2", 5, "-1.11", "1.08", "-0.11", "2.08", Curve},
    {"Terdragon",
     "C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970)", "F",
     "F+F-F", "G", "", "120", "1/sqrt(3)", 7, "-0.27", "0.77", "-0.95", "0.09", Curve},
    {"Plant a", "ABOP fig. 1.24a", "F", "F(+F)F(-F)F", "G", "", "25.7", "1/3", 5, "-0.54", "0.58", "-0.06", "1.06",
     Plant},
    {"Plant b", "ABOP fig. 1.24b", "F", "F(+F)F(-F)(F)", "G", "", "20", "1/2", 5, "-1.03", "1.17", "-0.11", "2.08",
     Plant},
    {"Plant c", "ABOP fig. 1.24c", "F", "FF-(-F+F+F)+(+F-F-F)", "G", "", "22.5", "1/2", 4, "-1.54", "2.35", "-0.2",
     "3.69", Plant},
    {"Plant d", "ABOP fig. 1.24d", "X", "FF", "G", "X -> F(+X)F(-X)+X", "20", "1/2", 7, "-1.09", "1.09", "-0.11",
     "2.06", Plant},
    {"Plant e", "ABOP fig. 1.24e", "X", "FF", "G", "X -> F(+X)(-X)FX", "25.7", "1/2", 7, "-1.11", "1.11", "-0.12",
     "2.1", Plant},
    {"Plant f", "ABOP fig. 1.24f", "X", "FF", "G", "X -> F-((X)+X)+F(+FX)-X", "22.5", "1/2", 5, "-1.67", "1.13",
     "-0.14", "2.65", Plant},
    {"Binary tree", "a bracketed node-rewriting tree in the manner of ABOP section 1.6.3", "X", "FF", "G",
     "X -> F(+X)(-X)", "25", "1/2", 8, "-0.54", "0.54", "-0.06", "1.02", Plant},
    {"Ternary tree", "a bracketed node-rewriting tree in the manner of ABOP section 1.6.3", "X", "FF", "G",
     "X -> F(+X)(X)(-X)", "30", "1/2", 6, "-0.55", "0.55", "-0.06", "1.04", Plant},
    {"Bush", "a bracketed node-rewriting bush with two letters, in the manner of ABOP section 1.6.3", "Y", "F", "G",
     "Y -> YFX(+Y)(-Y)\nX -> X(-FFF)(+FFF)FX", "25.7", "1/2", 6, "-1.02", "1.02", "-0.11", "1.93", Plant},
}};

}  // namespace

std::string_view StyleName(DrawStyle style) { return style == DrawStyle::Plant ? "plant" : "curve"; }

std::span<const GalleryEntry> Gallery() { return Entries; }

const GalleryEntry* FindGalleryEntry(std::string_view name) {
  for (const GalleryEntry& entry : Entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace growthplot
