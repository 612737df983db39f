// Made on first use and kept; the editor for a new vote service goes when it
// closes.
#include "votes/windows/VoteWindowEntries.h"

#include "votes/editor/windows/UssdVoteForm.h"
#include "votes/statistics/windows/InquiryStatistics.h"
#include "votes/statistics/windows/VoteStatistics.h"

namespace zr::votes {

// Opens the vote editor and the statistics windows, building each kept window on its first request
// and reusing it until this object is destroyed. OpenNew stays outside that: it works on an editor
// of its own.
TVoteWindows::TVoteWindows() = default;

// Defined here, where the window types are complete, because unique_ptr cannot delete the header's
// forward declarations.
TVoteWindows::~TVoteWindows() = default;

TUssdVoteForm& TVoteWindows::UssdVoteForm() {
  if (!form_) form_ = std::make_unique<TUssdVoteForm>();
  return *form_;
}

bool TVoteWindows::Open(qint64 ID, qint64 AppID) {
  return UssdVoteForm().Open(ID, AppID);
}

bool TVoteWindows::OpenNew(qint64 AppID) {
  // A local editor leaves the shared one's state untouched.
  const auto form = std::make_unique<TUssdVoteForm>();
  return form->Open(0, AppID);
}

void TVoteWindows::VoteStatisticsOpen(qint64 ID) {
  if (!voteStatistics_) voteStatistics_ = std::make_unique<TVoteStatistics>();
  voteStatistics_->Open(ID);
}

void TVoteWindows::InquiryStatisticsOpen(qint64 ID) {
  if (!inquiryStatistics_) inquiryStatistics_ = std::make_unique<TInquiryStatistics>();
  inquiryStatistics_->Open(ID);
}

}  // namespace zr::votes
