// The gallery: classic L-systems from the literature, each with the values
// that fill the panel's fields and a world window that frames it at its
// suggested number of substitutions.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "growthplot/Definition.h"

namespace growthplot {

struct GalleryEntry {
  Definition definition;    // Random 0
  std::string_view source;  // book and figure, or paper
};

[[nodiscard]] std::span<const GalleryEntry> Gallery();
// The entry's name and source as a person reads them, in the chosen
// language; the name itself stays what --gallery, a definition file and a
// suggested file name use.
[[nodiscard]] std::string ShownName(const GalleryEntry& entry);
[[nodiscard]] std::string ShownSource(const GalleryEntry& entry);
// The entry of that name, or nullptr.
[[nodiscard]] const GalleryEntry* FindGalleryEntry(std::string_view name);

}  // namespace growthplot
