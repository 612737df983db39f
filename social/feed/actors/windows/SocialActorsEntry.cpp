/*
 * Turns the market's and the feed's asks for actors into one TActorsQuery and hands it to a single
 * shared window. Both overloads copy their ask field by field and end in Open, which turns away
 * item type 0 before the window is built. Window makes the window when there is none, while
 * Visible and Close only look at one already there.
 */
#include "social/feed/actors/windows/SocialActorsEntry.h"

#include <QCoreApplication>

#include "social/feed/actors/windows/SocialActors.h"

namespace zr::social::actors {

bool TSocialActorsEntry::SocialActorsList(const market::neighbours::TActorsAsk& a) {
  TActorsQuery q;
  q.ProdPubID = a.ProdPubID;
  q.ProdID = a.ProdID;
  q.GroupID = a.GroupID;
  q.CommentID = a.CommentID;
  q.ImageID = a.ImageID;
  q.ItemType = a.ItemType;
  q.ActorsType = unsigned(a.ActorsType);
  q.ProdImageSpecific = a.ProdImageSpecific;
  q.Search = a.SearchActor;
  return Open(q);
}

bool TSocialActorsEntry::SocialActorsList(const feed::TActorsAsk& a) {
  TActorsQuery q;
  q.ProdPubID = a.ProdPubID;
  q.ProdID = a.ProdID;
  q.GroupID = a.GroupID;
  q.CommentID = a.CommentID;
  q.ImageID = a.ImageID;
  q.ItemType = a.ItemType;
  q.ActorsType = unsigned(a.ActorsType);
  q.ProdImageSpecific = a.ProdImageSpecific;
  q.Search = a.SearchActor;
  return Open(q);
}

bool TSocialActorsEntry::Open(const TActorsQuery& q) {
  if (q.ItemType == 0) return false;
  return Window()->SocialActorsList(q);
}

TSocialActors* TSocialActorsEntry::Window() {
  // The QPointer goes null by itself when the window is deleted, so this test never sees a
  // dangling pointer.
  if (!window_) {
    window_ = new TSocialActors();
    // It lives until the program ends, but never past the application.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, window_.data(),
                     &QObject::deleteLater);
  }
  return window_;
}

bool TSocialActorsEntry::Visible() const {
  // Reads window_ rather than calling Window(), so that asking does not build the window.
  return window_ && window_->isVisible();
}

void TSocialActorsEntry::Close() {
  if (window_) window_->close();
}

std::shared_ptr<TSocialActorsEntry> SocialActorsEntry() {
  static const auto entry = std::make_shared<TSocialActorsEntry>();
  return entry;
}

}  // namespace zr::social::actors
