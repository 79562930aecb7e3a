// Picture loading and memory: an allocation that fails is a failed load, no
// failed load leaves anything allocated, and a file is judged by its headers
// before anything of its size is allocated.  This program replaces the global
// operator new to watch allocations and to refuse large ones on demand.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the AddressSanitizer runtime (its header does not come with GCC).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "Graph2d/core/PictureFiles.h"
#include "PictureSamples.h"

namespace {

std::atomic<std::size_t> g_refuseAbove{SIZE_MAX};
std::atomic<std::size_t> g_largest{0};

}  // namespace

void* operator new(std::size_t n) {
  std::size_t largest = g_largest.load();
  while (n > largest && !g_largest.compare_exchange_weak(largest, n)) {
  }
  if (n > g_refuseAbove.load()) throw std::bad_alloc();
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
using g2d::PlatformError;
using g2d::Surface;

// Bytes held on the heap right now (libjpeg allocates with malloc, so
// operator new alone would not see the decoder's memory).
std::size_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

class PictureMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("graph2d_picture_memory_" + std::to_string(getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    g_refuseAbove = SIZE_MAX;
    fs::remove_all(dir);
  }
  std::string Write(const char* name, const std::string& bytes) const {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // The message of the failed load (empty if it loaded).
  static std::string Failure(const std::function<Surface()>& load) {
    try {
      (void)load();
    } catch (const PlatformError& e) {
      return e.what();
    }
    return "";
  }
  fs::path dir;
};

}  // namespace

TEST_F(PictureMemory, RunningOutOfMemoryIsAFailedLoad) {
  const std::string jpeg = Write("p.jpg", samples::EncodeJpeg(300, 200, samples::Jpeg::Progressive));
  const std::string bmp = (dir / "p.bmp").string();
  g2d::SaveBmp(Surface(300, 200), bmp);
  g_refuseAbove = 100000;  // the 180000 bytes of the picture's rows
  EXPECT_EQ(Failure([&] { return g2d::DecodeJpeg(jpeg); }), "Not enough memory to load the picture: " + jpeg);
  EXPECT_EQ(Failure([&] { return g2d::LoadBmp(bmp); }), "Not enough memory to load the picture: " + bmp);
  g_refuseAbove = SIZE_MAX;
  EXPECT_EQ(g2d::DecodeJpeg(jpeg).Width(), 300);
}

// The decoder's state and every buffer are released on every way out.
TEST_F(PictureMemory, FailedLoadsLeaveNothingAllocated) {
  using samples::Jpeg;
  const std::string progressive = samples::EncodeJpeg(64, 48, Jpeg::Progressive);
  const std::string good = Write("good.jpg", progressive);
  const struct {
    const char* name;
    std::string path;
    std::size_t refuseAbove;
  } rows[] = {
      {"cut in the middle", Write("cut.jpg", progressive.substr(0, progressive.size() / 2)), SIZE_MAX},
      {"no scan data", Write("scans.jpg", samples::EndBeforeScan(progressive, 1)), SIZE_MAX},
      {"too large", Write("large.jpg", samples::ClaimSize(progressive, 30000, 30000)), SIZE_MAX},
      {"CMYK", Write("cmyk.jpg", samples::EncodeJpeg(16, 16, Jpeg::Cmyk)), SIZE_MAX},
      {"out of memory", good, 5000},
      {"damaged bitmap", Write("bad.bmp", "BM" + std::string(60, '\x01')), SIZE_MAX},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto load = [&] {
      g_refuseAbove = r.refuseAbove;
      const bool failed = !Failure([&] { return g2d::LoadPicture(r.path); }).empty();
      g_refuseAbove = SIZE_MAX;
      return failed;
    };
    // A few times first, for whatever the first calls keep for good: the
    // allocator's per-thread caches of freed blocks count as in use until
    // their size classes have settled.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(load());
    const std::size_t before = LiveHeapBytes();
    ASSERT_TRUE(load());
    ASSERT_TRUE(load());
    EXPECT_EQ(LiveHeapBytes(), before);
  }
}

// A large file of zeros is refused from its first bytes, not read whole.
TEST_F(PictureMemory, BitmapsAreJudgedByTheirHeadersFirst) {
  const std::string zeros = (dir / "zeros.bmp").string();
  { std::ofstream create(zeros, std::ios::binary); }
  fs::resize_file(zeros, std::uintmax_t{1} << 30);  // sparse: costs no disk
  g_largest = 0;
  g_refuseAbove = 1 << 20;
  EXPECT_EQ(Failure([&] { return g2d::LoadBmp(zeros); }), "Bitmap image is not valid: " + zeros);
  g_refuseAbove = SIZE_MAX;
  EXPECT_LT(g_largest.load(), std::size_t{1} << 16);
}
