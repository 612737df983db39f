// "Business Certifications List": certifications of business accounts and
// of account users, paged, with their delete.
#pragma once

#include <QDate>
#include <QDialog>
#include <memory>

#include "core/windows/BusyState.h"
#include "wallet/bills/ExchangeRequests.h"

namespace Ui {
class TBusinessCertificationsList;
class TNewAccountCertification;
}  // namespace Ui

namespace zr::apps {
class TPagedGrid;
}

namespace zr::wallet {

class TPeriodEdits;
template <class Form>
class TListDialog;
class TNewUserCertification;

class TBusinessCertificationsList final : public QDialog {
  Q_OBJECT

 public:
  explicit TBusinessCertificationsList(QWidget* parent = nullptr);
  ~TBusinessCertificationsList() override;

  void SetToday(const QDate& today);
  Ui::TBusinessCertificationsList& Form() { return *ui_; }
  apps::TPagedGrid& Grid() { return *grid_; }
  bool Busy() const { return busy_.Busy(); }

  // Loads, then shows modally unless shown already.
  void LoadAndShow();
  void ActionLoad(int block);
  void ActionDelete();
  // With the rights, the account certification dialog.
  void NewBusiness();
  // With the rights, the user certification of the chosen row's certification.
  void NewUser();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TCertificationFilter Filter(int block) const;
  void Deleted(bool ok, bool answered, const QString& message);

  std::unique_ptr<Ui::TBusinessCertificationsList> ui_;
  apps::TPagedGrid* grid_;
  TPeriodEdits* period_;
  core::windows::TBusyState busy_;
  quint64 generation_ = 0;
  std::unique_ptr<TListDialog<Ui::TNewAccountCertification>> certification_;
  std::unique_ptr<TNewUserCertification> userCertification_;
};

}  // namespace zr::wallet
