// The one place every family of model commands is registered.
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {

// Builds the table of commands by passing one hash through each family's register function, then
// hands out the same constant table on every call. The static is initialised on the first call
// only, and the language makes concurrent first callers wait for it.
const ModelCommands& AllModelCommands() {
  static const ModelCommands commands = [] {
    ModelCommands all;
    // QHash's insert replaces an existing entry, so if two families insert the same name, the one
    // registered later answers it.
    RegisterAccountCommands(all);
    RegisterReferenceCommands(all);
    RegisterMoneyCommands(all);
    RegisterUserCommands(all);
    RegisterBillCommands(all);
    RegisterMarketCommands(all);
    RegisterBasketCommands(all);
    RegisterSalesCommands(all);
    RegisterCommerceCommands(all);
    RegisterAdsCommands(all);
    RegisterPublicationCommands(all);
    RegisterAppCommands(all);
    RegisterBillingCommands(all);
    RegisterVoteCommands(all);
    RegisterAccessCodeCommands(all);
    RegisterVisitorCommands(all);
    RegisterAppletCommands(all);
    RegisterServiceCommands(all);
    RegisterPhotoCommands(all);
    RegisterCommentCommands(all);
    RegisterRelationCommands(all);
    RegisterGroupCommands(all);
    RegisterPageCommands(all);
    RegisterAccountSettingsCommands(all);
    RegisterPageHeaderCommands(all);
    RegisterGalleryCommands(all);
    RegisterPhotoSaveCommands(all);
    RegisterNotificationCommands(all);
    RegisterActivityCommands(all);
    return all;
  }();
  return commands;
}

}  // namespace zr::sim
