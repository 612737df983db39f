// Access point replies into the record's readers and both item tables: they
// never fail, identifiers round-trip, and a normalised table always writes
// 132 slots with one entry per item in each per-item list.
#include <type_traits>

#include "apps/menu/InquiryMenu.h"
#include "apps/record/AccessPointSlots.h"
#include "apps/record/AccessPointValues.h"
#include "apps/record/ItemIdentifiers.h"
#include "fuzz/FuzzSupport.h"
#include "votes/items/VoteItems.h"

using namespace zr::apps;

namespace {

// Feeds one slot list, cut from the input at NUL characters, to the single-slot readers and then
// to two item tables. Each table is filled, normalised and written into fresh slots, and
// CheckWritten compares the entries of every per-item list with the table's item count. Entries
// counts commas plus one, so "a,b" gives 2 and an empty list 0.
int Entries(const QString& list) {
  return list.isEmpty() ? 0 : int(list.count(u',')) + 1;
}

void CheckWritten(const QStringList& slotList, const TItemSlots& s, int items) {
  ZR_FUZZ_CHECK(slotList.size() == TAccessPointSlots::kCount);
  // One item with an empty entry writes an empty list, which Entries counts as 0, hence the
  // exception for a single item. Two empty entries still leave "," and count as 2.
  for (const int slot : {s.Texts, s.States, s.Descriptions, s.SubInquiryIDs, s.SubVoteIDs, s.Costs,
                         s.Limits, s.Activities, s.Links, s.ImageIDs, s.Hints})
    ZR_FUZZ_CHECK(Entries(slotList[slot]) == items || (items == 1 && slotList[slot].isEmpty()));
  ZR_FUZZ_CHECK(DecodeItemIdentifiers(slotList[s.IDs]).size() == items);
}

template <class Table>
void FillAndWrite(const zr::core::Reply& reply, const TItemSlots& saveSlots) {
  Table table;
  table.Fill(reply);
  table.Normalise();
  // The branch is discarded at compile time for other tables, so they need no such method.
  if constexpr (std::is_same_v<Table, zr::votes::TVoteItems>) table.MakeSafeForJoining();
  for (int column = 0; column < kItemColumns; ++column)
    ZR_FUZZ_CHECK(table.Table().Size(column) == table.Count());
  QStringList slotList = NewAccessPointSlots();
  table.Write(slotList);
  CheckWritten(slotList, saveSlots, table.Count());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList slotList = QString::fromUtf8(zr::fuzz::Bytes(data, size)).split(QChar(u'\0'));
  const zr::core::Reply reply(slotList);
  for (const QString& slot : slotList.mid(0, 16)) {
    const QStringList ids = DecodeItemIdentifiers(slot);
    // The decoded lists are compared, not the texts, because the input slot need not be spelled as
    // the encoder writes it.
    ZR_FUZZ_CHECK(DecodeItemIdentifiers(EncodeItemIdentifiers(ids)) == ids);
    ReadColour(slot);
    ReadRequirements(slot);
    ReadDisplayOptions(slot);
    const TMargins margins = ReadMargins(slot);
    ZR_FUZZ_CHECK(MarginsText(margins).isEmpty() || ReadMargins(MarginsText(margins)) == margins);
    // A comma inside one entry would count as two entries in a comma-joined list.
    ZR_FUZZ_CHECK(!ExpressionEntry(slot).contains(u','));
  }
  FillAndWrite<TInquiryMenu>(reply, TInquiryMenu::kSaveSlots);
  FillAndWrite<zr::votes::TVoteItems>(reply, zr::votes::TVoteItems::kSaveSlots);
  return 0;
}
