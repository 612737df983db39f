// The image-request table with the indexes that keep registration and the
// scheduler independent of how many requests the program has seen. Not
// locked itself: the image service holds its one lock around every use.
#pragma once

#include <QHash>
#include <QString>
#include <deque>
#include <set>
#include <vector>

#include "core/images/ImagesManager.h"

namespace zr::core {

class TImageRequests final {
 public:
  // Index 0 is never a request: a refused registration answers 0.
  TImageRequests();

  int Count() const { return int(requests_.size()); }
  bool Valid(int index) const { return index > 0 && index < Count(); }
  TZRImagesManager& operator[](int index) { return requests_[size_t(index)]; }
  const TZRImagesManager& operator[](int index) const { return requests_[size_t(index)]; }

  int Append(TZRImagesManager request);
  // A new identifier moves the request to its new key.
  void SetImageID(int index, qint64 imageID);

  // Requests of one key, oldest first.
  const std::vector<int>& SameKey(const TImageKey& key) const;
  // Requests registered for the profile picture of an item, kind and size.
  const std::vector<int>& Profiles(const TImageKey& key) const;
  // Unfinished requests of one control (finished ones are dropped on the way).
  // Controls are told apart by object, never by name: the rows of one window
  // share their names.
  std::vector<int> UnfinishedOfControl(const QObject* control);
  // Whether the control still shows what this request asked for: no later
  // registration took the control (a full-size request shares it with its
  // own preview).
  bool OwnsControl(int index) const;

  // Ready requests waiting for a job.
  std::set<int>& Pending() { return pending_; }
  // Requests linked to the job of `owner`.
  std::vector<int>& Followers(int owner) { return followers_[owner]; }

 private:
  static TImageKey ProfileKey(TImageKey key);

  std::deque<TZRImagesManager> requests_;
  QHash<TImageKey, std::vector<int>> byKey_;
  QHash<TImageKey, std::vector<int>> profiles_;
  QHash<const QObject*, std::vector<int>> byControl_;
  QHash<const QObject*, int> current_;  // the control's latest displayed request
  std::set<int> pending_;
  QHash<int, std::vector<int>> followers_;
};

}  // namespace zr::core
