// Where binomgrid's pictures are: the folder holding Data/ beside the program
// (the build tree), else the suite's installed share folder, found relative
// to the program's folder so that any install prefix works.
#pragma once

#include <string>

namespace binomgrid {

// programFolder ends in one separator; so does the result.  When neither
// folder holds Data/, the share folder is returned, so that a missing
// picture is reported with the path tried last.
[[nodiscard]] std::string PictureFolder(const std::string& programFolder);

}  // namespace binomgrid
