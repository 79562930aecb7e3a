#include "halvings/WorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace halvings {

WorkingFolder::WorkingFolder() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString prefix = cache + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
  if (QDir().mkpath(cache)) {
    dir_ = std::make_unique<QTemporaryDir>(prefix + QStringLiteral("-XXXXXX"));
    if (dir_->isValid()) {
      path_ = dir_->path();
      return;
    }
    dir_.reset();
  }
  path_ = prefix;
}

std::string WorkingFolder::FilePath(const QString& name) const {
  return QString(path_ + QLatin1Char('/') + name).toStdString();
}

}  // namespace halvings
