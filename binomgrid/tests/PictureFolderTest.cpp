// Where the presentation looks for its pictures: in the installed share
// folder relative to the program's folder, then beside the program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>

#include "binomgrid/PictureFolder.h"

namespace fs = std::filesystem;

namespace {

// Each case says which Data folders are made under a fresh prefix and which folder, relative to
// that prefix, PictureFolder must return.
struct Case {
  const char* name;
  bool besideData;  // prefix/bin/Data exists
  bool shareData;   // prefix/share/fraktaly/binomgrid/Data exists
  const char* expected;  // relative to the prefix
};

// The share folder wins whenever its Data exists; otherwise, even with no Data anywhere, the
// program's own bin/ is named.
const Case Cases[] = {
    {"BuildTreeOnly", true, false, "bin/"},
    {"InstalledOnly", false, true, "share/fraktaly/binomgrid/"},
    {"BothTakeShare", true, true, "share/fraktaly/binomgrid/"},
    {"NeitherNamesTheFolderBeside", false, false, "bin/"},
};

// Lets gtest print a failing case by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PictureFolderTest : public testing::TestWithParam<Case> {};

TEST_P(PictureFolderTest, ChoosesTheFolder) {
  const Case& c = GetParam();
  // The process id and the case name keep concurrent runs and cases apart; removing first clears a
  // leftover of an earlier run.
  const fs::path prefix = fs::temp_directory_path() / ("binomgrid-prefix-" + std::to_string(getpid()) + c.name);
  fs::remove_all(prefix);
  fs::create_directories(prefix / "bin");
  if (c.besideData) fs::create_directories(prefix / "bin" / "Data");
  if (c.shareData) fs::create_directories(prefix / "share/fraktaly/binomgrid/Data");

  // The program folder is passed with a trailing slash, and the expected "bin/" keeps one in the
  // result.
  const std::string folder = binomgrid::PictureFolder((prefix / "bin").string() + "/");
  EXPECT_EQ(folder, (prefix / c.expected).string());
  fs::remove_all(prefix);
}

// The generator names each instance after its case, as
// Folders/PictureFolderTest.ChoosesTheFolder/BothTakeShare.
INSTANTIATE_TEST_SUITE_P(Folders, PictureFolderTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A regular file named Data is no folder of pictures.
TEST(PictureFolder, FileNamedDataInShareIsIgnored) {
  const fs::path prefix = fs::temp_directory_path() / ("binomgrid-prefix-" + std::to_string(getpid()) + "file");
  fs::remove_all(prefix);
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "bin" / "Data");
  fs::create_directories(prefix / "share/fraktaly/binomgrid");
  { FILE* f = std::fopen((prefix / "share/fraktaly/binomgrid/Data").c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  // Only bin/Data is a folder here, so bin/ is chosen.
  EXPECT_EQ(binomgrid::PictureFolder((prefix / "bin").string() + "/"), (prefix / "bin/").string());
  fs::remove_all(prefix);
}

}  // namespace
