// The change of a published product's status, in the background; the window
// hears of it through the message queue.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRunnable>

namespace zr::core {

class TLogin;

// Codes of the result notice: a single product, a publication. The notice
// carries the answered state as its first text and the identifier as its
// second (identifiers do not fit the notice's int).
inline constexpr int kMsgProductStatusChanged = 3333;
inline constexpr int kMsgPublicationStatusChanged = 3334;

class TPublishProdUpdateStatusThread final : public QRunnable {
 public:
  TPublishProdUpdateStatusThread(TLogin& session, qint64 PubProdID, qint32 Disabled,
                                 QObject* PostTo, qint64 PubID);

  // Starts in the pool; the pool frees it when it ends.
  static void Start(TLogin& session, qint64 PubProdID, qint32 Disabled, QObject* PostTo,
                    qint64 PubID);
  void run() override;

  qint64 PubProdID;
  qint64 PubID;
  qint32 Disabled;
  QPointer<QObject> PostTo;
  qint32 Attemps = 0;

 private:
  void Post(const QString& state);

  TLogin& session_;
};

}  // namespace zr::core
