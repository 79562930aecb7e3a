// The browser edition's picture files: the web core has no JPEG decoder, so
// a page's pictures come decoded already, from the picture pack that its
// build embeds in the module's file system (see web/tools/PicturePack.h).
// DecodeJpeg finds the picture by its path below the program's folder and
// gives the pixels the desktop's decoder gives for that file.  The pictures
// of another language, CODE/Data/... on the desktop, come from a pack of
// their own beside the first: FRACTALS_PICTURE_PACK with "-CODE" before
// ".pack" (/binomgrid-pictures-en.pack), named without the CODE/.
#include <cstdio>
#include <map>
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

// The pack of the file; empty when the file is missing.
Pack ReadPackFile(const std::string& path) {
  Pack p;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return p;
  std::vector<uint8_t> bytes;
  uint8_t buffer[1 << 16];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  p.pictures = picturepack::ReadPack(bytes.data(), bytes.size());
  return p;
}

// The pack of a language's folder ("" for the program's own pictures), read
// once.
Pack& ThePack(const std::string& language) {
  static std::map<std::string, Pack> packs;
  const auto found = packs.find(language);
  if (found != packs.end()) return found->second;
  std::string path = FRACTALS_PICTURE_PACK;
  if (!language.empty()) path.insert(path.size() - std::string(".pack").size(), "-" + language);
  return packs.emplace(language, ReadPackFile(path)).first->second;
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
    // The path below the program's folder (the page's folder is ""); a
    // language's folder CODE/ names the pack of that language.
    std::string language, name = path;
    const size_t slash = path.find('/');
    if (slash != std::string::npos && path.compare(0, slash, "Data") != 0) {
      language = path.substr(0, slash);
      name = path.substr(slash + 1);
    }
    Pack& pack = ThePack(language);
    for (size_t k = 0; k < pack.pictures.size(); ++k) {
      if (pack.pictures[k].name == name) return Decoded(pack, static_cast<int>(k));
    }
  } catch (const picturepack::PackError& e) {
    throw PlatformError(std::string(e.what()) + ": " + path);
  }
  throw PlatformError("Cannot open file " + path);
}

}  // namespace g2d
