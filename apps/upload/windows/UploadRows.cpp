// The uploader windows' rows.
#include "apps/upload/windows/UploadRows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

#include "core/windows/WindowFit.h"

namespace zr::apps {
namespace {

constexpr int kMaxGrowHeight = 650;
constexpr int kMoveUpBelow = 100;

// The list's box is never lower than one row with its margins: a row cut
// at the top and bottom hides its description. The window grows with it.
void KeepOneRowWhole(QWidget& host, QWidget& row) {
  QWidget* viewport = host.parentWidget();
  auto* box = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
  if (!box) return;
  const QMargins margins = host.layout()->contentsMargins();
  const int whole =
      row.sizeHint().height() + margins.top() + margins.bottom() + 2 * box->frameWidth();
  if (box->minimumHeight() < whole) box->setMinimumHeight(whole);
}

}  // namespace

void PlaceUploadRow(QDialog& window, QWidget& host, const TUploadRowControls& row, int index,
                    const TUploadRowActions& actions) {
  auto* layout = static_cast<QBoxLayout*>(host.layout());
  layout->insertWidget(layout->count() - 1, row.Row);
  row.Row->show();  // now, not at the next event: the list's height counts it at once
  QObject::connect(row.Reload, &QPushButton::clicked, &window,
                   [reload = actions.Reload, index] { reload(index); });
  QObject::connect(row.Cancel, &QPushButton::clicked, &window,
                   [cancel = actions.Cancel, index] { cancel(index); });
  QObject::connect(row.Hd, &QCheckBox::toggled, &window,
                   [change = actions.ChangeHd, index] { change(index); });
  KeepOneRowWhole(host, *row.Row);
  if (QLayout* whole = window.layout()) whole->activate();
  if (window.height() >= kMaxGrowHeight || index == 0) {
    core::windows::FitToScreen(&window);
    return;
  }
  const int grow = row.Row->sizeHint().height();
  window.resize(window.width(), window.height() + grow);
  if (window.y() > kMoveUpBelow) window.move(window.x(), window.y() - grow);
  // Grown and risen, but never past the screen's free area.
  core::windows::FitToScreen(&window);
}

void ShowUploadEnd(QLabel& end, QPushButton& reload, bool arrived) {
  end.setText(arrived ? QStringLiteral("OK") : QStringLiteral("Failed"));
  end.setProperty("Picture", arrived ? QStringLiteral("ImageOk") : QStringLiteral("ImageNO"));
  end.show();
  reload.setVisible(!arrived);
}

void ScrollToLastRow(QScrollArea& box) {
  QLayout* rows = box.widget() ? box.widget()->layout() : nullptr;
  if (!rows) return;
  // The box takes its list's new height now rather than at its next layout pass.
  QEvent relayout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(&box, &relayout);
  rows->activate();
  for (int i = rows->count() - 1; i >= 0; --i)
    if (QWidget* row = rows->itemAt(i)->widget(); row && !row->isHidden())
      return box.ensureWidgetVisible(row, 0, 0);
}

void KeepSwitchOn(QCheckBox& box) {
  box.blockSignals(true);
  box.setChecked(true);
  box.blockSignals(false);
}

}  // namespace zr::apps
