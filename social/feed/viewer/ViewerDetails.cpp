// The details texts follow the platform's slots as sent; only the price is
// read as a number.
#include "social/feed/viewer/ViewerDetails.h"

#include "core/records/ReferenceLists.h"
#include "core/windows/logic/GridTotals.h"

namespace zr::social::feed::viewer {
namespace {

constexpr int kFirstDaySlot = 8;
constexpr int kPublisherAccountSlot = 5;

bool ValidIndex(const TPubDetails& d, int index) {
  // Checked against the row count of the reply, not against the length of a single column.
  return index >= 0 && index < d.NBProdCount;
}

}  // namespace

std::array<bool, 7> MarketDays(const TPubDetails& d) {
  std::array<bool, 7> days{};
  // Slots 8 to 14 in order, so slot 8 is Monday and slot 14 Sunday.
  for (int i = 0; i < 7; ++i) days[std::size_t(i)] = d.Slot(kFirstDaySlot + i) == u"1";
  return days;
}

QString ValidityLine(const TPubDetails& d) {
  return QStringLiteral("Date :") + d.Slot(15) + QStringLiteral("->") + d.Slot(16) +
         QStringLiteral(". Time ") + d.Slot(17) + QStringLiteral("->") + d.Slot(18);
}

QString ProdCountText(const TPubDetails& d, int index) {
  // The total is the length of the name column: index 0 of three names gives "1 / 3".
  return QString::number(index + 1) + QStringLiteral(" / ") +
         QString::number(d.PubProdsIDs[kProdNames].size());
}

std::optional<QString> ProdCostText(const TPubDetails& d, int index,
                                    const settings::FormatSettings& fs) {
  // The platform writes prices with a "." whatever the machine's settings.
  bool ok = false;
  const double price = d.Product(kProdCost, index).trimmed().toDouble(&ok);
  if (!ok) return std::nullopt;
  return core::windows::FormatTotal(price, fs) + u' ' + d.Product(kProdCurrencies, index);
}

int NextProduct(int index, int count) {
  // With three products 2 goes to 0; a count of 0 or 1 also gives 0.
  return index + 1 >= count ? 0 : index + 1;
}

int PreviousProduct(int index, int count) {
  // The max keeps an empty list at 0 instead of -1.
  return index - 1 < 0 ? std::max(0, count - 1) : index - 1;
}

TDescriptionBlock ProductDescriptionBlock(const TPubDetails& d, int index, qint64 AccountID) {
  TDescriptionBlock b;
  b.Comment = d.Product(kProdDescriptions, index);
  b.Text = b.Comment;
  b.Visible = !b.Comment.isEmpty();
  b.DateLine = d.Product(kProdDescriptionDates, index);
  b.AuthorLine = d.Slot(0);
  // A slot that is not a number gives an empty optional, which equals no account. The test against
  // 0 keeps a missing account from matching a slot that reads "0" and getting an editable block.
  if (core::SlotToInt64(d.Slot(kPublisherAccountSlot)) == AccountID && AccountID != 0) {
    b.Visible = true;
    b.Editable = true;
    // The placeholder goes into Text alone; Comment stays empty, so the prompt is not mistaken for
    // a stored description.
    if (b.Comment.isEmpty()) b.Text = QString::fromLatin1(kAddProductDescription);
  }
  return b;
}

std::optional<TBuyTarget> BuyTarget(const TPubDetails* d, int index, qint64 ItemAccountID) {
  if (!d || d->NBProdCount <= 0 || !ValidIndex(*d, index)) return std::nullopt;
  const std::optional<qint64> prod = core::SlotToInt64(d->Product(kProdIDs, index));
  if (!prod) return std::nullopt;
  TBuyTarget t;
  t.ProdID = *prod;
  // An unreadable publication product only falls back to 0, whereas an unreadable product ID above
  // gives no target at all.
  t.PubProdID = core::SlotToInt64(d->Product(kPubProdIDs, index)).value_or(0);
  t.PubID = d->ItemPubID;
  t.SellerAccountID = ItemAccountID;
  return t;
}

}  // namespace zr::social::feed::viewer
