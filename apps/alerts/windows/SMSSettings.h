// "Alerts  Events": the account's SMS alerts, sender header and the 24
// event scripts, loaded on every show and saved whole.
#pragma once

#include <QDialog>
#include <QHash>
#include <memory>

#include "apps/alerts/SmsSettingsRequests.h"
#include "core/windows/BusyState.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TSMSSettings;
}

namespace zr::apps {
class TExpander;
struct TOperationReply;
}  // namespace zr::apps

namespace zr::apps::alerts {

class TSMSSettings final : public QDialog {
  Q_OBJECT

 public:
  explicit TSMSSettings(QWidget* parent = nullptr);
  ~TSMSSettings() override;

  Ui::TSMSSettings& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  TExpander* Group(const QString& caption) const { return groups_.value(caption); }
  QPlainTextEdit* Memo(const QString& name) const { return memos_.value(name); }
  QCheckBox* Switch(const QString& name) const { return switches_.value(name); }
  QLineEdit* Edit(const QString& name) const { return edits_.value(name); }

  void ActionLoadSettings();
  void ActionSave();
  // The hook's script in the script editor; taken back when validated.
  void EditHook(const QString& memo);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildGroups();
  TExpander* AddGroup(const QString& caption);
  void AddSwitch(TExpander* group, const QString& name, const QString& caption);
  void AddHook(TExpander* group, const TSmsHook& hook, bool captioned);
  void AddCostPanel();
  void Loaded(const TSmsValues& values);
  TSmsValues Snapshot() const;
  void Saved(const TOperationReply& reply);

  std::unique_ptr<Ui::TSMSSettings> ui_;
  core::windows::TBusyState busy_;
  QHash<QString, TExpander*> groups_;
  QHash<QString, QPlainTextEdit*> memos_;
  QHash<QString, QCheckBox*> switches_;
  QHash<QString, QLineEdit*> edits_;
  // Raised by every show: a load answered for an earlier show is dropped.
  quint64 generation_ = 0;
};

// The shared window, made on first use, shown modally.
void ShowSMSSettings();

}  // namespace zr::apps::alerts
