// Offline, the window hears the unchanged state; a failed request posts
// nothing.
#include "core/threads/PublishStatusThread.h"

#include <QThreadPool>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/log/Log.h"

namespace zr::core {
namespace {

enum StatusSlot { kStatusPubProdID, kStatusDisabled, kStatusPubID, kStatusSlots };

}  // namespace

TPublishProdUpdateStatusThread::TPublishProdUpdateStatusThread(TLogin& session, quint32 pubProdID,
                                                               qint32 disabled, QObject* postTo,
                                                               quint32 pubID)
    : PubProdID(pubProdID), PubID(pubID), Disabled(disabled), PostTo(postTo), session_(session) {}

void TPublishProdUpdateStatusThread::Start(TLogin& session, quint32 PubProdID, qint32 Disabled,
                                           QObject* PostTo, quint32 PubID) {
  QThreadPool::globalInstance()->start(
      new TPublishProdUpdateStatusThread(session, PubProdID, Disabled, PostTo, PubID));
}

void TPublishProdUpdateStatusThread::Post(const QString& state) {
  if (PubID != 0)
    session_.ZRPostMessage(PostTo, kMsgPublicationStatusChanged, int(PubID), state, {});
  else
    session_.ZRPostMessage(PostTo, kMsgProductStatusChanged, int(PubProdID), state, {});
}

void TPublishProdUpdateStatusThread::run() {
  if (!session_.InternetConnection) {
    Post(QString::number(1 - Disabled));
    return;
  }
  const QString command = QStringLiteral("UPDATE_PUB_PRODUCT_STATUS");
  QStringList slotList(kStatusSlots);
  slotList[kStatusPubProdID] = QString::number(PubProdID);
  slotList[kStatusDisabled] = QString::number(Disabled);
  slotList[kStatusPubID] = QString::number(PubID);
  TServerObject server{SessionRequestContext(session_)};
  const RequestResult result = server.Request(command, slotList);
  if (!result) {
    log::Write(QStringLiteral("core.threads"), command,
               QStringLiteral("failed: ") + result.Error().message);
    if (result.Error().kind == RequestFailure::Offline) Post(QString::number(1 - Disabled));
    return;
  }
  Post(result->Text(0));
}

}  // namespace zr::core
