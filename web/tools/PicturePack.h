// Pictures packed without loss: a page carries a program's pictures as the
// desktop decodes them (pixel for pixel, whatever a browser's own decoder
// would make of the files), in a fraction of their raw size.
//
// A picture is coded pixel by pixel in rows: green, red minus green and
// blue minus green, each predicted from its neighbours (the median edge
// predictor) and the error coded by an adaptive binary arithmetic coder
// whose contexts are the local gradient and the neighbours' errors.  A
// picture may be coded against an earlier one of the same size: its 8 x 8
// blocks that are the same there are copied from it.
//
// The pack: "PPK1", the picture count, then for each picture its name,
// width, height, the index of the picture it is coded against (or -1) and
// its coded bytes; integers little-endian, 32 bits, names as a length and
// bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "Graph2d/core/Surface.h"

namespace picturepack {

// Damaged or foreign data.
class PackError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Codes a picture; `reference` (of the same size, or null) is the picture
// that its unchanged blocks are taken from.
[[nodiscard]] std::vector<uint8_t> EncodePicture(const g2d::Surface& picture, const g2d::Surface* reference);
// The picture back from its code.  Throws PackError when the code is cut
// short or the reference does not fit.
[[nodiscard]] g2d::Surface DecodePicture(const uint8_t* code, size_t size, int width, int height,
                                         const g2d::Surface* reference);

struct PackedPicture {
  std::string name;
  int width = 0;
  int height = 0;
  int reference = -1;  // index of an earlier picture of the pack, or -1
  std::vector<uint8_t> code;
};

[[nodiscard]] std::vector<uint8_t> WritePack(const std::vector<PackedPicture>& pictures);
// Throws PackError for a damaged pack (also a reference to a later picture).
[[nodiscard]] std::vector<PackedPicture> ReadPack(const uint8_t* data, size_t size);

}  // namespace picturepack
