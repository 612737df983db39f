// The session's product, publication, balance and purchase operations.
#include "core/services/ProductServices.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/records/ReferenceLists.h"
#include "core/request/ServerObject.h"
#include "core/services/TextHelpers.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/wire/Separators.h"
#include "platform/log/Log.h"

namespace zr::core::services {
namespace {

// Builds the slot lists of server commands, sends each through a TServerObject made for that call,
// and turns the replies into columns, flags or messages. The three delete functions only describe
// their command in a TRemoval; Remove asks the user, sends it and reports the outcome. The reading
// functions unpack reply columns, and BuyProduct first converts the purchase record into slots.
// Questions and messages go through the dialog provider.
constexpr auto kLogCategory = "core.services";
const QString kAll = QStringLiteral("*");

// What one confirmed removal sends and says.
struct TRemoval {
  // The delete functions fill this struct by position, so the order of its fields must not change.
  QString Question;
  QString Command;
  QStringList Slots;
  QString FailureText;
  // Off for a slot that is itself a field list; its texts are cleaned here.
  bool FilterDelimiters = true;
};

// A snapshot of the connection flag. It can change before the request goes out, so Remove still
// handles an Offline failure.
bool Online() {
  return Login().InternetConnection.load();
}

QString AccountIDText() {
  return QString::number(Login().Identity.Get().AccountID);
}

void ShowMessage(const QString& text, const QString& header) {
  windows::DialogProvider()->ShowMessage(text, header, 0, 0, -1);
}

// Failures are logged here, so callers only decide what to return or show. Filtering stays on
// unless a slot is itself a field list.
RequestResult Send(const QString& command, const QStringList& slotList,
                   bool filterDelimiters = true) {
  TServerObject server{SessionRequestContext(Login())};
  RequestOptions options;
  options.filterDelimiters = filterDelimiters;
  RequestResult result = server.Request(command, slotList, options);
  // Only the failure's kind and text: the slotList may carry a secret.
  if (!result)
    log::Write(QString::fromLatin1(kLogCategory), command,
               QStringLiteral("failed: ") + result.Error().message);
  return result;
}

// The question comes first, then the connection check, then the request. Silent holds back only
// the server's answer; the question and the failure message still appear.
bool Remove(const TRemoval& removal, bool Silent) {
  if (!windows::DialogProvider()->SelectAction(removal.Question, QStringLiteral("Confirmation"), 0))
    return false;
  if (!Online()) return false;
  const RequestResult result = Send(removal.Command, removal.Slots, removal.FilterDelimiters);
  if (!result) {
    // An Offline failure ends without a message, just like the connection check above.
    if (result.Error().kind != RequestFailure::Offline)
      ShowMessage(removal.FailureText, QStringLiteral("Information"));
    return false;
  }
  const QString status = result->Text(0);
  // A status other than "OK" or "NO" returns false without a message. "NO" still shows the
  // server's text from slot 1 before returning false.
  if (status != QStringLiteral("OK") && status != QStringLiteral("NO")) return false;
  if (!Silent) ShowMessage(result->Text(1), QStringLiteral("Server response"));
  return status == QStringLiteral("OK");
}

// For texts sent with the request's filtering off, where a separator inside a text would be taken
// for a field boundary.
QString WithoutSeparators(QString text) {
  return text.remove(wire::csSimple);
}

QString Flag(bool value) {
  return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The 32 slotList of "ZR_PRODUCT_PURCHASE"; none when MarketDay is no date.
std::optional<QStringList> PurchaseSlots(const records::TZRPurchaseInfos& p) {
  // One copy of the settings serves both to read the date and to write the delivery cost.
  const settings::FormatSettings fs = Login().FormatSettings.Get();
  const std::optional<QDate> day = ReadShortDate(p.MarketDay, fs);
  // A date that cannot be read stops the purchase before anything is sent.
  if (!day) return std::nullopt;
  const TSessionIdentity identity = Login().Identity.Get();
  // The position of a value is its meaning, so one inserted in the middle would shift all that
  // follow. The 24 values fill slots 0 to 23, and the loop below adds 8 empty ones to reach 32.
  QStringList slotList{QString::number(p.BuyerAccountID),
                       QString::number(p.PubProdID),
                       QString::number(p.Quantity),
                       ZRDate(*day),
                       p.ConsumerID1,
                       p.ConsumerID2,
                       identity.UserLogin,
                       QString::number(identity.UserIDRoot),
                       QString::number(p.OperatorID),
                       p.FinancialCode,
                       Flag(p.DeliverCode),
                       QString::number(p.DelivererAccountID),
                       p.DeliveryFullNames,
                       p.DeliveryTelephone,
                       p.DeliveryAddress,
                       p.DeliveryCountry,
                       p.DeliveryCity,
                       p.DeliveryInformation,
                       settings::FloatToText(p.DeliveryCost, fs),
                       QString::number(p.Weigth),
                       QString::number(p.WeigthCategory),
                       Flag(p.ElectronicDelivery),
                       Flag(p.PhysicalDelivery),
                       p.DeliveryOperatorName};
  while (slotList.size() < 32) slotList.append(QString());
  return slotList;
}

}  // namespace

// A failed request returns -1 and leaves the lists untouched. Otherwise the result is the size of
// Products with the "*" row included, so 3 products and WithAll give 4. The unnamed last parameter
// has no effect.
int GetProductsFromText(QStringList& Products, QStringList& ProductsIDs, QStringList* ProductsCosts,
                        const QString& ProductsInitials, bool WithAll, bool) {
  const RequestResult result = Send(QStringLiteral("ACCOUNT_PRODUCTS"),
                                    {AccountIDText(), ProductsInitials, QString(), QString()});
  if (!result) return -1;
  const QStringList& reply = result->Slots();
  UnpackColumn(reply, 1, 0, Products);
  UnpackColumn(reply, 2, 0, ProductsIDs);
  if (ProductsCosts) UnpackColumn(reply, 3, 0, *ProductsCosts);
  if (WithAll) {
    // The row goes in front of each list the caller passed, so that one index still addresses the
    // same product in all of them.
    Products.prepend(kAll);
    ProductsIDs.prepend(kAll);
    if (ProductsCosts) ProductsCosts->prepend(kAll);
  }
  return int(Products.size());
}

bool GetProductInfos(QStringList* ProductsDara, qint64 ProdID, qint64 PubProdID, bool) {
  // Offline, the caller's list keeps its old content; a request that fails later clears it.
  if (!ProductsDara || !Online()) return false;
  RequestResult result =
      Send(QStringLiteral("ACCOUNT_PRODUCT_INFOS"),
           {QString::number(ProdID), QString::number(PubProdID), QString(), QString()});
  if (!result) {
    ProductsDara->clear();
    return false;
  }
  *ProductsDara = (*result).TakeSlots();
  return true;
}

bool PubProductDelete(qint64 PubProdID, const QString& ProdName, bool Silent) {
  // Identifiers start at 1 here: zero or less returns before the user is asked anything.
  if (PubProdID <= 0) return false;
  return Remove({QStringLiteral("Do you confirm the remove of [") + ProdName +
                     QStringLiteral("] from the publication?"),
                 QStringLiteral("ACCOUNT_DELETE_PUB_PRODUCT"),
                 {QString::number(PubProdID), AccountIDText(), QString(), QString(), QString()},
                 QStringLiteral("Impossible to delete product...")},
                Silent);
}

bool PubProductsDelete(const QStringList& PubProdIDs, const QString& PubName, bool Silent) {
  if (PubProdIDs.isEmpty()) return false;
  const QString count = QString::number(PubProdIDs.size());
  // Slot 0 is a field list, so the request keeps its separators and every
  // text is cleaned of them here instead.
  QStringList ids;
  for (const QString& id : PubProdIDs) ids.append(WithoutSeparators(id));
  // Three identifiers go out as one joined slot 0 with "3" in slot 2. The final false turns the
  // request's filtering off.
  return Remove(
      {QStringLiteral("Do you confirm the remove of [") + count +
           QStringLiteral("] products from the publication?"),
       QStringLiteral("ACCOUNT_DELETE_PUB_PRODUCT_MULTI"),
       {TServerObject::GetFieldListAsString(ids), AccountIDText(), count,
        WithoutSeparators(PubName), WithoutSeparators(Login().Identity.Get().AccountName)},
       QStringLiteral("Impossible to remove products from publication..."),
       false},
      Silent);
}

// The name is sent in slot 1 as well as shown in the question, whereas PubProductDelete uses its
// name in the question only.
bool PublicationDelete(qint64 PubID, const QString& PubdName, bool Silent) {
  if (PubID <= 0) return false;
  return Remove({QStringLiteral("Do you confirm the remove of publication [") + PubdName +
                     QStringLiteral("] from the zandorel?"),
                 QStringLiteral("ACCOUNT_DELETE_PUB"),
                 {QString::number(PubID), PubdName, AccountIDText(),
                  Login().Identity.Get().AccountName, QString()},
                 QStringLiteral("Impossible to delete product...")},
                Silent);
}

// Returns -1 when offline, when the request fails or when a column does not unpack. A currency
// missing from the reply, or a balance that is not a number, gives 0.
double GetAccountBalances(qint64 AccountID, const QString& CurrencyCode, QStringList* Currencies,
                          QStringList* Balances) {
  if (!Online()) return -1;
  const RequestResult result =
      Send(QStringLiteral("ACCOUNT_BALANCE"),
           {QString::number(AccountID), CurrencyCode, QString(), QString(), QString()});
  if (!result) return -1;
  // Both columns are unpacked into local lists first, so the caller's lists change only when both
  // succeed.
  QStringList codes, balances;
  if (!UnpackColumn(result->Slots(), 1, 0, codes) || !UnpackColumn(result->Slots(), 2, 0, balances))
    return -1;
  if (Currencies) *Currencies = codes;
  if (Balances) *Balances = balances;
  // Codes and balances pair up by position: with codes USD, EUR and balances 10, 25, asking for
  // EUR finds row 1 and returns 25. The match is exact, including case. A code without a balance
  // at its row gives 0.
  const qsizetype row = codes.indexOf(CurrencyCode);
  if (row < 0 || row >= balances.size()) return 0;
  return settings::TextToFloat(balances[row]).value_or(0);
}

// When offline, with an unreadable market day or after a failed request, the result record goes
// back as it was created, and no message is shown.
records::TAllResultType BuyProduct(const records::TZRPurchaseInfos& ZRPurchaseInfos) {
  records::TAllResultType result;
  if (!Online()) return result;
  const std::optional<QStringList> slotList = PurchaseSlots(ZRPurchaseInfos);
  if (!slotList) return result;
  const RequestResult reply = Send(QStringLiteral("ZR_PRODUCT_PURCHASE"), *slotList);
  if (!reply) return result;
  result.ResultString = reply->Text(1);
  // Silent holds back only the dialog; the same text is already in ResultString.
  if (!ZRPurchaseInfos.Silent) ShowMessage(reply->Text(1), QStringLiteral("Server Repport"));
  // Only an exact "OK" counts as a purchase; with any other status the server's text is still
  // returned.
  result.ResultBoolean = reply->Text(0) == QStringLiteral("OK");
  return result;
}

}  // namespace zr::core::services
