// The picture pack: every picture reads back pixel for pixel (small
// pictures with odd sizes, the extremes of each channel, noise, repeated
// blocks, a picture coded against another), copying makes an unchanged
// picture nearly free, and damaged codes and packs are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "web/tools/PicturePack.h"

using g2d::Rgb;
using g2d::Surface;
using picturepack::DecodePicture;
using picturepack::EncodePicture;
using picturepack::PackError;

namespace {

// A deterministic stream of bytes.
struct Noise {
  uint32_t state;
  uint8_t Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<uint8_t>(state >> 24);
  }
};

Surface Make(int w, int h, const std::function<Rgb(int, int)>& colour) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, colour(x, y));
  return s;
}

Surface NoisePicture(int w, int h, uint32_t seed) {
  Noise noise{seed};
  return Make(w, h, [&](int, int) { return Rgb{noise.Next(), noise.Next(), noise.Next()}; });
}

// Text-like 8 x 8 tiles repeated over a white picture, as slides repeat glyphs.
Surface Tiles(int w, int h) {
  Surface tile = NoisePicture(8, 8, 7);
  return Make(w, h, [&](int x, int y) {
    return (x / 8 + y / 8) % 3 == 0 ? tile.Pixel(x % 8, y % 8) : g2d::White;
  });
}

void ExpectRoundTrip(const Surface& picture, const Surface* reference, const std::string& what) {
  const std::vector<uint8_t> code = EncodePicture(picture, reference);
  const Surface back = DecodePicture(code.data(), code.size(), picture.Width(), picture.Height(), reference);
  ASSERT_EQ(back.Width(), picture.Width()) << what;
  ASSERT_EQ(back.Height(), picture.Height()) << what;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      ASSERT_EQ(back.Pixel(x, y), picture.Pixel(x, y)) << what << " at (" << x << ", " << y << ")";
}

TEST(PicturePack, PicturesReadBackExactly) {
  const Surface changed = [] {
    Surface s = Tiles(37, 29);
    s.SetPixel(20, 3, Rgb{1, 2, 3});         // one pixel of one block
    s.FillRect(0, 24, 36, 28, Rgb{0, 0, 255});  // the bottom's partial blocks
    return s;
  }();
  const Surface tiles = Tiles(37, 29);
  const Surface noise = NoisePicture(37, 29, 4);
  struct Case {
    std::string what;
    Surface picture;
    const Surface* reference;
  };
  const std::vector<Case> cases = {
      {"one white pixel", Surface(1, 1), nullptr},
      {"one row", NoisePicture(13, 1, 1), nullptr},
      {"one column", NoisePicture(1, 11, 2), nullptr},
      {"noise, odd size", NoisePicture(23, 19, 3), nullptr},
      // Green at one extreme, red and blue at the other: differences of +-255.
      {"extremes", Make(17, 9, [](int x, int y) {
         const uint8_t hi = (x + y) % 2 != 0 ? 255 : 0;
         return Rgb{hi, static_cast<uint8_t>(255 - hi), hi};
       }), nullptr},
      {"repeated tiles", tiles, nullptr},
      {"coded against itself", tiles, &tiles},
      {"coded against a changed picture", changed, &tiles},
      {"coded against noise", tiles, &noise},
  };
  for (const Case& c : cases) ExpectRoundTrip(c.picture, c.reference, c.what);
}

TEST(PicturePack, UnchangedBlocksCostAlmostNothing) {
  const Surface picture = NoisePicture(64, 64, 9);
  const size_t alone = EncodePicture(picture, nullptr).size();
  const size_t against = EncodePicture(picture, &picture).size();
  EXPECT_GT(alone, size_t{64 * 64 * 3 * 9 / 10});  // noise does not shrink
  EXPECT_LT(against, size_t{32});
  // A reference of another size is not used: the code is the picture's own.
  const Surface other = NoisePicture(63, 64, 9);
  EXPECT_EQ(EncodePicture(picture, &other), EncodePicture(picture, nullptr));
}

TEST(PicturePack, DamagedCodesAreRefused) {
  const Surface picture = Tiles(40, 24);
  const std::vector<uint8_t> code = EncodePicture(picture, nullptr);
  for (const size_t keep : {size_t{0}, size_t{3}, code.size() / 2, code.size() - 1})
    EXPECT_THROW((void)DecodePicture(code.data(), keep, 40, 24, nullptr), PackError) << keep << " bytes";
  const Surface small(20, 24);
  EXPECT_THROW((void)DecodePicture(code.data(), code.size(), 40, 24, &small), PackError);
  EXPECT_THROW((void)DecodePicture(code.data(), code.size(), 0, 24, nullptr), PackError);
  // A code that asks for a reference block when there is none.
  const std::vector<uint8_t> against = EncodePicture(picture, &picture);
  EXPECT_THROW((void)DecodePicture(against.data(), against.size(), 40, 24, nullptr), PackError);
}

TEST(PicturePack, PacksKeepNamesSizesAndReferences) {
  std::vector<picturepack::PackedPicture> pictures(2);
  pictures[0] = {"Data/a.jpg", 3, 2, -1, {1, 2, 3}};
  pictures[1] = {"Data/Anim/b.jpg", 5, 4, 0, {}};
  const std::vector<uint8_t> bytes = picturepack::WritePack(pictures);
  const std::vector<picturepack::PackedPicture> read = picturepack::ReadPack(bytes.data(), bytes.size());
  ASSERT_EQ(read.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(read[k].name, pictures[k].name);
    EXPECT_EQ(read[k].width, pictures[k].width);
    EXPECT_EQ(read[k].height, pictures[k].height);
    EXPECT_EQ(read[k].reference, pictures[k].reference);
    EXPECT_EQ(read[k].code, pictures[k].code);
  }

  const auto refused = [](std::vector<uint8_t> b, const std::string& what) {
    EXPECT_THROW((void)picturepack::ReadPack(b.data(), b.size()), PackError) << what;
  };
  refused({bytes.begin(), bytes.end() - 1}, "cut short");
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  refused(longer, "a byte too many");
  std::vector<uint8_t> foreign = bytes;
  foreign[0] = 'X';
  refused(foreign, "another format");
  pictures[0].reference = 1;  // a picture coded against a later one
  refused(picturepack::WritePack(pictures), "a forward reference");
}

}  // namespace
