// The reply editor in a comment block's footer: the reply typed with
// mentions, emoticons, a picture or a voice note, shown at once as a reply
// block and then posted.
#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "social/feed/windows/CommentThread.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;

namespace Ui {
class CommentReplyFooter;
}

namespace zr::social::feed {

class TDataRepeaterComment;
class TRelationTagBar;

class TCommentReplyEditor final : public QObject {
  Q_OBJECT

 public:
  TCommentReplyEditor(TDataRepeaterComment& block, QWidget* layer, TCommentServices services);
  ~TCommentReplyEditor() override;

  // DoCommentReply: opens the footer once, then only focuses the memo.
  void DoCommentReply();
  bool Opened() const;
  QFrame* PanelSocialFooter() const;
  Ui::CommentReplyFooter& Controls() const { return *ui_; }
  QMenu* PopupMenuCommentOptions() const { return menu_; }

  void EditSocialCommentChangeTracking();
  // Enter in the memo.
  void EditSocialCommentEnter();
  // Builds the reply block from the memo and posts it.
  void AddCommentTypes();
  void OptionPopup();
  void UploadCommentImage();
  void OptionAddRelation();
  void ClearingEditChangeTrackingAddRelation();
  void OptionAddRelationInsert();
  void OptionAddRelationCancel();
  void OptionAddEmotions();
  void EmotionOnClick(const QString& styleName);
  void AddCommentWave();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextTypeResize();
  TRelations Relations() const;
  TCommentViewer Viewer() const;

  TDataRepeaterComment& block_;
  TCommentServices services_;
  std::unique_ptr<Ui::CommentReplyFooter> ui_;
  QFrame* footer_ = nullptr;
  QMenu* menu_ = nullptr;
  TRelationTagBar* tagBar_ = nullptr;
  QFrame* emotions_ = nullptr;
  std::vector<QLabel*> emotionPictures_;
};

}  // namespace zr::social::feed
