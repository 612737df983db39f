// Pager binding.
#include "apps/common/windows/PagerBinding.h"

#include "apps/common/PagerReader.h"
#include "core/windows/FormButtons.h"

namespace zr::apps {

// Keeps the block last asked for and brings the pager bar in line with it. FirstLoad, ReloadPage
// and PageClicked each set block_ before calling load_, because ApplyReply later reads it to tell
// a first load from a page change.
TPagerBinding::TPagerBinding(core::windows::TFormButtons* bar, std::function<void(int)> Load,
                             QObject* parent)
    : QObject(parent), bar_(bar), load_(std::move(Load)) {
  connect(bar_, &core::windows::TFormButtons::clicked, this, &TPagerBinding::PageClicked);
}

void TPagerBinding::FirstLoad() {
  block_ = kFirstLoadBlock;
  load_(block_);
}

void TPagerBinding::ReloadPage() {
  // isHidden looks at the bar's own flag, so a bar left shown in a closed window still gives its
  // page.
  block_ = bar_->isHidden() ? kFirstLoadBlock : bar_->PageIndex();
  load_(block_);
}

void ShowPagerAfterReply(core::windows::TFormButtons* bar, int block, int pages) {
  const TPagerState state =
      PagerAfterReply(block, pages, bar->PageIndex(), bar->isVisibleTo(bar->parentWidget()));
  if (block == kFirstLoadBlock) {
    // The page first: setting the page count redraws the buttons and arrows.
    bar->SetPageIndex(state.PageIndex);
    bar->SetNBPage(pages);
  }
  bar->setVisible(state.Visible);
  bar->SetDisplayText(state.Text);
}

void ResetPager(core::windows::TFormButtons* bar) {
  bar->hide();
  bar->SetNBPage(0);
  bar->SetPageIndex(1);
  bar->SetDisplayText(QString());
}

void TPagerBinding::ApplyReply(int pages) {
  ShowPagerAfterReply(bar_, block_, pages);
}

void TPagerBinding::PageClicked() {
  block_ = bar_->PageIndex();
  // The text changes at the click, before the reply: for page 3 of 5 it is made from 3 and 5.
  bar_->SetDisplayText(PagerText(block_, bar_->NBPages(), true));
  load_(block_);
}

}  // namespace zr::apps
