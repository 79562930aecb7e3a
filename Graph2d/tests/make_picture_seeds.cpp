// Writes the seed pictures of the picture fuzzers into the folder given as
// the only argument: small JPEGs of every form the decoder meets and BMPs
// bottom-up, top-down and with padded rows.
#include <cstdio>
#include <fstream>
#include <string>

#include "Graph2d/core/PictureFiles.h"
#include "PictureSamples.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  using samples::Jpeg;
  const struct {
    const char* name;
    Jpeg kind;
  } jpegs[] = {{"baseline.jpg", Jpeg::Baseline},         {"progressive.jpg", Jpeg::Progressive},
               {"grey.jpg", Jpeg::Grey},                 {"scans.jpg", Jpeg::SeparateScans},
               {"restarts.jpg", Jpeg::Restarts}};
  for (const auto& j : jpegs) std::ofstream(folder + j.name, std::ios::binary) << samples::EncodeJpeg(13, 9, j.kind);

  g2d::Surface s(5, 3);  // rows of 15 bytes, padded to 16
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) s.SetPixel(x, y, g2d::Rgb{uint8_t(40 * x), uint8_t(80 * y), 7});
  g2d::SaveBmp(s, folder + "bottomup.bmp");
  g2d::SaveBmp(g2d::Surface(4, 4, g2d::Rgb{1, 2, 3}), folder + "square.bmp");
  // Top-down: the same rows with a negative height.
  std::ifstream in(folder + "bottomup.bmp", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int height = -3;
  for (int i = 0; i < 4; ++i) bytes[22 + i] = static_cast<char>((static_cast<unsigned>(height) >> (8 * i)) & 0xff);
  std::ofstream(folder + "topdown.bmp", std::ios::binary) << bytes;
  return 0;
}
