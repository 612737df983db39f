// The votes subsystem's windows for the access points list: the shared vote
// editor, a temporary one per new vote service, and the statistics windows.
#pragma once

#include <memory>

#include "apps/neighbours/VoteWindows.h"

namespace zr::votes {

class TInquiryStatistics;
class TUssdVoteForm;
class TVoteStatistics;

class TVoteWindows final : public apps::neighbours::IVoteWindows {
 public:
  TVoteWindows();
  ~TVoteWindows() override;

  bool Open(qint64 ID, qint64 AppID) override;
  bool OpenNew(qint64 AppID) override;
  void VoteStatisticsOpen(qint64 ID) override;
  void InquiryStatisticsOpen(qint64 ID) override;

  // The shared editor, made on first use.
  TUssdVoteForm& UssdVoteForm();

 private:
  std::unique_ptr<TUssdVoteForm> form_;
  std::unique_ptr<TVoteStatistics> voteStatistics_;
  std::unique_ptr<TInquiryStatistics> inquiryStatistics_;
};

}  // namespace zr::votes
