// Registration, cancelling and the scheduler share one lock; nothing that
// touches a control runs under it.
#include "core/images/ImageService.h"

#include <QFile>

#include "core/images/ImageDownloadJob.h"
#include "core/login/Login.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {

// Registers picture requests, shares files and jobs between equal ones, and starts downloads.
// LoadPhotoThreaded records a request, then ends it as known missing, joins it to an equal one, or
// puts it in the pending set and wakes the scheduler. SchedulerPass turns pending entries into
// pool jobs, which report back through JobFinished. Methods ending in Locked expect the caller to
// hold mutex_, which guards the table, the missing-picture memory, the wake callback and the
// full-size counter.
TZRImageService::TZRImageService(QObject* parent) : QObject(parent) {}

TZRImageService::~TZRImageService() = default;

// Searches newest first for a downloaded profile picture of the same item, kind and size. With -1
// the key stays open and the job asks the platform.
int TZRImageService::LendProfileIdentifier(const TImageKey& key) const {
  std::lock_guard lock(mutex_);
  const std::vector<int>& profiles = requests_.Profiles(key);
  for (auto it = profiles.rbegin(); it != profiles.rend(); ++it) {
    const TZRImagesManager& other = requests_[*it];
    if (other.Downloaded && other.Key.ImageID > 0) return int(other.Key.ImageID);
  }
  return -1;
}

int TZRImageService::LoadPhotoThreaded(qint64 ItemID, int ItemType, IPictureControl* Image,
                                       int ThumbNumber, qint64 ImageID, bool PostToParentForm,
                                       bool DisplayLoading, bool FitInParent, bool DownLoadOnly,
                                       int PreviewID, int NoPhotoBachImage) {
  TZRImagesManager request;
  request.Key = {ItemID, ItemType, ThumbNumber, ImageID};
  if (ImageID == -1) request.Key.ImageID = LendProfileIdentifier(request.Key);
  if (!Image || !Image->Object() || Login().ZRImagesRequestLine != 1) return 0;
  request.Modes = Image->Modes();
  // Ends the control's earlier unfinished requests before the new one is added. A DownLoadOnly
  // request leaves them running.
  if (!DownLoadOnly) TerminateThreadsImages({}, Image);
  request.Form = Image->Form();
  request.FormName = Image->FormName();
  request.ImageName = Image->Name();
  request.Image = Image;
  request.ImageObject = Image->Object();
  request.PostToParentForm = PostToParentForm;
  request.DisplayLoading = DisplayLoading;
  request.FitInParent = FitInParent;
  request.DownLoadOnly = DownLoadOnly;
  request.PreviewID = PreviewID;
  request.NoPhotoBachImage = NoPhotoBachImage;
  request.IsProfile = request.Key.ImageID == -1;
  const TImageKey key = request.Key;
  int index = 0;
  bool missing = false;
  std::optional<bool> joined;
  {
    std::lock_guard lock(mutex_);
    // Appended before the checks because they work by index and may store a placeholder in the new
    // record.
    index = requests_.Append(std::move(request));
    missing = missing_.Knows(key) || KnownWithoutProfileLocked(index);
    if (!missing) joined = JoinEqualLocked(index);
  }
  if (joined) {
    // A taken file can be shown at once. A linked request returns without completion, as the
    // owner's JobFinished will complete it.
    if (*joined && !DownLoadOnly) ActionMessageImage(index);
    return index;
  }
  // A full-size picture the host lacks may still have its preview.
  if (ThumbNumber == 4 && !DownLoadOnly) {
    // Must be set before the preview is registered: that call may find a cached file and complete
    // immediately, and ApplyFile loads a preview only under this tag.
    Image->SetTagFloat(kTagPreviewPending);
    // The nested call cancels unfinished requests of the same control. The full-size one survives
    // because its Ready flag is still false.
    const int preview = LoadPhotoThreaded(ItemID, ItemType, Image, 2, key.ImageID, false, false,
                                          true, false, -1, -1);
    std::lock_guard lock(mutex_);
    requests_[index].PreviewID = preview;
  }
  if (missing)
    EndKnownMissing(index);
  else
    FinishRegistration(index, Image, DisplayLoading, DownLoadOnly);
  return index;
}

