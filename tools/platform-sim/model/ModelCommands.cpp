// The one place every family of model commands is registered.
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::sim {

const ModelCommands& AllModelCommands() {
  static const ModelCommands commands = [] {
    ModelCommands all;
    RegisterAccountCommands(all);
    RegisterMarketCommands(all);
    RegisterBasketCommands(all);
    RegisterSalesCommands(all);
    RegisterCommerceCommands(all);
    RegisterAdsCommands(all);
    RegisterPublicationCommands(all);
    RegisterPhotoCommands(all);
    RegisterCommentCommands(all);
    return all;
  }();
  return commands;
}

}  // namespace zr::sim
