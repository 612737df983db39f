// The group row and the member picture.
#include "social/page/panels/windows/GroupRows.h"

#include <QHBoxLayout>
#include <QStyle>

#include "core/images/windows/PictureRelease.h"
#include "core/windows/OnClick.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/PageClicks.h"

namespace zr::social::page::panels {

// Builds the one-line group row and the member thumbnail, and turns clicks on them into callbacks
// that their owner assigns. The callbacks are tested when the click comes, so one that is unset
// makes the click do nothing. The click handlers hold a pointer to the row object, while some of
// the clicked widgets belong to other parents. Both destructors therefore clear those clicks
// before they hand their picture to the release helper.
TDataRepeaterGroupItem::TDataRepeaterGroupItem(const TGroupRow& row, int DisplayIndex,
                                               QWidget* PanelLayer)
    : QFrame(PanelLayer),
      panelLayer_(PanelLayer),
      groupID_(row.GroupID),
      displayIndex_(DisplayIndex) {
  setFixedHeight(25);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(5, 0, 5, 2);
  shapeNewMsg_ = new QFrame(this);
  shapeNewMsg_->setObjectName(QStringLiteral("ShapeNewMsg"));
  shapeNewMsg_->setFixedSize(8, 8);
  shapeNewMsg_->setStyleSheet(
      QStringLiteral("#ShapeNewMsg { background-color: #F78619; border-radius: 4px; }"));
  shapeNewMsg_->hide();
  layout->addWidget(shapeNewMsg_);
  imageLeft_ = new QLabel(this);
  imageLeft_->setObjectName(QStringLiteral("ImageLeft"));
  imageLeft_->setFixedSize(24, 19);
  imageLeft_->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(16, 16));
  imageLeft_->setToolTip(QStringLiteral("Modify"));
  textGroupName_ = new QLabel(row.Title, this);
  textGroupName_->setObjectName(QStringLiteral("TextGroupName"));
  // Keeps a title that contains markup from being rendered as rich text.
  textGroupName_->setTextFormat(Qt::PlainText);
  textGroupName_->setStyleSheet(QStringLiteral("color: #333333; font-family: Tahoma;"));
  layout->addWidget(imageLeft_);
  layout->addWidget(textGroupName_, 1);
  OnPageClick(imageLeft_, [this] {
    if (BModifyClick) BModifyClick(*this);
  });
  OnPageClick(textGroupName_, [this] {
    if (BOpenClick) BOpenClick(*this);
  });
}

TDataRepeaterGroupItem::~TDataRepeaterGroupItem() {
  // The strip is not a child of this row and its handler captures the row, so the click must go
  // before the row does.
  core::windows::OnClick(imagesGroupMembers_, {});
  core::windows::ReleasePicture(imageLeft_);
}

void TDataRepeaterGroupItem::ContactSelect() {
  // The mark is cleared even when no OpenGroupChat is set.
  shapeNewMsg_->hide();
  if (OpenGroupChat) OpenGroupChat({.ContactName = textGroupName_->text(), .UserID = groupID_});
}

void TDataRepeaterGroupItem::ConfirmedMembers() {
  const auto& relations = PageNeighbours().Relations;
  if (!relations) return;
  // The filters are set before the load starts, so that they already stand when the members are
  // asked for.
  relations->PresetGroupMemberFilters(ConfirmedMembersFilters());
  relations->LoadGroupMembers(groupID_);
}

void TDataRepeaterGroupItem::SetImagesGroupMembers(QWidget* strip) {
  // Detaches the earlier strip first; otherwise a click on it would still run ConfirmedMembers for
  // this row.
  core::windows::OnClick(imagesGroupMembers_, {});
  imagesGroupMembers_ = strip;
  OnPageClick(strip, [this] { ConfirmedMembers(); });
}

TDataRepeaterGroupMember::TDataRepeaterGroupMember(TGroupMember member, qint64 GroupID,
                                                   int DisplayIndex, QWidget* ParentLayer)
    : member_(std::move(member)), groupID_(GroupID), displayIndex_(DisplayIndex) {
  imageLeft_ = new QLabel(ParentLayer);
  imageLeft_->setObjectName(QStringLiteral("ImageLeft"));
  imageLeft_->setFixedSize(46, 43);
  imageLeft_->setScaledContents(true);
  imageLeft_->setStyleSheet(QStringLiteral("background-color: #e9ebee; margin: 1px;"));
  // Reads member_ because the parameter was already moved from in the initializer list.
  imageLeft_->setToolTip(member_.ZRUserHeader.AccountHolderName);
  imageLeft_->setProperty("Tag", member_.ZRUserHeader.AccountID);
  OnPageClick(imageLeft_, [this] {
    if (BOpenClick) BOpenClick(member_);
  });
}

// The picture may outlive the row: its click goes with the row.
TDataRepeaterGroupMember::~TDataRepeaterGroupMember() {
  core::windows::OnClick(imageLeft_, {});
  core::windows::ReleasePicture(imageLeft_);
}

void TDataRepeaterGroupMember::Hide() {
  // The picture belongs to the panel's widget tree and may already be deleted, in which case the
  // QPointer is null.
  if (imageLeft_) imageLeft_->hide();
}

}  // namespace zr::social::page::panels
