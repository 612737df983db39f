// The votes subsystem's windows for the access points list: the shared vote
// editor, a temporary one per new vote service, and the statistics windows,
// which show their class name until they are built.
#pragma once

#include <QPointer>
#include <memory>

#include "apps/neighbours/VoteWindows.h"

class QDialog;

namespace zr::votes {

class TUssdVoteForm;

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
  void ShowStandIn(QPointer<QDialog>& window, const QString& className, qint64 ID);

  std::unique_ptr<TUssdVoteForm> form_;
  QPointer<QDialog> voteStatistics_, inquiryStatistics_;
};

}  // namespace zr::votes
