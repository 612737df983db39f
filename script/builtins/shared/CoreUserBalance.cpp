// The balance request, the balance text and the session user's own balance read.
#include "script/builtins/shared/CoreUserBalance.h"

#include <cmath>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/services/AccountServices.h"
#include "script/services/RunService.h"
#include "script/services/ScriptServiceRequest.h"

namespace zr::builtins {
namespace {

QString WholePartText(double value) {
  // Rounding goes down, not towards zero: 12.9 gives "12", and -0.5 gives "-1".
  const double whole = std::floor(value);
  // The bound lies just under the qint64 limit of about 9.22e18, beyond which the cast would be
  // undefined. Larger values, infinities and NaN fail the comparison and are formatted as doubles
  // instead.
  if (std::fabs(whole) < 9.0e18) return QString::number(qint64(whole));
  return QString::number(whole, 'f', 0);
}

// Balances that start a transaction are not expected; one left open is not handed on.
void HandBack(interp::IRuntimeLayer& layer, interp::IServiceObject* object) {
  // A failing rollback is swallowed so that the object still goes back to the layer, and so that
  // an exception already under way in the caller is not replaced by this one.
  try {
    if (object->InTransaction()) object->DataBaseRollbackTranZR2();
  } catch (...) {
  }
  layer.GarbageCollect(object, 1, false);
}

}  // namespace

void AskBalancePlatform(interp::TRunState& Compiler, const QString& Path, qint64 Account,
                        const QString& Body, interp::TAllResultTypeExtended& Result) {
  PostScriptService(Compiler,
                    {QStringLiteral("/ZR/BUSINESS/COMPILER/CREDIT/") + Path,
                     QStringLiteral("&Password=") + QString::number(Account), Body, true},
                    Result);
}

void ReadBalanceText(interp::IServiceObject* Object, qint64 Account, const QString& Currency,
                     int CreditType, interp::TAllResultTypeExtended& Result) {
  // The service fills ResultBoolean, ResultDouble and ResultString, and the lines below turn these
  // into the script's text, so the call has to come first.
  AccountServicesOf(Object).GetUserBalance(Account, Currency, CreditType, Result);
  Result.TypeResult = QStringLiteral("STRING");
  // ResultString is still the service's reason when the right side is evaluated, and is
  // overwritten only afterwards. Success with 12.75 gives "12"; a failure gives the unrounded
  // amount, a space and the reason.
  Result.ResultString = Result.ResultBoolean
                            ? WholePartText(Result.ResultDouble)
                            : GeneralFloatText(Result.ResultDouble) + u' ' + Result.ResultString;
}

interp::TAllResultTypeExtended GetCoreUserBalance(interp::TRunState& Compiler,
                                                  const QString& Currency, int CreditType) {
  interp::TAllResultTypeExtended result;
  // The session read is inside the block too, so a failure there also ends in the record as it
  // stands instead of an exception.
  try {
    const qint64 account = SessionOf(Compiler).AccountID;
    if (!Compiler.InProduction) {
      AskBalancePlatform(Compiler, QStringLiteral("BALANCE"), account,
                         Currency + u'&' + QString::number(CreditType), result);
      return result;
    }
    interp::IRuntimeLayer* layer = Compiler.Host().RuntimeLayer;
    // Without a layer, or without an object from it below, the caller gets an unfilled record with
    // no error text.
    if (!layer) return result;
    interp::IServiceObject* object =
        layer->ServerObjectLightGet(ServiceObjectOf(Compiler).ConnectionText(), nullptr, QString());
    if (!object) return result;
    // The inner block exists to hand the object back before the exception moves on; the outer one
    // then swallows it. With the outer block alone, a failed read would keep the borrowed object.
    try {
      ReadBalanceText(object, account, Currency, CreditType, result);
    } catch (...) {
      HandBack(*layer, object);
      throw;
    }
    HandBack(*layer, object);
  } catch (...) {
    // The caller reads what was filled so far.
  }
  return result;
}

}  // namespace zr::builtins
