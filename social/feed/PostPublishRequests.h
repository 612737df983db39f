// Publishing a post from the composer: the slots, the typed request and its
// reader.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

// Read on the main thread when the task starts.
struct TPostPublishArgs {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  QString PostPublishText;
  // The composer's chosen group (0 none) wins over the page's group.
  qint64 ChosenGroupID = 0;
  qint64 INGroupID = 0;
  int Visibility = 0;
  int PostPublishItemTypeSub = 0;
  QString PostPublishTags;
  // Empty unless the link preview is shown; the picture also needs its part shown.
  QString Link;
  QString LinkImage;
  QString LinkTitle;
  int MediaType = 0;
};

// Nothing is published for an empty text or a single blank.
bool PublishableText(const QString& PostPublishText);
QStringList PostPublishSlots(const TPostPublishArgs& args);
// The new activity's identifier; none unless "OK" with a number.
std::optional<qint64> ReadPostPublished(const core::Reply& reply);
// Pool thread: none when the exchange failed or the post was refused.
std::optional<qint64> PostPublish(core::TServerObject& server, const TPostPublishArgs& args);

}  // namespace zr::social::feed
