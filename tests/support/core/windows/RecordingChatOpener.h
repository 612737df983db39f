// A messenger stand-in: plain widgets as chat windows and a record
// of every open request.
#pragma once

#include <QWidget>
#include <vector>

#include "core/windows/ChatOpener.h"

namespace zr::core::windows {

class TRecordingChatOpener final : public IChatOpener {
 public:
  struct TOpen {
    QWidget* Chat = nullptr;
    qint64 ContactUserID = 0;
    QString ContactName;
    bool CreateOnly = false;
    int OpenMode = 0;
    int CallLineID = 0;
  };

  QWidget* CreateChatWindow() override {
    auto* chat = new QWidget;
    chat->setObjectName(QStringLiteral("ZRMessage"));
    return chat;
  }
  bool ZRSendMessageDirect(QWidget* chat, qint64 ContactUserID, const QString& ContactName,
                           bool CreateOnly, int OpenMode, int CallLineID) override {
    opens.push_back({chat, ContactUserID, ContactName, CreateOnly, OpenMode, CallLineID});
    return true;
  }

  std::vector<TOpen> opens;
};

}  // namespace zr::core::windows
