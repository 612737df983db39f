// The paged list windows' shared wiring and deletion question.
#include "apps/common/windows/PagedListWindow.h"

#include <QPushButton>
#include <QTableView>

#include "core/windows/DialogChrome.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::apps {

// Connects a list window's named controls to its paged grid and to the subclass's Add, Edit and
// Delete, and asks before a deletion. WirePagedGrid has to run before the connections that use
// grid_, since it creates the grid. KeyToDelete deletes nothing itself; it only returns the key.
void TPagedListWindow::WirePagedList(QStringList headers) {
  const auto button = [this](const char* name) {
    return findChild<QPushButton*>(QString::fromLatin1(name));
  };
  core::windows::PrepareDialogWindow(this);
  WirePagedGrid(findChild<QTableView*>(QStringLiteral("StringGridList")), std::move(headers),
                TLoadEnd::AnyReply);
  connect(button("CornerButton3"), &QPushButton::clicked, this, &QDialog::reject);
  connect(button("BClose"), &QPushButton::clicked, this, &QDialog::reject);
  connect(button("BReload"), &QPushButton::clicked, grid_, &TPagedGrid::FirstLoad);
  connect(button("BAdd"), &QPushButton::clicked, this, &TPagedListWindow::Add);
  connect(button("BEdit"), &QPushButton::clicked, this, &TPagedListWindow::Edit);
  connect(grid_, &TPagedGrid::rowDoubleClicked, this, &TPagedListWindow::Edit);
  connect(button("BDelete"), &QPushButton::clicked, this, &TPagedListWindow::Delete);
}

QString TPagedListWindow::KeyToDelete() const {
  const QString key = grid_->CurrentKey();
  // Without a chosen row the question is not asked, and the caller gets the same empty key as
  // after a refusal.
  if (key.isEmpty()) return {};
  if (!core::windows::DialogProvider()->SelectAction(QStringLiteral("Delete this entry?"),
                                                     QStringLiteral("Confirmation"), -1))
    return {};
  return key;
}

}  // namespace zr::apps
