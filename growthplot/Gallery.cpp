/*
 * Holds a fixed, ordered table of gallery entries, each pairing a Definition (axiom, rules, angle,
 * length expression, substitution count, world window and, for plants, the style) with the text of
 * its source. The table is a function-local static built on the first call to Entries and never
 * changed afterwards, so the span from Gallery and the pointers from FindGalleryEntry stay valid
 * for the rest of the run. Rules for F and G go in ruleF and ruleG; rules for any other letter go
 * in otherRules as "X -> text" lines separated by "\n", the form that ParseRules reads.
 */
#include "growthplot/Gallery.h"

#include <vector>

namespace growthplot {

namespace {

// "ABOP": P. Prusinkiewicz and A. Lindenmayer, The Algorithmic Beauty of
// Plants, Springer 1990.  Its brackets [ ] are written ( ) here, as the
// turtle reads them; + turns left and - right, as in the book.  Random is 0
// and the style is curve unless an entry says otherwise.
const std::vector<GalleryEntry>& Entries() {
  // A short local name for the enumerator, so that each plant entry can write .style = Plant;
  // entries that do not name a style keep the Definition's default.
  constexpr DrawStyle Plant = DrawStyle::Plant;
  // A static local is initialised once, on first use, and C++ makes that initialisation
  // thread-safe. The designated initialisers must follow the declaration order of Definition's
  // members, and members that an entry leaves out keep their defaults. Worked example: the Koch
  // snowflake starts with 3 F, and each substitution replaces every F by the 4 F of "F+F--F+F", so
  // at its 4 substitutions the word has 3*4^4 = 768 F.
  static const std::vector<GalleryEntry> entries{
    {{.name = "Heighway dragon", .axiom = "FX", .otherRules = "X -> X+YF+\nY -> -FX-Y", .angle = "90", .length = "1/sqrt(2)", .substCount = 10, .x1 = "-1.24", .x2 = "0.4", .y1 = "-0.65", .y2 = "0.99"},
     "C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970); " "ABOP fig. 1.10a"},
    {{.name = "L\u00e9vy C curve", .axiom = "F", .ruleF = "+F--F+", .angle = "45", .length = "1/sqrt(2)", .substCount = 10, .x1 = "-1.46", .x2 = "0.71", .y1 = "-0.58", .y2 = "1.58"},
     "P. L\u00e9vy, Les courbes planes ou gauches et les surfaces compos\u00e9es de parties semblables au tout, " "J. \u00c9cole Polytechnique (1938)"},
    {{.name = "Hilbert curve", .axiom = "A", .otherRules = "A -> +BF-AFA-FB+\nB -> -AF+BFB+FA-", .angle = "90", .length = "1/2", .substCount = 6, .x1 = "-1.04", .x2 = "0.06", .y1 = "-0.06", .y2 = "1.04"},
     "D. Hilbert, \u00dcber die stetige Abbildung einer Linie auf ein Fl\u00e4chenst\u00fcck, Math. Ann. 38 (1891); " "ABOP section 1.4.2"},
    {{.name = "Peano curve", .axiom = "X", .otherRules = "X -> XFYFX+F+YFXFY-F-XFYFX\nY -> YFXFY-F-XFYFX+F+YFXFY", .angle = "90", .length = "1/3", .substCount = 4, .x1 = "-1.05", .x2 = "0.06", .y1 = "-0.06", .y2 = "1.05"},
     "G. Peano, Sur une courbe, qui remplit toute une aire plane, Math. Ann. 36 (1890)"},
    {{.name = "Gosper curve", .axiom = "F", .ruleF = "F-G--G+F++FF+G-", .ruleG = "+F-GG--G-F++F+G", .angle = "60", .length = "1/sqrt(7)", .substCount = 4, .x1 = "-0.1", .x2 = "1.2", .y1 = "-0.81", .y2 = "0.49"},
     "M. Gardner, Mathematical Games, Scientific American, December 1976 (Gosper's flowsnake); ABOP fig. 1.11a"},
    {{.name = "Sierpinski arrowhead", .axiom = "F", .ruleF = "G-F-G", .ruleG = "F+G+F", .angle = "60", .length = "1/2", .substCount = 7, .x1 = "-0.13", .x2 = "0.99", .y1 = "-0.06", .y2 = "1.06"},
     "W. Sierpi\u0144ski (1915), as an edge-rewriting curve in ABOP fig. 1.10b"},
    {{.name = "Quadratic Koch island", .axiom = "F-F-F-F", .ruleF = "F-F+F+FF-F-F+F", .angle = "90", .length = "1/4", .substCount = 3, .x1 = "-0.43", .x2 = "1.43", .y1 = "-0.43", .y2 = "1.43"},
     "B. Mandelbrot, The Fractal Geometry of Nature (1982); ABOP section 1.3"},
    {{.name = "Koch snowflake", .axiom = "F--F--F", .ruleF = "F+F--F+F", .angle = "60", .length = "1/3", .substCount = 4, .x1 = "-0.36", .x2 = "0.94", .y1 = "-0.15", .y2 = "1.15"},
     "H. von Koch, Sur une courbe continue sans tangente, obtenue par une construction g\u00e9om\u00e9trique " "\u00e9l\u00e9mentaire, Arkiv f\u00f6r Matematik 1 (1904)"},
    {{.name = "Ces\u00e0ro curve", .axiom = "F", .ruleF = "F+F--F+F", .angle = "85", .length = "1/(2+2*cos(85*pi/180))", .substCount = 5, .x1 = "-0.79", .x2 = "0.33", .y1 = "-0.06", .y2 = "1.06"},
     "E. Ces\u00e0ro, Remarques sur la courbe de von Koch (1905); the Koch rule at 85 degrees"},
    {{.name = "Moore curve", .axiom = "LFL+F+LFL", .otherRules = "L -> -RF+LFL+FR-\nR -> +LF-RFR-FL+", .angle = "90", .length = "1/2", .substCount = 5, .x1 = "-1.11", .x2 = "1.08", .y1 = "-0.11", .y2 = "2.08"},
     "E. H. Moore, On certain crinkly curves, Trans. Amer. Math. Soc. 1 (1900)"},
    {{.name = "Terdragon", .axiom = "F", .ruleF = "F+F-F", .angle = "120", .length = "1/sqrt(3)", .substCount = 7, .x1 = "-0.27", .x2 = "0.77", .y1 = "-0.95", .y2 = "0.09"},
     "C. Davis and D. E. Knuth, Number representations and dragon curves, J. Recreational Math. 3 (1970)"},
    {{.name = "Plant a", .axiom = "F", .ruleF = "F(+F)F(-F)F", .angle = "25.7", .length = "1/3", .substCount = 5, .x1 = "-0.54", .x2 = "0.58", .y1 = "-0.06", .y2 = "1.06", .style = Plant},
     "ABOP fig. 1.24a"},
    {{.name = "Plant b", .axiom = "F", .ruleF = "F(+F)F(-F)(F)", .angle = "20", .length = "1/2", .substCount = 5, .x1 = "-1.03", .x2 = "1.17", .y1 = "-0.11", .y2 = "2.08", .style = Plant},
     "ABOP fig. 1.24b"},
    {{.name = "Plant c", .axiom = "F", .ruleF = "FF-(-F+F+F)+(+F-F-F)", .angle = "22.5", .length = "1/2", .substCount = 4, .x1 = "-1.54", .x2 = "2.35", .y1 = "-0.2", .y2 = "3.69", .style = Plant},
     "ABOP fig. 1.24c"},
    {{.name = "Plant d", .axiom = "X", .ruleF = "FF", .otherRules = "X -> F(+X)F(-X)+X", .angle = "20", .length = "1/2", .substCount = 7, .x1 = "-1.09", .x2 = "1.09", .y1 = "-0.11", .y2 = "2.06", .style = Plant},
     "ABOP fig. 1.24d"},
    {{.name = "Plant e", .axiom = "X", .ruleF = "FF", .otherRules = "X -> F(+X)(-X)FX", .angle = "25.7", .length = "1/2", .substCount = 7, .x1 = "-1.11", .x2 = "1.11", .y1 = "-0.12", .y2 = "2.1", .style = Plant},
     "ABOP fig. 1.24e"},
    {{.name = "Plant f", .axiom = "X", .ruleF = "FF", .otherRules = "X -> F-((X)+X)+F(+FX)-X", .angle = "22.5", .length = "1/2", .substCount = 5, .x1 = "-1.67", .x2 = "1.13", .y1 = "-0.14", .y2 = "2.65", .style = Plant},
     "ABOP fig. 1.24f"},
    {{.name = "Binary tree", .axiom = "X", .ruleF = "FF", .otherRules = "X -> F(+X)(-X)", .angle = "25", .length = "1/2", .substCount = 8, .x1 = "-0.54", .x2 = "0.54", .y1 = "-0.06", .y2 = "1.02", .style = Plant},
     "a bracketed node-rewriting tree in the manner of ABOP section 1.6.3"},
    {{.name = "Ternary tree", .axiom = "X", .ruleF = "FF", .otherRules = "X -> F(+X)(X)(-X)", .angle = "30", .length = "1/2", .substCount = 6, .x1 = "-0.55", .x2 = "0.55", .y1 = "-0.06", .y2 = "1.04", .style = Plant},
     "a bracketed node-rewriting tree in the manner of ABOP section 1.6.3"},
    {{.name = "Bush", .axiom = "Y", .otherRules = "Y -> YFX(+Y)(-Y)\nX -> X(-FFF)(+FFF)FX", .angle = "25.7", .length = "1/2", .substCount = 6, .x1 = "-1.02", .x2 = "1.02", .y1 = "-0.11", .y2 = "1.93", .style = Plant},
     "a bracketed node-rewriting bush with two letters, in the manner of ABOP section 1.6.3"},
  };
  // Returns a reference to the single static vector, so callers share it and never copy it.
  return entries;
}

}  // namespace

// The vector converts implicitly to a read-only span over the same elements, in table order.
std::span<const GalleryEntry> Gallery() { return Entries(); }

const GalleryEntry* FindGalleryEntry(std::string_view name) {
  for (const GalleryEntry& entry : Entries())
    if (entry.definition.name == name) return &entry;
  // No entry has that name.
  return nullptr;
}

}  // namespace growthplot
