// Requests to the airtime service.
#include "script/builtins/airtime/AirtimeServiceCall.h"

#include "script/builtins/airtime/AirtimeService.h"
#include "script/builtins/airtime/AirtimeSettings.h"
#include "script/builtins/frame/DateClock.h"

namespace zr::builtins {

// Sends one signed request to the airtime service, reading every setting before the post so that a
// missing one raises first, and taking the clock once so that the key sent and the signature share
// one stamp.
TAirtimeReply PostToAirtimeService(const QString& Elements) {
  const QString url = AirtimeSetting("AirtimeServiceUrl") + QStringLiteral("/cgi-bin/shop/topup");
  const QString login = AirtimeSetting("AirtimeLogin");
  const QString token = AirtimeSetting("AirtimeToken");
  const QString stamp = AirtimeStamp(DateClock().Now());
  TAirtimePost post;
  post.Url = url;
  post.Body = AirtimeEnvelope(login, token, stamp, Elements).toUtf8();
  post.ContentType = "text/xml; charset=utf-8";
  return AirtimePost(post);
}

}  // namespace zr::builtins
