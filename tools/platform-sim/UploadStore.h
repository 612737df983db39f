// The run's own store of uploaded files: each part kept under a name of the
// store's making, then published under the path the image host serves.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>

namespace zr::sim {

// Why a received part may not be kept; empty when it may. A part is refused
// for a name with a path in it, a size over the limit, or a name that says
// picture (".jpg", ".png", ...) on bytes that are none.
QString UploadRefusal(const QString& fileName, const QByteArray& data);

inline constexpr qint64 kMaxUploadBytes = 20 * 1024 * 1024;

class UploadStore final {
 public:
  // The store in `folder`, created private (0700) when missing; a store left
  // by an earlier run is emptied, since the model starts afresh with each run.
  // None, with `error`, for a folder that holds other things.
  static std::shared_ptr<UploadStore> Open(const QString& folder, QString* error = nullptr);

  // Keeps a part under the client's file name (a later part of the same name
  // replaces it); false, with `error`, when it is refused or cannot be written.
  bool Keep(const QString& fileName, const QByteArray& data, QString* error = nullptr);
  bool Received(const QString& fileName) const;
  // Serves the part received as `fileName` at `path` ("Accounts/..."), in
  // place of what was there; false when no such part came or `path` would
  // leave the store.
  bool Publish(const QString& fileName, const QString& path);
  // The file published at `path`; empty when none.
  QString Published(const QString& path) const;
  QString Folder() const { return folder_; }

 private:
  explicit UploadStore(QString folder) : folder_(std::move(folder)) {}
  QString ReceivedFolder() const;
  QString PublishedFolder() const;

  QString folder_;
  mutable QMutex mutex_;
  QHash<QString, QString> received_;  // the client's name -> the kept file
  qint64 next_ = 0;
};

}  // namespace zr::sim
