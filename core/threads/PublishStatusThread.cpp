// Offline or after a failed exchange the window hears the state before the
// change, so the switch goes back.
#include "core/threads/PublishStatusThread.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/log/Log.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {
namespace {

// Sends one status change to the server from a pool thread and posts the resulting state to the
// window that asked. Each path through run ends in one Post: the server's answer on success, the
// opposite of the requested state otherwise.
enum StatusSlot { kStatusPubProdID, kStatusDisabled, kStatusPubID, kStatusSlots };

}  // namespace

TPublishProdUpdateStatusThread::TPublishProdUpdateStatusThread(TLogin& session, qint64 pubProdID,
                                                               qint32 disabled, QObject* postTo,
                                                               qint64 pubID)
    : PubProdID(pubProdID), PubID(pubID), Disabled(disabled), PostTo(postTo), session_(session) {}

void TPublishProdUpdateStatusThread::Start(TLogin& session, qint64 PubProdID, qint32 Disabled,
                                           QObject* PostTo, qint64 PubID) {
  threads::StartInGlobalPool(
      new TPublishProdUpdateStatusThread(session, PubProdID, Disabled, PostTo, PubID));
}

void TPublishProdUpdateStatusThread::Post(const QString& state) {
  // A non-zero PubID makes this a publication change, told by its own message code and identifier;
  // with 0 the notice names the single product.
  if (PubID != 0)
    session_.ZRPostMessage(PostTo, kMsgPublicationStatusChanged, 0, state, QString::number(PubID));
  else
    session_.ZRPostMessage(PostTo, kMsgProductStatusChanged, 0, state, QString::number(PubProdID));
}

void TPublishProdUpdateStatusThread::run() {
  if (!session_.InternetConnection) {
    // Disabled is taken as 0 or 1, so 1 - Disabled is the state before the change: a request for 1
    // that cannot be sent posts 0.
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
    Post(QString::number(1 - Disabled));
    return;
  }
  // The window gets the state the server answered with, which need not be the one requested.
  Post(result->Text(0));
}

}  // namespace zr::core
