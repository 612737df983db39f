// What the access points list opens of the votes subsystem: the vote editor
// (shared, or a temporary one for a new vote service) and the statistics
// windows. The votes subsystem registers them at start-up; until then none.
#pragma once

#include <QtGlobal>
#include <memory>

namespace zr::apps::neighbours {

class IVoteWindows {
 public:
  virtual ~IVoteWindows() = default;
  // TUssdVoteForm.Open on the shared editor, modal: true when it saved.
  virtual bool Open(qint64 ID, qint64 AppID) = 0;
  // A new vote service in a temporary editor, freed after it closes.
  virtual bool OpenNew(qint64 AppID) = 0;
  // TVoteStatistics.Open and TInquiryStatistics.Open, modal.
  virtual void VoteStatisticsOpen(qint64 ID) = 0;
  virtual void InquiryStatisticsOpen(qint64 ID) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IVoteWindows> VoteWindows();
void SetVoteWindows(std::shared_ptr<IVoteWindows> windows);

}  // namespace zr::apps::neighbours
