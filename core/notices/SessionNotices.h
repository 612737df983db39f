// The session object's message action: the notices addressed to the session
// object itself, handled on the main thread.
#pragma once

#include <QImage>
#include <QObject>
#include <functional>

#include "core/notices/IFeedRow.h"
#include "core/session/MessagesQueue.h"
#include "core/threads/InternetBanner.h"

namespace zr::core {

class TLogin;

// The texts of code 1.
inline constexpr auto kTranslationUpdatedText = "Translation file updated successfully. (";
inline constexpr auto kTranslationWordsText = " words addes";

struct TSessionNoticeTargets {
  std::function<INoConnectionMark*()> HomeMark;  // RectangleConnection
  std::function<INoConnectionMark*()> QRMark;    // PanelNoInternet
  std::function<bool()> ApplicationActive;
  QImage ImageOk;  // the picture of a finished upload
  MediaDownloadFactory CreateMediaDownload;
  // The image completion of a request index (code 2222).
  std::function<void(int index)> ImageCompletion;
};

class TSessionNotices final : public QObject, public IMessageConsumer {
  Q_OBJECT

 public:
  TSessionNotices(TLogin& session, TSessionNoticeTargets targets, QObject* parent = nullptr);
  ~TSessionNotices() override;

  // ActionMessagesExecute: ready notices for this object, newest first.
  void ActionMessagesExecute() override;
  // The image completion, called directly; only for code 2222.
  void ActionMessageImage(QObject* SendTo, int VarInt1, int VarInt2, const QString& VarStr1,
                          const QString& VarStr2, QObject* ZRComponent);
  int Runs() const { return runs_; }

  // One notice; true when the scan goes on with older ones.
  bool Handle(const TZRMessagesQueue& notice);

 private:
  TLogin& session_;
  TSessionNoticeTargets targets_;
  int runs_ = 0;
};

// The object notices for the session are posted to: the program's one
// TSessionNotices while it exists, else none.
TSessionNotices* SessionNoticesObject();

}  // namespace zr::core
