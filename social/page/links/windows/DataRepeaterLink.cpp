// The linked account's row and its clicks.
#include "social/page/links/windows/DataRepeaterLink.h"

#include <QEvent>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "social/page/windows/PageClicks.h"
#include "ui_DataRepeaterLink.h"

namespace zr::social::page::links {

using core::home::Swallowed;

// Builds one linked account's row inside the list's container and turns its mouse events into
// calls to the three handlers, passing itself along. The link's values are copied into public
// fields, which the handlers read later. The frame belongs to the Qt parent and is held by a
// QPointer, so either the row or the container may go first. An empty handler makes its event do
// nothing.
TDataRepeaterLink::TDataRepeaterLink(QWidget* LayerParent, const TLinkRow& link, int index,
                                     THandlers handlers)
    : ui_(std::make_unique<Ui::DataRepeaterLink>()),
      layer_(new QFrame(LayerParent)),
      handlers_(std::move(handlers)) {
  ui_->setupUi(layer_);
  layer_->setObjectName(QStringLiteral("PanelLink%1").arg(index));
  NEng = link.NEng;
  AccountIDLink = link.AccountIDLink;
  UserIDLink = link.UserIDLink;
  ListIndex = index;
  Name = link.Name;
  ui_->TextLinkName->setText(link.Name);
  // Rows go above the list's closing stretch.
  if (auto* rows = qobject_cast<QVBoxLayout*>(LayerParent->layout()))
    rows->insertWidget(std::max(0, rows->count() - 1), layer_);
  // The row is one stop: its picture, name and badge pass their clicks to it.
  OnPageClick(layer_, [this] {
    if (handlers_.OnClick) handlers_.OnClick(*this);
  });
  // Qt sends Enter to each widget by itself, so both the badge's frame and its count are watched.
  for (QWidget* badge :
       {static_cast<QWidget*>(ui_->RoundRectLink), static_cast<QWidget*>(ui_->TextLinkNotif)})
    badge->installEventFilter(this);
  connect(ui_->BLinkDelete, &QPushButton::clicked, this, [this] {
    Swallowed([this] {
      if (handlers_.DoDelete) handlers_.DoDelete(*this);
    });
  });
  layer_->show();
}

// layer_ is null if the container has already deleted the frame. Otherwise deleteLater puts off
// the deletion, so that an event still being handled by the frame can finish.
TDataRepeaterLink::~TDataRepeaterLink() {
  Swallowed([this] {
    if (!layer_) return;
    layer_->hide();
    layer_->deleteLater();
  });
}

void TDataRepeaterLink::Hide() {
  if (layer_) layer_->hide();
}

void TDataRepeaterLink::SetNotifs(QStringList texts) {
  // The texts are kept whole because the preview lists them; the badge gets only their number, "3"
  // for three texts.
  iDataBufferNotifs = std::move(texts);
  if (iDataBufferNotifs.isEmpty()) return;
  ui_->TextLinkNotif->setText(QString::number(iDataBufferNotifs.size()));
  ui_->RoundRectLink->show();
}

QLabel* TDataRepeaterLink::ImageLink() const {
  return ui_->ImageLink;
}
QLabel* TDataRepeaterLink::TextLinkNotif() const {
  return ui_->TextLinkNotif;
}
QFrame* TDataRepeaterLink::RoundRectLink() const {
  return ui_->RoundRectLink;
}

// The pointer over the badge previews the texts.
bool TDataRepeaterLink::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Enter)
    Swallowed([this] {
      if (handlers_.RoundPreviewEnter) handlers_.RoundPreviewEnter(*this);
    });
  // False lets the event go on to the badge, which still handles it as usual.
  return false;
}

}  // namespace zr::social::page::links
