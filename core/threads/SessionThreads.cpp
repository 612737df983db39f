// Each thread is created and started before the next, as at start-up.
#include "core/threads/SessionThreads.h"

#include "core/images/ImageService.h"

namespace zr::core {

// Owns the session's background threads and ties the image service to two of them. Start creates
// them once, and Stop, also called by the destructor, ends and frees them.
TSessionThreads::TSessionThreads(TSessionThreadsTiming timing) : timing_(timing) {}

TSessionThreads::~TSessionThreads() {
  Stop();
}

void TSessionThreads::Start() {
  // Stop leaves the names in place, so a Start after a Stop does nothing.
  if (!started_.isEmpty()) return;
  TZRImageService& service = ImageService();
  images_ = std::make_unique<TImageDownLoadManager>([&service] { return service.SchedulerPass(); });
  service.SetSchedulerWake([manager = images_.get()] { manager->Wake(); });
  images_->StartLowest();
  started_ << QStringLiteral("TImageDownLoadManager");
  destroyer_ = std::make_unique<TZRComponentDestroyer>(
      timing_.Destroyer, [&service] { service.QueueReleasedControlsSweep(); });
  destroyer_->StartLowest();
  started_ << QStringLiteral("TZRComponentDestroyer");
  checker_ = std::make_unique<TZRInternetConnection>(timing_.ConnectionCheckIntervalMs);
  checker_->StartLowest();
  started_ << QStringLiteral("TZRInternetConnection");
}

void TSessionThreads::Stop() {
  // All are asked to stop before any is waited for, so their pauses end together and not one after
  // another.
  for (TZRThread* thread :
       {static_cast<TZRThread*>(checker_.get()), static_cast<TZRThread*>(destroyer_.get()),
        static_cast<TZRThread*>(images_.get())})
    if (thread) thread->RequestStop();
  // The hook holds a bare pointer to the manager, so it must go before images_ is freed.
  if (images_) ImageService().SetSchedulerWake({});
  checker_.reset();
  destroyer_.reset();
  images_.reset();
}

}  // namespace zr::core
