// The runtime's sender stands in for service objects that bring none of their own.
#include "script/builtins/messaging/MailService.h"

#include "script/builtins/frame/BuiltinCall.h"
#include "script/runtime/service/answers/MailAnswer.h"

namespace zr::builtins {
namespace {

// Hands a mail request to a sender and brings the outcome back as a script result record. The
// adapter here copies the request into the runtime's argument record; MailServiceOf decides for
// each run whether that adapter is needed.
class TRuntimeMail final : public IMailService {
 public:
  interp::TAllResultTypeExtended SendMail(const TMailRequest& r) override {
    runtime::TSendMailArgs args;
    args.Username = r.Username;
    args.Password = r.Password;
    args.Host = r.Host;
    args.Port = r.Port;
    args.MailSubject = r.MailSubject;
    args.FromName = r.FromName;
    args.FromUser = r.FromUser;
    args.FromText = r.FromText;
    args.FromDomain = r.FromDomain;
    args.DisplayName = r.DisplayName;
    args.FromAddress = r.FromAddress;
    args.MailBody = r.MailBody;
    args.RecipientsNames = r.RecipientsNames;
    args.RecipientsAdresses = r.RecipientsAdresses;
    args.RecipientsReplyToAdresses = r.RecipientsReplyToAdresses;
    const runtime::TMailOutcome outcome = runtime::SendMail(args);
    interp::TAllResultTypeExtended result;
    result.ResultBoolean = outcome.ResultBoolean;
    // Set even when sending failed: the outcome is in ResultBoolean, with its reason in
    // ResultString.
    result.ResultBoolean1 = true;
    result.ResultString = outcome.ResultString;
    return result;
  }
};

}  // namespace

IMailService& MailServiceOf(interp::IServiceObject* Object) {
  if (!Object) throw interp::EZRException(QStringLiteral("No service object for this run"));
  // The reference points into the service object itself, so it must not outlive that object.
  if (auto* own = dynamic_cast<IMailService*>(Object)) return *own;
  // One instance without state of its own serves every caller, and the reference stays valid after
  // return.
  static TRuntimeMail runtimeMail;
  return runtimeMail;
}

}  // namespace zr::builtins
