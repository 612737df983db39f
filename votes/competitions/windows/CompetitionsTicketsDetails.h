// "Ticket Details": the votes of one ticket with their match and outcome.
#pragma once
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TCompetitionsTicketsDetails;
}

namespace zr::apps {
class TGridModel;
}

namespace zr::votes {

struct TTicketVoteRow;

class TCompetitionsTicketsDetails final : public QDialog {
  Q_OBJECT

 public:
  // Events(MatchID) opens a match's events; defaults to the shared window.
  explicit TCompetitionsTicketsDetails(std::function<void(qint64)> Events = {},
                                       QWidget* parent = nullptr);
  ~TCompetitionsTicketsDetails() override;

  // Empties, loads, shows modally; nothing sets Validated.
  bool Open(qint64 TicketID);
  void Prepare(qint64 TicketID);

  Ui::TCompetitionsTicketsDetails& Form() { return *ui_; }
  apps::TGridModel& Grid() { return *model_; }
  bool Busy() const;

  void ActionLoad();
  void OpenEvents();

 private:
  void Show(std::vector<TTicketVoteRow> rows);

  std::unique_ptr<Ui::TCompetitionsTicketsDetails> ui_;
  apps::TGridModel* model_;
  std::function<void(qint64)> events_;
  QStringList matchIDs_;
  qint64 ticketID_ = 0;
  core::windows::TBusyState busy_;
};

}  // namespace zr::votes
