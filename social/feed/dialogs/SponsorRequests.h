// Sponsoring an item: the amount check, the transfer's slots and its answer.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "apps/common/PaymentOperators.h"
#include "core/request/RequestResult.h"
#include "wallet/common/CreditTypes.h"

namespace zr::core {
class TServerObject;
}

namespace zr::social::dialogs {

// A positive number; "0.0", "-5" or "abc" are not.
bool SponsorAmountValid(const QString& amount);

struct TSponsorSender {
  qint64 AccountID = 0;
  QString AccountName;
  QString UserLogin;
  qint64 UserID = 0;
};

struct TSponsoredItem {
  qint64 ItemID = 0;
  qint64 ImageID = 0;
  int ItemType = 0;
  qint64 ProdPubID = 0;
  qint64 AlbumID = 0;
  int Visibility = 0;
  qint64 GroupID = 0;
  qint64 ItemAccountID = 0;
};

struct TSponsoring {
  QString Amount;  // as typed, checked by SponsorAmountValid
  QString Currency;
  QString Comment;
  bool Hidden = false;
  bool Credit = false;  // credit rather than money
  QString OperatorID;
  QString CreditTypeID;
  QString FinancialCode;  // secret
};

// What the dialog holds when "Sponsor" is pressed.
struct TSponsorForm {
  QString Amount;
  QString Comment;
  bool Hidden = false;
  bool Credit = false;
  int OperatorIndex = -1;
  int CreditTypeIndex = -1;
  QString Currency;  // the chosen currency, used for credit
  QString FinancialCode;
};

// The sponsoring at the form's choices; none when an operator or a credit
// type is not there to take (or, for credit, no currency).
std::optional<TSponsoring> TakeSponsoring(const TSponsorForm& form,
                                          const apps::TPaymentOperators& operators,
                                          const wallet::TCreditTypes& creditTypes);

QStringList SponsoringSlots(const TSponsorSender& from, const TSponsoredItem& item,
                            const TSponsoring& s);

struct TSponsorAnswer {
  QString Status;  // "OK", "NO-DEFAULT-CODE" or a refusal
  QString Message;
  qint64 Result = 0;
  bool Ok() const { return Status == QStringLiteral("OK"); }
  bool NoDefaultCode() const { return Status == QStringLiteral("NO-DEFAULT-CODE"); }
};

TSponsorAnswer ReadSponsorAnswer(const core::Reply& reply);

// Pool thread: the account's operators and credit types; none when the
// exchange failed.
std::optional<apps::TPaymentOperators> LoadSponsorOperators(core::TServerObject& server,
                                                            qint64 AccountID);
std::optional<wallet::TCreditTypes> LoadSponsorCreditTypes(core::TServerObject& server,
                                                           qint64 AccountID);

// Pool thread: none when the exchange failed.
std::optional<TSponsorAnswer> TransferSponsoring(core::TServerObject& server,
                                                 const TSponsorSender& from,
                                                 const TSponsoredItem& item, const TSponsoring& s);

}  // namespace zr::social::dialogs
