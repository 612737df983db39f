// The groups panel's row (edit icon and the group's title), also the row of
// the messenger's chat groups, and one member picture of the group header.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <functional>

#include "social/page/ZRSession.h"
#include "social/page/panels/GroupPanel.h"

namespace zr::social::page::panels {

class TDataRepeaterGroupItem final : public QFrame, public IPageRow {
  Q_OBJECT

 public:
  TDataRepeaterGroupItem(const TGroupRow& row, int DisplayIndex, QWidget* PanelLayer);
  ~TDataRepeaterGroupItem() override;

  void Hide() override { hide(); }
  qint64 GroupID() const { return groupID_; }
  int DisplayIndex() const { return displayIndex_; }
  QLabel* TextGroupName() const { return textGroupName_; }
  QLabel* ImageLeft() const { return imageLeft_; }
  QFrame* ShapeNewMsg() const { return shapeNewMsg_; }
  QWidget* PanelLayer() const { return panelLayer_; }

  // The messenger list's side: a clicked row opens the group's chat, its
  // member strip the group's confirmed members.
  void ContactSelect();
  void ConfirmedMembers();
  // The member strip the messenger list gives the row; a click on it
  // runs ConfirmedMembers.
  void SetImagesGroupMembers(QWidget* strip);
  QWidget* ImagesGroupMembers() const { return imagesGroupMembers_; }

  bool Loaded = false;
  bool NewMessages = false;

  std::function<void(TDataRepeaterGroupItem&)> BOpenClick;
  std::function<void(TDataRepeaterGroupItem&)> BModifyClick;
  // The chat strip's side of ContactSelect: the messenger panel slides out,
  // its message alert stops and the chat opens.
  std::function<void(const TGroupChatSelect&)> OpenGroupChat;

 private:
  QLabel* imageLeft_;
  QLabel* textGroupName_;
  QFrame* shapeNewMsg_;
  QWidget* panelLayer_;
  QPointer<QWidget> imagesGroupMembers_;
  qint64 groupID_;
  int displayIndex_;
};

// Owns no widget itself: its picture sits in the member panel and leaves
// through the deferred release.
class TDataRepeaterGroupMember final : public QObject, public IPageRow {
  Q_OBJECT

 public:
  TDataRepeaterGroupMember(TGroupMember member, qint64 GroupID, int DisplayIndex,
                           QWidget* ParentLayer);
  ~TDataRepeaterGroupMember() override;

  void Hide() override;
  const TGroupMember& Member() const { return member_; }
  qint64 GroupID() const { return groupID_; }
  int DisplayIndex() const { return displayIndex_; }
  QLabel* ImageLeft() const { return imageLeft_; }

  std::function<void(const TGroupMember&)> BOpenClick;

 private:
  TGroupMember member_;
  qint64 groupID_;
  int displayIndex_;
  QPointer<QLabel> imageLeft_;
};

}  // namespace zr::social::page::panels
