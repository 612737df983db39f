// "Inquiry Form": the modal editor of one inquiry access point with its
// texts, script, CRM data, menu, authorisations, administrators, billing and
// display options.
#pragma once

#include <QStringList>
#include <memory>

#include "apps/inquiry/InquiryForm.h"
#include "apps/inquiry/windows/ServiceEditor.h"

class QsciLexer;

namespace Ui {
class TUssdForm;
}

namespace zr::runtime::editor {
class TScriptLexer;
}

namespace zr::apps {
class TFormSnapshot;
class TInquiryMenuTab;
struct TOperationReply;
}  // namespace zr::apps

namespace zr::apps::inquiry {

class TTagRow;

using TUssdFormOpeners = TServiceEditorOpeners;

class TUssdForm final : public TServiceEditor {
  Q_OBJECT

 public:
  explicit TUssdForm(TUssdFormOpeners openers = {}, QWidget* parent = nullptr);
  ~TUssdForm() override;

  Ui::TUssdForm& Form() { return *ui_; }
  TInquiryMenuTab& MenuTab() { return *menuTab_; }
  const TInquiryForm& Model() const { return form_; }

  void RequestCode();
  void OpenCrmTable();

  // Lists (UssdFormLists.cpp).
  void AddContact();
  void AddAdminContact();
  void ClearAdmins();
  void MoveCrmField(int step);
  void SelectAllCrmFields(bool checked);

  // Scripts (UssdFormScripts.cpp).
  void EditScript();
  void EditExpression();
  void EditControlExpression();
  void Download();
  void InsertHintField(int index);
  void ApplyMemoStyler();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ConnectMain();
  void ConnectLists();
  void ConnectScripts();
  void FillChoosers();
  void ResetForOpening(qint64 AppID) override;
  void Fill(const core::Reply& reply) override;
  void Snapshot() override;
  std::optional<TAccessPointSave> PrepareSave() override;
  void SnapshotLists() override;
  void ShowLists() override;
  void CodeAnswered(const TOperationReply& reply);
  void ShowActiveTabForType();
  TInquiryContext Context() const;
  void ShowForm();
  void ShowCrmFields();

  std::unique_ptr<Ui::TUssdForm> ui_;
  std::unique_ptr<TFormSnapshot> design_;  // what every opening starts from
  TInquiryMenuTab* menuTab_;
  TInquiryForm form_;
  TTagRow* adminTags_;
  runtime::editor::TScriptLexer* scriptLexer_;
  std::unique_ptr<QsciLexer> stockLexer_;
  QStringList crmFileIDs_;
};

// The shared window, made on first use: Open on it.
bool OpenUssdForm(qint64 ID, qint64 AppID);

}  // namespace zr::apps::inquiry
