// The serial-number window's requests: one page of a product's serial
// numbers and the save of every change at once.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "market/catalogue/SerialNumberList.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kSerialNumbersCommand = "ACCOUNT_PRODUCT_SN_LIST";
inline constexpr auto kSaveSerialNumbersCommand = "ACCOUNT_PRODUCT_SN_SAVE_FINAL";

inline const QString kCatalogueCategory = QStringLiteral("market.catalogue");

// type: 0 available, 1 sold; block: -1 for a fresh load.
QStringList SerialNumbersSlots(const core::TSessionIdentity& session, qint64 ProdID, int type,
                               int block);

// The product keeps no serial numbers: the platform's status was not "OK".
struct TSerialNumbersRefused {
  QString Status;
};
using TSerialNumbersReply = std::variant<TSerialNumberPage, TSerialNumbersRefused>;
// None without a reply.
std::optional<TSerialNumbersReply> ReadSerialNumbers(const core::RequestResult& result);

QStringList SaveSerialNumbersSlots(const core::TSessionIdentity& session, qint64 ProdID,
                                   const TSerialNumberChanges& changes);

struct TSerialNumbersSaved {
  bool Ok = false;
  QString Message;  // slot 1 with the detail lines, each on its own line
};
std::optional<TSerialNumbersSaved> ReadSerialNumbersSaved(const core::RequestResult& result);

core::RequestResult RequestSerialNumbers(core::TServerObject& server,
                                         const core::TSessionIdentity& session, qint64 ProdID,
                                         int type, int block);
// Sent with the separators kept, so the lists reach the platform whole.
core::RequestResult RequestSaveSerialNumbers(core::TServerObject& server,
                                             const core::TSessionIdentity& session, qint64 ProdID,
                                             const TSerialNumberChanges& changes);

}  // namespace zr::market
