// Picture files: BMP round trip, refusal of bad files, JPEG failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "PictureFiles.h"

namespace fs = std::filesystem;
using g2d::PlatformError;
using g2d::Rgb;
using g2d::Surface;

namespace {

class Scratch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("graph2d_pictures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string Path(const char* name) const { return (dir / name).string(); }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  fs::path dir;
};

std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const PlatformError& e) {
    return e.what();
  }
  return "(no error)";
}

}  // namespace

TEST_F(Scratch, BmpRoundTripKeepsEveryByte) {
  // Width 5 makes rows of 15 bytes, padded to 16 in the file.
  Surface s(5, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) s.SetPixel(x, y, Rgb{uint8_t(10 * x), uint8_t(50 * y), uint8_t(x + y)});
  g2d::SaveBmp(s, Path("a.bmp"));
  EXPECT_EQ(fs::file_size(Path("a.bmp")), 54u + 16u * 3u);
  EXPECT_EQ(g2d::LoadBmp(Path("a.bmp")), s);
  EXPECT_EQ(g2d::LoadPicture(Path("a.bmp")), s);
}

TEST_F(Scratch, BadFilesAreReportedNotRead) {
  Surface s(4, 4);
  g2d::SaveBmp(s, Path("good.bmp"));
  std::ifstream in(Path("good.bmp"), std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string huge = good;
  huge[18] = '\xff';
  huge[19] = '\xff';  // width 65535: more rows than the data holds
  std::string eightBit = good;
  eightBit[28] = 8;
  Write("truncated.bmp", good.substr(0, 60));
  Write("huge.bmp", huge);
  Write("eight.bmp", eightBit);
  Write("text.bmp", "hello");
  for (const char* name : {"truncated.bmp", "huge.bmp", "eight.bmp", "text.bmp"}) {
    SCOPED_TRACE(name);
    const std::string m = MessageOf([&] { (void)g2d::LoadBmp(Path(name)); });
    EXPECT_NE(m, "(no error)");
    EXPECT_NE(m.find(Path(name)), std::string::npos) << m;
  }
}

TEST_F(Scratch, MissingFilesNameTheFullPath) {
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  const std::string m = MessageOf([] { (void)g2d::DecodeJpeg("Data/SS_01.jpg"); });
  fs::current_path(old);
  EXPECT_EQ(m, "Cannot open file " + (dir / "Data/SS_01.jpg").string());
  EXPECT_EQ(MessageOf([&] { (void)g2d::LoadBmp(Path("none.bmp")); }), "Cannot open file " + Path("none.bmp"));
}

TEST_F(Scratch, DamagedJpegGivesTheDecodersMessage) {
  Write("damaged.jpg", std::string("\xff\xd8\xff\xe0 this is not a picture", 26));
  Write("notjpeg.jpg", "GIF89a....");
  EXPECT_NE(MessageOf([&] { (void)g2d::DecodeJpeg(Path("damaged.jpg")); }), "(no error)");
  EXPECT_EQ(MessageOf([&] { (void)g2d::DecodeJpeg(Path("notjpeg.jpg")); }).rfind("Not a JPEG file", 0), 0u);
}

TEST_F(Scratch, UnwritablePathIsReported) {
  const std::string m = MessageOf([&] { g2d::SaveBmp(Surface(2, 2), Path("no/such/dir/x.bmp")); });
  EXPECT_EQ(m.rfind("Cannot create file", 0), 0u) << m;
}
