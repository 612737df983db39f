// The actors window as the market's rows, the social page and the activity
// items reach it: made on first use, one for the program.
#pragma once

#include <QPointer>
#include <memory>

#include "market/neighbours/ActorsList.h"
#include "social/feed/ActivityActions.h"
#include "social/page/neighbours/PageWindows.h"

namespace zr::social::actors {

class TSocialActors;
struct TActorsQuery;

class TSocialActorsEntry final : public market::neighbours::IActorsList, public page::IPageWindow {
 public:
  bool SocialActorsList(const market::neighbours::TActorsAsk& ask) override;
  bool SocialActorsList(const feed::TActorsAsk& ask);
  bool Visible() const override;
  void Close() override;
  TSocialActors* Window();

 private:
  bool Open(const TActorsQuery& q);

  QPointer<TSocialActors> window_;
};

std::shared_ptr<TSocialActorsEntry> SocialActorsEntry();

}  // namespace zr::social::actors
