// The vote editor's "Competitions" tab: for one games type, which
// competitions and odds types belong to the vote service, and the entries to
// its matches and bet tickets.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "votes/competitions/CompetitionRequests.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace Ui {
class TVoteCompetitionsTab;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::votes {

// The windows the tab opens; each defaults to the shared window.
struct TCompetitionsOpeners {
  std::function<void(qint64 VoteHeaderID, const QString& ID)> Matches;
  std::function<void(const QString& VoteID)> Tickets;
};

class TVoteCompetitionsTab final : public QWidget {
  Q_OBJECT

 public:
  // ID() is the editor's vote service, 0 while it is not saved.
  TVoteCompetitionsTab(std::function<qint64()> ID, TCompetitionsOpeners openers = {},
                       QWidget* parent = nullptr);
  ~TVoteCompetitionsTab() override;

  Ui::TVoteCompetitionsTab& Form() { return *ui_; }
  const TCompetitionLists& Lists() const { return lists_; }
  bool Busy() const;

  // The competitions lists emptied (each opening); `odds` also the odds lists.
  void Empty(bool odds);
  void ChooseGamesType(int index);
  void CompetitionsLoad();
  void AddCompetition();
  void Transfer(bool odds);
  void Save(bool odds);
  void ThisMatches();
  void AllMatches();
  void AllTickets();

 private:
  // One list with its tick boxes, count text and box above it.
  struct TPickView {
    QListWidget* View;
    QLabel* Count;
    QCheckBox* Box;
    TPickList TCompetitionLists::*List;
  };
  void ConnectControls();
  void ConnectPick(TPickView& pick);
  void ShowPick(const TPickView& pick);
  void ShowAll();
  void Loaded(std::optional<TCompetitionLists> lists);
  void Saved(bool odds, const apps::TOperationReply& reply);
  void SetSaving(bool odds, bool saving);

  std::unique_ptr<Ui::TVoteCompetitionsTab> ui_;
  std::function<qint64()> id_;
  TCompetitionsOpeners openers_;
  TCompetitionLists lists_;
  std::vector<TPickView> picks_;
  int gamesType_ = -1;
  bool filling_ = false;
};

}  // namespace zr::votes
