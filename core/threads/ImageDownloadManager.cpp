// Nothing to schedule yet: the thread waits for the program's end.
#include "core/threads/ImageDownloadManager.h"

namespace zr::core {

TImageDownLoadManager::~TImageDownLoadManager() { Stop(); }

void TImageDownLoadManager::run() { Pause(-1); }

}  // namespace zr::core
