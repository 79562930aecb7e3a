// A gallery of classic iterated function systems, each with its source and a
// world window that frames it on a square picture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct GalleryEntry {
  std::string_view key;     // a short ASCII name: "fern", "koch"
  std::string_view source;  // who described it, and where
  Ifs ifs;                  // ifs.name: the Czech title; colours from MapPalette; window set
};
// The texts above are the sources; these give them in the chosen language.
// An IFS's name as shown: a gallery title translated, any other name as it
// is (the name itself stays the one written into files and file names).
[[nodiscard]] std::string ShownIfsName(std::string_view name);
[[nodiscard]] std::string GallerySource(const GalleryEntry& entry);

// In a fixed order, the same for every call.
[[nodiscard]] const std::vector<GalleryEntry>& IfsGallery();
// The entry of that key, or null.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view key);

}  // namespace chaosdice
