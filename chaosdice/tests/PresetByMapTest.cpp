// The presets coloured by map: the same points and the same game state as
// RunPreset, each point in its map's colour.
#include <gtest/gtest.h>

#include <set>

#include "chaosdice/IfsModel.h"
#include "chaosdice/PresetByMap.h"
#include "chaosdice/tests/GameFixture.h"

namespace chaosdice::testing {
namespace {

// Both games start from one state, one drawn by RunPreset and one by RunPresetByMap; the check
// then covers pixel coverage, the colours used and each piece of game state either run could leave
// behind.
TEST(PresetByMap, SamePointsAndStateAsThePresetInTheMapsColours) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    HeadlessGame plain, coloured;
    for (HeadlessGame* g : {&plain, &coloured}) {
      g->game.CurrentPoint() = {1.25, 2.5, 1};  // where an earlier drawing ended
      // A marker colour set beforehand on both lets the later comparison show that both runs treat
      // it the same way.
      g->game.SetMarkerColour({9, 9, 9});
    }
    plain.game.RunPreset(n);
    RunPresetByMap(coloured.game, coloured.plane, coloured.host, n);

    // Only the first mapCount palette entries are expected: a preset with three maps must use
    // exactly MapPalette[0] to MapPalette[2].
    const int mapCount = PresetDefinitionOf(n).mapCount;
    std::set<std::array<int, 3>> palette;
    for (int k = 0; k < mapCount; ++k) palette.insert({MapPalette[k].r, MapPalette[k].g, MapPalette[k].b});
    std::set<std::array<int, 3>> used;
    const g2d::Surface& a = plain.plane.Image();
    const g2d::Surface& b = coloured.plane.Image();
    for (int y = 0; y < a.Height(); ++y) {
      for (int x = 0; x < a.Width(); ++x) {
        const g2d::Rgb pa = a.Pixel(x, y), pb = b.Pixel(x, y);
        // Only whiteness is compared at each position, since the plain run paints in the preset's
        // colour and the other in map colours.
        ASSERT_EQ(pa == g2d::White, pb == g2d::White) << x << ", " << y;
        if (pb != g2d::White) used.insert({pb.r, pb.g, pb.b});
      }
    }
    // A map never chosen during the run, or any colour outside the palette, makes the two sets
    // differ.
    EXPECT_EQ(used, palette) << "every map's colour, and only those";
    EXPECT_EQ(coloured.game.IfsMaps, plain.game.IfsMaps);
    EXPECT_EQ(coloured.game.IfsWeights, plain.game.IfsWeights);
    EXPECT_EQ(coloured.game.CurrentPoint(), plain.game.CurrentPoint());
    EXPECT_EQ(coloured.game.NextPoint(), plain.game.NextPoint());
    EXPECT_EQ(coloured.game.ThrowTarget, plain.game.ThrowTarget);
    EXPECT_EQ(coloured.game.MarkerColour(), plain.game.MarkerColour());
    // Equal next random bits show both runs drew as many random numbers, not only the same points.
    EXPECT_EQ(coloured.game.Random.NextBits(), plain.game.Random.NextBits());
    // Both runs must also ask the host for as many repaints.
    EXPECT_EQ(coloured.host.repaints, plain.host.repaints);
  }
}

}  // namespace
}  // namespace chaosdice::testing
