// "Inquiry Statitics:": totals, the daily traffic and billing charts and the
// visitors lists of one inquiry, with the reply's header text.
#pragma once

#include <memory>
#include <optional>

#include "votes/statistics/StatisticsRequests.h"
#include "votes/statistics/windows/StatisticsWindow.h"

namespace Ui {
class TInquiryStatistics;
}

namespace zr::votes {

class TInquiryStatistics final : public TStatisticsWindow {
  Q_OBJECT

 public:
  explicit TInquiryStatistics(std::function<QDateTime()> clock = {}, QWidget* parent = nullptr);
  ~TInquiryStatistics() override;

  // Prepares, shows modally; nothing in the window validates.
  bool Open(qint64 ID);
  // Everything before the modal show.
  void Prepare(qint64 ID);
  void ActionLoad();

  Ui::TInquiryStatistics& Form() { return *ui_; }

 private:
  void Loaded(std::optional<TInquiryStatisticsReply> reply);

  std::unique_ptr<Ui::TInquiryStatistics> ui_;
};

}  // namespace zr::votes
