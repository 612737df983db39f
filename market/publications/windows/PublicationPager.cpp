// Publication lists' pager.
#include "market/publications/windows/PublicationPager.h"

#include <QBoxLayout>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/PagerBinding.h"
#include "core/windows/FormButtons.h"

namespace zr::market {

// Remembers which block a publication list is loading and ties it to the button bar. FirstLoad and
// LoadPage set the block and call the window's load; the window then passes the page count to
// ApplyReply.
TPublicationPager::TPublicationPager(QWidget* owner, QBoxLayout* place,
                                     std::function<void(int)> Load)
    : QObject(owner), bar_(new core::windows::TFormButtons(owner)), load_(std::move(Load)) {
  place->addWidget(bar_);
  bar_->hide();
  connect(bar_, &core::windows::TFormButtons::clicked, this,
          [this] { LoadPage(bar_->PageIndex()); });
}

void TPublicationPager::FirstLoad() {
  block_ = apps::kFirstLoadBlock;
  load_(block_);
}

void TPublicationPager::ReloadPage() {
  // isVisibleTo ignores whether the window itself is hidden, so a bar that is in use still keeps
  // its page.
  if (bar_->isVisibleTo(bar_->parentWidget()))
    LoadPage(bar_->PageIndex());
  else
    FirstLoad();
}

void TPublicationPager::LoadPage(int page) {
  block_ = page;
  bar_->SetDisplayText(apps::PagerText(page, bar_->NBPages(), true));
  load_(block_);
}

void TPublicationPager::ApplyReply(int pages) {
  // Needs the block of the load just answered, so the reset below must come after it.
  apps::ShowPagerAfterReply(bar_, block_, pages);
  bar_->SetDisplayText(bar_->DisplayText() + QLatin1Char(')'));
  block_ = apps::kFirstLoadBlock;
}

}  // namespace zr::market
