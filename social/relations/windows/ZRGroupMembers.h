// "Group members": one group's members by type, status and search, in
// pages and two columns of rows; administrators accept requests and set
// titles and rights from the rows.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "social/relations/GroupRequests.h"

namespace Ui {
class TZRGroupMembers;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::relations {

class TDataRepeaterGroupMembers;

// What the rows open; each defaults to the registered window.
struct TGroupMembersOpeners {
  std::function<void(qint64 ContactUserID, const QString& ContactName)> Message;
  core::home::TPictureLoader Pictures;
};

class TZRGroupMembers final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRGroupMembers(TGroupMembersOpeners openers = {}, QWidget* parent = nullptr);
  ~TZRGroupMembers() override;

  // Loads the header, then the first page; shows modally unless shown
  // already. Nothing sets the result.
  bool LoadGroupMembers(qint64 GroupID);
  // The callers' presets: status, type and search text.
  void PresetFilters(int MemberStatus, int MemberType, const QString& Search);

  Ui::TZRGroupMembers& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<TDataRepeaterGroupMembers*>& Rows() const { return rows_; }
  const TZRGroupInfos& ZRGroupInfos() const { return infos_; }

  void ActionGetGroupInfos();
  void ActionLoadMembers(int block);
  bool Validated = false;
  qint64 GroupID = 0;

 protected:
  // Closing resets the filters and the search.
  void done(int result) override;

 private:
  void ClearRows();
  void DisPlayGroupsMembers(int block, TGroupMembersPage page);
  void AddRow(int index, TGroupMemberRecord record);

  std::unique_ptr<Ui::TZRGroupMembers> ui_;
  TGroupMembersOpeners openers_;
  apps::TPagerBinding* pager_;
  core::windows::TBusyState busy_;
  std::vector<TDataRepeaterGroupMembers*> rows_;
  TZRGroupInfos infos_;
};

}  // namespace zr::social::relations
