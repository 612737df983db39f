// The frame of the core's windows: one that draws its own header has no
// system title bar but a border line of its own, is dragged by its header
// and its body, and its own close button closes it; one without keeps the
// system's frame.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "core/windows/BorderRoom.h"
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
    if (row.OwnHeader) {
      EXPECT_EQ(test::OwnFrameFaults(*window), QStringList());
    }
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

// A form whose rows have no margins of their own, as a designer's form
// leaves them: the header panel still runs under the line from rim to rim,
// while each control of the body, the grid and the footer keeps clear of it.
TEST(WindowChrome, TheOwnBorderSetsInTheRowsButNotTheHeaderPanel) {
  QDialog dialog;
  auto* rows = new QVBoxLayout(&dialog);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* header = new QFrame;
  (new QHBoxLayout(header))->addWidget(new QLabel(QStringLiteral("Bill details")));
  auto* body = new QWidget;
  auto* fields = new QFormLayout(body);
  fields->setContentsMargins(0, 0, 0, 0);
  fields->addRow(QStringLiteral("Currency"), new QComboBox);
  auto* footer = new QWidget;
  auto* buttons = new QHBoxLayout(footer);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addStretch();
  buttons->addWidget(new QPushButton(QStringLiteral("Transfer")));
  rows->addWidget(header);
  rows->addWidget(body);
  rows->addWidget(new QTableWidget(2, 2), 1);
  rows->addWidget(footer);
  PrepareDialogWindow(&dialog);
  dialog.resize(300, 260);
  dialog.show();
  const auto inDialog = [&dialog](const QWidget* w) {
    return QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size());
  };
  EXPECT_EQ(inDialog(header).left(), 0);
  EXPECT_EQ(inDialog(header).right(), dialog.width() - 1);
  const QRect clear = dialog.rect().adjusted(kBorderClearance, kBorderClearance, -kBorderClearance,
                                             -kBorderClearance);
  for (const QWidget* control : {static_cast<QWidget*>(dialog.findChild<QComboBox*>()),
                                 static_cast<QWidget*>(dialog.findChild<QTableWidget*>()),
                                 static_cast<QWidget*>(dialog.findChild<QPushButton*>())})
    EXPECT_TRUE(clear.contains(inDialog(control))) << control->metaObject()->className();
  // Shown again, nothing moves further in.
  const QRect table = inDialog(dialog.findChild<QTableWidget*>());
  dialog.hide();
  dialog.show();
  EXPECT_EQ(inDialog(dialog.findChild<QTableWidget*>()), table);
}

}  // namespace
}  // namespace zr::core::windows
