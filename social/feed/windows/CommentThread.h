// An activity item's comment thread: its pages loaded in the background and
// shown as blocks placed by comment number, the item grown with them, and
// the user's own comments (typed, sponsored, spoken) added and posted.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "platform/settings/RegionalSettings.h"
#include "social/feed/CommentBlock.h"
#include "social/feed/CommentListRequests.h"
#include "social/feed/CommentRows.h"
#include "social/feed/CommentTags.h"

class QFrame;

namespace Ui {
class ActivityItem;
}

namespace zr::social::feed {

struct TActivityRecord;

// The signed-in user as the thread sees it.
struct TCommentViewer {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 UserIDRoot = 0;
  qint64 ActivitiesAlbumID = 0;
  QString AccountName;
  QDateTime Now;
  settings::FormatSettings Format = settings::FormatSettings::Invariant();
};

struct TCommentServices {
  std::function<TCommentViewer()> Viewer;
  std::function<TRelations()> Relations;
  // Runs the page's request in the background and hands the page (none on
  // failure) to `done` on the main thread while `owner` lives.
  std::function<void(QObject* owner, const TCommentListArgs& args,
                     std::function<void(std::optional<TCommentPage>)> done)>
      GetCommentList;
  core::home::TPictureLoader Pictures;
  // The counters load of a record; its report reaches the record's page.
  std::function<void(std::shared_ptr<core::TSocialRecords>)> LoadSocialRecords;
};

// The signed-in session's viewer and relations, the request on the session's road.
TCommentServices SessionCommentServices();

class TCommentThread final : public QObject, public ICommentThreadHost {
  Q_OBJECT

 public:
  TCommentThread(QObject* item, TActivityRecord& record, Ui::ActivityItem& ui, QFrame* layer,
                 QObject* parentForm, TCommentServices services);
  ~TCommentThread() override;

  void LoadComments();
  void GetCommentList();
  // The completion of a page: retries a failed one, shows the rows of another.
  void CommentListDone(std::optional<TCommentPage> page);
  // The NBCommentsNew rows held in Fields, one block each.
  void ShowCommentRows();
  int AddCommentDIV(const QString& Comment, bool TopButtom);
  void RepositionCommentsDiv(int CommentDisplayIndex);
  void ResizeCommentDIV(int DisplayIndex) override;
  void DoInstantComments();
  void AddCommentTypes();
  void AddCommentWave(const QString& recording);
  void TextTypeResize();
  void EditSocialCommentChangeTracking();
  // Enter posts the input unless it holds only blanks and line breaks.
  void EditSocialCommentEnter();

  std::vector<std::unique_ptr<ICommentBlock>> DataRepeaterComment;
  TCommentPage Fields;

 private:
  bool ShowRow(const TCommentRow& row);
  void ShowSponsor(ICommentBlock& block, const QString& amountText);
  void FocusAfterPage();
  void Restack();
  void ShowCommentCount(int shown);
  TCommentListArgs ListArgs() const;

  QObject* item_;
  TActivityRecord& r_;
  Ui::ActivityItem& ui_;
  // The item's layer: a page that arrives after it went shows nowhere.
  QPointer<QFrame> layer_;
  QObject* parentForm_;
  TCommentServices services_;
};

// The block's picture and sponsor parts after its comment was stored, shared
// with the page's posting report.
void ShowSponsorPanel(ICommentBlock& block, const QString& amountText);
void ShowCommentPicture(ICommentBlock& block);
// A block filled from its row: author, date line, counters, picture, voice
// note, mentions, sponsoring and the focus style.
void FillCommentBlock(ICommentBlock& block, const TCommentRow& row, TActivityRecord& record,
                      const TCommentViewer& viewer, const core::home::TPictureLoader& pictures);
void AskCommentPicture(const core::home::TPictureLoader& pictures, QObject* label, qint64 ItemID,
                       int ItemType, int ThumbNumber, qint64 ImageID, bool DisplayLoading,
                       int placeholder);

}  // namespace zr::social::feed
