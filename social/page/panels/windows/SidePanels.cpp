// The side panels' construction: their controls go into the page's
// expanders and columns, their codes onto the page's dispatcher.
#include "social/page/panels/windows/SidePanels.h"

#include <QEvent>

#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::panels {
namespace {

// The ads load after the page shows, then at this pace.
constexpr int kFirstAdsLoadMs = 5000;
constexpr int kAdsReloadMs = 50000;

}  // namespace

TSidePanels::TSidePanels(TAccountSocialForm& form) : form_(form) {
  Ui::AccountSocialForm& ui = form.Form();
  BuildTilePanel(TTilePanel::Relations, ui.ExpanderRelations, ui.ExpanderRelationsContent,
                 ui.ImageLoadRelations);
  BuildTilePanel(TTilePanel::Subscriptions, ui.ExpanderSubscriptions,
                 ui.ExpanderSubscriptionsContent, ui.ImageLoadSubscriptions);
  BuildTilePanel(TTilePanel::Subscribers, ui.ExpanderSubscriber, ui.ExpanderSubscriberContent,
                 ui.ImageLoadSubscribers);
  BuildTilePanel(TTilePanel::Products, ui.ExpanderProducts, ui.ExpanderProductsContent,
                 ui.ImageLoadProducts);
  BuildTilePanel(TTilePanel::Photos, ui.ExpanderPhotos, ui.ExpanderPhotosContent,
                 ui.ImageLoadPhotos);
  BuildTilePanel(TTilePanel::Videos, ui.ExpanderVideos, ui.ExpanderVideosContent,
                 ui.ImageLoadVideos);
  BuildGroups();
  BuildGroupHeader();
  BuildAds();
  RegisterTileCodes();
  RegisterGroupCodes();
  RegisterAdsCodes();
  timerLoadAds_.setInterval(kFirstAdsLoadMs);
  connect(&timerLoadAds_, &QTimer::timeout, this, [this] {
    if (!form_.isVisible()) return;
    timerLoadAds_.setInterval(kAdsReloadMs);
    ActionGetAds();
  });
  form.installEventFilter(this);
}

TSidePanels::~TSidePanels() = default;

bool TSidePanels::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &form_ && event->type() == QEvent::Show && !timerLoadAds_.isActive())
    timerLoadAds_.start();
  return QObject::eventFilter(watched, event);
}

}  // namespace zr::social::page::panels
