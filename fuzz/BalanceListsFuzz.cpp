// The whole-balance query's list arguments on any text: only quoted codes of letters and digits
// and 32-bit integers come out, and what comes out reads back the same when written again.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/balances/BalanceLists.h"

using namespace zr::builtins;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  if (const std::optional<QStringList> codes = ParseCurrencyList(text)) {
    for (const QString& code : *codes) {
      ZR_FUZZ_CHECK(!code.isEmpty());
      for (const QChar c : code) ZR_FUZZ_CHECK(c.isLetterOrNumber() && c.unicode() < 128);
    }
    const QString again = codes->isEmpty() ? QString() : u'\'' + codes->join("','") + u'\'';
    ZR_FUZZ_CHECK(ParseCurrencyList(again) == codes);
  }
  if (const std::optional<QList<int>> types = ParseCreditTypeList(text)) {
    QStringList written;
    for (const int type : *types) written.append(QString::number(type));
    ZR_FUZZ_CHECK(ParseCreditTypeList(written.join(u',')) == types);
  }
  return 0;
}
