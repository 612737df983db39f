// The account's settings hub: a small modal menu whose entries open the
// settings windows of other subsystems; "Send Documents" opens a chat with
// the contact who receives the account's documents.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/home/SessionRequests.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"

namespace Ui {
class AccountSettings;
}

namespace zr::core::home {

class TAccountSettings final : public QDialog, public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TAccountSettings(QWidget* parent = nullptr);
  ~TAccountSettings() override;

  void ActionGetDocumentsReceiver();
  void ActionMessagesExecute() override;
  Ui::AccountSettings& Form() const { return *ui_; }
  bool Loading() const;

 signals:
  // The documents receiver's answer was handled (tests wait for it).
  void DocumentsReceiverDone();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectEntries();
  void DocumentsReceiverLoaded(const std::optional<TDocumentsReceiver>& receiver);

  std::unique_ptr<Ui::AccountSettings> ui_;
  windows::TBusyState busy_;
};

}  // namespace zr::core::home
