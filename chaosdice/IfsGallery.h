// A gallery of classic iterated function systems, each with its source and a
// world window that frames it on a square picture.
#pragma once

#include <string_view>
#include <vector>

#include "chaosdice/IfsModel.h"

namespace chaosdice {

struct GalleryEntry {
  std::string_view key;     // a short ASCII name: "fern", "koch"
  std::string_view source;  // who described it, and where
  Ifs ifs;                  // ifs.name: the Czech title; colours from MapPalette; window set
};

// In a fixed order, the same for every call.
[[nodiscard]] const std::vector<GalleryEntry>& IfsGallery();
// The entry of that key, or null.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view key);

}  // namespace chaosdice
