// The pager of a paged list window with a search box: hidden until a reply,
// a first load on "Go" or Enter in the box, a page click loading its block.
#pragma once

#include <functional>

class QAbstractButton;
class QLineEdit;
class QObject;

namespace zr::core::windows {
class TFormButtons;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::relations {

// The binding is owned by `owner`; Load(block) starts the window's load.
apps::TPagerBinding* BindSearchPager(core::windows::TFormButtons* bar, QAbstractButton* go,
                                     QLineEdit* search, std::function<void(int block)> Load,
                                     QObject* owner);

}  // namespace zr::social::relations
