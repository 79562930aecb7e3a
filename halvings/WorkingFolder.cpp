#include "halvings/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/types.h>
#endif

namespace halvings {

namespace {

// The folder of the running program, for the exit() handler.  Kept in a
// plain heap string that is never freed, so that it is still there however
// late the handler runs.
std::string* g_folderAtExit = nullptr;

void RemoveFolderAtExit() {
  if (g_folderAtExit == nullptr || g_folderAtExit->empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(*g_folderAtExit, ignored);
}

void RememberForExit(const QString& path) {
  static std::once_flag registered;
  std::call_once(registered, [] {
    g_folderAtExit = new std::string;
    std::atexit(RemoveFolderAtExit);
  });
  *g_folderAtExit = path.toStdString();
}

}  // namespace

WorkingFolder::WorkingFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString prefix = cache + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
  if (QDir().mkpath(cache)) {
    RemoveStaleWorkingFolders(cache);
    dir_ = std::make_unique<QTemporaryDir>(prefix + QStringLiteral("-XXXXXX"));
    if (dir_->isValid()) {
      path_ = dir_->path();
      RememberForExit(path_);
      return;
    }
    dir_.reset();
  }
  path_ = prefix;
}

WorkingFolder::~WorkingFolder() {
  if (dir_ && g_folderAtExit != nullptr && *g_folderAtExit == path_.toStdString()) g_folderAtExit->clear();
}

std::string WorkingFolder::FilePath(const QString& name) const {
  return QString(path_ + QLatin1Char('/') + name).toStdString();
}

std::optional<long long> WorkingFolderOwner(const QString& name) {
  // QTemporaryDir replaces the six X's of "PID-XXXXXX" with letters and digits.
  static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,9})-[A-Za-z0-9]{6}$"));
  const QRegularExpressionMatch match = form.match(name);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toLongLong();
}

bool ProcessRunning(long long pid) {
#ifdef Q_OS_UNIX
  if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#else
  Q_UNUSED(pid);
  return true;  // without a way to ask, every folder is taken for a live one
#endif
}

QStringList RemoveStaleWorkingFolders(const QString& cacheFolder, const std::function<bool(long long)>& running) {
  QStringList removed;
  const QDir cache(cacheFolder);
  const QFileInfoList entries = cache.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo& entry : entries) {
    const std::optional<long long> owner = WorkingFolderOwner(entry.fileName());
    if (!owner || *owner == QCoreApplication::applicationPid() || running(*owner)) continue;
    if (QDir(entry.absoluteFilePath()).removeRecursively()) removed << entry.fileName();
  }
  return removed;
}

}  // namespace halvings
