// Who acted on an item: fans, sharers, sponsors or commenters, one row each,
// paged, with a search; shown modeless and closed on losing the focus.
#pragma once

#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/session/MessagesQueue.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/BusyState.h"
#include "social/feed/actors/ActorsRequests.h"
#include "social/feed/actors/RelationShip.h"
#include "social/feed/actors/windows/ActorsDataRepeater.h"
#include "social/page/neighbours/FeedServices.h"

namespace Ui {
class TSocialActors;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::actors {

// At most this many relationship look-ups of a page run at once.
inline constexpr int kRelationShipsAtOnce = 4;
// Rows built per turn of the main loop.
inline constexpr int kRowsPerTurn = 10;

// What the window and its rows open or send outside themselves.
struct TActorsServices {
  row::TRowServices Rows;
  std::function<void(qint64 AccountID)> OpenPage;
  // The market and the publication viewer, closed before a page opens.
  std::function<void()> CloseOthers;
  std::function<void(const page::TViewerOpening& opening)> OpenViewer;
  // The relation request dialog: 1 when it was submitted.
  std::function<int(qint64 UserIDRight, qint64 AccountIDRight)> Invite;
  std::function<void(std::shared_ptr<core::TSocialRecords> records)> LoadSocialRecords;
};

// Through the image service, the page's neighbours and the signed-in session.
TActorsServices SessionActorsServices();

class TSocialActors final : public QWidget,
                            public core::IMessageConsumer,
                            public core::ISocialRecordsAlert {
  Q_OBJECT

 public:
  explicit TSocialActors(QWidget* parent = nullptr,
                         TActorsServices services = SessionActorsServices());
  ~TSocialActors() override;

  // False for an item of no kind: nothing is stored or shown. Otherwise the
  // fresh list loads and the window shows; true once a row's subscription
  // ended while it was open.
  bool SocialActorsList(const TActorsQuery& ask);
  bool Validated() const { return validated_; }
  int RowCount() const { return int(rows_.size()); }
  row::TDataRepeater* Row(int i) const;
  // A page's rows in place of the shown ones.
  void ShowActorsPage(const TActorsPage& page);

  void ActionMessagesExecute() override;
  void SocialRecordsDone(core::TSocialRecords* record, bool completed) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetActorsType(unsigned type);
  void ActionLoadActors();
  void LoadSpecific(int block);
  void Loaded(const std::optional<TActorsPage>& page);
  // The rows of the last page from the first not built yet, a turn's worth;
  // `generation` is the page's.
  void DisPlay2(int generation);
  // The built rows shown and laid out at once; their look-ups start.
  void PlaceRows();
  void ClearRows();
  void StartRelationShips();
  void RelationShipLoaded(int generation, int index, const std::optional<TRelationShip>& r);
  void OpenTotal();
  void ImageUserClick(row::TDataRepeater* r);
  void ImageCommonClick(row::TDataRepeater* r, int common);
  void ImageCommentUploadedClick(row::TDataRepeater* r);
  void BInviteClick(row::TDataRepeater* r);

  std::unique_ptr<Ui::TSocialActors> ui_;
  core::windows::TBusyState busy_;
  apps::TPagerBinding* pager_ = nullptr;
  TActorsServices services_;
  TActorsQuery query_;
  std::optional<TActorsPage> lastPage_;
  bool validated_ = false;
  std::vector<row::TDataRepeater*> rows_;
  // Rows waiting for their look-up; a new page bumps the generation so the
  // late replies of the last one touch nothing.
  std::deque<int> pendingRelations_;
  int relationsRunning_ = 0;
  int generation_ = 0;
};

}  // namespace zr::social::actors
