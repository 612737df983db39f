// The script service's list reply on any text: the counts never exceed what the reply carries,
// and showing it on a result tab gives a grid of exactly those counts.
#include <algorithm>

#include "fuzz/FuzzSupport.h"
#include "script/builtins/frame/QueryResultTab.h"
#include "tests/support/script/ResultPagesDouble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const zr::builtins::TListReply reply = zr::builtins::ParseListReply(text);
  ZR_FUZZ_CHECK(reply.Rows >= 0 && reply.Columns >= 0);
  ZR_FUZZ_CHECK(reply.Columns <= std::max(reply.Headers.size(), reply.Values.size()));
  qsizetype longest = 0;
  for (const QStringList& column : reply.Values) longest = std::max(longest, column.size());
  ZR_FUZZ_CHECK(reply.Rows <= longest);
  zr::builtins::test::ResultPagesDouble pages;
  zr::builtins::ShowQueryResultTab(pages, QStringLiteral("Q"), reply, QStringLiteral("r"));
  ZR_FUZZ_CHECK(pages.tabs.size() == 1);
  ZR_FUZZ_CHECK(pages.tabs[0].rows.size() == reply.Rows);
  ZR_FUZZ_CHECK(pages.tabs[0].headers.size() == reply.Columns);
  return 0;
}
