// The gallery: classic L-systems from the literature, each with the values
// that fill the panel's fields and a world window that frames it at its
// suggested number of substitutions.
#pragma once

#include <span>
#include <string_view>

#include "growthplot/Definition.h"

namespace growthplot {

struct GalleryEntry {
  Definition definition;    // Random 0
  std::string_view source;  // book and figure, or paper
};

[[nodiscard]] std::span<const GalleryEntry> Gallery();
// The entry of that name, or nullptr.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view name);

}  // namespace growthplot