// Ends a request without a job. A displayed one gets NotFound and its placeholder through
// ActionMessageImage; a DownLoadOnly one is marked here.
void TZRImageService::EndKnownMissing(int index) {
  bool complete = false;
  {
    std::lock_guard lock(mutex_);
    TZRImagesManager& request = requests_[index];
    request.Ready = true;
    request.Laungched = true;  // served: never linked to
    complete = !request.DownLoadOnly;
    if (!complete) request.NotFound = true;
  }
  if (complete) ActionMessageImage(index);
}

// True: the file of an equal request was taken; false: linked to the job of
// an equal request.
std::optional<bool> TZRImageService::JoinEqualLocked(int index) {
  TZRImagesManager& added = requests_[index];
  const std::vector<int>& same = requests_.SameKey(added.Key);
  for (auto it = same.rbegin(); it != same.rend(); ++it) {
    // The new request is already in the list for its key.
    if (*it == index) continue;
    TZRImagesManager& other = requests_[*it];
    if (!other.ImageObject || other.WorkTerminated) continue;
    if (other.Downloaded && !other.FileName.isEmpty()) {
      if (!QFile::exists(other.FileName)) {
        // The file has left the cache. With the name cleared, later searches skip this record
        // without testing the disk again.
        other.FileName.clear();
        continue;
      }
      added.FileName = other.FileName;
      added.Downloaded = true;
      added.Ready = true;
      return true;
    }
    // Skips requests that ended without a usable file. One still pending can be joined, since its
    // job is yet to run.
    if (other.Downloaded || other.Completed() || (other.Laungched && !other.Downloading)) continue;
    // Links go straight to the owner: if 6 is linked to 4 and 9 finds 6, then 9 is linked to 4 as
    // well. JobFinished therefore needs to walk only one level.
    const int owner = other.LinkID >= 0 ? other.LinkID : *it;
    added.LinkID = owner;
    added.Downloading = true;
    added.Ready = true;
    requests_.Followers(owner).push_back(index);
    return false;
  }
  return std::nullopt;
}

void TZRImageService::FinishRegistration(int index, IPictureControl* Image, bool DisplayLoading,
                                         bool DownLoadOnly) {
  int thumb = 0;
  {
    std::lock_guard lock(mutex_);
    thumb = requests_[index].Key.ThumbNumber;
  }
  // For a full-size request the picture is left to its preview, which was registered just before
  // on the same control.
  if (thumb != 4) Image->ClearPicture();
  if (!DownLoadOnly && DisplayLoading) Image->ShowIndicator(thumb == 4);
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    TZRImagesManager& request = requests_[index];
    // From here on the request can be launched and cancelled, so the control has to be prepared
    // first.
    request.Ready = true;
    request.Laungched = false;
    requests_.Pending().insert(index);
    wake = wake_;
  }
  // Called on a copy after the lock is released, so the callback may enter methods that take
  // mutex_.
  if (wake) wake();
}

int TZRImageService::TerminateThreadsImages(const QString& ProcedureName, IPictureControl* Image) {
  std::vector<IPictureControl*> indicators;
  {
    std::lock_guard lock(mutex_);
    std::vector<int> chosen;
    if (Image) {
      // With a control given, ProcedureName is ignored.
      chosen = requests_.UnfinishedOfControl(Image->Object());
    } else {
      for (int i = 1; i < requests_.Count(); ++i)
        if (requests_[i].ProcedureName == ProcedureName || requests_[i].FormName == ProcedureName)
          chosen.push_back(i);
    }
    for (int i : chosen) {
      TZRImagesManager& request = requests_[i];
      // Needed for both ways of choosing: the name search does not filter, and the control's list
      // still holds requests that are not ready.
      if (!request.Ready || request.Downloaded || request.Completed() || request.WorkTerminated)
        continue;
      request.WorkTerminated = true;
      request.FileName.clear();
      request.ProcedureName.clear();
      // Leaves the pending set only when no live follower needs the file; erasing an index that is
      // not there does nothing.
      if (!ServedLocked(i)) requests_.Pending().erase(i);
      if (IPictureControl* control = request.Control()) indicators.push_back(control);
    }
  }
  for (IPictureControl* control : indicators) control->HideIndicator();
  return 0;
}

