// Binds a pager bar to a paged list window: the block to send, the bar's
// visibility, page count and text after each reply, and page clicks.
#pragma once

#include <QObject>
#include <functional>

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::apps {

// The bar after the reply to a load of `block`, the same for every pager: a
// first load starts on page 1 with its buttons, arrows and text agreeing.
void ShowPagerAfterReply(core::windows::TFormButtons* bar, int block, int pages);
// Hidden, no pages, page 1, no text: a new list starts from nothing, so a
// load that fails leaves no count of the list shown before.
void ResetPager(core::windows::TFormButtons* bar);

class TPagerBinding final : public QObject {
  Q_OBJECT

 public:
  // Load(block) starts the window's load of that block.
  TPagerBinding(core::windows::TFormButtons* bar, std::function<void(int block)> Load,
                QObject* parent = nullptr);

  // A first load: block -1.
  void FirstLoad();
  // The page shown loads again (after a save); without pages, a first load.
  void ReloadPage();
  int Block() const { return block_; }
  void ApplyReply(int pages);

 private:
  void PageClicked();

  core::windows::TFormButtons* bar_;
  std::function<void(int)> load_;
  int block_ = -1;
};

}  // namespace zr::apps
