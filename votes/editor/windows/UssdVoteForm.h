// "Vote Form:": the modal editor of one vote service with its items,
// authorisations, billing, sessions, display options and event scripts.
#pragma once

#include <memory>

#include "apps/inquiry/windows/ServiceEditor.h"
#include "votes/editor/VoteRecord.h"

class QPlainTextEdit;

namespace Ui {
class TUssdVoteForm;
}

namespace zr::votes {

class TVoteCompetitionsTab;
class TVoteItemsTab;

using TUssdVoteFormOpeners = apps::inquiry::TServiceEditorOpeners;

class TUssdVoteForm final : public apps::inquiry::TServiceEditor {
  Q_OBJECT

 public:
  explicit TUssdVoteForm(TUssdVoteFormOpeners openers = {}, QWidget* parent = nullptr);
  ~TUssdVoteForm() override;

  Ui::TUssdVoteForm& Form() { return *ui_; }
  TVoteItemsTab& ItemsTab() { return *itemsTab_; }
  TVoteCompetitionsTab& CompetitionsTab() { return *competitionsTab_; }
  const TVoteRecord& Record() const { return record_; }

  // Lists (UssdVoteFormLists.cpp).
  void AddContact(const QString& PhoneNumber);
  void AddContactEntry();
  // The access control, before-vote or after-vote memo through the script editor.
  void EditScript(QPlainTextEdit* memo);

 private:
  void ConnectMain();
  void ConnectLists();
  void FillChoosers();
  void ResetForOpening(qint64 AppID) override;
  void Fill(const core::Reply& reply) override;
  void Snapshot() override;
  std::optional<apps::TAccessPointSave> PrepareSave() override;
  TVoteContext Context() const;
  void ShowRecord();

  std::unique_ptr<Ui::TUssdVoteForm> ui_;
  TVoteItemsTab* itemsTab_;
  TVoteCompetitionsTab* competitionsTab_;
  TVoteRecord record_;
};

}  // namespace zr::votes
