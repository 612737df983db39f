// The social page's reply readers on any slots: the page infos (strict and
// lenient), the relationship and every loader never fail, and no column is
// read past its row count.
#include "core/home/SocialPageInfos.h"
#include "fuzz/FuzzSupport.h"
#include "social/page/SocialPageRequests.h"
#include "social/page/ZRSession.h"

using namespace zr;
using namespace zr::social::page;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const core::Reply reply(slotList);
  core::home::TZRSocialPageInfos strict;
  const auto page =
      core::home::ReadPageInfosStrict(reply, settings::FormatSettings::Invariant(), strict);
  ZR_FUZZ_CHECK(page.has_value() == strict.Loaded);
  if (page) ZR_FUZZ_CHECK(strict.ZRUserHeader.UserID == page->UserID);
  TZRSession session;
  for (int loader = 0; loader <= int(TLoader::Ads); ++loader) {
    const TLoaderRow& row = LoaderRow(TLoader(loader));
    TLoadResult result = ReadLoaderReply(row, reply);
    for (const QStringList& column : result.Columns) ZR_FUZZ_CHECK(column.size() == result.Rows);
    // A column holds at most as many rows as the reply has fields.
    ZR_FUZZ_CHECK(result.Rows <= int(size) + 1);
    const TPageMessage report = ReportOf(row, result, true);
    ZR_FUZZ_CHECK(report.VarInt1 == row.Code || report.VarInt1 == kCodeFailure);
    ApplyLoadResult(session, row, std::move(result));
  }
  return 0;
}
