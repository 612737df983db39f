// A linked page read against its address: the title and candidate scan ends
// and every candidate is an absolute http(s) address.
#include "core/services/UrlHelpers.h"
#include "fuzz/FuzzSupport.h"
#include "social/feed/LinkPreview.h"

using namespace zr::social::feed;

// Input: the page's address, a NUL, then the page text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QList<QByteArray> parts = zr::fuzz::Parts(data, size);
  const QString address = QString::fromUtf8(parts.value(0));
  const QString page = QString::fromLatin1(zr::fuzz::Bytes(data, size).mid(parts.value(0).size()));
  const TLinkInfos infos = ReadLinkInfos(page, address);
  ZR_FUZZ_CHECK(infos.Title.size() <= page.size());
  for (const QString& candidate : infos.Candidates) {
    ZR_FUZZ_CHECK(zr::core::services::IsAbsoluteWebAddress(candidate));
    ZR_FUZZ_CHECK(candidate.startsWith(QStringLiteral("http"), Qt::CaseInsensitive));
  }
  return 0;
}
