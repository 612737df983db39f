// Title and pictures of a linked page.
#include "social/feed/LinkPreview.h"

#include "core/services/UrlHelpers.h"
#include "core/services/WebHelpers.h"
#include "platform/log/Log.h"

namespace zr::social::feed {

namespace services = core::services;

TLinkInfos ReadLinkInfos(const QString& page, const QString& address) {
  TLinkInfos infos;
  infos.Title =
      services::ExtractHTMLElement(QStringLiteral("<title>"), QStringLiteral("</title>"), page);
  QStringList found;
  services::ExtractHTMLElementAttribut(QStringLiteral("<img"), QStringLiteral("src=\""),
                                       QStringLiteral("\""), page, found, address);
  // Page-supplied addresses: only web addresses are ever fetched.
  for (const QString& link : found)
    if (services::IsAbsoluteWebAddress(link)) infos.Candidates.append(link);
  return infos;
}

TLinkInfos GetLinkInfos(const QString& address) {
  const std::optional<QUrl> url = services::WebAddressOf(address);
  if (!url) {
    log::Warn(QStringLiteral("social.feed"), QStringLiteral("link preview"),
              QStringLiteral("not a web address, nothing fetched"));
    return {};
  }
  const QString page = url->toString();
  return ReadLinkInfos(services::GetWebLinkSourceCode(page), page);
}

TLinkPicture LoadLinkPicture(const QStringList& candidates, int from, const TPictureLoad& load) {
  for (int i = qMax(0, from); i < candidates.size(); ++i) {
    TLinkPicture picture;
    if (!services::IsAbsoluteWebAddress(candidates[i])) continue;
    if (load(candidates[i], &picture.Picture)) {
      picture.Index = i;
      return picture;
    }
  }
  return {};
}

TLinkPicture LoadLinkPicture(const QStringList& candidates, int from) {
  return LoadLinkPicture(candidates, from, &services::LoadImageFromUrl);
}

}  // namespace zr::social::feed
