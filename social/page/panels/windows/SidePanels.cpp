// The side panels' construction: their controls go into the page's
// expanders and columns, their codes onto the page's dispatcher.
#include "social/page/panels/windows/SidePanels.h"

#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::panels {

// Builds the controls of the tile panels, the groups and the ads, then registers the handlers that
// fill them when loads report. Building comes first because the handlers look up controls, such as
// a panel's entry in tiles_, that the build steps create. The handlers keep a pointer to this
// object, so none may run after it is destroyed.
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
  // The tile handlers use tiles_.at, which throws for a panel that was never built.
  RegisterTileCodes();
  RegisterGroupCodes();
  RegisterAdsCodes();
}

TSidePanels::~TSidePanels() = default;

}  // namespace zr::social::page::panels
