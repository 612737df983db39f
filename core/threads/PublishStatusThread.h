// The change of a published product's status, in the background; the window
// hears of it through the message queue.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRunnable>

namespace zr::core {

class TLogin;

// Codes of the result notice: a single product, a publication.
inline constexpr int kMsgProductStatusChanged = 3333;
inline constexpr int kMsgPublicationStatusChanged = 3334;

class TPublishProdUpdateStatusThread final : public QRunnable {
 public:
  TPublishProdUpdateStatusThread(TLogin& session, quint32 PubProdID, qint32 Disabled,
                                 QObject* PostTo, quint32 PubID);

  // Starts in the pool; the pool frees it when it ends.
  static void Start(TLogin& session, quint32 PubProdID, qint32 Disabled, QObject* PostTo,
                    quint32 PubID);
  void run() override;

  quint32 PubProdID;
  quint32 PubID;
  qint32 Disabled;
  QPointer<QObject> PostTo;
  qint32 Attemps = 0;

 private:
  void Post(const QString& state);

  TLogin& session_;
};

}  // namespace zr::core
