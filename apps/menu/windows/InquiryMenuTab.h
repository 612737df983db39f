// The "Menu" tab of the inquiry editor: the menu's columns as list views,
// the entry row above them and the row operations.
#pragma once

#include <memory>

#include "apps/common/windows/ItemTab.h"
#include "apps/menu/InquiryMenu.h"

namespace Ui {
class TInquiryMenuTab;
}

namespace zr::apps {

class TInquiryMenuTab final : public TItemTab<TInquiryMenu> {
  Q_OBJECT

 public:
  explicit TInquiryMenuTab(QWidget* parent = nullptr);
  ~TInquiryMenuTab() override;

  TInquiryMenu& Menu() { return table_; }
  Ui::TInquiryMenuTab& Form() { return *ui_; }

 private:
  std::unique_ptr<Ui::TInquiryMenuTab> ui_;
};

}  // namespace zr::apps
