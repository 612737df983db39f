// The airtime answer readers on any text: the service's XML, the bank's answer, the switch's
// JSON and the number texts of operator rows. Readers never fail on a text, a rewritten bank
// message reads back as the switch's answer, and bodies built from any value keep their shape.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/airtime/AirtimeOperatorRow.h"
#include "script/builtins/airtime/AirtimeService.h"
#include "script/builtins/airtime/ApiSwitch.h"
#include "script/builtins/airtime/BankBilling.h"
#include "script/interpreter/Errors.h"

using namespace zr::builtins;

namespace {

void CheckService(const QString& answer) {
  for (const char* name : {"error_code", "error_txt", "operatorid", "transactionId"}) {
    const QString value = AirtimeNode(answer, QString::fromLatin1(name));
    ZR_FUZZ_CHECK(!value.contains(u'<'));
    if (!value.isEmpty()) ZR_FUZZ_CHECK(answer.contains(value));
  }
}

void CheckBank(const QString& answer) {
  const TBankAnswer a = ReadBankAnswer(answer);
  const std::optional<QString> json = BankMessageAsSwitchAnswer(a.Message);
  if (!json) return;
  const TSwitchAnswer read = ReadSwitchAnswer(*json);
  const QStringList parts = a.Message.split(QStringLiteral("---"));
  ZR_FUZZ_CHECK(read.Status == parts.at(0) && read.TransactionId == parts.at(1) &&
                read.Message == parts.at(2));
}

void CheckSwitch(const QString& answer, const QString& value) {
  try {
    ReadSwitchAnswer(answer);
  } catch (const zr::interp::EZRException&) {
  }
  const TSwitchAnswer back = ReadSwitchAnswer(SwitchTopUpBody(value, value, value, value));
  ZR_FUZZ_CHECK(back.Status == std::nullopt && back.Message == std::nullopt);
  // A value never opens an element: it adds no '<' to the body.
  static const qsizetype tags = TopUpElements({}, {}, {}).count(u'<');
  ZR_FUZZ_CHECK(TopUpElements(value, value, value).count(u'<') == tags);
}

void CheckNumbers(const QString& text) {
  try {
    const double value = LenientNumber(text);
    ZR_FUZZ_CHECK(value == value);
    BankNetAmount(value > 1e15 || value < -1e15 ? 0 : value);
  } catch (const zr::interp::EZRException&) {
  }
  try {
    LenientInt64(text);
  } catch (const zr::interp::EZRException&) {
  }
  ZR_FUZZ_CHECK(!BankAccountNumberValid(text) || !text.contains(QStringLiteral("]]>")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  const QString first = QString::fromUtf8(parts.at(0));
  const QString second = parts.size() > 1 ? QString::fromUtf8(parts.at(1)) : first;
  CheckService(first);
  CheckBank(first);
  CheckSwitch(first, second);
  CheckNumbers(second);
  return 0;
}
