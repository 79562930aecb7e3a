// Where binomgrid's pictures are: the suite's installed share folder, found
// relative to the program's folder so that any install prefix works, else
// the folder holding Data/ beside the program (the build tree).
#pragma once

#include <string>

namespace binomgrid {

// programFolder ends in one separator; so does the result.  The folder
// beside the program is the one tried last: when neither holds Data/, it is
// returned, and a missing picture is reported with its path there.
[[nodiscard]] std::string PictureFolder(const std::string& programFolder);

// The pictures of a language: folder + CODE + "/" (holding Data/ like the
// folder itself) for a language other than the program's own Czech ("cs",
// or "" when none was chosen), when it is there; else the Czech pictures of
// the folder.
[[nodiscard]] std::string PictureFolderOfLanguage(const std::string& folder, const std::string& language);

}  // namespace binomgrid
