// Page-window arithmetic of the list windows' pager bar: which page numbers
// the five page buttons show, the current page, the arrows' states and focus.
#pragma once

namespace zr::core::windows {

class TPagerLogic final {
 public:
  static constexpr int kPageButtons = 5;

  int NBPages() const { return nbPages_; }
  int Step() const { return step_; }
  int UsePages() const { return usePages_; }
  int PageIndex() const { return pageIndex_; }

  // The page count: shows min(n, 5) buttons numbered from 1.
  void SetNBPage(int n);
  void SetPas(int n);
  // Owners pick the page they load (usually 1 on a fresh load).
  void SetPageIndex(int page) { pageIndex_ = page; }

  // Navigation; the caller fires the bar's click after each.
  void PressPage(int button);  // 0-based button index
  void Previous();
  void Next();
  void First();
  void Last();

  bool PageButtonVisible(int button) const { return button >= 0 && button < usePages_; }
  int PageNumber(int button) const { return start_ + button; }
  bool FirstEnabled() const { return firstEnabled_; }
  bool PreviousEnabled() const { return previousEnabled_; }
  bool NextEnabled() const { return nextEnabled_; }
  bool LastEnabled() const { return lastEnabled_; }
  // The page button holding the focus, -1 when none does.
  int FocusedButton() const { return focused_; }

 private:
  int Half() const { return usePages_ / 2; }
  bool Shown(int page) const { return page >= start_ && page < start_ + usePages_; }
  int LastButton() const { return usePages_ - 1; }
  void Shift(int k);
  void SetBackArrows(bool enabled);
  void SetForwardArrows(bool enabled);
  void MoveWindowBack();
  void MoveWindowForward();

  int nbPages_ = 7;
  int step_ = 1;
  int usePages_ = 0;
  int pageIndex_ = 1;
  int start_ = 1;
  int focused_ = -1;
  bool firstEnabled_ = false;
  bool previousEnabled_ = false;
  bool nextEnabled_ = false;
  bool lastEnabled_ = false;
};

}  // namespace zr::core::windows
