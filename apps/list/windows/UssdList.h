// The access points of one application, one service kind and one page at a
// time: added, edited, copied and deleted in the editor of their kind.
#pragma once

#include <functional>
#include <memory>

#include "apps/common/windows/PagedWindow.h"
#include "apps/list/UssdListRequests.h"

namespace Ui {
class TUssdList;
}

namespace zr::apps {

// The editors the list opens; each defaults to the shared window.
struct TUssdListOpeners {
  std::function<bool(qint64 ID, qint64 AppID)> Inquiry;
  // A new inquiry in a temporary editor, freed after it closes.
  std::function<bool(qint64 AppID)> NewInquiry;
  std::function<bool(qint64 ID, int ServiceType)> CashCollect;
  std::function<void(QObject* window)> Minimise;
};

class TUssdList final : public TPagedWindow {
  Q_OBJECT

 public:
  explicit TUssdList(TUssdListOpeners openers = {}, QWidget* parent = nullptr);
  ~TUssdList() override;

  // The service kind: 1 application files, 3 vote service, 4 cash collect,
  // 5 market.
  int DisplayType = 1;

  // Prepares, shows modally; always false.
  bool Open(qint64 AppID);
  // Everything Open does before the modal show.
  void Prepare(qint64 AppID);
  // The show step: an emptied grid and search, a first load, the look.
  void ShowStep();

  void ActionLoad(int block) override;
  void Reload();
  void Add();
  void Edit();
  void Delete();
  void Duplicate();
  void Statistics();

  Ui::TUssdList& Form() { return *ui_; }
  bool Loading() const { return Busy(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyLook();
  QString SelectedAppID() const;
  // Opens the kind's shared editor on the line; true when it saved.
  bool OpenEditor(qint64 ID);

  std::unique_ptr<Ui::TUssdList> ui_;
  TUssdListOpeners openers_;
  QStringList folderIDs_;
  qint64 appID_ = 0;
};

}  // namespace zr::apps
