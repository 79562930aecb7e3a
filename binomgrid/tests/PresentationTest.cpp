// The presentation with a host that plays the user: its 166 waits, the
// generated pictures, and what a missing, damaged or odd-sized picture does.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE

#include "Graph2d/core/PictureFiles.h"
#include "binomgrid/Presentation.h"
#include "binomgrid/ResidueTriangle.h"

namespace fs = std::filesystem;
using g2d::Rgb;
using g2d::Surface;

namespace {

// The build supplies the folder; tests needing a complete set of pictures read it directly, the
// others link its pictures into a TempFolder.
const std::string BuiltFolder = BINOMGRID_PROGRAM_FOLDER;  // holds the generated Data/

// A fresh folder for one test, removed afterwards; Folder() ends in "/".
class TempFolder {
 public:
  TempFolder() {
    // The random seed and the test's name make the path differ between tests and runs; a leftover
    // with the same name is removed first.
    path_ = fs::temp_directory_path() /
            ("binomgrid_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  // The destructor removes the folder even when an assertion leaves the test early.
  ~TempFolder() { fs::remove_all(path_); }
  [[nodiscard]] std::string Folder() const { return path_.string() + "/"; }

  // Links every generated picture into this folder, the listed ones left out.
  void LinkPictures(const std::set<std::string>& except = {}) const {
    // Creating Data/Anim also creates Data, the folders of the slides and of the animation frames.
    fs::create_directories(path_ / "Data/Anim");
    // Both lists name the same 42 pictures in the same order, so index i pairs a generated picture
    // with its place here; the except set is matched on file names only.
    const auto from = binomgrid::PresentationPictures(BuiltFolder);
    const auto to = binomgrid::PresentationPictures(Folder());
    for (size_t i = 0; i < from.size(); ++i)
      if (!except.count(fs::path(to[i]).filename().string())) fs::create_symlink(from[i], to[i]);
  }

 private:
  fs::path path_;
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A w x h JPEG of one colour.
void WriteJpeg(const std::string& path, int w, int h, Rgb colour) {
  // ASSERT_NE only returns from this function on failure, so the calling test goes on and fails
  // later.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // Quality 100 keeps the single colour close enough for the tolerant checks of the loading test.
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(3 * w);
  // One row serves every scanline, the picture being a single colour.
  for (int x = 0; x < w; ++x) row[3 * x] = colour.r, row[3 * x + 1] = colour.g, row[3 * x + 2] = colour.b;
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}

class PresentationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // HaltFlag is global, so it is cleared before and after every test and after each wait of the
    // host, keeping one test's value from reaching the next.
    g2d::HaltFlag = false;
    host.onWait = [] { g2d::HaltFlag = false; };
  }
  void TearDown() override { g2d::HaltFlag = false; }

  // The plane has the window's size, 700 by 700, the size of the generated pictures.
  g2d::DrawingPlane plane{700, 700};
  g2d::HeadlessHost host;
};

TEST(PicturePaths, FollowTheProgramFolder) {
  struct Row {
    const char* name;
    std::string got, want;
  };
  const Row rows[] = {
      {"first slide", binomgrid::SlidePath("/p/", 1), "/p/Data/SS_01.jpg"},
      {"ninth slide", binomgrid::SlidePath("/p/", 9), "/p/Data/SS_09.jpg"},
      {"tenth slide", binomgrid::SlidePath("/p/", 10), "/p/Data/SS_10.jpg"},
      {"last slide", binomgrid::SlidePath("/p/", 27), "/p/Data/SS_27.jpg"},
      {"numbers", binomgrid::NumbersPicturePath("/p/"), "/p/Data/S_Cisl.jpg"},
      {"first frame", binomgrid::AnimationFramePath("/p/", 1), "/p/Data/Anim/S_Ci01.jpg"},
      {"last frame", binomgrid::AnimationFramePath("/p/", 14), "/p/Data/Anim/S_Ci14.jpg"},
      {"program at the root", binomgrid::SlidePath("/", 1), "/Data/SS_01.jpg"},
  };
  for (const Row& row : rows) EXPECT_EQ(row.got, row.want) << row.name;

  const auto all = binomgrid::PresentationPictures("/p/");
  // 27 slides, the numbers' picture and 14 frames make 42, in that order: indices 0..26, 27 and
  // 28..41.
  ASSERT_EQ(all.size(), 42u);
  EXPECT_EQ(all[0], "/p/Data/SS_01.jpg");
  EXPECT_EQ(all[26], "/p/Data/SS_27.jpg");
  EXPECT_EQ(all[27], "/p/Data/S_Cisl.jpg");
  EXPECT_EQ(all[28], "/p/Data/Anim/S_Ci01.jpg");
  EXPECT_EQ(all[41], "/p/Data/Anim/S_Ci14.jpg");
}

TEST(GeneratedPictures, AreDistinct700By700Pictures) {
  std::set<std::string> contents;
  for (const std::string& path : binomgrid::PresentationPictures(BuiltFolder)) {
    SCOPED_TRACE(path);
    const Surface s = g2d::DecodeJpeg(path);
    ASSERT_EQ(s.Width(), 700);
    ASSERT_EQ(s.Height(), 700);
    // Pixels with r + g + b below 600 count as ink; more than 5000 of them rule out a blank
    // picture.
    long inked = 0;  // pixels clearly away from white: the picture shows something
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 700; ++x) {
        const Rgb c = s.Pixel(x, y);
        inked += c.r + c.g + c.b < 600;
      }
    EXPECT_GT(inked, 5000);
    // Insert fails on a byte-for-byte repeat of any earlier picture.
    EXPECT_TRUE(contents.insert(ReadBytes(path)).second) << "same as an earlier picture";
  }
}

TEST_F(PresentationTest, WholePresentationTakes166Waits) {
  // What the image shows at some waits, in order of the steps.
  std::vector<Surface> shown;
  host.onWait = [&] {
    // Wait 137 follows the first slide, after the 136 numbers; 163 = 136 + 27 follows the last
    // slide, 164 the numbers' picture, 165 the animation and 166 the parity picture.
    if (host.waits == 137 || host.waits == 163 || host.waits == 164 || host.waits == 165 || host.waits == 166)
      shown.push_back(plane.Image());
    g2d::HaltFlag = false;
  };
  EXPECT_TRUE(binomgrid::RunPresentation(plane, host, BuiltFolder));
  EXPECT_EQ(host.waits, 166);
  // 14 sleeps of 50 ms each, as many as the animation's frames.
  EXPECT_EQ(host.sleeps, 14);
  EXPECT_EQ(host.sleptMs, 14 * 50);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_EQ(shown[0], g2d::DecodeJpeg(binomgrid::SlidePath(BuiltFolder, 1)));
  EXPECT_EQ(shown[1], g2d::DecodeJpeg(binomgrid::SlidePath(BuiltFolder, 27)));
  EXPECT_EQ(shown[2], g2d::DecodeJpeg(binomgrid::NumbersPicturePath(BuiltFolder)));
  EXPECT_EQ(shown[3], g2d::DecodeJpeg(binomgrid::AnimationFramePath(BuiltFolder, 14)));
  // The last wait follows the parity picture.
  EXPECT_EQ(shown[4].Pixel(350, 11), (Rgb{0, 200, 0}));
  // Row 2 starts at x = 350 - 1 = 349, so x = 350 is its middle entry C(2,1) = 2, even and white;
  // y = 600 is row 590, below the parity picture's 511 rows.
  EXPECT_EQ(shown[4].Pixel(350, 12), g2d::White);
  EXPECT_EQ(shown[4].Pixel(350, 600), g2d::White);
}

TEST_F(PresentationTest, MissingDataFolderEndsAfterTheNumbers) {
  // The empty folder has no Data, so the 136 numbers run and loading the first slide throws with
  // that slide's path.
  TempFolder folder;
  Surface beforeLoad;
  host.onWait = [&] {
    beforeLoad = plane.Image();
    g2d::HaltFlag = false;
  };
  try {
    binomgrid::RunPresentation(plane, host, folder.Folder());
    FAIL() << "no error";
  } catch (const g2d::PlatformError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file " + folder.Folder() + "Data/SS_01.jpg");
  }
  EXPECT_EQ(host.waits, 136);
  // The failed load leaves the image as the last wait saw it.
  EXPECT_EQ(plane.Image(), beforeLoad) << "the image keeps what it showed";
}

TEST_F(PresentationTest, DamagedPictureGivesTheDecodersMessage) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;  // empty: any decoder message
  };
  // A real slide's bytes cut to 120 serve as a truncated header, whose exact message is left to
  // the decoder.
  const std::string real = ReadBytes(binomgrid::SlidePath(BuiltFolder, 5));
  const Case cases[] = {
      {"not a JPEG", "this is no picture", "Not a JPEG file: starts with 0x74 0x68"},
      {"empty file", "", "Empty input file"},
      {"cut inside the header", real.substr(0, 120), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.LinkPictures({"SS_05.jpg"});
    WriteBytes(binomgrid::SlidePath(folder.Folder(), 5), c.bytes);
    // The host is shared by the cases, so its count is reset for each.
    host.waits = 0;
    try {
      binomgrid::RunPresentation(plane, host, folder.Folder());
      ADD_FAILURE() << "no error";
    } catch (const g2d::PlatformError& e) {
      const std::string message = e.what();
      if (!c.message.empty()) {
        EXPECT_EQ(message, c.message + ": " + binomgrid::SlidePath(folder.Folder(), 5));
      }
      EXPECT_FALSE(message.empty());
      // The file exists, so the error must come from decoding, not from opening.
      EXPECT_EQ(message.find("Cannot open file"), std::string::npos) << message;
    }
    // Slides 1 to 4 were shown before slide 5 failed, 136 + 4 waits, and slide 4 stays on the
    // image.
    EXPECT_EQ(host.waits, 136 + 4);
    EXPECT_EQ(plane.Image(), g2d::DecodeJpeg(binomgrid::SlidePath(BuiltFolder, 4))) << "the slide before stays";
  }
}

