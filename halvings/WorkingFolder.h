// A folder of halvings' own for its working file, one per running program,
// under the user's cache folder (QStandardPaths::CacheLocation, which follows
// $XDG_CACHE_HOME), removed with everything in it when the program ends.
//
// The folder is named "PID-XXXXXX" after the process that made it.  A program
// that did not end by itself (killed with SIGKILL, a crash) leaves its folder
// behind; the next halvings removes every such folder whose process no longer
// runs before it makes its own.  Should the program end through exit() (Qt
// does so when the X server goes away), its folder is removed then too.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace halvings {

class WorkingFolder {
 public:
  WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder();

  // The full path of a file in the folder.  When the folder could not be
  // created, the path names where it would have been, so that the first
  // write fails there with the usual file error.
  [[nodiscard]] std::string FilePath(const QString& name) const;
  [[nodiscard]] QString Path() const { return path_; }

 private:
  std::unique_ptr<QTemporaryDir> dir_;  // removes the folder when destroyed
  QString path_;
};

// The process id in the name of a working folder ("PID-XXXXXX"); none for a
// name of another form.
[[nodiscard]] std::optional<long long> WorkingFolderOwner(const QString& name);

// Whether a process with this id exists (one of another user counts too).
[[nodiscard]] bool ProcessRunning(long long pid);

// Removes the working folders in `cacheFolder` whose process does not run
// (`running` answers for a process id).  Other files and folders, symbolic
// links among them, are left alone.  Returns the names of the removed folders.
QStringList RemoveStaleWorkingFolders(const QString& cacheFolder,
                                      const std::function<bool(long long)>& running = ProcessRunning);

}  // namespace halvings
