// ZR_ACTIVITIES_POST_PUBLISH.
#include "social/feed/PostPublishRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::social::feed {
namespace {

constexpr int kPublishSlots = 20;
constexpr int kPublication = 4;

}  // namespace

bool PublishableText(const QString& PostPublishText) {
  return !PostPublishText.isEmpty() && PostPublishText != u" ";
}

QStringList PostPublishSlots(const TPostPublishArgs& a) {
  QStringList s(kPublishSlots);
  s[0] = QString::number(a.AccountID);
  s[1] = QString::number(a.UserID);
  s[2] = a.PostPublishText;
  s[3] = QString::number(kPublication);
  s[4] = QString::number(a.ChosenGroupID != 0 ? a.ChosenGroupID : a.INGroupID);
  s[5] = QString::number(a.Visibility);
  s[6] = QString::number(a.PostPublishItemTypeSub);
  s[7] = a.PostPublishTags;
  s[9] = a.Link;
  s[10] = a.LinkImage;
  s[11] = a.LinkTitle;
  s[12] = QString::number(a.MediaType);
  s[14] = QStringLiteral("1");
  return s;
}

std::optional<qint64> ReadPostPublished(const core::Reply& reply) {
  if (reply.Text(0) != u"OK") return std::nullopt;
  return reply.Int64(1);
}

std::optional<qint64> PostPublish(core::TServerObject& server, const TPostPublishArgs& args) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"),
                       QStringLiteral("ZR_ACTIVITIES_POST_PUBLISH"), PostPublishSlots(args));
  if (!result) return std::nullopt;
  return ReadPostPublished(*result);
}

}  // namespace zr::social::feed
