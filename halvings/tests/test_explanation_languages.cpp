// The English explanatory picture against the Czech one: the labels, the
// union's formula, the dots and the grey edge are the same pixels; only the
// text items differ (the separator in H(S, 0.5) against H(S; 0.5)), and each
// of them does.
#include <gtest/gtest.h>

#include "halvings/Explanation.h"
#include "Graph2d/core/PictureFiles.h"

namespace {

namespace ex = halvings::explanation;

bool InsideTextItem(int x, int y) {
  for (const ex::Item& item : ex::Items) {
    if (item.name.substr(0, 4) != "text") continue;
    const halvings::Region& r = item.box;
    if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
  }
  return false;
}

TEST(ExplanationLanguages, OnlyTheTextItemsDiffer) {
  const g2d::Surface en = g2d::LoadBmp(HALVINGS_EXPLANATION_BMP);
  const g2d::Surface cs = g2d::LoadBmp(HALVINGS_EXPLANATION_CS_BMP);
  ASSERT_EQ(en.Width(), cs.Width());
  ASSERT_EQ(en.Height(), cs.Height());
  int outside = 0;
  for (int y = 0; y < en.Height(); ++y)
    for (int x = 0; x < en.Width(); ++x)
      if (!InsideTextItem(x, y) && en.Pixel(x, y) != cs.Pixel(x, y)) ++outside;
  EXPECT_EQ(outside, 0) << "pixels that differ outside the text items";

  for (const ex::Item& item : ex::Items) {
    if (item.name.substr(0, 4) != "text") continue;
    int differing = 0;
    for (int y = item.box.top; y <= item.box.bottom; ++y)
      for (int x = item.box.left; x <= item.box.right; ++x) differing += en.Pixel(x, y) != cs.Pixel(x, y);
    EXPECT_GT(differing, 0) << item.name << " is the same in both languages";
  }
}

}  // namespace
