// The readers of gallery identifier lists on any text: every bound number stands in the list as a
// piece of its own, none twice, and the kept entries are pieces of the list that were found.
#include "fuzz/FuzzSupport.h"
#include "script/builtins/menus/MenuIdList.h"

using namespace zr::builtins;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const QList<qint64> numbers = IdListNumbers(text);
  const QStringList pieces = text.split(u',');
  ZR_FUZZ_CHECK(numbers.size() <= pieces.size());
  for (qsizetype i = 0; i < numbers.size(); ++i) {
    ZR_FUZZ_CHECK(numbers.indexOf(numbers[i]) == i);
    bool named = false;
    for (const QString& piece : pieces) named = named || WholeNumber(piece) == numbers[i];
    ZR_FUZZ_CHECK(named);
  }
  QStringList found;
  for (qint64 n : numbers) found.append(QString::number(n));
  for (const QString& kept : FoundEntries(text, found)) {
    ZR_FUZZ_CHECK(pieces.contains(kept));
    ZR_FUZZ_CHECK(found.contains(kept, Qt::CaseInsensitive));
  }
  return 0;
}
