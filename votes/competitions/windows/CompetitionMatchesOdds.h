// "Matches Odds": the odds types of one match, each switched on or off and
// updated automatically or not; the changed ones are saved.
#pragma once

#include <memory>

#include "votes/competitions/OddsTable.h"
#include "votes/competitions/windows/RowTableWindow.h"

namespace Ui {
class TCompetitionMatchesOdds;
}

namespace zr::votes {

class TCompetitionMatchesOdds final : public TRowTableWindow {
  Q_OBJECT

 public:
  explicit TCompetitionMatchesOdds(QWidget* parent = nullptr);
  ~TCompetitionMatchesOdds() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID);
  void Prepare(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID);

  Ui::TCompetitionMatchesOdds& Form() { return *ui_; }
  TOddsTable& Odds() { return odds_; }

 private:
  std::function<std::optional<core::Reply>(core::TServerObject&)> LoadWork() const override;
  std::function<apps::TOperationReply(core::TServerObject&)> SaveWork() const override;
  void CleanForSave() override;

  std::unique_ptr<Ui::TCompetitionMatchesOdds> ui_;
  TOddsTable odds_;
  QString id_, competitionID_;
  qint64 voteHeaderID_ = 0;
};

}  // namespace zr::votes
