// Buying and basket requests.
#include "market/purchase/PurchaseRequests.h"

#include <limits>

#include "apps/common/PagerReader.h"
#include "core/records/ReferenceLists.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"
#include "wallet/common/CreditTypes.h"

namespace zr::market {
namespace {

// Builds the slot lists that the buying and basket commands send, and turns their replies into
// typed structs. On the way out, values are written as text into lists of fixed length, and the
// position in the list is what gives each value its meaning. On the way back, the readers check
// that a reply is long enough and then copy its columns by position. Nothing is kept between
// calls, so the functions depend only on their arguments and on the server object passed in.
const QString kCategory = QStringLiteral("market");

// The slot builders assign by index, which needs a list that already has that many entries. Slots
// they don't assign keep what InitializeDataBuffer put there.
QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

// Nine digits is the longest text whose every value fits an int (999999999 against a limit of
// 2147483647), so toInt can't overflow. Signs, spaces and decimal points are refused, not skipped.
std::optional<int> ReadDigits(const QString& text) {
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  return text.toInt();
}

// Text that can't be read becomes 0, so a caller can't tell it from a real 0.
qint64 ToInt64(const QString& text) {
  return core::SlotToInt64(text).value_or(0);
}

// Basket reply columns.
enum TBasketColumn : int {
  // The columns run from DayCol to NEngCol without a gap. ReadBasketPage loops over that range and
  // uses the distance from DayCol as an index, so a new column must keep the run unbroken.
  DayCol = 2,
  QuantityCol = 3,
  ProdCol = 4,
  Answer1Col = 5,
  Answer2Col = 6,
  ImageCol = 7,
  NameCol = 8,
  CostCol = 9,
  CurrencyCol = 10,
  UnitCol = 11,
  Label1Col = 12,
  Label2Col = 13,
  TimeCol = 14,
  PubProdCol = 15,
  PubCol = 16,
  SellerCol = 17,
  NEngCol = 18,
};

QString WithoutCommas(QString text) {
  return text.remove(QLatin1Char(','));
}

}  // namespace

// "007" gives 7, while "0" and "000" give none.
std::optional<int> ReadQuantity(const QString& text) {
  const std::optional<int> value = ReadDigits(text);
  if (!value || *value <= 0) return std::nullopt;
  return value;
}

std::optional<int> ReadWeight(const QString& text) {
  return ReadDigits(text);
}

std::optional<QStringList> DeliveryCostSlots(const TDeliveryCostAsk& ask) {
  // Widened before multiplying, so the product itself can't overflow. A weight of 50000 and a
  // quantity of 50000 make 2500000000, which passes 2147483647 and gives none.
  const qint64 total = qint64(ask.Weight) * ask.Quantity;
  if (total > std::numeric_limits<qint32>::max()) return std::nullopt;
  QStringList s = Blank(7);
  s[0] = ask.DelivererID;
  // The weight of the whole order goes out, not that of one unit: weight 3 and quantity 4 send
  // "12" here and "4" in the next slot.
  s[1] = QString::number(total);
  s[2] = QString::number(ask.Quantity);
  s[3] = wallet::CurrencyCode(ask.CurrencyItem);
  return s;
}

std::optional<TProductInfos> ReadProductInfos(const QStringList& r) {
  // The highest index read below is 23, so 24 entries are the least that can be read.
  if (r.size() < 24) return std::nullopt;
  TProductInfos p;
  p.Name = r[0];
  p.FamilyID = r[2];
  p.Category = r[3];
  p.Reference = r[4];
  p.Type = r[5];
  p.UnitName = r[6];
  p.Price = r[7];
  p.Currency = r[8];
  // A flag is set only by the exact text "1"; any other text, an empty one included, reads as
  // false.
  p.AsksTelephone = r[11] == QStringLiteral("1");
  p.RequestLabel1 = r[13];
  p.RequestLabel2 = r[15];
  p.Informations = r[16];
  p.Weight = r[20];
  p.ElectronicDelivery = r[22] == QStringLiteral("1");
  p.PhysicalDelivery = r[23] == QStringLiteral("1");
  return p;
}

std::optional<TBasketPage> ReadBasketPage(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  std::vector<int> columns;
  for (int slot = DayCol; slot <= NEngCol; ++slot) columns.push_back(slot);
  // Every pending purchase has its identifier; other columns may come short.
  std::vector<QStringList> unpacked;
  const int rows =
      apps::UnpackColumns(*result, apps::KeyedRows(*result, 0, NEngCol), columns, unpacked);
  const auto at = [&](int column, int row) -> const QString& {
    // Unpacked columns start at DayCol, so NameCol (8) is found at index 6. Neither index is
    // checked here.
    return unpacked[column - DayCol][row];
  };
  TBasketPage page;
  // A page count that is negative or unreadable becomes 0.
  page.Pages = std::max(0, core::SlotToInt(result->Text(1)).value_or(0));
  for (int row = 0; row < rows; ++row) {
    TBasketRow b;
    b.MarketDay = at(DayCol, row);
    b.Quantity = core::SlotToInt(at(QuantityCol, row)).value_or(0);
    b.ProdID = ToInt64(at(ProdCol, row));
    b.Answer1 = at(Answer1Col, row);
    b.Answer2 = at(Answer2Col, row);
    b.ProfileImageID = ToInt64(at(ImageCol, row));
    b.ProdName = at(NameCol, row);
    b.Cost = at(CostCol, row);
    b.Currency = at(CurrencyCol, row);
    b.Unit = at(UnitCol, row);
    b.Label1 = at(Label1Col, row);
    b.Label2 = at(Label2Col, row);
    b.ActionDateTime = at(TimeCol, row);
    b.PubProdID = ToInt64(at(PubProdCol, row));
    b.PubID = ToInt64(at(PubCol, row));
    b.SellerAccountID = ToInt64(at(SellerCol, row));
    b.NEng = ToInt64(at(NEngCol, row));
    page.Rows.push_back(std::move(b));
  }
  return page;
}

// The three joined lists are parallel: ids 7 and 9 with first answers "a,b" and "" give "7,9" and
// "ab,". An empty answer still holds its place. The count comes from NEngs alone, so the caller
// must supply as many answers as ids.
QStringList BasketSaveSlots(const TBasketAnswers& answers) {
  QStringList ids, first, second;
  for (const qint64 id : answers.NEngs) ids.append(QString::number(id));
  for (const QString& text : answers.Answers1) first.append(WithoutCommas(text));
  for (const QString& text : answers.Answers2) second.append(WithoutCommas(text));
  QStringList s = Blank(7);
  s[0] = QString::number(answers.NEngs.size());
  s[1] = ids.join(QLatin1Char(','));
  s[2] = first.join(QLatin1Char(','));
  s[3] = second.join(QLatin1Char(','));
  return s;
}

QStringList BasketPurchaseSlots(const TBasketPurchase& p) {
  QStringList s = Blank(12);
  s[0] = QString::number(p.AccountID);
  s[1] = QString::number(p.PubProdID);
  s[2] = QString::number(p.Quantity);
  s[3] = core::services::ZRDate(p.MarketDay);
  s[4] = p.Answer1;
  s[5] = p.Answer2;
  s[6] = p.UserLogin;
  s[7] = QString::number(p.UserID);
  return s;
}

core::RequestResult RequestDeliveryOperators(core::TServerObject& server, qint64 AccountID,
                                             const QString& Country) {
  return core::SendLogged(server, kCategory, kDeliveryOperatorsCommand,
                          apps::OperatorsSlots(AccountID, Country));
}

core::RequestResult RequestFinancialOperators(core::TServerObject& server, qint64 AccountID,
                                              const QString& Country) {
  return apps::RequestPaymentOperators(server, kCategory, AccountID, Country);
}

// Takes finished slots, so the caller has already dealt with DeliveryCostSlots giving none.
core::RequestResult RequestDeliveryCost(core::TServerObject& server, const QStringList& slotList) {
  return core::SendLogged(server, kCategory, kDeliveryCostCommand, slotList);
}

core::RequestResult RequestBasketPage(core::TServerObject& server, qint64 AccountID,
                                      qint64 UserIDRoot, const QString& Search, int Block) {
  QStringList s = Blank(11);
  s[0] = QString::number(AccountID);
  s[1] = QString::number(UserIDRoot);
  s[2] = Search;
  apps::SetPagerBlock(s, Block, 10);
  return core::SendLogged(server, kCategory, kPendingListCommand, s);
}

core::RequestResult RequestBasketSave(core::TServerObject& server, const TBasketAnswers& answers) {
  return core::SendLogged(server, kCategory, kPendingSaveCommand, BasketSaveSlots(answers));
}

core::RequestResult RequestBasketRemove(core::TServerObject& server, qint64 AccountID,
                                        std::optional<qint64> NEng) {
  QStringList s = Blank(7);
  // The choice rests on whether NEng is present, not on its value: an identifier of 0 still asks
  // for one line, and only an absent one sends "*".
  s[0] = NEng ? QStringLiteral("1") : QStringLiteral("*");
  s[1] = QString::number(AccountID);
  if (NEng) s[2] = QString::number(*NEng);
  return core::SendLogged(server, kCategory, kPendingRemoveCommand, s);
}

core::RequestResult RequestBasketPurchase(core::TServerObject& server,
                                          const TBasketPurchase& purchase) {
  return core::SendLogged(server, kCategory, kProductPurchaseCommand,
                          BasketPurchaseSlots(purchase));
}

}  // namespace zr::market
