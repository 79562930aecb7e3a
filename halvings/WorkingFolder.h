// A folder of halvings' own for its working file, one per running program,
// under the user's cache folder (QStandardPaths::CacheLocation, which follows
// $XDG_CACHE_HOME), removed with everything in it when the program ends.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace halvings {

class WorkingFolder {
 public:
  WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // The full path of a file in the folder.  When the folder could not be
  // created, the path names where it would have been, so that the first
  // write fails there with the usual file error.
  [[nodiscard]] std::string FilePath(const QString& name) const;
  [[nodiscard]] QString Path() const { return path_; }

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // removes the folder when destroyed
  QString path_;
};

}  // namespace halvings
