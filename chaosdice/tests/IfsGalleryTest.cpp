// The gallery: every entry drawable and framed by its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "Graph2d/core/Evaluator.h"
#include "chaosdice/IfsModel.h"
#include "chaosdice/ChaosRandom.h"
#include "chaosdice/IfsFile.h"
#include "chaosdice/IfsGallery.h"
#include "chaosdice/IfsRender.h"

namespace chaosdice {
namespace {

// The gallery must hold at least 12 entries with unique keys, and each entry needs a source and a
// name. FindGalleryEntry must return the address of the gallery's own element, so the test
// compares pointers rather than contents.
TEST(IfsGallery, HasTheClassicsWithTheirSources) {
  const auto& gallery = IfsGallery();
  EXPECT_GE(gallery.size(), 12u);
  std::set<std::string_view> keys;
  for (const GalleryEntry& entry : gallery) {
    SCOPED_TRACE(std::string(entry.key));
    EXPECT_TRUE(keys.insert(entry.key).second) << "keys are unique";
    EXPECT_FALSE(entry.source.empty());
    EXPECT_FALSE(entry.ifs.name.empty());
    EXPECT_EQ(FindGalleryEntry(entry.key), &entry);
  }
  for (const char* key : {"fern", "sierpinski-triangle", "sierpinski-carpet", "levy", "heighway-dragon",
                          "twin-dragon", "maple-leaf", "tree", "spiral", "crystal", "koch", "pentaflake"}) {
    EXPECT_NE(FindGalleryEntry(key), nullptr) << key;
  }
  // An unknown key yields nullptr rather than a default entry.
  EXPECT_EQ(FindGalleryEntry("nothing"), nullptr);
}

TEST(IfsGallery, EveryEntryStaysInsideAndFillsItsWindow) {
  for (const GalleryEntry& entry : IfsGallery()) {
    SCOPED_TRACE(std::string(entry.key));
    const Ifs& ifs = entry.ifs;
    ASSERT_TRUE(ifs.window && ifs.window->Usable());
    ASSERT_FALSE(ifs.maps.empty());
    double sum = 0;
    for (const IfsMap& m : ifs.maps) {
      EXPECT_LT(LargestSingularValue(m), 1.0) << "every map contracts";
      sum += m.p;
    }
    // The 1e-5 tolerance lets gallery probabilities be written with a few decimals and still sum
    // close enough to 1.
    EXPECT_NEAR(sum, 1.0, 1e-5);
    // It reads back from the file format as it stands.
    const IfsFileReading again = ParseIfsText(WriteIfsText({ifs}), "gallery.ifs");
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.entries.at(0), ifs);
    // And from the editor's cells, which the evaluator reads.
    for (const IfsMap& m : ifs.maps)
      for (const double v : {m.a, m.b, m.c, m.d, m.e, m.f, m.p}) {
        std::string error;
        // The comparison is exact: CellNumber's default form must give text that the evaluator
        // turns back into the identical double.
        EXPECT_EQ(g2d::Evaluate(CellNumber(v), error), v) << CellNumber(v);
        EXPECT_EQ(error, "");
      }

    ChaosRandom random;
    const IfsSteps steps(ifs);
    const g2d::HPoint start = IfsStartPoint(ifs, random);
    double x = start.x, y = start.y;
    double xmin = x, xmax = x, ymin = y, ymax = y;
    const IfsWindow& w = *ifs.window;
    // ASSERT stops the entry at the first point outside the window, and the message reports that
    // point's index and coordinates.
    for (int i = 0; i < 500000; ++i) {
      steps.Step(random.Uniform(), x, y);
      ASSERT_TRUE(w.Contains(x, y)) << "point " << i << ": " << x << ", " << y;
      xmin = std::min(xmin, x), xmax = std::max(xmax, x), ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
    // Framed, not lost in it: the figure spans most of the window's longer side.
    const double span = std::max((xmax - xmin) / (w.xmax - w.xmin), (ymax - ymin) / (w.ymax - w.ymin));
    // Example: a figure 4.3 units wide in a window 5 wide gives a span of 0.86, which passes; 4 of
    // 5 would fail.
    EXPECT_GT(span, 0.85);
  }
}

}  // namespace
}  // namespace chaosdice
