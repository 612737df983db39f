// The image download scheduler thread. It idles until the image service
// gives it requests to start.
#pragma once

#include "core/threads/BackgroundThread.h"

namespace zr::core {

class TImageDownLoadManager final : public TZRThread {
 public:
  ~TImageDownLoadManager() override;

 protected:
  void run() override;
};

}  // namespace zr::core
