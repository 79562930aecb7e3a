// libFuzzer target: any bytes read as an IFS collection.  Every entry read
// must be drawable (1 to 32 maps, finite numbers, probabilities >= 0 with a
// positive sum, a usable window if any) and named in UTF-8, every error and
// warning must name a line of the text (lines end in LF, CR LF or CR), an
// entry that can be found by its name must be found, and what was read must
// come back unchanged through the writer.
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
  long lines = 1;
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == size || text[i + 1] != '\n'))) ++lines;
  }
  for (const chaosdice::IfsFileError& e : reading.Problems()) {
    if (e.line < 1 || e.line > lines || e.message.empty() || e.file != "fuzz.ifs") std::abort();
  }
  for (const chaosdice::Ifs& ifs : reading.entries) {
    if (!Drawable(ifs) || chaosdice::Utf8OrWindows1252(ifs.name) != ifs.name) std::abort();
    const chaosdice::Ifs* found = chaosdice::FindIfsEntry(reading.entries, ifs.name);
    if (found == nullptr || !chaosdice::SameIfsName(found->name, ifs.name)) std::abort();
  }
  const chaosdice::IfsFileReading again = chaosdice::ParseIfsText(chaosdice::WriteIfsText(reading.entries), "again.ifs");
  if (!again.Ok() || again.entries != reading.entries) std::abort();
  return 0;
}
