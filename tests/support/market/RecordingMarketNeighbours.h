// Test support: the market's neighbours recording each call, answering from
// fields, with real widgets for the social page's panel hosts.
#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <memory>

#include "market/neighbours/ActorsList.h"
#include "market/neighbours/PictureStrips.h"
#include "market/neighbours/PublicationViewer.h"
#include "market/neighbours/SharedPanels.h"

namespace zr::market::neighbours {

// Stands in for three neighbours of the market with one object, so a single list of calls shows
// the order of requests across the viewer and the actors list. Requests are written down as text,
// while the answers come from public fields that a test sets beforehand. The scope class below
// passes the same object to the three setters and passes them empty values when it ends.
class TRecordingMarketNeighbours final : public IPublicationViewer,
                                         public IActorsList,
                                         public ISharedPanels {
 public:
  TRecordingMarketNeighbours() {
    // The layout belongs to basketHost, which deletes it; being there from the start, it can take
    // panels at once.
    new QHBoxLayout(&basketHost);
    notificationPanel = new QLabel(QStringLiteral("notifications"));
  }
  ~TRecordingMarketNeighbours() override {
    // The label is made without a parent, so it is deleted here unless a widget has adopted it,
    // whose job it then is. The QPointer turns null if such a parent has already deleted it.
    if (notificationPanel && !notificationPanel->parent()) delete notificationPanel.data();
  }

  bool CommentZRProduct(const TViewerItem& item) override {
    // One line per call, the fields parted by spaces in this fixed order; a test that compares
    // whole lines depends on it.
    calls << QStringLiteral("CommentZRProduct %1 %2 %3 %4 %5 %6 %7")
                 .arg(item.ItemID)
                 .arg(item.ItemPubID)
                 .arg(item.ItemAccountID)
                 .arg(item.ImageID)
                 .arg(item.AlbumID)
                 .arg(item.GroupID)
                 .arg(item.ItemType);
    return validated;
  }
  bool Validated() const override { return validated; }
  bool SocialActorsList(const TActorsAsk& ask) override {
    calls << QStringLiteral("SocialActorsList %1 %2 %3 %4 %5 %6 %7 %8")
                 .arg(ask.ProdPubID)
                 .arg(ask.ProdID)
                 .arg(ask.GroupID)
                 .arg(ask.CommentID)
                 .arg(ask.ImageID)
                 .arg(ask.ItemType)
                 .arg(ask.ActorsType)
                 .arg(ask.ProdImageSpecific);
    // Answers true whatever was asked; validated has no part in it.
    return true;
  }
  bool SocialPageVisible() const override { return socialPageVisible; }
  QWidget* SocialBasketHost() override { return &basketHost; }
  QString SocialFill() const override { return fill; }
  QWidget* NotificationPanel() override { return notificationPanel; }

  QStringList calls;
  bool validated = false;
  bool socialPageVisible = false;
  QString fill;
  // A member, not a heap object: it goes with this fake, together with any widgets still parented
  // to it.
  QFrame basketHost;
  QPointer<QLabel> notificationPanel;
};

// Installs `fake` for the test's length.
class TScopedRecordingMarketNeighbours final {
 public:
  // The three setters get the same object, each through its own interface, with ownership shared
  // between them.
  explicit TScopedRecordingMarketNeighbours(std::shared_ptr<TRecordingMarketNeighbours> fake) {
    SetPublicationViewer(fake);
    SetActorsList(fake);
    SetSharedPanels(fake);
  }
  // Passes empty values, not what was installed before, so an inner scope does not bring back the
  // fake of an outer one.
  ~TScopedRecordingMarketNeighbours() {
    SetPublicationViewer({});
    SetActorsList({});
    SetSharedPanels({});
  }
  // Not copyable, since the end of a copy would clear the setters while the first scope is still
  // running.
  TScopedRecordingMarketNeighbours(const TScopedRecordingMarketNeighbours&) = delete;
  TScopedRecordingMarketNeighbours& operator=(const TScopedRecordingMarketNeighbours&) = delete;
};

}  // namespace zr::market::neighbours
