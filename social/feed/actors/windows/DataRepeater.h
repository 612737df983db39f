// One listed person of the actors window: picture, name, action line, date,
// a sponsor's amount and the relation strip.
#pragma once

#include <QFrame>
#include <memory>

#include "social/feed/actors/ActorRow.h"
#include "social/feed/actors/RelationShip.h"

namespace Ui {
class TActorRowForm;
}

namespace zr::social::actors::row {

class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeater(const TActorRow& r, int displayIndex, QWidget* parent);
  ~TDataRepeater() override;

  const TActorRow& Record() const { return record_; }
  int DisplayIndex() const { return displayIndex_; }
  void ShowSponsorAmount(bool shown);
  void ShowRelationShip(const TRelationShip& r, int viewerAccountType);

 private:
  std::unique_ptr<Ui::TActorRowForm> ui_;
  TActorRow record_;
  int displayIndex_;
};

}  // namespace zr::social::actors::row
