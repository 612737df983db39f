// Activity posts written directly into an account's feed.
#pragma once

#include <QString>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::runtime {
class TServerObjectLight;
}

namespace zr::payments {

using interp::TAllResultTypeExtended;

struct TActivityPost {
  qint64 AccountID = 0, UserID = 0, AppID = 0;
  QString ItemText, ItemUssdLink;
  qint64 GroupID = 0, ItemAccountID = 0;
  QString ItemUssdHeader;
  int Visibility = 0;
  QString ItemWebLink, ItemWebLinkTitle, ItemWebLinkImage;
  int QRCodeID = 0;
};

class TActivityPosts final {
 public:
  explicit TActivityPosts(runtime::TServerObjectLight& Object) : object_(Object) {}

  // ResultBoolean and the new row's NEng (ResultInteger and ResultString); a refusal in
  // ResultString; a missing group or item root user writes nothing and is only logged.
  TAllResultTypeExtended Publish(const TActivityPost& Post);

 private:
  qint64 GroupVisibility(qint64 GroupID);
  qint64 RootUser(qint64 AccountID);
  qint64 Write(const TActivityPost& Post, qint64 VisibilityGroup, qint64 ItemUserID);

  runtime::TServerObjectLight& object_;
};

}  // namespace zr::payments
