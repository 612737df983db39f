// The seller lists' readers: the published lines and their grouping, a
// publication's lines, the products and sales pages. Lines stay inside
// their count, every line belongs to exactly one publication group, and
// the texts a row shows are built whatever the values.
#include "fuzz/FuzzSupport.h"
#include "market/catalogue/CatalogueRequests.h"
#include "market/publications/PublicationLineRequests.h"
#include "market/publications/PublishedRequests.h"

using namespace zr::market;

namespace {

// Reads one reply as each of the four seller lists and checks row counts, grouping and shown
// texts. The published lines and a publication's lines have their own checks, while products and
// sales share CheckGrid. A reader that yields no page ends its check without failure.
void CheckPublished(const zr::core::RequestResult& result) {
  const auto page = ReadPublishedProducts(result);
  if (!page) return;
  // Slot 0 is the row count the reply claims. A negative one counts as zero, so -3 allows no
  // lines; an unreadable one sets no bound.
  if (const auto rows = (*result).Int(0))
    ZR_FUZZ_CHECK(qint64(page->Lines.size()) <= qMax(*rows, 0));
  // Spans must join end to end: for five lines, [0,2) and [2,5) move covered from 0 to 2 to 5. A
  // gap or overlap breaks the Begin test, and lines left over at the end break the final
  // comparison. No lines need no spans.
  size_t covered = 0;
  for (const TPublicationSpan& span : GroupByPublication(page->Lines)) {
    ZR_FUZZ_CHECK(span.Begin == covered && span.End > span.Begin);
    for (size_t i = span.Begin; i < span.End; ++i)
      ZR_FUZZ_CHECK(page->Lines[i].PubID == page->Lines[span.Begin].PubID);
    covered = span.End;
  }
  ZR_FUZZ_CHECK(covered == page->Lines.size());
  const auto fs = zr::settings::FormatSettings::Invariant();
  for (const TPublishedLine& line : page->Lines) {
    ZR_FUZZ_CHECK(PublishedCostText(line, fs).endsWith(u')'));
    ZR_FUZZ_CHECK(PublishedQtyText(line).startsWith(QLatin1String("Qty : ")));
  }
}

void CheckLines(const zr::core::RequestResult& result) {
  const auto page = ReadPublicationLines(result);
  if (!page) return;
  if (const auto rows = (*result).Int(0))
    ZR_FUZZ_CHECK(qint64(page->Lines.size()) <= qMax(*rows, 0));
  for (const TPublicationLine& line : page->Lines)
    ZR_FUZZ_CHECK(LineQtyText(line).startsWith(QLatin1String("Qty ")));
}

// Pass the columns of the same list the outcome was read for, as each row must have exactly one
// cell per column.
void CheckGrid(const zr::wallet::TListColumns& columns, const zr::wallet::TListOutcome& outcome) {
  if (!outcome.Page) return;
  for (const auto& row : outcome.Page->Rows)
    ZR_FUZZ_CHECK(row.Cells.size() == qsizetype(columns.Columns.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  const auto fs = zr::settings::FormatSettings::Invariant();
  CheckPublished(result);
  CheckLines(result);
  CheckGrid(ProductsListColumns(), ReadProductsList(result, fs));
  CheckGrid(SalesListColumns(), ReadSalesList(result, fs));
  return 0;
}
