// The readers of terminal answers on any text: the photo pick's entries are whole decimal fields
// taken from the answer in order, and the search session's options never fail.
#include <QRegularExpression>

#include "fuzz/FuzzSupport.h"
#include "script/builtins/links/SearchSessionOptions.h"
#include "script/builtins/userdata/PhotoAnswer.h"

using namespace zr::builtins;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const TPhotoAnswer answer = ReadPhotoAnswer(text);
  const QStringList entries = text.split(u'*');
  ZR_FUZZ_CHECK(answer.Entries.size() <= std::size_t(entries.size()));
  ZR_FUZZ_CHECK(answer.Complete == (answer.Entries.size() == std::size_t(entries.size())));
  static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,18}$"));
  for (std::size_t i = 0; i < answer.Entries.size(); ++i) {
    const TPhotoEntry& e = answer.Entries[i];
    for (const QString* field : {&e.ItemType, &e.ImageID, &e.MediaType})
      ZR_FUZZ_CHECK(decimal.match(*field).hasMatch());
    ZR_FUZZ_CHECK(
        entries[qsizetype(i)].startsWith(e.ItemType + u':' + e.ImageID + u':' + e.MediaType));
  }
  IsNonBlockingSearch(text);
  return 0;
}
