// Who acted on an item: fans, sharers, sponsors or commenters, one row each,
// paged, with a search; shown modeless and closed on losing the focus.
#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/BusyState.h"
#include "social/feed/actors/ActorsRequests.h"
#include "social/feed/actors/RelationShip.h"

namespace Ui {
class TSocialActors;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::actors {

namespace row {
class TDataRepeater;
}

// At most this many relationship look-ups of a page run at once.
inline constexpr int kRelationShipsAtOnce = 4;

class TSocialActors final : public QWidget {
  Q_OBJECT

 public:
  explicit TSocialActors(QWidget* parent = nullptr);
  ~TSocialActors() override;

  // False for an item of no kind: nothing is stored or shown. Otherwise the
  // fresh list loads and the window shows; true once a row's subscription
  // ended while it was open.
  bool SocialActorsList(const TActorsQuery& ask);
  bool Validated() const { return validated_; }
  int RowCount() const { return int(rows_.size()); }
  row::TDataRepeater* Row(int i) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetActorsType(unsigned type);
  void ActionLoadActors();
  void LoadSpecific(int block);
  void Loaded(const std::optional<TActorsPage>& page);
  void DisPlay2(const TActorsPage& page);
  void ClearRows();
  void StartRelationShips();
  void RelationShipLoaded(int generation, int index, const std::optional<TRelationShip>& r);
  void OpenTotal();

  std::unique_ptr<Ui::TSocialActors> ui_;
  core::windows::TBusyState busy_;
  apps::TPagerBinding* pager_ = nullptr;
  TActorsQuery query_;
  bool validated_ = false;
  std::vector<row::TDataRepeater*> rows_;
  // Rows waiting for their look-up; a new page bumps the generation so the
  // late replies of the last one touch nothing.
  std::deque<int> pendingRelations_;
  int relationsRunning_ = 0;
  int generation_ = 0;
};

}  // namespace zr::social::actors