TEST_F(PresentationTest, PictureOfAnotherSizeResizesTheImageAndTheParityPictureClips) {
  TempFolder folder;
  folder.LinkPictures({"S_Ci14.jpg"});
  // A 300 by 200 frame replaces the last one, so the parity picture after it is drawn on that
  // size.
  WriteJpeg(binomgrid::AnimationFramePath(folder.Folder(), 14), 300, 200, Rgb{0, 0, 255});
  EXPECT_TRUE(binomgrid::RunPresentation(plane, host, folder.Folder()));
  // The image took the last frame's size; the parity picture stayed inside it.
  ASSERT_EQ(plane.ImageWidth(), 300);
  ASSERT_EQ(plane.ImageHeight(), 200);
  ASSERT_EQ(plane.Image().Width(), 300);
  ASSERT_EQ(plane.Image().Height(), 200);
  EXPECT_EQ(plane.Image().Pixel(150, 11), (Rgb{0, 200, 0}));
  // On width 300 the centre is 150, so row 1 covers x = 150 and 151 at y = 11.
  EXPECT_EQ(plane.Image().Pixel(151, 11), (Rgb{0, 200, 0}));
  // Row 189 is the last that fits: its ends on the bottom pixel row.
  EXPECT_EQ(plane.Image().Pixel(150 - 94, 199), (Rgb{0, 200, 0}));
  // Row 189 lies at y = 199 and starts at x = 150 - 189 / 2 = 56, its last entry at 56 + 189 =
  // 245; row 190 would need y = 200, outside the 200-pixel height.
  EXPECT_EQ(plane.Image().Pixel(150 - 94 + 189, 199), (Rgb{0, 200, 0}));
  // A residue picture on it clips as well.
  EXPECT_EQ(binomgrid::DrawResidueTriangle(plane, host, 16), 689);
  // The residue picture draws on the 300-pixel image without widening it.
  EXPECT_EQ(plane.Image().Width(), 300);
}

