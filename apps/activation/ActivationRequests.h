// The requests of the service activation: the payment operators, the prices
// of a line and the activation itself, with their typed replies.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "apps/common/PaymentOperators.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kServicesCommand = "ACCOUNT_LOAD_ZR_SERVICES";
inline constexpr auto kActivateCommand = "ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST";

// Parallel lists per group, one entry per price.
struct TDurationPrices {
  QStringList Texts, Names, Descriptions, Amounts, Durations;
};
struct TAccessPrices {
  QStringList Texts, Amounts, Counts;
};
struct TServicePrices {
  TDurationPrices Duration;
  TAccessPrices Access;
};

// What the activation sends, taken from the window when "Activate" is pressed.
struct TActivationChoice {
  qint64 AccountID = 0;
  qint64 SertiveID = 0;
  int SertiveType = 0;
  QString Amount, Duration, Currency, OperatorID;
  QString AccessCount = QStringLiteral("0");
  QString AccessAmount = QStringLiteral("0");
  QString Code;
  QString Pin;  // secret: never logged
};

// 7 slots.
QStringList ServicesSlots(qint64 AccountID, qint64 SertiveID, int SertiveType);
// 15 slots.
QStringList ActivateSlots(const TActivationChoice& choice);

// Only a reply whose status is "OK"; a group whose row count is 0 (or no
// number) comes back empty, so another line's prices never stay.
std::optional<TServicePrices> ReadServicePrices(const core::RequestResult& result);

// The choice at the selectors' indexes; none when the duration price or the
// operator cannot be taken. A missing distinct-access price gives "0", "0".
std::optional<TActivationChoice> TakeActivationChoice(const TServicePrices& prices,
                                                      const TPaymentOperators& operators,
                                                      int durationIndex, int accessIndex,
                                                      int operatorIndex);

// The deployment value that names the default financial code in the PIN's
// prompt, and the prompt: the label and " (default 95273)", or the label
// alone when the value is empty. Windows word the label differently.
inline constexpr auto kFinancialCodeHintKey = "FinancialCodeDefaultHint";
inline constexpr auto kFinancialCodeHintDefault = "95273";
inline constexpr auto kPinLabel = "Code (5 Digits)";
QString PinPrompt(const QString& label, const QString& defaultCode);
// The prompt with the deployment's value.
QString FinancialCodePrompt(const QString& label = QString::fromLatin1(kPinLabel));

// Failures are logged (the command and why, never the slots) and returned.
core::RequestResult RequestOperators(core::TServerObject& server, qint64 AccountID);
core::RequestResult RequestServicePrices(core::TServerObject& server, qint64 AccountID,
                                         qint64 SertiveID, int SertiveType);
core::RequestResult RequestActivate(core::TServerObject& server, const TActivationChoice& choice);

}  // namespace zr::apps
