// One blocking multipart/form-data POST per call: a file part and text
// fields in order, with progress and abort (file uploads).
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace zr::http {

struct MultipartPostRequest {
  QByteArray Url;
  QByteArray FileField;                                   // the file part's name
  QString FilePath;                                       // sent under its base name
  QByteArray FileType;                                    // the file part's content type
  std::vector<std::pair<QByteArray, QByteArray>> Fields;  // after the file, in order
  long MaxRedirects = 5;
  int ConnectTimeOutMs = 0;  // 0: the library's default
  QByteArray CaFile;         // PEM trust anchors in place of the system's; empty: the system's
  // Bytes of the body sent so far and the body's size; on the transfer's thread.
  std::function<void(qint64 sent, qint64 total)> Progress;
  // When set, the transfer gives up soon after it turns true.
  const std::atomic<bool>* Abort = nullptr;
};

struct MultipartPostResult {
  bool Ok = false;  // a complete 2xx answer arrived
  bool Aborted = false;
  long Status = 0;
  QByteArray Body;
  QString Error;
};

// HTTP/1.1, fresh connection, TLS 1.2 or later with verification; an
// unreadable file fails before anything is sent. Never throws.
MultipartPostResult MultipartPost(const MultipartPostRequest& request);

}  // namespace zr::http
