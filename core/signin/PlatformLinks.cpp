// Deployment keys and default addresses of the platform's public pages.
#include "core/signin/PlatformLinks.h"

#include "platform/settings/Settings.h"

namespace zr::core::signin {
namespace {

// Maps each link to a deployment key and a built-in address, then lets the settings choose between
// them. Adding a link means a new enumerator and a new case in Setting; the pointers refer to
// string literals, so returning the struct by value is enough.
struct TLinkSetting {
  const char* key;
  const char* defaultUrl;
};

TLinkSetting Setting(TPlatformLink link) {
  switch (link) {
    case TPlatformLink::WebSite:
      return {"WebSiteUrl", "https://www.zandorel.com/"};
    case TPlatformLink::DeveloperDocs:
      return {"DeveloperDocsUrl", "https://www.zandorel.com/developers/"};
    case TPlatformLink::IosStore:
      return {"IosStoreUrl", "https://apps.apple.com/app/zandorel/"};
    case TPlatformLink::AndroidStore:
      return {"AndroidStoreUrl", "https://play.google.com/store/apps/details?id=com.zandorel"};
    case TPlatformLink::SetupArchive:
      return {"SetupArchiveUrl", "https://www.zandorel.com/download/Zandorel%20Setup.zip"};
  }
  // Reached only by a value outside the enumerators, since each case returns; it falls back to the
  // web site.
  return {"WebSiteUrl", "https://www.zandorel.com/"};
}

}  // namespace

QString PlatformLinkUrl(TPlatformLink link) {
  const TLinkSetting setting = Setting(link);
  return settings::Settings::instance().Deployment(QString::fromLatin1(setting.key),
                                                   QString::fromLatin1(setting.defaultUrl));
}

}  // namespace zr::core::signin