// A cancelled request still fetches for the requests linked to it.
bool TZRImageService::ServedLocked(int index) {
  if (!requests_[index].WorkTerminated) return true;
  for (int follower : requests_.Followers(index))
    if (!requests_[follower].WorkTerminated) return true;
  return false;
}

// Goes from the newest request to the oldest and returns true while some remain pending. Only
// DownLoadOnly full-size requests are held back by the limit, though displayed full-size ones
// count towards it.
bool TZRImageService::SchedulerPass() {
  std::vector<int> launch;
  bool waiting = false;
  {
    std::lock_guard lock(mutex_);
    std::set<int>& pending = requests_.Pending();
    for (auto it = pending.rbegin(); it != pending.rend();) {
      const int index = *it;
      TZRImagesManager& request = requests_[index];
      const bool full = request.Key.ThumbNumber == 4;
      if (!request.Ready ||
          (request.DownLoadOnly && full && runningFullSize_ >= kMaxFullSizeDownloads)) {
        ++it;
        continue;
      }
      request.Laungched = true;
      request.Downloading = true;
      if (full) ++runningFullSize_;
      launch.push_back(index);
      // A reverse iterator's base lies one element further on, hence std::next. With {3, 5, 8} and
      // 5 launched, erase returns 8, and the reversed iterator continues at 3.
      it = std::make_reverse_iterator(pending.erase(std::next(it).base()));
    }
    waiting = !pending.empty();
  }
  for (int index : launch) StartJob(index);
  return waiting;
}

void TZRImageService::StartJob(int index) {
  threads::StartInGlobalPool(new TImageDownLoadThread(*this, index));
}

void TZRImageService::SetSchedulerWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

// Returns a snapshot that can be read without the lock; an invalid index gives a default record.
TZRImagesManager TZRImageService::Request(int index) const {
  std::lock_guard lock(mutex_);
  return requests_.Valid(index) ? requests_[index] : TZRImagesManager{};
}

int TZRImageService::NBImages() const {
  std::lock_guard lock(mutex_);
  // Includes the reserved record at index 0, so an empty table answers 1.
  return requests_.Count();
}

void TZRImageService::Clear() {
  std::lock_guard lock(mutex_);
  requests_ = TImageRequests();
  missing_.Clear();
  runningFullSize_ = 0;
}

void TZRImageService::ForgetMissingPictures(qint64 ItemID, int ItemType) {
  std::lock_guard lock(mutex_);
  missing_.ForgetItem(ItemID, ItemType);
}

void TZRImageService::ForgetMissingPictures() {
  std::lock_guard lock(mutex_);
  missing_.Clear();
}

bool TZRImageService::KnownMissing(const TImageKey& key) const {
  std::lock_guard lock(mutex_);
  return missing_.Knows(key);
}

bool TZRImageService::KnownWithoutProfile(int index) {
  std::lock_guard lock(mutex_);
  return requests_.Valid(index) && KnownWithoutProfileLocked(index);
}

// Not a pure query: a remembered placeholder is also applied to the request and its followers.
// Only keys still at -1 are looked up.
bool TZRImageService::KnownWithoutProfileLocked(int index) {
  if (requests_[index].Key.ImageID != -1) return false;
  const std::optional<TNoProfilePicture> known = missing_.NoProfile(requests_[index].Key);
  if (!known) return false;
  if (known->Placeholder) SetPlaceholderLocked(index, *known->Placeholder);
  return true;
}

TZRImageService& ImageService() {
  // A QObject belongs to the thread that creates it, and queued completions run there, so the
  // first call has to come from the main thread.
  static TZRImageService* service = new TZRImageService();  // lives as long as the program
  return *service;
}

}  // namespace zr::core
