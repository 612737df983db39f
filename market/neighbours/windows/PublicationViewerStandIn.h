// A plain window showing the viewer's class name and item until the social
// feed registers the publication viewer.
#pragma once

#include <QDialog>
#include <QPointer>

#include "market/neighbours/PublicationViewer.h"

namespace zr::market::neighbours {

class TPublicationViewerStandIn final : public IPublicationViewer {
 public:
  ~TPublicationViewerStandIn() override;
  bool CommentZRProduct(const TViewerItem& item) override;
  bool Validated() const override { return false; }

 private:
  QPointer<QDialog> window_;
};

}  // namespace zr::market::neighbours
