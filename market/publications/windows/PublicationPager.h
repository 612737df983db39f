// The pager of the two publication lists: their text ends in " Pages.)",
// and after an edit they reload the page shown.
#pragma once

#include <QObject>
#include <functional>

class QBoxLayout;
class QWidget;

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::market {

class TPublicationPager final : public QObject {
  Q_OBJECT

 public:
  // The bar is made into `place`, hidden; Load(block) starts the window's
  // load of that block.
  TPublicationPager(QWidget* owner, QBoxLayout* place, std::function<void(int block)> Load);

  void FirstLoad();
  // The page shown, with its loading text; a first load while hidden.
  void ReloadPage();
  // The bar after the reply to the last load started; the next load is a
  // first one unless a page is chosen.
  void ApplyReply(int pages);
  int Block() const { return block_; }
  core::windows::TFormButtons& Bar() { return *bar_; }

 private:
  void LoadPage(int page);

  core::windows::TFormButtons* bar_;
  std::function<void(int)> load_;
  int block_ = -1;
};

}  // namespace zr::market
