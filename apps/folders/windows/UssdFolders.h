// "My Applications": the signed-in account's applications, one page at a
// time, opened in the details editor or on their access points, deleted.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "apps/folders/AppFolderRequests.h"
#include "core/windows/BusyState.h"

class QTableWidget;

namespace Ui {
class TUssdFolders;
}

namespace zr::apps {

class TPagerBinding;

struct TUssdFoldersOpeners {
  // The details editor's Open: true when it saved.
  std::function<bool(qint64 AppID)> FolderForm;
  // The access points list of one application, modal.
  std::function<void(int DisplayType, qint64 AppID)> UssdList;
};

class TUssdFolders final : public QDialog {
  Q_OBJECT

 public:
  explicit TUssdFolders(TUssdFoldersOpeners openers, QWidget* parent = nullptr);
  ~TUssdFolders() override;

  // Handed unchanged to the access points list.
  int DisplayType = 1;

  // The show step: an empty grid and a first load; then modal.
  void Prepare();
  void ShowModal(int displayType);

  void Reload();
  void Add();
  void Edit();
  void OpenSelected();
  void Delete();

  QTableWidget* Grid() const;
  bool Loading() const;

 private:
  void LoadBlock(int block);
  void Fill(const TAppFoldersPage& page);
  QString SelectedID() const;
  // The selected row's id, else the current row's.
  QString ChosenID() const;

  std::unique_ptr<Ui::TUssdFolders> ui_;
  core::windows::TBusyState busy_;
  TUssdFoldersOpeners openers_;
  TPagerBinding* pager_;
  QStringList ids_;
};

}  // namespace zr::apps
