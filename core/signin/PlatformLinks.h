// The platform's fixed public addresses the QR window links to: deployment
// settings, so a test platform can replace them.
#pragma once

#include <QString>

namespace zr::core::signin {

enum class TPlatformLink { WebSite, DeveloperDocs, IosStore, AndroidStore, SetupArchive };

// The setting's value ("[Deployment]" key or ZR_ variable), else the default.
QString PlatformLinkUrl(TPlatformLink link);

}  // namespace zr::core::signin
