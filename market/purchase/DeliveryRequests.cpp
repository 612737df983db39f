// Delivery requests and their readers.
#include "market/purchase/DeliveryRequests.h"

#include "core/request/LoggedRequest.h"

namespace zr::market {
namespace {

using F = wallet::TCellFormat;

// Turns the delivery actions into lists of text slots sent under one category, and their replies
// into typed records or grid pages. Each request function fills numbered positions of a blank list
// and passes it to SendLogged with its command; the readers pick values by position too. The slot
// numbers are therefore the contract with the server, and a shifted one puts a value in the wrong
// field without a compile error.
const QString kDeliveryCategory = QStringLiteral("market");

QString DecimalText(qint64 value) {
  return QString::number(value);
}

// Slots that a request does not fill are sent as empty text, which keeps the length and the later
// positions fixed.
QStringList BlankSlots(int count) {
  return QStringList(count, QString());
}

// A slot without a number reads as 0, so callers cannot tell a missing identifier from a zero one.
qint64 SlotID(const core::Reply& reply, int slot) {
  return reply.Int64(slot).value_or(0);
}

// Reply slots of one sale's delivery details.
enum TDeliverySlot {
  kStatus = 0,
  kProductName = 1,
  kQuantity = 2,
  kDeliveryName = 6,
  kProdID = 13,
  kSellerAccountID = 14,
  kSellerFullNames = 15,
  kBuyerAccountID = 16,
  kWeight = 17,
  kDeliveryCountry = 19,
  kDeliveryCity = 20,
  kTelephone = 22,
  kDeliveryAddress = 23,
  kPubID = 25,
  kImageID = 27,
  kDelivered = 28,
};

}  // namespace

std::optional<TDeliveryInfosReply> ReadDeliveryInfos(const core::Reply& r) {
  if (r.Size() == 0) return std::nullopt;
  // Slot 1 has two uses: the product name after "OK" and the message after any other status, which
  // is why kProductName is read as the failure.
  if (r.Text(kStatus) != QLatin1String("OK")) return TDeliveryInfosReply{{}, r.Text(kProductName)};
  TDeliveryInfos d;
  d.ProductName = r.Text(kProductName);
  d.Quantity = r.Text(kQuantity);
  d.DeliveryName = r.Text(kDeliveryName);
  d.SellerFullNames = r.Text(kSellerFullNames);
  d.Weight = r.Text(kWeight);
  d.DeliveryCountry = r.Text(kDeliveryCountry);
  d.DeliveryCity = r.Text(kDeliveryCity);
  d.Telephone = r.Text(kTelephone);
  d.DeliveryAddress = r.Text(kDeliveryAddress);
  d.ProdID = SlotID(r, kProdID);
  d.SellerAccountID = SlotID(r, kSellerAccountID);
  d.BuyerAccountID = SlotID(r, kBuyerAccountID);
  d.PubID = SlotID(r, kPubID);
  d.ImageID = SlotID(r, kImageID);
  // Anything but exactly "1", an empty slot included, counts as not delivered.
  d.Delivered = r.Text(kDelivered) == QLatin1String("1");
  return TDeliveryInfosReply{d, {}};
}

QStringList WeightBandSlots(const TWeightBand& band) {
  QStringList s = BlankSlots(12);
  s[0] = DecimalText(band.WeigthID);
  s[1] = DecimalText(band.AccountID);
  s[2] = band.AccountName;
  s[3] = band.From;
  s[4] = band.To;
  s[5] = band.Cost;
  // An item such as "EUR - Euro" is sent as "EUR"; a shorter text is sent whole.
  s[6] = band.CurrencyItem.left(3);
  s[7] = band.Disabled ? QStringLiteral("1") : QStringLiteral("0");
  return s;
}

QStringList DeliveriesSlots(qint64 AccountID, const TDeliveriesFilter& f) {
  // The length depends on the form, but slots 0 to 17 keep their places in both, so the common
  // part is filled the same way.
  QStringList s = BlankSlots(f.Seller ? 32 : 22);
  s[0] = DecimalText(AccountID);
  s[1] = f.Currency;
  s[2] = DecimalText(f.Begin);
  s[3] = DecimalText(f.End);
  s[4] = f.Search;
  // Without the market day filter slots 5 and 6 stay empty, and the two dates in the filter are
  // ignored.
  if (f.IncludeMarketDay) {
    s[5] = DecimalText(f.MarketBegin);
    s[6] = DecimalText(f.MarketEnd);
  }
  // The block goes out as a number even at its default, so -1 is sent as "-1".
  s[12] = DecimalText(f.Block);
  s[14] = f.NewOnly ? QStringLiteral("1") : QStringLiteral("0");
  if (f.Seller) {
    s[15] = f.Seller->MaxPageLines;
    s[16] = f.Seller->PubID;
    s[17] = f.Seller->ProdID;
  }
  return s;
}

// Built on the first call and kept, so the returned reference stays valid for later readers.
const wallet::TListColumns& WeightBandColumns() {
  static const wallet::TListColumns columns{
      {{2, "From (Kg)"}, {3, "To (Kg)"}, {4, "Cost"}, {5, "Currency"}}, 24, 1};
  return columns;
}

const wallet::TListColumns& DeliveriesColumns() {
  static const wallet::TListColumns columns{{{1, "Product"},
                                             {2, "Quatity", F::Amount},
                                             {3, "Amount", F::Amount},
                                             {4, "Currency"},
                                             {5, "Market Day"},
                                             {6, "Buyer"},
                                             {7, "Unit Name"},
                                             {8, "Publication"},
                                             {9, "Request1"},
                                             {10, "Request2"},
                                             {11, "DateTime"},
                                             {12, "Informations"}},
                                            14,
                                            13};
  return columns;
}

std::optional<wallet::TListPage> ReadWeightBands(const core::RequestResult& result,
                                                 const settings::FormatSettings& fs) {
  // This tests whether slot 0 holds a number, not whether it is zero: a count of "0" passes and
  // gives an empty page, while unreadable text gives none.
  if (!result || !result->Int(0)) return std::nullopt;
  return wallet::ReadListPage(WeightBandColumns(), *result, fs);
}

wallet::TListOutcome ReadDeliveriesOutcome(const core::RequestResult& result,
                                           const settings::FormatSettings& fs) {
  return wallet::ReadListOrRefusal(DeliveriesColumns(), result, fs);
}

core::RequestResult RequestDeliveryInfos(core::TServerObject& server, qint64 SaleID) {
  QStringList s = BlankSlots(12);
  s[0] = DecimalText(SaleID);
  return core::SendLogged(server, kDeliveryCategory, kDeliveryInfosCommand, s);
}

// The code is sent as given, without trimming or checking here.
core::RequestResult RequestDeliveryCode(core::TServerObject& server, qint64 SaleID,
                                        const QString& code, qint64 AccountID) {
  QStringList s = BlankSlots(12);
  s[0] = DecimalText(SaleID);
  s[1] = code;
  s[2] = DecimalText(AccountID);
  return core::SendLogged(server, kDeliveryCategory, kDeliveryCodeCommand, s);
}

core::RequestResult RequestWeightPrices(core::TServerObject& server, qint64 AccountID, int Block) {
  QStringList s = BlankSlots(12);
  s[0] = DecimalText(AccountID);
  // The block sits in slot 10 here but in slot 12 of the deliveries request.
  s[10] = DecimalText(Block);
  return core::SendLogged(server, kDeliveryCategory, kWeightPricesCommand, s);
}

core::RequestResult RequestWeightPriceSave(core::TServerObject& server, const TWeightBand& band) {
  return core::SendLogged(server, kDeliveryCategory, kWeightPriceSaveCommand,
                          WeightBandSlots(band));
}

// The seller's list uses this same command; only the filter's Seller part changes the slots sent.
core::RequestResult RequestDeliveries(core::TServerObject& server, qint64 AccountID,
                                      const TDeliveriesFilter& f) {
  return core::SendLogged(server, kDeliveryCategory, kSalesListCommand,
                          DeliveriesSlots(AccountID, f));
}

}  // namespace zr::market
