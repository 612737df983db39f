// The seller editors' readers: the publication and product records, the
// caption mapping text, the serial-number page and save reply, and the
// import texts. Rows stay inside their count, tag lists and caption rows
// stay aligned, and no value ever carries the save separator.
#include "fuzz/FuzzSupport.h"
#include "market/catalogue/ProductRequests.h"
#include "market/catalogue/SerialNumberRequests.h"
#include "market/publications/PublicationRequests.h"
#include "market/publications/PublicationTags.h"

using namespace zr::market;

namespace {

// Reads one reply as a publication, a product and a serial-number answer in turn, then pushes what
// was read through the matching save functions. The three checks share only the constant result,
// so their order is free. This one stops when no record can be read; otherwise it tries adding a
// tag for days 1 and 2 and checks the update slots built from the unchanged record.
void CheckPublication(const zr::core::RequestResult& result) {
  const auto record = ReadPublicationInfos(result);
  if (!record) return;
  for (int day : {1, 2}) {
    TPublicationTags tags = ReadTags(*record, day);
    QString cost = (*record)[kPubMinMarketDayGap];
    const int before = int(tags.Names.size());
    if (AddTag(tags, (*record)[kPubName], (*record)[kPubDescription], cost, -1)) {
      ZR_FUZZ_CHECK(tags.Names.size() == before + 1);
      ZR_FUZZ_CHECK(!tags.Names.back().contains(u','));
    }
  }
  const QStringList update = UpdatePublicationSlots({}, 1, *record);
  ZR_FUZZ_CHECK(update.size() == 32);
  ZR_FUZZ_CHECK(SplitTagList(update[22]).size() >= SplitTagList(update[19]).size());
}

void CheckProduct(const zr::core::RequestResult& result) {
  if (!result) return;
  const TProductRecord record = ReadProductRecord((*result).Slots());
  TCaptionMapping mapping = CaptionsFromText(record[kProdCaptions]);
  ZR_FUZZ_CHECK(mapping.Captions.size() == mapping.Languages.size());
  const QString text = CaptionsToText(mapping);
  const TCaptionMapping again = CaptionsFromText(text);
  // Captions must keep their row count through text and back. Empty text and "0" are exempt.
  if (!text.isEmpty() && text != QLatin1String("0"))
    ZR_FUZZ_CHECK(again.Captions.size() == mapping.Captions.size());
  ZR_FUZZ_CHECK(ProductSaveSlots({}, 0, record).size() == kProductSaveSlots);
}

void CheckSerialNumbers(const zr::core::RequestResult& result) {
  const auto read = ReadSerialNumbers(result);
  if (read) {
    // The answer can hold more than one kind of value; the count rules apply only when it is a
    // page.
    if (const auto* page = std::get_if<TSerialNumberPage>(&*read)) {
      ZR_FUZZ_CHECK(page->Count >= 0 && page->ServerIDs.size() == page->Count);
      TSerialNumberList list;
      list.Display(*page);
      ZR_FUZZ_CHECK(int(list.Rows().size()) == page->Count);
    }
  }
  ReadSerialNumbersSaved(result);
  // The reply's first four slots as the import dialog's texts.
  TSerialNumberList imported;
  // Runs even when the reply was no readable page. With fewer than four slots, mid simply gives a
  // shorter list.
  imported.Import((*result).Slots().mid(0, 4), zr::settings::FormatSettings::Invariant());
  const TSerialNumberChanges changes = imported.Changes();
  const QStringList save = SaveSerialNumbersSlots({}, 1, changes);
  // Each value contributes exactly one backtick, so three new references give three in slot 4. A
  // backtick inside a value would raise the count and fail the check.
  ZR_FUZZ_CHECK(save[4].count(u'`') == changes.NewReferences.size());
  ZR_FUZZ_CHECK(save[5].count(u'`') == changes.NewSerialNumbers.size());
  ZR_FUZZ_CHECK(save[6].count(u'`') == changes.NewExpiries.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Empty slots are kept by the split, so even empty input gives a reply with one empty slot.
  const zr::core::Reply reply(QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0')));
  const zr::core::RequestResult result(reply);
  CheckPublication(result);
  CheckProduct(result);
  CheckSerialNumbers(result);
  return 0;
}
