// "Matches": the matches of one or several competitions of a vote service,
// added, edited, switched and saved as changed rows; opens their odds and
// events.
#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

#include "votes/competitions/MatchTable.h"
#include "votes/competitions/windows/RowTableWindow.h"

namespace Ui {
class TCompetitionMatches;
}

namespace zr::votes {

// The period and odds filter a single-competition view starts with.
struct TMatchesView {
  QDate From, To;
  bool WithOddsOnly = true;
};

// The windows the matches open; each defaults to the shared window.
struct TMatchesOpeners {
  std::function<void(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID)> Odds;
  std::function<void(qint64 MatchID)> Events;
  // The single-competition view; true when it saved.
  std::function<bool(const TMatchesView& view, qint64 VoteHeaderID, const QString& ID)> Single;
};

class TCompetitionMatches final : public TRowTableWindow {
  Q_OBJECT

 public:
  explicit TCompetitionMatches(TMatchesOpeners openers = {}, QWidget* parent = nullptr);
  ~TCompetitionMatches() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 VoteHeaderID, const QString& ID);
  void Prepare(qint64 VoteHeaderID, const QString& ID);
  void SetView(const TMatchesView& view);
  TMatchesView View() const;
  // Today and now for the dates and the edit row.
  void SetClock(std::function<QDateTime()> clock);

  Ui::TCompetitionMatches& Form() { return *ui_; }
  TMatchTable& Matches() { return matches_; }
  bool Several() const;
  int CurrentRow() const;

  void ActionClear() override;
  void InsertOrApply();
  void ResetEditRow();
  void EditRow(int row);
  void OpenOdds();
  void OpenEvents();

 private:
  void ConnectControls();
  std::function<std::optional<core::Reply>(core::TServerObject&)> LoadWork() const override;
  std::function<apps::TOperationReply(core::TServerObject&)> SaveWork() const override;
  void CleanForSave() override;
  bool TickHandledElsewhere(int row) override;
  TMatchEntry ReadEditRow() const;
  void OpenSingle(int row);

  std::unique_ptr<Ui::TCompetitionMatches> ui_;
  TMatchesOpeners openers_;
  TMatchTable matches_;
  std::function<QDateTime()> clock_;
  QString id_;
  qint64 voteHeaderID_ = 0;
  int editRow_ = -1;
  TMatchEntry start_;
};

}  // namespace zr::votes
