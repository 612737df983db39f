// "Tickets (Slips)": the bet tickets of one vote service, filtered and paged,
// opening a ticket's votes and its update.
#pragma once
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TCompetitionsTickets;
}

namespace zr::apps {
class TPagedGrid;
}

namespace zr::votes {

// The windows the list opens; each defaults to the shared window.
struct TTicketsOpeners {
  std::function<bool(qint64 TicketID)> Details;
  std::function<bool(qint64 TicketID)> Update;
};

class TCompetitionsTickets final : public QDialog {
  Q_OBJECT

 public:
  explicit TCompetitionsTickets(TTicketsOpeners openers = {}, QWidget* parent = nullptr);
  ~TCompetitionsTickets() override;

  // Loads from block -1, shows modally; nothing sets Validated.
  bool Open(const QString& VoteID);
  void Prepare(const QString& VoteID);
  void SetToday(const QDate& today);

  Ui::TCompetitionsTickets& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const;

  // No guard: every start loads; each reply shows whole.
  void ActionLoad(int block);
  void Reload();
  void OpenDetails();
  void OpenUpdate();

 private:
  void Opened(const std::function<bool(qint64)>& opener);

  std::unique_ptr<Ui::TCompetitionsTickets> ui_;
  TTicketsOpeners openers_;
  apps::TPagedGrid* grid_;
  QString voteID_;
  core::windows::TBusyState busy_;
};

}  // namespace zr::votes
