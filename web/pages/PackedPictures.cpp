// The browser edition's picture files: the web core has no JPEG decoder, so
// a page's pictures come decoded already, from the picture pack that its
// build embeds in the module's file system (see web/tools/PicturePack.h).
// DecodeJpeg finds the picture by its path below the program's folder and
// gives the pixels the desktop's decoder gives for that file.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Graph2d/core/PictureFiles.h"
#include "web/tools/PicturePack.h"

#ifndef FRACTALS_PICTURE_PACK
#define FRACTALS_PICTURE_PACK "/pictures.pack"
#endif

namespace {

struct Pack {
  std::vector<picturepack::PackedPicture> pictures;
  // The picture decoded last: the next one of a presentation is coded against it.
  int lastIndex = -1;
  g2d::Surface last;
};

Pack& ThePack() {
  static Pack pack = [] {
    Pack p;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(FRACTALS_PICTURE_PACK, "rb"), &std::fclose);
    if (!file) return p;
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    p.pictures = picturepack::ReadPack(bytes.data(), bytes.size());
    return p;
  }();
  return pack;
}

const g2d::Surface& Decoded(Pack& pack, int index) {
  if (pack.lastIndex == index) return pack.last;
  const picturepack::PackedPicture& p = pack.pictures[static_cast<size_t>(index)];
  std::optional<g2d::Surface> reference;
  if (p.reference >= 0) reference = Decoded(pack, p.reference);
  pack.last = picturepack::DecodePicture(p.code.data(), p.code.size(), p.width, p.height,
                                         reference ? &*reference : nullptr);
  pack.lastIndex = index;
  return pack.last;
}

}  // namespace

namespace g2d {

Surface DecodeJpeg(const std::string& path) {
  try {
    Pack& pack = ThePack();
    // The path below the program's folder: the page's folder is "".
    for (size_t k = 0; k < pack.pictures.size(); ++k) {
      if (pack.pictures[k].name == path) return Decoded(pack, static_cast<int>(k));
    }
  } catch (const picturepack::PackError& e) {
    throw PlatformError(std::string(e.what()) + ": " + path);
  }
  throw PlatformError("Cannot open file " + path);
}

}  // namespace g2d
