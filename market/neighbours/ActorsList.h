// The actors list as the market's rows open it: who is a fan of a product.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace zr::market::neighbours {

// Whose list: fans 1, sharers 2, sponsors 3, commenters 4.
struct TActorsAsk {
  qint64 ProdPubID = 0;
  qint64 ProdID = 0;
  qint64 GroupID = 0;
  qint64 CommentID = 0;
  qint64 ImageID = 0;
  int ItemType = 3;
  int ActorsType = 1;
  bool ProdImageSpecific = false;
  QString SearchActor;
};

class IActorsList {
 public:
  virtual ~IActorsList() = default;
  // TSocialActors.SocialActorsList: shows the list, modeless, on its first
  // page.
  virtual bool SocialActorsList(const TActorsAsk& ask) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IActorsList> ActorsList();
void SetActorsList(std::shared_ptr<IActorsList> list);

}  // namespace zr::market::neighbours
