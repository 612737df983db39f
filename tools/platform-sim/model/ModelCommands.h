// The commands the demo model answers: one query per command, beside the
// columns it shapes its reply from.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

#include "tools/platform-sim/model/DemoModel.h"

namespace zr::sim {

// A reply and what chose it, for the request log.
struct ModelAnswer {
  QStringList reply;
  QVector<int> keys{};  // the request slots the answer was chosen by
};

// Reads (and for a write, changes) the model for one request.
using ModelQuery = std::function<ModelAnswer(DemoModel& model, const QStringList& slotList)>;

struct ModelCommand {
  ModelQuery answer;
  QVector<int> keys;  // the request slots the query reads
};

using ModelCommands = QHash<QString, ModelCommand>;

// Every family's commands, registered once.
const ModelCommands& AllModelCommands();

// Every page the model describes, one a user: the header GET_SOCIAL_PAGE_INFOS
// answers for it (its account's picture in column 3, the user's in 7).
QList<QStringList> ModelPages(DemoModel& model);

// The families, each in its own file.
void RegisterAccountCommands(ModelCommands& commands);
void RegisterReferenceCommands(ModelCommands& commands);
void RegisterMoneyCommands(ModelCommands& commands);
void RegisterUserCommands(ModelCommands& commands);
void RegisterBillCommands(ModelCommands& commands);
void RegisterMarketCommands(ModelCommands& commands);
void RegisterBasketCommands(ModelCommands& commands);
void RegisterSalesCommands(ModelCommands& commands);
void RegisterCommerceCommands(ModelCommands& commands);
void RegisterAdsCommands(ModelCommands& commands);
void RegisterPublicationCommands(ModelCommands& commands);
void RegisterAppCommands(ModelCommands& commands);
void RegisterBillingCommands(ModelCommands& commands);
void RegisterVoteCommands(ModelCommands& commands);
void RegisterAccessCodeCommands(ModelCommands& commands);
void RegisterVisitorCommands(ModelCommands& commands);
void RegisterAppletCommands(ModelCommands& commands);
void RegisterServiceCommands(ModelCommands& commands);
void RegisterPhotoCommands(ModelCommands& commands);
void RegisterCommentCommands(ModelCommands& commands);
void RegisterRelationCommands(ModelCommands& commands);
void RegisterGroupCommands(ModelCommands& commands);
void RegisterPageCommands(ModelCommands& commands);
void RegisterAccountSettingsCommands(ModelCommands& commands);
void RegisterPageHeaderCommands(ModelCommands& commands);
void RegisterGalleryCommands(ModelCommands& commands);
void RegisterPhotoSaveCommands(ModelCommands& commands);
void RegisterNotificationCommands(ModelCommands& commands);
void RegisterActivityCommands(ModelCommands& commands);

}  // namespace zr::sim
