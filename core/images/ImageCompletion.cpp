// The job's results and the completion that puts them into the controls;
// completions run on the main thread and touch controls outside the lock.
#include <QFile>
#include <QHash>
#include <QMetaObject>

#include "core/images/ImageService.h"
#include "core/login/Login.h"
#include "core/session/MessagesQueue.h"

namespace zr::core {
namespace {

// Turns the outcome of a download job into state on request records and pictures in controls.
// JobFinished closes the whole group sharing a job under the lock, then queues one
// ActionMessageImage per displayed request; that works on a copy of the record, updates the
// control and writes the results back. ApplyFile and PreviewShown settle how a full-size picture
// and its preview share one control. A separate sweep marks requests whose controls carry
// kTagReleased and then deletes those controls.
constexpr int kNeutralPlaceholder = 0;
constexpr int kLastPlaceholder = 2;

// A slot never stays blank: a holder that names no placeholder of the three
// gets the neutral one.
int Placeholder(int which) {
  return which >= 0 && which <= kLastPlaceholder ? which : kNeutralPlaceholder;
}

}  // namespace

// ServedLocked is not const because looking up followers may insert an empty list, hence the cast.
// Cancelled is set only when the request and its followers are all terminated, so a job whose
// first holder left still fetches for the others.
std::optional<TImageJobTarget> TZRImageService::JobTarget(int index) const {
  std::lock_guard lock(mutex_);
  if (!requests_.Valid(index)) return std::nullopt;
  return TImageJobTarget{requests_[index].Key,
                         !const_cast<TZRImageService*>(this)->ServedLocked(index)};
}

// An answer of no picture stands for the session, like a "not found": the
// notification strips would ask it again on every reload.
void TZRImageService::SetProfileImage(int index, qint64 imageID, std::optional<int> noPhoto) {
  std::lock_guard lock(mutex_);
  if (!requests_.Valid(index)) return;
  // Runs before SetImageID, which rewrites the key that is passed here.
  if (imageID == 0) missing_.RememberNoProfile(requests_[index].Key, noPhoto);
  requests_.SetImageID(index, imageID);
  if (noPhoto) SetPlaceholderLocked(index, *noPhoto);
}

// The platform's placeholder is the person's: every holder waiting on this
// job shows it, not only the one that asked first.
void TZRImageService::SetPlaceholderLocked(int index, int placeholder) {
  // The caller holds mutex_. Followers exist only under the job's owner, so index must be the
  // owner for the placeholder to spread.
  requests_[index].NoPhotoBachImage = placeholder;
  for (int follower : requests_.Followers(index))
    requests_[follower].NoPhotoBachImage = placeholder;
}

void TZRImageService::JobFinished(int index, TImageFetch outcome, const QString& file) {
  std::vector<int> complete;
  {
    std::lock_guard lock(mutex_);
    if (!requests_.Valid(index)) return;
    // Balances the increment in SchedulerPass, which counts full-size jobs by the same ThumbNumber
    // test.
    if (requests_[index].Key.ThumbNumber == 4) --runningFullSize_;
    if (outcome == TImageFetch::Missing) missing_.Remember(requests_[index].Key);
    // Taking the list out ends the links. With owner 5, followers 7 and 9, and 9 being
    // DownLoadOnly, a fetched file goes to all three records but only 5 and 7 are completed.
    std::vector<int> group = std::move(requests_.Followers(index));
    requests_.Followers(index).clear();
    group.insert(group.begin(), index);
    for (int i : group) {
      TZRImagesManager& request = requests_[i];
      request.LinkID = -1;
      request.Laungched = true;  // served: never linked to again
      request.Downloading = false;
      if (outcome == TImageFetch::Nothing) continue;
      const bool fetched = outcome == TImageFetch::Fetched;
      request.Downloaded = fetched;
      request.FileName = fetched ? file : QString();
      // A DownLoadOnly request gets no completion, so its failure has to be recorded here;
      // displayed ones get NotFound in ActionMessageImage.
      if (!fetched && request.DownLoadOnly) request.NotFound = true;
      if (!request.DownLoadOnly) complete.push_back(i);
    }
  }
  for (int i : complete) QueueCompletion(i);
}

// Jobs end on pool threads; the queued call moves the control work to the service's own thread.
void TZRImageService::QueueCompletion(int index) {
  QMetaObject::invokeMethod(
      this, [this, index] { ActionMessageImage(index); }, Qt::QueuedConnection);
}

// A superseded request ends here: its control shows a later record now.
bool TZRImageService::OwnsControlOrRetire(int index) {
  std::lock_guard lock(mutex_);
  if (!requests_.Valid(index)) return false;
  if (requests_.OwnsControl(index)) return true;
  requests_[index].WorkTerminated = true;
  return false;
}

void TZRImageService::ActionMessageImage(int index) {
  // A copy, so the control can be used without the lock. Changes to it are lost unless the block
  // at the end stores them.
  TZRImagesManager request = Request(index);
  IPictureControl* control = request.Control();
  if (!control || request.FreeImage || request.WorkTerminated) return;
  if (!OwnsControlOrRetire(index)) return;
  const bool preview = request.PreviewID == -1;
  bool shown = request.Downloaded && !request.FileName.isEmpty();
  if (shown && !ApplyFile(request, *control)) {
    // Download takes an existing file as fetched, so a bad one left in place would be served
    // again.
    QFile::remove(request.FileName);  // a corrupt copy: the next request fetches it again
    request.FileName.clear();
    request.Downloaded = false;
    shown = false;
  }
  if (!shown) {
    request.NotFound = true;
    // A preview that fails leaves the control alone, since the full-size request decides on the
    // placeholder. That one in turn keeps a preview already on display.
    if (!preview && !PreviewShown(request)) {
      control->ShowPlaceholder(Placeholder(request.NoPhotoBachImage));
      if (request.Key.ThumbNumber == 4)
        control->RestoreModes(request.Modes);
      else
        control->SetFit();
    }
  }
  const QString link = QStringLiteral("cl") + Login().CreateGuid();
  control->SetTagString(link);
  control->HideIndicator();
  {
    std::lock_guard lock(mutex_);
    TZRImagesManager& stored = requests_[index];
    stored.FileName = request.FileName;
    stored.Downloaded = request.Downloaded;
    stored.NotFound = request.NotFound;
    stored.FitInParent = request.FitInParent;
    stored.ComponentLink = link;
    stored.VCLLoaded = true;
  }
  if (request.PostToParentForm && request.Form)
    Login().ZRPostMessage(request.Form, kMsgImageDownloaded, index, {}, {});
}

// True only for a full-size request whose preview has finished its own completion with a file. A
// preview still on its way counts as not shown.
bool TZRImageService::PreviewShown(const TZRImagesManager& request) const {
  if (request.Key.ThumbNumber != 4) return false;
  std::lock_guard lock(mutex_);
  if (!requests_.Valid(request.PreviewID)) return false;
  const TZRImagesManager& preview = requests_[request.PreviewID];
  return preview.VCLLoaded && preview.Downloaded;
}

// False when the file holds no picture.
bool TZRImageService::ApplyFile(TZRImagesManager& request, IPictureControl& control) {
  if (request.PreviewID == -1) {
    // The full-size picture arrived first: the preview counts as applied without being loaded, and
    // the tag is reset.
    if (control.TagFloat() == kTagFullShown) {
      control.SetTagFloat(0);
      return true;
    }
    // The tag no longer waits for a preview, so the control's present picture stays.
    if (control.TagFloat() != kTagPreviewPending) return true;
    if (!control.LoadPicture(request.FileName)) return false;
    if (request.FitInParent) {
      control.FillParent();
      if (control.ResizeThumb()) control.SetFit();
    }
    control.SetTagFloat(0);
    // The fitting is done once; ActionMessageImage copies the cleared flag back to the stored
    // record.
    request.FitInParent = false;
    return true;
  }
  if (request.Key.ThumbNumber == 4) {
    // Set so that a preview completing later finds the tag and does not replace the larger
    // picture.
    control.SetTagFloat(kTagFullShown);
    control.FillParent();
    control.SetFit();
    if (!control.LoadPicture(request.FileName)) return false;
    control.SetPictureMenu(true);
    control.SetStyleName(request.FileName);
    return true;
  }
  if (!control.LoadPicture(request.FileName)) return false;
  control.SetStyleName(request.FileName);
  control.SetPictureMenu(false);
  control.RestoreModes(request.Modes);
  return true;
}

int TZRImageService::MarkReleasedControls() {
  // Three steps, because tags belong to controls and may not be read under the lock: collect
  // finished requests, read their tags, then mark. The result counts requests, not controls.
  std::vector<int> candidates;
  {
    std::lock_guard lock(mutex_);
    for (int i = requests_.Count() - 1; i > 0; --i) {
      const TZRImagesManager& request = requests_[i];
      if (request.Control() && request.Completed() && !request.FreeImage) candidates.push_back(i);
    }
  }
  std::vector<int> released;
  for (int i : candidates) {
    const TZRImagesManager request = Request(i);
    if (IPictureControl* control = request.Control();
        control && control->TagFloat() == kTagReleased)
      released.push_back(i);
  }
  std::lock_guard lock(mutex_);
  for (int i : released) requests_[i].FreeImage = true;
  return int(released.size());
}

int TZRImageService::FreeMarkedControls() {
  QHash<QObject*, bool> freeable;  // false while an unmarked request still uses it
  QHash<QObject*, IPictureControl*> marked;
  {
    std::lock_guard lock(mutex_);
    for (int i = 1; i < requests_.Count(); ++i) {
      const TZRImagesManager& request = requests_[i];
      QObject* object = request.ImageObject.data();
      if (!object) continue;
      const bool done = request.FreeImage || request.WorkTerminated;
      if (request.FreeImage) marked.insert(object, request.Image);
      // One request still in use vetoes the deletion. If request 3 is marked and request 8 on the
      // same object is neither marked nor terminated, the value goes from true to false and the
      // control stays.
      freeable[object] = freeable.value(object, true) && done;
    }
  }
  int freed = 0;
  for (auto it = marked.cbegin(); it != marked.cend(); ++it) {
    if (!freeable.value(it.key())) continue;
    // Keyed by object, so a control with several marked requests is deleted once, and outside the
    // lock.
    it.value()->DeleteControl();
    ++freed;
  }
  return freed;
}

void TZRImageService::QueueReleasedControlsSweep() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Marking comes first, as the second step frees only controls with a marked request.
        MarkReleasedControls();
        FreeMarkedControls();
      },
      Qt::QueuedConnection);
}

}  // namespace zr::core
