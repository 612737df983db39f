// Plain stand-ins showing the class names of what the market opens of the
// feed, the social page and the notification centre, until they register
// their own.
#pragma once

#include <QDialog>
#include <QPointer>
#include <map>

#include "market/neighbours/ActorsList.h"
#include "market/neighbours/PictureStrips.h"
#include "market/neighbours/PublicationViewer.h"
#include "market/neighbours/SharedPanels.h"

class QLabel;

namespace zr::market::neighbours {

class TMarketStandIns final : public IPublicationViewer, public IActorsList, public ISharedPanels {
 public:
  ~TMarketStandIns() override;

  bool CommentZRProduct(const TViewerItem& item) override;
  bool Validated() const override { return false; }
  bool SocialActorsList(const TActorsAsk& ask) override;

  // No social page yet: the market keeps its panels.
  bool SocialPageVisible() const override { return false; }
  QWidget* SocialBasketHost() override { return nullptr; }
  QString SocialFill() const override { return {}; }
  QWidget* NotificationPanel() override;

 private:
  QDialog& Window(const QString& className, const QString& detail);
  std::map<QString, QPointer<QDialog>> windows_;
  // Owned by whichever header holds it.
  QPointer<QLabel> notificationPanel_;
};

// Strips that list the identifiers they would show.
ImagesTagsFactory ImagesTagsStandIns();

// Sets every market neighbour to `standIns`; clears them at destruction.
class TScopedMarketNeighbours final {
 public:
  explicit TScopedMarketNeighbours(std::shared_ptr<TMarketStandIns> standIns);
  ~TScopedMarketNeighbours();
  TScopedMarketNeighbours(const TScopedMarketNeighbours&) = delete;
  TScopedMarketNeighbours& operator=(const TScopedMarketNeighbours&) = delete;
};

}  // namespace zr::market::neighbours
