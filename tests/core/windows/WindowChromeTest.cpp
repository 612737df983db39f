// The frame of the core's windows: one that draws its own header has no
// system title bar but a border line of its own, is dragged by its header
// and its body, and its own close button closes it; one without keeps the
// system's frame.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <functional>
#include <memory>

#include "core/windows/CalendarRH.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EcranPatienterTraitement.h"
#include "core/windows/Messsages.h"
#include "core/windows/OUINON.h"
#include "core/windows/PictureResizer.h"
#include "core/windows/ZRGridTotal.h"
#include "core/windows/pickers/AccountItemSelect.h"
#include "core/windows/pickers/AccountSearch.h"
#include "tests/support/core/windows/OwnFrame.h"
#include "tests/support/core/windows/PointerDrag.h"

namespace zr::core::windows {
namespace {

const QPoint kWindowAt(60, 50);
const QPoint kMovedBy(37, 23);

struct TChromeCase {
  const char* Name;
  std::function<std::unique_ptr<QWidget>()> Make;
  bool OwnHeader;
  // Where the user presses to drag: named panels, or the window's own margin.
  std::vector<const char*> PressedOn;
  const char* CloseButton;
};

template <class Window>
std::unique_ptr<QWidget> Make() {
  return std::make_unique<Window>();
}

const std::vector<TChromeCase>& ChromeCases() {
  static const std::vector<TChromeCase> cases = {
      {"message box", &Make<TMesssages>, true, {"PanelHeader", "PanelFooter"}, "CornerButton3"},
      {"yes/no", &Make<TOUINON>, true, {"PanelHeader", "PanelFooter"}, "CornerButton3"},
      {"date picker", &Make<TCalendarRH>, true, {"PanelHeader", "PanelMois"}, "CornerButton3"},
      {"picture resizer", &Make<TPictureResizer>, true, {"PanelHeader", "PanelFooter"}, "BClose"},
      {"busy screen", &Make<TEcranPatienterTraitement>, true, {"PanelHeader", "PanelBody"}, ""},
      {"account search",
       &Make<TAccountSearch>,
       true,
       {"PanelHeader", "LabelAccount"},
       "BTitleClose"},
      {"item select", &Make<TAccountItemSelect>, true, {"PanelHeader", "TextInfos"}, "BTitleClose"},
      {"grid totals", &Make<TZRGridTotal>, false, {""}, "BClose"},
  };
  return cases;
}

TEST(WindowChrome, OwnHeaderMeansFramelessDraggedAndClosable) {
  std::unique_ptr<QObject> watcher(DragEveryWindow(*qApp));
  for (const TChromeCase& row : ChromeCases()) {
    SCOPED_TRACE(row.Name);
    std::unique_ptr<QWidget> window = row.Make();
    EXPECT_EQ(window->windowFlags().testFlag(Qt::FramelessWindowHint), row.OwnHeader);
    window->move(kWindowAt);
    window->show();
    if (row.OwnHeader) EXPECT_EQ(test::OwnFrameFaults(*window), QStringList());
    for (const char* name : row.PressedOn) {
      SCOPED_TRACE(name);
      QWidget* panel =
          *name ? window->findChild<QWidget*>(QString::fromLatin1(name)) : window.get();
      ASSERT_TRUE(panel);
      const QPoint before = window->pos();
      test::PointerDrag(*panel, test::OwnBackground(*panel), kMovedBy);
      EXPECT_EQ(window->pos(), before + kMovedBy);
    }
    if (*row.CloseButton) {
      auto* close = window->findChild<QAbstractButton*>(QString::fromLatin1(row.CloseButton));
      ASSERT_TRUE(close);
      close->click();
      EXPECT_FALSE(window->isVisible());
    }
  }
}

}  // namespace
}  // namespace zr::core::windows
