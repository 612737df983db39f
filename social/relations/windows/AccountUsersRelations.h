// "Relations": the signed-in user's confirmed relations, pending requests
// and suggestions side by side, with each row's actions.
#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/neighbours/ISocialWindows.h"
#include "social/page/neighbours/FeedServices.h"
#include "social/relations/RelationRequests.h"
#include "social/relations/UsersSearchRequests.h"

class QScrollArea;
class QTimer;

namespace Ui {
class TAccountUsersRelations;
}

namespace zr::social::relations {

class TContactsRowPool;
class TDataRepeaterContacts;
struct TRowState;

// The windows the rows open; each defaults to the registered window.
struct TRelationsOpeners {
  // The relation request dialog: 1 submitted, 0 refused, -1 left.
  std::function<int(qint64 UserIDRight, qint64 AccountIDRight)> Invite;
  std::function<void(qint64 ContactUserID, const QString& ContactName)> Message;
  core::home::TPictureLoader Pictures;
  std::function<void(const core::neighbours::TSocialPageTarget&)> SocialPage;
  std::function<void(const page::TViewerOpening&)> Viewer;
};

class TAccountUsersRelations final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountUsersRelations(TRelationsOpeners openers = {}, QWidget* parent = nullptr);
  ~TAccountUsersRelations() override;

  // Shows modally; true when a relation was accepted or switched.
  bool Open(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
            qint64 UserProfileImageID);
  void Prepare(qint64 AccountID, qint64 UserID, qint64 AccountProfileImageID,
               qint64 UserProfileImageID);

  Ui::TAccountUsersRelations& Form() { return *ui_; }
  // Any list or search loading.
  bool Busy() const;
  // Only the rows near the visible part of a list exist, in list order;
  // scrolling binds them to other records.
  const std::vector<TDataRepeaterContacts*>& Rows(TRelationList list) const;
  bool Validated = false;

  // Records below the list's last row, waiting for the list to scroll there.
  size_t RowsWaiting(TRelationList list) const;

  // Shows rows read elsewhere as the list's newest load (the long-list bench).
  void ShowList(TRelationList list, std::vector<TRelationRecord> rows);

  void ActionLoadtContactsOK() { LoadList(TRelationList::Confirmed); }
  void ActionLoadtContactsPending() { LoadList(TRelationList::Pending); }
  void ActionLoadtContactsSuggestion() { LoadList(TRelationList::Suggestions); }

  // "Go" and the social page's search box: a new search of the typed text;
  // nothing while a search runs.
  void BSearchClick();
  void ActionSearch();
  bool SearchDisplaying() const { return searchDisplaying_; }
  // Search rows are kept and reused; only the first SearchRowsShown() show.
  const std::vector<TDataRepeaterContacts*>& SearchRows() const { return searchRows_; }
  int SearchRowsShown() const { return searchShown_; }
  void ClosePreview();
  void CloseSearch();
  // The hover preview's timer (the pointer resting on a publication result).
  const QTimer& PreviewTimer() const { return *previewTimer_; }

 private:
  struct TListState {
    std::vector<TRelationRecord> Records;
    std::vector<TRowState> States;  // one per record
    std::unique_ptr<TContactsRowPool> Pool;
    int Generation = 0;
    bool Loading = false;
  };
  // A record as a request's completion finds it again: a newer load of
  // its list leaves it behind.
  struct TRecordRef {
    TRelationList List;
    int Generation;
    size_t Item;
  };

  void LoadList(TRelationList list);
  void ClearList(TRelationList list);
  void ListLoaded(TRelationList list, int generation,
                  std::optional<std::vector<TRelationRecord>> rows);
  void BindRow(TRelationList list, TDataRepeaterContacts& row, size_t item);
  TRecordRef RefOf(const TDataRepeaterContacts& row);
  // Changes a record's state and shows it on its row if one is bound.
  void UpdateRecord(const TRecordRef& ref, const std::function<void(TRowState&)>& change);
  void RemoveRecord(const TRecordRef& ref);
  QScrollArea* ListScroll(TRelationList list) const;
  void ShowLoading(TRelationList list, bool on);
  QWidget* ListBox(TRelationList list) const;
  TListState& State(TRelationList list) { return lists_[size_t(list)]; }

  void RowAction(TDataRepeaterContacts& row);
  void RowSwitched(TDataRepeaterContacts& row);
  void Accept(TDataRepeaterContacts& row);
  void Cancel(TDataRepeaterContacts& row);
  void Invite(TDataRepeaterContacts& row);

  void SetupSearch();
  void ReclaimSearchPanel();
  void ShowSearchResults(bool shown);
  void FitBorrowedSearchPanel();
  void SearchTextChanged(const QString& text);
  void SearchPageClicked();
  void HideSearchRows();
  int SearchKind() const;
  void SearchLoaded(std::optional<TSearchPage> page);
  void DisplaySearch(TSearchPage page);
  TDataRepeaterContacts& SearchRow(size_t i);
  void OpenResult(TDataRepeaterContacts& row);
  void ResultAction(TDataRepeaterContacts& row);
  void Subscribe(TDataRepeaterContacts& row);
  void ShowStrips(TDataRepeaterContacts& row);
  void PreviewPublication(TDataRepeaterContacts& row, qint64 photo);
  void PreviewTimerFired();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::unique_ptr<Ui::TAccountUsersRelations> ui_;
  TRelationsOpeners openers_;
  std::array<TListState, 3> lists_;
  qint64 AccountID_ = 0;
  qint64 UserID_ = 0;
  qint64 AccountProfileImageID_ = 0;
  qint64 UserProfileImageID_ = 0;

  std::vector<TDataRepeaterContacts*> searchRows_;
  int searchShown_ = 0;
  // The borrowed panel's width: the list alone or with a preview beside it.
  int searchWidth_ = 428;
  bool searchDisplaying_ = false;
  int block_ = -1;
  qint64 nbResult_ = 0;
  QTimer* previewTimer_ = nullptr;
  int previewRow_ = -1;
  qint64 previewPhoto_ = 0;
  // What the page previews in the search panel; the panel may be borrowed.
  QPointer<QWidget> previewHolder_;
};

}  // namespace zr::social::relations
