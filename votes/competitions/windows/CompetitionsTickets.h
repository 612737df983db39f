// "Tickets (Slips)": the bet tickets of one vote service, filtered and paged,
// opening a ticket's votes and its update.
#pragma once
#include <QDate>
#include <functional>
#include <memory>

#include "apps/common/windows/PagedWindow.h"

namespace Ui {
class TCompetitionsTickets;
}

namespace zr::votes {

// The windows the list opens; each defaults to the shared window.
struct TTicketsOpeners {
  std::function<bool(qint64 TicketID)> Details;
  std::function<bool(qint64 TicketID)> Update;
};

class TCompetitionsTickets final : public apps::TPagedWindow {
  Q_OBJECT

 public:
  explicit TCompetitionsTickets(TTicketsOpeners openers = {}, QWidget* parent = nullptr);
  ~TCompetitionsTickets() override;

  // Loads from block -1, shows modally; nothing sets Validated.
  bool Open(const QString& VoteID);
  void Prepare(const QString& VoteID);
  void SetToday(const QDate& today);

  Ui::TCompetitionsTickets& Form() { return *ui_; }

  // No guard: every start loads; each reply shows whole.
  void ActionLoad(int block) override;
  void Reload();
  void OpenDetails();
  void OpenUpdate();

 private:
  void Opened(const std::function<bool(qint64)>& opener);

  std::unique_ptr<Ui::TCompetitionsTickets> ui_;
  TTicketsOpeners openers_;
  QString voteID_;
};

}  // namespace zr::votes
