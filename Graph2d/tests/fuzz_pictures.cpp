// libFuzzer target for the picture readers: any bytes are written to a file
// and loaded as a BMP (FUZZ_BMP) or decoded as a JPEG.  A load either gives a
// picture within the size limits or fails with a PlatformError that names the
// file; anything else (a crash, another exception, a sanitizer report) is a
// finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Graph2d/core/PictureFiles.h"

namespace {

const std::string& ScratchPath() {
#ifdef FUZZ_BMP
  static const std::string path = "/tmp/graph2d_fuzz_" + std::to_string(getpid()) + ".bmp";
#else
  static const std::string path = "/tmp/graph2d_fuzz_" + std::to_string(getpid()) + ".jpg";
#endif
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = ScratchPath();
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  try {
#ifdef FUZZ_BMP
    const g2d::Surface s = g2d::LoadBmp(path);
#else
    const g2d::Surface s = g2d::DecodeJpeg(path);
#endif
    if (s.Width() <= 0 || s.Height() <= 0 || s.Width() > g2d::MaxPictureSide || s.Height() > g2d::MaxPictureSide ||
        int64_t{s.Width()} * s.Height() > g2d::MaxPictureArea)
      std::abort();
  } catch (const g2d::PlatformError& e) {
    if (std::string(e.what()).find(path) == std::string::npos) std::abort();  // every error names the file
  }
  std::remove(path.c_str());
  return 0;
}
