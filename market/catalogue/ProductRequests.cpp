// Slots and readers of the product editor's requests.
#include "market/catalogue/ProductRequests.h"

#include <algorithm>

#include "apps/common/PagerReader.h"
#include "core/request/LoggedRequest.h"
#include "core/services/ProductServices.h"
#include "core/wire/FieldLists.h"
#include "market/catalogue/SerialNumberRequests.h"

namespace zr::market {
namespace {

// Only the exact text "1" counts as on; an empty text, "true" or " 1" is off.
bool On(const QString& value) {
  return value == QLatin1String("1");
}

}  // namespace

// Both lists grow together, so a caption and its language share an index. "Size:en,Colour" gives
// the captions Size and Colour with the languages "en" and "". An empty text or "0" means no
// captions.
TCaptionMapping CaptionsFromText(const QString& text) {
  TCaptionMapping mapping;
  if (text.isEmpty() || text == QLatin1String("0")) return mapping;
  for (const QString& piece : text.split(QLatin1Char(','))) {
    const qsizetype colon = piece.indexOf(QLatin1Char(':'));
    mapping.Captions.append(colon < 0 ? piece : piece.left(colon));
    // Keeps only what stands between the first and second colon: "Size:en:x" gives "en".
    mapping.Languages.append(colon < 0 ? QString() : piece.mid(colon + 1).section(u':', 0, 0));
  }
  return mapping;
}

// Commas separate the pairs, so they are removed from the texts, in the caller's mapping too: it
// then matches what was written. If the lists differ in length, the extra entries are not written.
QString CaptionsToText(TCaptionMapping& mapping) {
  QString text;
  const qsizetype rows = std::min(mapping.Captions.size(), mapping.Languages.size());
  for (qsizetype i = 0; i < rows; ++i) {
    mapping.Captions[i].remove(QLatin1Char(','));
    mapping.Languages[i].remove(QLatin1Char(','));
    if (i > 0) text += QLatin1Char(',');
    text += mapping.Captions[i] + QLatin1Char(':') + mapping.Languages[i];
  }
  return text;
}

QStringList ProductSaveSlots(const core::TSessionIdentity& session, qint64 ProdID,
                             const TProductRecord& record) {
  QStringList s;
  core::InitializeDataBuffer(s, kProductSaveSlots);
  // The table copies the record's fields first; the fixed slots below come after it so that the
  // session's account and the other corrected values win.
  for (const TProductSlot& slot : TProductSlots())
    if (slot.SaveSlot >= 0) s[slot.SaveSlot] = record[slot.Field];
  s[0] = QString::number(session.AccountID);
  s[17] = session.AccountName;
  s[19] = ProdID > 0 ? QString::number(ProdID) : QString();
  s[6] = record[kProdCurrency].left(3);
  // A custom text is sent only while its switch is on; otherwise the slot is emptied, whatever the
  // record still holds.
  if (!On(record[kProdCustom1])) s[14].clear();
  if (!On(record[kProdCustom2])) s[16].clear();
  // Only an update sends "0" for a blank weight; a new product does not get this default.
  if (ProdID > 0 && record[kProdWeight].isEmpty()) s[22] = QStringLiteral("0");
  if (record[kProdCrmFileID].isEmpty()) s[26] = QStringLiteral("0");
  return s;
}

TProductRecord ReadProductRecord(const QStringList& replySlots) {
  TProductRecord record;
  // value() gives an empty text for a slot beyond the end, so a short reply leaves fields empty
  // instead of failing.
  for (const TProductSlot& slot : TProductSlots())
    if (slot.ReplySlot >= 0) record[slot.Field] = replySlots.value(slot.ReplySlot);
  return record;
}

TProductSave SaveProduct(core::TServerObject& server, const core::TSessionIdentity& session,
                         qint64 ProdID, const TProductRecord& record) {
  TProductSave save;
  save.ProdID = ProdID;
  const core::RequestResult result = core::SendLogged(
      server, kCatalogueCategory, ProdID > 0 ? kUpdateProductCommand : kNewProductCommand,
      ProductSaveSlots(session, ProdID, record));
  if (!result) return save;
  // Taken before the "OK" test, so a refusal still brings its message. With no reply at all the
  // function has already returned without one.
  save.Message = (*result).Text(1);
  if ((*result).Text(0) != QLatin1String("OK")) return save;
  if (ProdID > 0) {
    save.Done = true;
    return save;
  }
  // Without a readable identifier the picture could go to another product.
  const std::optional<qint64> id = (*result).Int64(2);
  // A new product takes the identifier from slot 2. If that is missing or not positive, Done is
  // still set but ProdID keeps the value passed in.
  if (id && *id > 0) save.ProdID = *id;
  save.Done = true;
  return save;
}

QStringList ProductCategoriesSlots(const QString& family, const QString& typed) {
  QStringList s;
  core::InitializeDataBuffer(s, 5);
  s[0] = family;
  s[1] = typed;
  return s;
}

QStringList ReadProductCategories(const core::RequestResult& result) {
  if (!result) return {};
  std::vector<QStringList> columns;
  // An unreadable or negative row count becomes 0. Only column 1 is asked for, so the names are in
  // columns[0].
  apps::UnpackColumns(*result, std::max(0, (*result).Int(0).value_or(0)), {1}, columns);
  return columns[0];
}

core::RequestResult RequestProductCategories(core::TServerObject& server, const QString& family,
                                             const QString& typed) {
  return core::SendLogged(server, kCatalogueCategory, kProductCategoriesCommand,
                          ProductCategoriesSlots(family, typed));
}

// Gives nullopt both when the look-up fails and when it succeeds with an empty reply, so a caller
// does not mistake either for a blank product.
std::optional<TProductRecord> LoadProductRecord(qint64 ProdID) {
  QStringList reply;
  if (!core::services::GetProductInfos(&reply, ProdID, -1, true) || reply.isEmpty())
    return std::nullopt;
  return ReadProductRecord(reply);
}

}  // namespace zr::market
