// "Matches Odds": the odds types of one match, each switched on or off and
// updated automatically or not; the changed ones are saved.
#pragma once

#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "votes/competitions/OddsTable.h"

namespace Ui {
class TCompetitionMatchesOdds;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::votes {

class TRowsModel;

class TCompetitionMatchesOdds final : public QDialog {
  Q_OBJECT

 public:
  explicit TCompetitionMatchesOdds(QWidget* parent = nullptr);
  ~TCompetitionMatchesOdds() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID);
  void Prepare(qint64 VoteHeaderID, const QString& ID, const QString& CompetitionID);

  Ui::TCompetitionMatchesOdds& Form() { return *ui_; }
  TOddsTable& Odds() { return odds_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }

  void ActionLoad();
  void ActionSave();
  void ActionClear();
  // A tick box of the row clicked.
  void TickClicked(int row, int column, bool ticked);

 private:
  void Loaded(std::optional<core::Reply> reply);
  void Saved(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TCompetitionMatchesOdds> ui_;
  core::windows::TBusyState busy_;
  TOddsTable odds_;
  TRowsModel* model_;
  QString id_, competitionID_;
  qint64 voteHeaderID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::votes
