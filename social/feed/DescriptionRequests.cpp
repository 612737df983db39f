// ZR_UPDATE_PHOTO_DESCRIPTION.
#include "social/feed/DescriptionRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

constexpr int kDescriptionSlots = 5;

}  // namespace

QStringList DescriptionSlots(const TZRImageDescription& image, const QString& Description) {
  QStringList s(kDescriptionSlots);
  s[0] = QString::number(image.AlbumID);
  s[1] = QString::number(image.ImageID);
  s[2] = Description;
  s[3] = QString::number(image.ProdID);
  return s;
}

bool ReadDescriptionSaved(const core::Reply& reply) {
  return reply.Text(0) == u"OK";
}

bool UpdatePhotoDescription(core::TServerObject& server, const TZRImageDescription& image,
                            const QString& Description) {
  const core::RequestResult result = core::SendLogged(server, QStringLiteral("social"),
                                                      QStringLiteral("ZR_UPDATE_PHOTO_DESCRIPTION"),
                                                      DescriptionSlots(image, Description));
  return result && ReadDescriptionSaved(*result);
}

}  // namespace zr::social::feed
