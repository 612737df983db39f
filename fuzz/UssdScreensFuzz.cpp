// Terminal replies into every reader: proxy replies and graphic screens with
// their row dispatch, search pages, banners, "state,count" answers and
// activity columns. None may fail, and nothing reads past what it holds.
#include "apps/terminal/ScreenReader.h"
#include "apps/terminal/ScreenRows.h"
#include "apps/terminal/SideReaders.h"
#include "apps/terminal/TerminalRequests.h"
#include "fuzz/FuzzSupport.h"

using namespace zr::apps::terminal;

namespace {

void CheckScreen(const QString& text) {
  const TGraphicScreen screen = ReadGraphicScreen(text);
  ZR_FUZZ_CHECK(screen.Count >= 0);
  // A column may be shorter than Count, leaving missing cells, but never longer.
  for (const QStringList& column : screen.Columns) ZR_FUZZ_CHECK(column.size() <= screen.Count);
  const TScreenRows rows = BuildScreenRows(screen, {});
  ZR_FUZZ_CHECK(int(rows.Rows.size()) <= screen.Count);
  for (const TScreenRow& row : rows.Rows) {
    // Index refers to the screen's own columns, not to the place in Rows, which may hold fewer
    // entries than Count.
    ZR_FUZZ_CHECK(row.Index >= 0 && row.Index < screen.Count);
    if (row.Kind == TRowKind::Input) {
      // There is no lower bound, so a negative index passes, and it is the only kind that passes
      // when there are no choices. The cast keeps the comparison signed.
      ZR_FUZZ_CHECK(row.Input.ChoiceIndex < int(row.Input.Choices.size()));
      ZR_FUZZ_CHECK(row.Input.MaxLength >= 0);
    }
    if (row.Kind == TRowKind::Social) ZR_FUZZ_CHECK(row.Social.Stars >= 0 && row.Social.Stars <= 5);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = QString::fromUtf8(zr::fuzz::Bytes(data, size));
  const TProxyReply reply = ReadProxyReply(text);
  if (reply.Kind == TReplyKind::Graphic) CheckScreen(reply.Text);
  // The whole text is also tried as a bare screen, so the screen reader is reached even when the
  // proxy reader finds no graphic reply.
  CheckScreen(text);
  const TSearchPage page = ReadSearchPage(text);
  ZR_FUZZ_CHECK(page.Pages >= 0);
  for (const TSearchResult& result : page.Results) ZR_FUZZ_CHECK(!result.RowText().isEmpty());
  if (const auto ads = ReadBanner(text)) ZR_FUZZ_CHECK(ads->Duration > 0);
  // The result is not used; the call only has to return.
  ReadStateCount(text);
  const zr::core::Reply activity(text.split(QChar(u'\0')));
  if (const auto columns = ReadActivityColumns(activity))
    for (const QStringList& column : *columns) ZR_FUZZ_CHECK(column.size() <= activity.Int(0));
  return 0;
}
