// libFuzzer target: any bytes read as an IFS collection.  Every entry read
// must be drawable (1 to 16 maps, finite numbers, probabilities >= 0 with a
// positive sum, a usable window if any), every error must name a line of the
// text, and what was read must come back unchanged through the writer.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chaosdice/IfsFile.h"

namespace {

bool Drawable(const chaosdice::Ifs& ifs) {
  if (ifs.maps.empty() || ifs.maps.size() > static_cast<size_t>(chaosdice::MaxIfsMaps)) return false;
  double sum = 0;
  for (const chaosdice::IfsMap& m : ifs.maps) {
    for (double v : {m.a, m.b, m.c, m.d, m.e, m.f, m.p}) {
      if (!std::isfinite(v)) return false;
    }
    if (m.p < 0) return false;
    sum += m.p;
  }
  return sum > 0 && (!ifs.window || ifs.window->Usable());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const chaosdice::IfsFileReading reading = chaosdice::ParseIfsText(text, "fuzz.ifs");
  const long lines = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));
  for (const chaosdice::IfsFileError& e : reading.errors) {
    if (e.line < 1 || e.line > lines || e.message.empty() || e.file != "fuzz.ifs") std::abort();
  }
  for (const chaosdice::Ifs& ifs : reading.entries) {
    if (!Drawable(ifs)) std::abort();
  }
  const chaosdice::IfsFileReading again = chaosdice::ParseIfsText(chaosdice::WriteIfsText(reading.entries), "again.ifs");
  if (!again.Ok() || again.entries != reading.entries) std::abort();
  return 0;
}
