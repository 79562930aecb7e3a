// libFuzzer target: any bytes read as a definition file.  The reader either
// refuses them with a "file:line: ..." message or gives a definition that,
// written and read again, comes back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "growthplot/LSystemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace growthplot;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Definition d;
  std::string error, warning;
  if (!ReadDefinition(text, "f.lsys", d, error, warning)) {
    if (!error.starts_with("f.lsys:")) std::abort();
    return 0;
  }
  if (d.substCount < 0 || d.substCount > 10) std::abort();
  std::string written;
  if (!WriteDefinition(d, written, error)) return 0;
  Definition again;
  if (!ReadDefinition(written, "g.lsys", again, error, warning) || !(again == d) || !warning.empty()) std::abort();
  return 0;
}