TEST_F(PresentationTest, LoadingKeepsTheImageOnFailureAndTakesThePicturesSize) {
  TempFolder folder;
  const std::string small = folder.Folder() + "small.jpg";
  WriteJpeg(small, 40, 30, Rgb{255, 0, 0});
  // The plane takes the picture's 40 by 30 size.
  binomgrid::LoadPictureFile(plane, host, small);
  EXPECT_EQ(plane.ImageWidth(), 40);
  EXPECT_EQ(plane.ImageHeight(), 30);
  const Rgb c = plane.Image().Pixel(20, 15);
  // JPEG is lossy, so the red is checked with a tolerance.
  EXPECT_GT(c.r, 240);
  EXPECT_LT(c.g + c.b, 20);
  const Surface before = plane.Image();
  // A missing file throws and leaves both the image and its size as they were.
  EXPECT_THROW(binomgrid::LoadPictureFile(plane, host, folder.Folder() + "none.jpg"), g2d::PlatformError);
  EXPECT_EQ(plane.Image(), before);
  EXPECT_EQ(plane.ImageWidth(), 40);
}

TEST_F(PresentationTest, EndsAtOnceWhenTheProgramEndsDuringAWait) {
  struct Case {
    const char* name;
    long wait;  // the wait during which the program is told to end
  };
  const Case cases[] = {{"in the numbered triangle", 5},
                        {"on a slide", 140},
                        {"on the picture of the numbers", 164},
                        {"after the animation", 165},
                        {"after the parity picture", 166}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g2d::HeadlessHost h;
    h.onWait = [&] {
      // Setting quitting during wait N must end the presentation at once: false is returned and no
      // wait follows N.
      if (h.waits == c.wait) h.quitting = true;
      g2d::HaltFlag = false;
    };
    EXPECT_FALSE(binomgrid::RunPresentation(plane, h, BuiltFolder));
    EXPECT_EQ(h.waits, c.wait);
  }
}

TEST_F(PresentationTest, EndsAtOnceWhenTheProgramEndsDuringTheAnimation) {
  struct QuitOnThirdFrame : g2d::HeadlessHost {
    // Quitting is set inside the third frame's sleep, after the base class has counted it.
    void Sleep(int ms) override {
      HeadlessHost::Sleep(ms);
      if (sleeps == 3) quitting = true;
    }
  } h;
  h.onWait = [] { g2d::HaltFlag = false; };
  EXPECT_FALSE(binomgrid::RunPresentation(plane, h, BuiltFolder));
  EXPECT_EQ(h.sleeps, 3);
  // 136 numbers, 27 slides and the numbers' picture make 164 waits; none follows the cut
  // animation.
  EXPECT_EQ(h.waits, 164);
}

}  // namespace
