// The download job of one image request: a pool task that asks the platform
// for a profile picture's identifier when needed and fetches the file into
// the local picture cache, in up to three tries.
#pragma once

#include <QRunnable>
#include <QString>

#include "core/images/ImageService.h"

namespace zr::core {

inline constexpr int kImageFetchTries = 3;

class TImageDownLoadThread final : public QRunnable {
 public:
  TImageDownLoadThread(TZRImageService& service, int ZRImageID);
  void run() override;

  int Attemps = 0;

 private:
  TImageFetch Fetch();
  // The profile picture's identifier; none when the request failed.
  std::optional<qint64> AskProfileIdentifier(const TImageKey& key);
  TImageFetch Download(const TImageKey& key);

  TZRImageService& service_;
  int ZRImageID;
  QString LocalFileName;
};

}  // namespace zr::core
