// The session's image service: windows bind picture controls to items, the
// scheduler starts one download job per missing file, completions fill the
// controls on the main thread.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <mutex>
#include <optional>

#include "core/images/ImageRequests.h"
#include "core/images/MissingPictures.h"

namespace zr::core {

// How a download job ended.
enum class TImageFetch {
  Nothing,    // cancelled: the request stays unserved
  Fetched,    // the local file is there
  NoPicture,  // the platform knows no picture for the item
  Missing,    // the image host answered "not found": not asked again
  Failed,
};

// What a job needs to know before each try.
struct TImageJobTarget {
  TImageKey Key;
  bool Cancelled = false;
};

// At most this many full-size downloads of download-only requests at once.
inline constexpr int kMaxFullSizeDownloads = 3;

class TZRImageService final : public QObject {
  Q_OBJECT

 public:
  // Lives on the thread that creates it: the main thread.
  explicit TZRImageService(QObject* parent = nullptr);
  ~TZRImageService() override;

  // Binds `Image` to a picture; the request's index, 0 when refused.
  int LoadPhotoThreaded(qint64 ItemID, int ItemType, IPictureControl* Image, int ThumbNumber,
                        qint64 ImageID, bool PostToParentForm, bool DisplayLoading,
                        bool FitInParent, bool DownLoadOnly, int PreviewID, int NoPhotoBachImage);
  // Cancels the unfinished requests of a control, or those of a tag or window.
  int TerminateThreadsImages(const QString& ProcedureName, IPictureControl* Image);
  // The completion of request `index` (code 2222); main thread.
  void ActionMessageImage(int index);

  // One scheduler pass (any thread): starts a job per waiting request. True
  // while requests still wait.
  bool SchedulerPass();
  // Called when a request starts waiting (the scheduler's wake-up).
  void SetSchedulerWake(std::function<void()> wake);

  // Released controls: requests of completed pictures whose control the
  // window released are marked; marked controls that no unfinished request
  // still uses are freed. Main thread.
  int MarkReleasedControls();
  int FreeMarkedControls();
  // The destroyer's step: both of the above, queued to the main thread.
  void QueueReleasedControlsSweep();

  // A new upload of an item, or a sign-in (all items): its pictures the
  // image host lacked, and whether it has a profile picture, are asked again.
  void ForgetMissingPictures(qint64 ItemID, int ItemType);
  void ForgetMissingPictures();
  // Whether the image host answered "not found" for the key this session.
  bool KnownMissing(const TImageKey& key) const;
  // Whether the platform said this session that the profile picture request
  // `index` asks for does not exist; the request then takes its placeholder.
  bool KnownWithoutProfile(int index);

  // Copies, for windows and tests.
  TZRImagesManager Request(int index) const;
  int NBImages() const;
  void Clear();

  // The download job's side.
  std::optional<TImageJobTarget> JobTarget(int index) const;
  void SetProfileImage(int index, qint64 imageID, std::optional<int> noPhoto);
  void JobFinished(int index, TImageFetch outcome, const QString& file);

 private:
  int LendProfileIdentifier(const TImageKey& key) const;
  bool KnownWithoutProfileLocked(int index);
  // The person's placeholder on the request and every request linked to it.
  void SetPlaceholderLocked(int index, int placeholder);
  // Under the lock: shares or links to an equal request; the index it
  // returned, or none when the new one must be fetched.
  std::optional<bool> JoinEqualLocked(int index);
  void FinishRegistration(int index, IPictureControl* Image, bool DisplayLoading,
                          bool DownLoadOnly);
  // A key the image host lacks: the request ends without a job.
  void EndKnownMissing(int index);
  // Whether a full-size request's own preview is on its control.
  bool PreviewShown(const TZRImagesManager& request) const;
  bool ServedLocked(int index);
  bool OwnsControlOrRetire(int index);
  void StartJob(int index);
  void QueueCompletion(int index);
  bool ApplyFile(TZRImagesManager& request, IPictureControl& control);

  mutable std::mutex mutex_;
  TImageRequests requests_;
  TMissingPictures missing_;
  int runningFullSize_ = 0;
  std::function<void()> wake_;
};

// The process's image service; first used on the main thread.
TZRImageService& ImageService();

}  // namespace zr::core
