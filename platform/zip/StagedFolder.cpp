// Unpacking beside the target, and moving into place only when all went well.
#include "platform/zip/StagedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zr::zip {
namespace {

// The outermost missing folder on the way to `path`; empty when it exists.
QString OutermostMissing(const QString& path) {
  QString missing;
  for (QFileInfo info(path); !info.exists() && !info.isSymLink();
       info = QFileInfo(info.absolutePath())) {
    missing = info.absoluteFilePath();
  }
  return missing;
}

QFileInfoList Children(const QString& folder) {
  return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System);
}

// A file over a folder, a folder over a file, or a link in the target where
// something would go.
bool Clashes(const QString& from, const QString& to) {
  for (const QFileInfo& item : Children(from)) {
    const QFileInfo there(to + u'/' + item.fileName());
    if (there.isSymLink()) return true;
    if (!there.exists()) continue;
    if (item.isDir() != there.isDir()) return true;
    if (item.isDir() && Clashes(item.absoluteFilePath(), there.absoluteFilePath())) return true;
  }
  return false;
}

bool MoveChildren(const QString& from, const QString& to) {
  for (const QFileInfo& item : Children(from)) {
    const QString there = to + u'/' + item.fileName();
    if (item.isDir() && QFileInfo(there).isDir()) {
      if (!MoveChildren(item.absoluteFilePath(), there)) return false;
      continue;
    }
    if (QFileInfo::exists(there) && !QFile::remove(there)) return false;
    if (!QDir().rename(item.absoluteFilePath(), there)) return false;
  }
  return true;
}

}  // namespace

StagedFolder::StagedFolder(const QString& target, bool privateToUser)
    : target_(QDir::cleanPath(QDir(target).absolutePath())), private_(privateToUser) {
  const QString parent = QFileInfo(target_).absolutePath();
  madeAbove_ = OutermostMissing(parent);
  if (!QDir().mkpath(parent)) return;
  // A hidden sibling on the same file system, so that moving is a rename.
  dir_ = std::make_unique<QTemporaryDir>(parent + QStringLiteral("/.") +
                                         QFileInfo(target_).fileName() +
                                         QStringLiteral(".unpacking-XXXXXX"));
}

StagedFolder::~StagedFolder() {
  dir_.reset();
  if (!moved_ && !madeAbove_.isEmpty()) QDir(madeAbove_).removeRecursively();
}

bool StagedFolder::valid() const {
  return dir_ && dir_->isValid();
}

QString StagedFolder::path() const {
  return valid() ? dir_->path() : QString();
}

bool StagedFolder::MoveIntoPlace() {
  if (!valid()) return false;
  const QFileInfo target(target_);
  if (!target.exists() && !target.isSymLink()) {
    if (!QDir().rename(dir_->path(), target_)) return false;
    dir_->setAutoRemove(false);
    moved_ = true;
    // The private folder's mode goes with it.
    return private_ || QFile::setPermissions(target_, QFileDevice::Permissions(0x7755));
  }
  if (!target.isDir() || Clashes(dir_->path(), target_)) return false;
  moved_ = true;
  return MoveChildren(dir_->path(), target_);
}

}  // namespace zr::zip
