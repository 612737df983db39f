// The sponsor dialog of a social item: money through an operator or
// credit, a comment and a hidden amount; modal, created once.
#pragma once

#include <QDialog>
#include <memory>

#include "core/records/ClientRecords.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"
#include "social/feed/dialogs/SponsorRequests.h"

namespace Ui {
class TSocialSponsor;
}

namespace zr::social::dialogs {

class TSocialSponsor final : public QDialog, public core::IMessageConsumer {
  Q_OBJECT

 public:
  explicit TSocialSponsor(QWidget* parent = nullptr);
  ~TSocialSponsor() override;

  // Shows the dialog modally for the item; ResultBoolean is false when the
  // item is none or nothing was sponsored. On success: ResultInteger the
  // sponsoring, ResultDouble the amount, ResultString the comment,
  // ResultString1 the currency, ResultInteger1 1 for a hidden amount.
  core::records::TAllResultTypeExtended SponsorLink(const TSponsoredItem& item);
  // Everything SponsorLink does before the modal show; false for no item.
  bool Prepare(const TSponsoredItem& item);

  bool Validated() const { return validated_; }
  Ui::TSocialSponsor& Form() { return *ui_; }
  void ActionMessagesExecute() override;

 protected:
  void done(int result) override;

 private:
  void RadioButtonMoneyChange();
  void ActionLoadOperators();
  void ActionLoadCreditTypes();
  void ApplyOperators(apps::TPaymentOperators operators);
  void ApplyCreditTypes(wallet::TCreditTypes types);
  void FillCurrencies();
  void BSponsorClick();
  void ActionDoSponsor();
  void Sponsored(const TSponsorAnswer& answer);
  void ApplyNotice(const core::TZRMessagesQueue& notice, bool& goOn);

  std::unique_ptr<Ui::TSocialSponsor> ui_;
  core::windows::TBusyState busy_;
  TSponsoredItem item_;
  apps::TPaymentOperators operators_;
  wallet::TCreditTypes creditTypes_;
  bool validated_ = false;
  qint64 sponsorID_ = 0;
  QString serverMessage_;
  QString lastCurrency_;  // the currency the sponsoring sent
  // Each opening bumps it, so replies of an earlier one change nothing.
  int opening_ = 0;
};

// The program's one dialog, made on first use.
TSocialSponsor& SocialSponsor();

}  // namespace zr::social::dialogs
