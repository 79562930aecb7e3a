/*
 * Finds the folders of binomgrid's pictures by testing for a Data subfolder with std::filesystem.
 * PictureFolder tries the share folder relative to the program's folder, and
 * PictureFolderOfLanguage tries a subfolder named by the language code. Each falls back to the
 * folder it was given.
 */
#include "binomgrid/PictureFolder.h"

#include <filesystem>
#include <system_error>

#ifndef BINOMGRID_SHARE_FROM_BIN
// The build can define its own relative path; this default is used otherwise.
#define BINOMGRID_SHARE_FROM_BIN "../share/fraktaly/binomgrid"
#endif

namespace binomgrid {

std::string PictureFolder(const std::string& programFolder) {
  // lexically_normal folds the "../" parts without touching the disk. The '/' is added if
  // normalising leaves none at the end.
  std::string share = (std::filesystem::path(programFolder) / BINOMGRID_SHARE_FROM_BIN).lexically_normal().string();
  if (share.empty() || share.back() != '/') share += '/';
  // With the error_code overload, an unreadable or missing path counts as absent instead of
  // throwing.
  std::error_code ec;
  if (std::filesystem::is_directory(share + "Data", ec)) return share;
  return programFolder;
}

std::string PictureFolderOfLanguage(const std::string& folder, const std::string& language) {
  // A code holding '/' could name a folder other than one directly below the picture folder, so it
  // is refused like "cs" and the empty code.
  if (language.empty() || language == "cs" || language.find('/') != std::string::npos) return folder;
  const std::string translated = folder + language + "/";
  std::error_code ec;
  if (std::filesystem::is_directory(translated + "Data", ec)) return translated;
  return folder;
}

}  // namespace binomgrid
