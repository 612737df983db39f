/*
 * Ties a search window's button, text box and page bar to one pager, so a click and Enter both
 * start the same first load.
 */
#include "social/relations/windows/SearchPager.h"

#include <QAbstractButton>
#include <QLineEdit>

#include "apps/common/windows/PagerBinding.h"
#include "core/windows/FormButtons.h"

namespace zr::social::relations {

apps::TPagerBinding* BindSearchPager(core::windows::TFormButtons* bar, QAbstractButton* go,
                                     QLineEdit* search, std::function<void(int block)> Load,
                                     QObject* owner) {
  auto* pager = new apps::TPagerBinding(bar, std::move(Load), owner);
  bar->hide();
  // With the pager as receiver, both connections end when it is destroyed.
  QObject::connect(go, &QAbstractButton::clicked, pager, &apps::TPagerBinding::FirstLoad);
  QObject::connect(search, &QLineEdit::returnPressed, pager, &apps::TPagerBinding::FirstLoad);
  return pager;
}

}  // namespace zr::social::relations
