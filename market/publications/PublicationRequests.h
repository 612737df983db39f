// The publication editor's requests: the details load, the save (new, then
// update in the same task) and the activity recorded at every close.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "market/publications/PublicationSlots.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core {
class TServerObject;
}

namespace zr::market {

inline constexpr auto kPublicationInfosCommand = "ACCOUNT_PRODUCT_PUBLICATION_INFOS";
inline constexpr auto kNewPublicationCommand = "ACCOUNT_NEW_PRODUCT_PUBLICATION";
inline constexpr auto kUpdatePublicationCommand = "ACCOUNT_UPDATE_PRODUCT_PUBLISH";
inline constexpr auto kPublishActivityCommand = "ZR_PROD_PUBLISH_ACTIVITY";

inline const QString kPublicationsCategory = QStringLiteral("market.publications");

QStringList PublicationInfosSlots(qint64 PubID);
// The reply carries no status: any reply is the record, missing slots empty.
std::optional<TPublicationRecord> ReadPublicationInfos(const core::RequestResult& result);

// None when a date box holds no date in the local short date format.
std::optional<QStringList> NewPublicationSlots(const core::TSessionIdentity& session,
                                               const TPublicationRecord& record,
                                               const settings::FormatSettings& fs);
QStringList UpdatePublicationSlots(const core::TSessionIdentity& session, qint64 PubID,
                                   const TPublicationRecord& record);
QStringList PublishActivitySlots(const core::TSessionIdentity& session, qint64 PubID);

struct TPublicationSave {
  qint64 PubID = 0;  // the new identifier after a created publication
  bool Saved = false;
  std::optional<QString> Message;  // the last reply's slot 1; none without a reply
};

core::RequestResult RequestPublicationInfos(core::TServerObject& server, qint64 PubID);
TPublicationSave SavePublication(core::TServerObject& server, const core::TSessionIdentity& session,
                                 qint64 PubID, const TPublicationRecord& record,
                                 const settings::FormatSettings& fs);
core::RequestResult RequestPublishActivity(core::TServerObject& server,
                                           const core::TSessionIdentity& session, qint64 PubID);

}  // namespace zr::market
