// Pager binding.
#include "apps/common/windows/PagerBinding.h"

#include "apps/common/PagerReader.h"
#include "core/windows/FormButtons.h"

namespace zr::apps {

TPagerBinding::TPagerBinding(core::windows::TFormButtons* bar, std::function<void(int)> Load,
                             QObject* parent)
    : QObject(parent), bar_(bar), load_(std::move(Load)) {
  connect(bar_, &core::windows::TFormButtons::clicked, this, &TPagerBinding::PageClicked);
}

void TPagerBinding::FirstLoad() {
  block_ = kFirstLoadBlock;
  load_(block_);
}

void TPagerBinding::ApplyReply(int pages) {
  const TPagerState state =
      PagerAfterReply(block_, pages, bar_->PageIndex(), bar_->isVisibleTo(bar_->parentWidget()));
  if (block_ == kFirstLoadBlock) {
    bar_->SetNBPage(pages);
    bar_->SetPageIndex(state.PageIndex);
  }
  bar_->setVisible(state.Visible);
  bar_->SetDisplayText(state.Text);
}

void TPagerBinding::PageClicked() {
  block_ = bar_->PageIndex();
  bar_->SetDisplayText(PagerText(block_, bar_->NBPages(), true));
  load_(block_);
}

}  // namespace zr::apps
