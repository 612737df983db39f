// The uploader windows' rows.
#include "apps/upload/windows/UploadRows.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zr::apps {
namespace {

constexpr int kMaxGrowHeight = 650;
constexpr int kMoveUpBelow = 100;

}  // namespace

void PlaceUploadRow(QDialog& window, QWidget& host, const TUploadRowControls& row, int index,
                    const TUploadRowActions& actions) {
  auto* layout = static_cast<QBoxLayout*>(host.layout());
  layout->insertWidget(layout->count() - 1, row.Row);
  QObject::connect(row.Reload, &QPushButton::clicked, &window,
                   [reload = actions.Reload, index] { reload(index); });
  QObject::connect(row.Cancel, &QPushButton::clicked, &window,
                   [cancel = actions.Cancel, index] { cancel(index); });
  QObject::connect(row.Hd, &QCheckBox::toggled, &window,
                   [change = actions.ChangeHd, index] { change(index); });
  if (window.height() >= kMaxGrowHeight || index == 0) return;
  const int grow = row.Row->sizeHint().height();
  window.resize(window.width(), window.height() + grow);
  if (window.y() > kMoveUpBelow) window.move(window.x(), window.y() - grow);
}

void ShowUploadEnd(QLabel& end, QPushButton& reload, bool arrived) {
  end.setText(arrived ? QStringLiteral("OK") : QStringLiteral("Failed"));
  end.setProperty("Picture", arrived ? QStringLiteral("ImageOk") : QStringLiteral("ImageNO"));
  end.show();
  reload.setVisible(!arrived);
}

void KeepSwitchOn(QCheckBox& box) {
  box.blockSignals(true);
  box.setChecked(true);
  box.blockSignals(false);
}

}  // namespace zr::apps
