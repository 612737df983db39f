// The paged grid windows' grid, pager and busy state.
#include "apps/common/windows/PagedWindow.h"

#include <QBoxLayout>
#include <QTableView>

namespace zr::apps {

// Builds the grid so that its loads go to the subclass's ActionLoad, and ends the busy state by
// the rule chosen here.
void TPagedWindow::WirePagedGrid(QTableView* view, QStringList headers, TLoadEnd end) {
  busy_ = core::windows::TBusyState(findChild<QWidget*>(QStringLiteral("AniIndicator")));
  loadEnd_ = end;
  grid_ = new TPagedGrid(
      view, findChild<QBoxLayout*>(QStringLiteral("LayoutPager")), std::move(headers),
      [this](int block) { ActionLoad(block); }, this);
}

void TPagedWindow::EndLoad() {
  // With two loads running, AnyReply ends both at the first reply; LastLoad ends one per reply.
  if (loadEnd_ == TLoadEnd::AnyReply)
    busy_.EndAll();
  else
    busy_.End();
}

}  // namespace zr::apps
