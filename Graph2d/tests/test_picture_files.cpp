// Picture files: BMP round trip, refusal of bad files, JPEG failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Graph2d/core/PictureFiles.h"
#include "PictureSamples.h"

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

namespace {

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

// Every form the programs may meet decodes to the gradient it was made from;
// a harmless warning (an unknown JFIF version) does not stop it.
TEST_F(Scratch, JpegFormsDecode) {
  using samples::Jpeg;
  std::string newerJfif = samples::EncodeJpeg(40, 24, Jpeg::Baseline);
  const size_t jfif = newerJfif.find("JFIF");
  ASSERT_NE(jfif, std::string::npos);
  newerJfif[jfif + 5] = 2;  // version 2.01
  const struct {
    const char* name;
    std::string bytes;
    bool grey;
  } rows[] = {
      {"baseline", samples::EncodeJpeg(40, 24, Jpeg::Baseline), false},
      {"progressive", samples::EncodeJpeg(40, 24, Jpeg::Progressive), false},
      {"grey", samples::EncodeJpeg(40, 24, Jpeg::Grey), true},
      {"one scan per component", samples::EncodeJpeg(40, 24, Jpeg::SeparateScans), false},
      {"restart markers", samples::EncodeJpeg(40, 24, Jpeg::Restarts), false},
      {"unknown JFIF version", newerJfif, false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Write("p.jpg", r.bytes);
    const Surface s = g2d::DecodeJpeg(Path("p.jpg"));
    ASSERT_EQ(s.Width(), 40);
    ASSERT_EQ(s.Height(), 24);
    // Red grows to the right, green downwards (grey: the red channel).
    const Rgb left = s.Pixel(2, 12), right = s.Pixel(37, 12), top = s.Pixel(20, 1), bottom = s.Pixel(20, 22);
    EXPECT_LT(left.r + 150, right.r) << left << " " << right;
    if (r.grey) {
      EXPECT_EQ(right.r, right.g);
    } else {
      EXPECT_LT(top.g + 150, bottom.g) << top << " " << bottom;
      EXPECT_NEAR(bottom.b, 160, 12);
    }
  }
}

// A picture the decoder reads only with a warning of lost data, or cannot
// read, is a failed load with the decoder's message and the file's full path.
TEST_F(Scratch, DamagedJpegsFailWithTheDecodersMessageAndTheFile) {
  using samples::Jpeg;
  const std::string baseline = samples::EncodeJpeg(64, 48, Jpeg::Baseline);
  const std::string progressive = samples::EncodeJpeg(64, 48, Jpeg::Progressive);
  const std::string separate = samples::EncodeJpeg(64, 48, Jpeg::SeparateScans);
  std::string scrambled = baseline;
  const size_t data = samples::ScanStart(baseline, 0) + 14;  // inside the entropy-coded data
  for (size_t i = data + 40; i < data + 48; ++i) scrambled[i] = '\xff';
  std::string extraneous = baseline;
  extraneous.insert(extraneous.size() - 2, "junk");  // bytes between the data and the end marker
  const struct {
    const char* name;
    std::string bytes;
    std::string message;  // the decoder's part
  } rows[] = {
      {"cut in the middle", baseline.substr(0, baseline.size() / 2), "Premature end of JPEG file"},
      {"progressive, cut in the middle", progressive.substr(0, progressive.size() * 2 / 3),
       "Premature end of JPEG file"},
      {"scrambled data", scrambled, "Corrupt JPEG data: premature end of data segment"},
      {"bytes before the end marker", extraneous, "Corrupt JPEG data: 2 extraneous bytes before marker 0xd9"},
      {"progressive, ended after its first scan", samples::EndBeforeScan(progressive, 1),
       "Corrupt JPEG data: no scan data for component 1"},
      {"three scans, ended after the first", samples::EndBeforeScan(separate, 1),
       "Corrupt JPEG data: no scan data for component 2"},
      {"no scan at all", samples::EndBeforeScan(baseline, 0), "Invalid JPEG file structure: missing SOS marker"},
      {"CMYK", samples::EncodeJpeg(16, 16, Jpeg::Cmyk), "Unsupported color conversion request"},
      {"not a JPEG", "GIF89a....", "Not a JPEG file: starts with 0x47 0x49"},
      {"empty", "", "Empty input file"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Write("bad.jpg", r.bytes);
    EXPECT_EQ(MessageOf([&] { (void)g2d::DecodeJpeg(Path("bad.jpg")); }), r.message + ": " + Path("bad.jpg"));
  }
}

// The size in the header is checked before the decoder allocates: a 220-byte
// file claiming 65500 x 65500 pixels is refused at once, and so is one whose
// sides are allowed but whose area is not.
TEST_F(Scratch, OversizedPicturesAreRefusedFromTheirHeader) {
  const std::string small = samples::EncodeJpeg(16, 16, samples::Jpeg::Progressive);
  const struct {
    int w, h;
  } jpegRows[] = {{65500, 65500}, {30000, 30000}, {4097, 4096}, {32768, 513}};
  for (const auto& r : jpegRows) {
    SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
    Write("big.jpg", samples::ClaimSize(small, r.w, r.h));
    EXPECT_EQ(MessageOf([&] { (void)g2d::DecodeJpeg(Path("big.jpg")); }),
              "Picture is too large (" + std::to_string(r.w) + " x " + std::to_string(r.h) + " pixels): " +
                  Path("big.jpg"));
  }
  static_assert(4096 * 4096 == g2d::MaxPictureArea && 32768 == g2d::MaxPictureSide);

  // A BMP header claiming 5000 x 5000 pixels over a few bytes of data.
  g2d::SaveBmp(Surface(2, 2), Path("big.bmp"));
  std::string bmp = FileBytes(Path("big.bmp"));
  bmp[18] = static_cast<char>(5000 & 0xff);
  bmp[19] = static_cast<char>(5000 >> 8);
  bmp[22] = bmp[18];
  bmp[23] = bmp[19];
  Write("big.bmp", bmp);
  EXPECT_EQ(MessageOf([&] { (void)g2d::LoadBmp(Path("big.bmp")); }),
            "Picture is too large (5000 x 5000 pixels): " + Path("big.bmp"));
}

// Headers that contradict themselves or the file are refused before any
// pixel row is read.
TEST_F(Scratch, BmpHeadersAreCheckedAgainstTheFile) {
  g2d::SaveBmp(Surface(4, 3), Path("good.bmp"));
  const std::string good = FileBytes(Path("good.bmp"));  // 54 + 3 * 12 bytes
  const auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::string b = good;
    for (uint8_t v : bytes) b[at++] = static_cast<char>(v);
    return b;
  };
  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"pixels inside the headers", with(10, {20, 0, 0, 0})},
      {"pixels inside the info header's claimed size", with(14, {60, 0, 0, 0})},
      {"info header larger than the file", with(14, {0, 1, 0, 0})},
      {"info header shorter than 40 bytes", with(14, {12, 0, 0, 0})},
      {"zero planes", with(26, {0, 0})},
      {"pixels past the end of the file", with(10, {200, 0, 0, 0})},
      {"wrong signature", with(0, {'M', 'B'})},
      {"only the file header", good.substr(0, 14)},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Write("bad.bmp", r.bytes);
    EXPECT_EQ(MessageOf([&] { (void)g2d::LoadBmp(Path("bad.bmp")); }), "Bitmap image is not valid: " + Path("bad.bmp"));
  }
  // The untouched file still loads, and a picture behind a larger header too.
  EXPECT_EQ(g2d::LoadBmp(Path("good.bmp")), Surface(4, 3));
  std::string v5 = with(10, {138, 0, 0, 0});
  v5 = with(14, {124, 0, 0, 0}).substr(0, 54) + std::string(84, '\0') + good.substr(54);
  v5[10] = static_cast<char>(138);
  Write("v5.bmp", v5);
  EXPECT_EQ(g2d::LoadBmp(Path("v5.bmp")), Surface(4, 3));
}
