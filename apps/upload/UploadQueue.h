// The scheduler both uploaders share: rows in adding order, at most three
// transfers at once counting failed rows, a failed row keeping its place
// until it is reloaded, "HD" changes and the "u / n" counter.
#pragma once

#include <QString>
#include <vector>

namespace zr::apps {

enum class TUploadState { Idle, Uploading, Arrived, Failed };

struct TUploadRow {
  TUploadState State = TUploadState::Idle;
  bool Launched = false;
  bool Cancelled = false;
  bool HDChanged = false;
  int Percent = 0;
};

struct TUploadCounter {
  int Arrived = 0;
  int Shown = 0;
  QString Text() const;  // "2 / 3"
  bool Complete() const { return Shown > 0 && Arrived == Shown; }
};

// What an "HD" change asks of a row.
// A row not started yet needs nothing: it starts with the box as it is.
enum class THdAction { None, RestartNow, AbortThenRestart };

inline constexpr int kMaxRunningUploads = 3;

class TUploadQueue {
 public:
  // A new idle row; its index.
  int Append();

  // The rows to start now, in adding order, each marked launched and
  // uploading; at most three run counting failed ones.
  std::vector<int> NextToStart();
  int Running() const;

  void SetProgress(int row, qint64 sent, qint64 total);
  void Arrived(int row);
  void Failed(int row);
  // "Reload" on a failed row: true when the row starts again.
  bool Reload(int row);
  // Hides the row; true when its transfer was under way (to be aborted).
  bool Cancel(int row);
  THdAction ChangeHd(int row);
  // A row whose transfer ended after an HD change: start it again.
  bool TakeHdRestart(int row);
  // Starts a row again (after an HD change).
  void Restart(int row);

  TUploadCounter Counter() const;
  bool AllArrived() const { return Counter().Arrived == Counter().Shown; }

  int Size() const { return int(rows_.size()); }
  const TUploadRow& Row(int row) const { return rows_[size_t(row)]; }
  void Clear() { rows_.clear(); }

 protected:
  bool Valid(int row) const { return row >= 0 && row < Size(); }

 private:
  std::vector<TUploadRow> rows_;
};

}  // namespace zr::apps
