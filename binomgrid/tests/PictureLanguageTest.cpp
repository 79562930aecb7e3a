// The pictures of the run's language: a language other than Czech has its
// own folder CODE/ beside Data/ when its pictures were drawn; else, and for
// Czech, the pictures of the folder itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "binomgrid/PictureFolder.h"

namespace fs = std::filesystem;

TEST(PictureLanguage, ChoosesTheLanguagesFolderWhenItsPicturesAreThere) {
  const fs::path root = fs::temp_directory_path() / ("binomgrid-languages-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Data");
  fs::create_directories(root / "en" / "Data");
  fs::create_directories(root / "de");  // a folder without pictures
  const std::string folder = root.string() + "/";
  struct Case {
    const char* language;
    std::string expected;
  };
  const Case cases[] = {
      {"", folder},          // no language chosen: the program's own
      {"cs", folder},        // Czech, the pictures as drawn
      {"en", folder + "en/"},
      {"de", folder},        // no pictures of its own
      {"fr", folder},        // no folder at all
      {"en/../en", folder},  // a code is a name, never a path
  };
  for (const Case& c : cases)
    EXPECT_EQ(binomgrid::PictureFolderOfLanguage(folder, c.language), c.expected) << "language " << c.language;
  fs::remove_all(root);
}
