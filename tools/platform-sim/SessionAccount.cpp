// Billing plan checks.
#include "tools/platform-sim/SessionAccount.h"

#include <QRegularExpression>

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kSaveBilling = QStringLiteral("ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE");

}  // namespace

bool EmailAccepted(const QString& text) {
  static const QRegularExpression kEmail(
      QStringLiteral("^[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
  return text.isEmpty() || kEmail.match(text).hasMatch();
}

void AccountDetails::Register(SessionHandlers& handlers) {
  handlers.insert(kSaveBilling, Bound(this, &AccountDetails::SaveBilling));
}

AccountDetails::Answer AccountDetails::SaveBilling(const QStringList& s, const DemoAnswer&) {
  // ZR credit, the X value and the external credit; the client sends "0" for none.
  const struct {
    int slot;
    const char* name;
  } credits[] = {{15, "ZR Credit"}, {20, "X Value"}, {23, "Ext Credit"}};
  // The first credit that cannot be read ends the check, so a refusal names one field. Empty texts
  // pass. When all three pass, the method gives no answer of its own and stores nothing.
  for (const auto& credit : credits) {
    const QString text = s.value(credit.slot);
    if (!text.isEmpty() && !ReadAmount(text))
      return Refusal(QStringLiteral("session:billing-save"),
                     QStringLiteral("Invalid %1: %2").arg(QLatin1String(credit.name), text));
  }
  return std::nullopt;
}

}  // namespace zr::sim
