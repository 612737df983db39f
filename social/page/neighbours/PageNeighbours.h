// The later subsystems' services as the social page reaches them: each
// registers its implementation at start-up, tests install fakes.
#pragma once

#include <memory>

#include "social/page/neighbours/CrmServices.h"
#include "social/page/neighbours/FeedServices.h"
#include "social/page/neighbours/IFeedRows.h"
#include "social/page/neighbours/MessengerServices.h"
#include "social/page/neighbours/PageWindows.h"
#include "social/page/neighbours/RelationsServices.h"
#include "social/page/neighbours/SuggestionServices.h"

namespace zr::social::page {

// A missing entry means the subsystem is not there; callers skip it.
struct TPageNeighbours {
  std::shared_ptr<IFeedActions> Feed;
  std::shared_ptr<IPublicationViewer> Viewer;
  std::shared_ptr<IRelationsServices> Relations;
  std::shared_ptr<INotificationCentre> Notifications;
  std::shared_ptr<IPageMessenger> Messenger;
  std::shared_ptr<IEmotionBoard> Emotions;
  std::shared_ptr<IMailContactsImport> MailImport;
  std::shared_ptr<IFeedRows> Rows;
  std::shared_ptr<ISuggestionPanels> Suggestions;
  // TSocialActors, TAccountPhotos, TAccountSettingsDetails, TAccountPhotosGroupImages.
  std::shared_ptr<IPageWindow> SocialActors;
  std::shared_ptr<IPageWindow> AccountPhotos;
  std::shared_ptr<IPageWindow> AccountSettingsDetails;
  std::shared_ptr<IPageWindow> AccountPhotosGroupImages;
};

// Main thread only.
const TPageNeighbours& PageNeighbours();
void SetPageNeighbours(TPageNeighbours services);

class TScopedPageNeighbours final {
 public:
  explicit TScopedPageNeighbours(TPageNeighbours services);
  ~TScopedPageNeighbours();
  TScopedPageNeighbours(const TScopedPageNeighbours&) = delete;
  TScopedPageNeighbours& operator=(const TScopedPageNeighbours&) = delete;

 private:
  TPageNeighbours previous_;
};

}  // namespace zr::social::page
