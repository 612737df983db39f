// Indexes are only ever appended to, except the control index, which sheds
// finished requests as it is read.
#include "core/images/ImageRequests.h"

#include <algorithm>

namespace zr::core {
namespace {

// Stores request records by index and keeps lookup tables by key, profile and control beside them.
// Append enters a record in the tables, SetImageID moves it between keys, and the control table
// decides which request may still draw. Lookups without a match return this shared empty list, as
// they hand out references.
const std::vector<int> kNone;

}  // namespace

TImageRequests::TImageRequests() {
  requests_.emplace_back();
}

TImageKey TImageRequests::ProfileKey(TImageKey key) {
  key.ImageID = 0;
  return key;
}

int TImageRequests::Append(TZRImagesManager request) {
  const int index = Count();
  // The tables are filled before the record is moved into the deque, while its fields are still
  // readable.
  byKey_[request.Key].push_back(index);
  if (request.IsProfile) profiles_[ProfileKey(request.Key)].push_back(index);
  if (const QObject* control = request.ImageObject.data()) {
    byControl_[control].push_back(index);
    // A DownLoadOnly request shows nothing, so it does not take the control from the displayed
    // one.
    if (!request.DownLoadOnly) current_[control] = index;
  }
  requests_.push_back(std::move(request));
  return index;
}

void TImageRequests::SetImageID(int index, qint64 imageID) {
  TZRImagesManager& request = (*this)[index];
  if (request.Key.ImageID == imageID) return;
  std::vector<int>& old = byKey_[request.Key];
  old.erase(std::remove(old.begin(), old.end(), index), old.end());
  request.Key.ImageID = imageID;
  std::vector<int>& now = byKey_[request.Key];
  // Keeps the list in ascending order, oldest first: moving 5 into {3, 8} gives {3, 5, 8}.
  now.insert(std::upper_bound(now.begin(), now.end(), index), index);
}

const std::vector<int>& TImageRequests::SameKey(const TImageKey& key) const {
  const auto it = byKey_.constFind(key);
  return it == byKey_.cend() ? kNone : *it;
}

const std::vector<int>& TImageRequests::Profiles(const TImageKey& key) const {
  const auto it = profiles_.constFind(ProfileKey(key));
  return it == profiles_.cend() ? kNone : *it;
}

bool TImageRequests::OwnsControl(int index) const {
  const TZRImagesManager& request = (*this)[index];
  const QObject* control = request.ImageObject.data();
  if (!control) return false;
  const int latest = current_.value(control, 0);
  // If full-size request 6 has preview 7, the latest is 7, and both own the control until a later
  // request takes it.
  return latest == index || (latest > 0 && request.PreviewID == latest);
}

std::vector<int> TImageRequests::UnfinishedOfControl(const QObject* control) {
  const auto it = byControl_.find(control);
  if (it == byControl_.end()) return {};
  std::vector<int>& list = *it;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](int i) {
                              const TZRImagesManager& r = (*this)[i];
                              return r.Ready && (r.Downloaded || r.Completed() || r.WorkTerminated);
                            }),
             list.end());
  return list;
}

}  // namespace zr::core
