// The fields of the panel as a preset button fills them, for tests that draw
// without the panel.
#pragma once

#include <string>

#include "growthplot/Plotter.h"

namespace growthplot {

// The values `v` in the fields with `preset` checked, N = n and Random as given.
inline DrawFields FieldsOf(const Definition& v, Preset preset, int n, std::string random = "0") {
  DrawFields f;
  ApplyPresetValues(v, f);
  f.random = std::move(random);
  f.substCount = n;
  f.preset = preset;
  return f;
}

inline DrawFields PresetFields(Preset preset, int n, std::string random = "0") {
  return FieldsOf(PresetFor(preset), preset, n, std::move(random));
}

}  // namespace growthplot
