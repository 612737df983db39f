// "Match Events": the read-only events of one match.
#pragma once
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TCompetitionMatchEvents;
}

namespace zr::apps {
class TGridModel;
}

namespace zr::votes {

class TCompetitionMatchEvents final : public QDialog {
  Q_OBJECT

 public:
  explicit TCompetitionMatchEvents(QWidget* parent = nullptr);
  ~TCompetitionMatchEvents() override;

  // Loads, shows modally; nothing sets Validated.
  bool Open(qint64 MatchID);
  void Prepare(qint64 MatchID);

  Ui::TCompetitionMatchEvents& Form() { return *ui_; }
  apps::TGridModel& Grid() { return *model_; }
  bool Busy() const;

  // No guard: every press loads; each reply shows whole.
  void ActionLoad();

 private:
  std::unique_ptr<Ui::TCompetitionMatchEvents> ui_;
  apps::TGridModel* model_;
  qint64 matchID_ = 0;
  core::windows::TBusyState busy_;
};

}  // namespace zr::votes
