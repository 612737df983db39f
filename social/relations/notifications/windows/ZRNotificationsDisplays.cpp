// The centre's four list displays: each turns its last reply into rows
// below those already shown. A value that is no number ends a display; the
// rows placed so far stay and the closing steps always run.
#include <QHash>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/records/DateIdentifiers.h"
#include "core/records/ReferenceLists.h"
#include "core/windows/ScrollToFocus.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/relations/notifications/NotificationLook.h"
#include "social/relations/notifications/NotificationWalks.h"
#include "social/relations/notifications/windows/DataRepeater.h"
#include "social/relations/notifications/windows/NoticesDataRepeaterContacts.h"
#include "social/relations/notifications/windows/NotificationPage.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "ui_InvitationRow.h"
#include "ui_NotificationRow.h"
#include "ui_ZRNotifications.h"

namespace zr::social::relations {
namespace {

using notifications::TDataRepeater;
using notifications::TDataRepeaterContacts;

constexpr int kAccountItem = 1;
constexpr int kUserItem = 2;
constexpr int kProductItem = 3;
constexpr int kHandedAlertType = 41;
constexpr int kStripMaxTags = 4;
constexpr int kUserTagWidth = 22;

QString LocalDate(const QString& platformDate) {
  return NotificationDateText(platformDate, settings::Regional());
}

// The box's rows stand in a column above a closing stretch.
QVBoxLayout* RowsLayout(QScrollArea* box) {
  // The contents are built on first use, so a box needs no set-up. One that brings its own
  // contents must have a QVBoxLayout on them, because AppendRow uses the cast's result directly.
  if (!box->widget()) {
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->addStretch();
    box->setWidget(contents);
    box->setWidgetResizable(true);
  }
  return qobject_cast<QVBoxLayout*>(box->widget()->layout());
}

// A row shows at once: the walks and the strips read its visibility.
void AppendRow(QScrollArea* box, QWidget* row) {
  QVBoxLayout* layout = RowsLayout(box);
  // The stretch is the last item, so count() - 1 puts the row just before it: an empty box counts
  // 1 and takes the row at 0, a box of three rows counts 4 and takes it at 3.
  layout->insertWidget(std::max(0, layout->count() - 1), row);
  row->show();
}

QWidget* Contents(QScrollArea* box) {
  RowsLayout(box);
  return box->widget();
}

// The rows stand in layout order; a row's top is its place in that order,
// spaced wider than the walk's gap so "just above" stays between two rows.
constexpr int kRowPitch = 1000;

// A row at layout index 2 gives 2000. The first row of a box gives 0, and so does a null row or
// one whose parent has no layout.
int RowTop(const QWidget* row) {
  const QWidget* parent = row ? row->parentWidget() : nullptr;
  return parent && parent->layout()
             ? int(parent->layout()->indexOf(const_cast<QWidget*>(row))) * kRowPitch
             : 0;
}

// Every row's top, each box's layout read once: a walk over many rows in
// use stays linear.
template <class Rows>
QHash<const QWidget*, int> RowTops(const Rows& rows) {
  QHash<const QWidget*, int> tops;
  QSet<const QWidget*> boxes;
  for (const auto& row : rows)
    if (row && row->parentWidget()) boxes.insert(row->parentWidget());
  for (const QWidget* box : boxes) {
    const QLayout* layout = box->layout();
    // The index counts each layout item, so these tops equal RowTop's; the closing stretch has no
    // widget and gets no entry.
    for (int i = 0; layout && i < layout->count(); ++i)
      if (const QWidget* widget = layout->itemAt(i)->widget()) tops.insert(widget, i * kRowPitch);
  }
  return tops;
}

void MoveAbove(QWidget* row, QWidget* other) {
  auto* layout = qobject_cast<QBoxLayout*>(row->parentWidget()->layout());
  if (!layout || other->parentWidget() != row->parentWidget()) return;
  // The row leaves the layout before the target index is read. With A, B, C, moving A above C
  // leaves B, C, so C is at 1 and the result is B, A, C; the index read earlier, 2, would put A
  // below C.
  layout->removeWidget(row);
  layout->insertWidget(layout->indexOf(other), row);
}

// Scroll paging stays off while a display fills its boxes.
class TDisplayGuard {
 public:
  explicit TDisplayGuard(std::initializer_list<QScrollArea*> boxes) {
    for (QScrollArea* box : boxes)
      if (box) {
        // ScrollBoxDetailSocialPaint reads this property on the social box and asks for no further
        // page while it is -1.
        box->setProperty("Tag", -1);
        boxes_.push_back(box);
      }
  }
  // Runs however the display's block is left, a failed row included, so paging can't stay switched
  // off. The weak pointers pass over a box deleted in the meantime.
  ~TDisplayGuard() {
    for (const QPointer<QScrollArea>& box : boxes_)
      if (box) box->setProperty("Tag", 0);
  }

 private:
  std::vector<QPointer<QScrollArea>> boxes_;
};

TNotificationRow RowRecord(TFlow flow, const TNotificationFields& f) {
  TNotificationRow record;
  record.Flow = flow;
  record.Relevance = f.Relevance;
  record.IDDateTime = f.IDDateTime;
  record.NEng = f.NEng;
  record.UserID = f.UserID;
  return record;
}

}  // namespace

// The page is asked for on each call and not kept. Callers must be ready for null, when the hook
// is unset or there is no page.
QScrollArea* TZRNotifications::CircleList() const {
  notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
  return page ? page->CircleList() : nullptr;
}

void TZRNotifications::Picture(QLabel* label, qint64 ItemID, int ItemType, qint64 ImageID,
                               bool loading, int placeholder, int ThumbNumber) {
  if (!context_.Pictures || !label) return;
  core::home::TPictureAsk ask;
  ask.ItemID = ItemID;
  ask.ItemType = ItemType;
  ask.ThumbNumber = ThumbNumber;
  ask.ImageID = ImageID;
  ask.DisplayLoading = loading;
  ask.Placeholder = placeholder;
  context_.Pictures(label, ask);
}

TDataRepeater* TZRNotifications::NewRow(QScrollArea* box, TFlow flow) {
  auto* row = new TDataRepeater(Contents(box));
  row->DisplayingAlert = flow;
  AppendRow(box, row);
  connect(row, &TDataRepeater::Clicked, this, &TZRNotifications::NotificationClick);
  return row;
}

// Places the rows of FieldsSocial and returns the Entry of the last one. An absent or empty reply
// returns 0 too, the same as a single first row.
int TZRNotifications::DisPlayAlertsSocials() {
  int result = 0;
  QScrollArea* circle = CircleList();
  {
    // The tag and the busy state both hold paging back. The tag is lifted when this block ends,
    // the busy state by EndAll just after it, so no page is asked for between rows.
    TDisplayGuard guard{ui_->ScrollBoxDetailSocial, circle};
    core::home::Swallowed([&] {
      if (!FieldsSocial) return;
      const TListReply& list = *FieldsSocial;
      for (int i = 0; i < list.Rows; ++i) {
        std::optional<TNotificationFields> f = ReadNotificationRow(list, i);
        if (!f) return;
        const TNotificationBox box = NotificationBoxOf(*f);
        QScrollArea* parent = ui_->ScrollBoxDetailSocial;
        // A circle row needs the page's circle list; without one it falls back to the
        // miscellaneous box, where handed-over rows go as well. Kinds not tested here stay in the
        // social box.
        if (box == TNotificationBox::Handed || (box == TNotificationBox::Circle && !circle))
          parent = ui_->ScrollBoxMiscelaneous;
        else if (box == TNotificationBox::Circle)
          parent = circle;
        else if (box == TNotificationBox::Sponsor)
          parent = ui_->ScrollBoxDetailSponsor;
        TDataRepeater* row =
            NewRow(parent, f->AlertType == 4 ? TFlow::Sponsors : TFlow::Notifications);
        // Entry is the index the row will have once PlaceNotificationRow appends it: with five
        // rows in NotifRows it is 5. That method picks the list by AlertPreview, so the Handed
        // test here must agree with it.
        row->Entry = int(box == TNotificationBox::Handed ? HandedRows.size() : NotifRows.size());
        // The entry exists from its creation on, so a failed fill keeps it
        // out of the counted rows.
        std::optional<QString> dateLine;
        // A throw in the fill, such as the one for unreadable picture identifiers, ends here and
        // leaves dateLine empty, which is the sign of failure tested below.
        core::home::Swallowed([&] {
          FillNotificationRow(*row, *f);
          dateLine = NotificationDateLine(LocalDate(f->DateTime), f->MediaDevice);
        });
        if (!dateLine) {
          // Qt takes a deleted widget out of its layout, so the half-filled row leaves no gap. The
          // return drops the remaining rows of this reply.
          delete row;
          return;
        }
        row->SetDateLine(*dateLine);
        if (box == TNotificationBox::Circle && circle) {
          if (notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr)
            page->CircleRowAdded();
        }
        result = row->Entry;
        PlaceNotificationRow(row);
      }
    });
  }
  busy_.EndAll();
  update();
  return result;
}

// Takes the fields by value because it completes them: ImageID and Comment are rewritten and the
// result ends in row.Fields, which PlaceNotificationRow reads next.
void TZRNotifications::FillNotificationRow(TDataRepeater& row, TNotificationFields f) {
  const THeaderLook header = NotificationHeader(f);
  row.SetHeader(header.Header, header.Style);
  if (HasVoiceRecording(f)) {
    core::TZRImageHeader media;
    media.ItemID = f.ActorAccountID;
    media.ItemType = kAccountItem;
    media.AlbumID = core::Login().Identity.Get().ActivitiesAlbumID;
    media.ImageID = f.MediaTypeID;
    media.SetAsComment = true;
    if (const auto& rows = page::PageNeighbours().Rows)
      row.SetVoiceItem(rows->MediaDownload(media, row.Form().FlowLayoutWave, false));
  }
  const std::optional<TPictureChoice> photos = PictureChoice(f.NBImages, f.ImagesIDs, 0);
  if (!photos) throw std::runtime_error("picture identifiers");
  f.ImageID = photos->ImageID;
  // A bad actor identifier hides the row; the display goes on.
  const std::optional<TActorChoice> actors = ActorChoice(f.NBUsersCount, f.UsersIDs);
  if (actors) {
    Picture(row.Form().ImageLeft, actors->ActorID, kUserItem, -1, false);
    // The right picture asks for the loading display only when there is a single actor. ImageType
    // then tells whether its identifier is the account's, the user's or the product's.
    const bool loading = f.NBUsersCount == 1;
    if (f.ImageType == 1)
      Picture(row.Form().ImageRight, f.ItemAccountID, kAccountItem, f.ImageID, loading);
    if (f.ImageType == 2)
      Picture(row.Form().ImageRight, f.ItemUserID, kUserItem, f.ImageID, loading);
    if (f.ImageType == 3)
      Picture(row.Form().ImageRight, f.ProdID, kProductItem, f.ImageID, loading);
  } else {
    row.hide();
  }
  if (f.ImageType == 4) row.Form().ImageRight->hide();
  // This comes after the ImageType cases and overrides them: for AlertType 9 the right picture is
  // the item's user, even if ImageType 4 has just hidden the label. A row hidden for a bad actor
  // is left alone.
  if (!row.isHidden() && f.AlertType == 9) {
    row.Form().ImageRight->show();
    Picture(row.Form().ImageRight, f.ItemUserID, kUserItem, -1, true);
  }
  row.SetSeen(f.NotSeen, NotificationSeenStyle(true));
  if (!row.isHidden()) RowStrips(row, f, *photos, actors);
  f.Comment = row.EmotionsLoad(f.Comment, page::PageNeighbours().Emotions.get());
  row.SetBody(f.Comment);
  row.Fields = std::move(f);
}

void TZRNotifications::RowStrips(TDataRepeater& row, const TNotificationFields& f,
                                 const TPictureChoice& photos,
                                 const std::optional<TActorChoice>& actors) {
  const auto& rows = page::PageNeighbours().Rows;
  if (!rows) return;
  QWidget* layer = row.Form().PanelStrips;
  const auto strip = [&](int type, qint64 header, const QString& ids, int width,
                         const char* caption) {
    row.AddStrip(rows->ImagesTags(layer, type, header, ids, kStripMaxTags, page::TDivAlign::Bottom,
                                  1, QString(), width),
                 QString::fromLatin1(caption));
  };
  // Both an empty list and the single value "0" stand for no users.
  if (!f.ItemUsersIDs.isEmpty() && f.ItemUsersIDs != u"0")
    strip(2, 0, f.ItemUsersIDs, kUserTagWidth, "Published with");
  if (!f.UsersIDs.isEmpty() && actors && !actors->OtherActors.isEmpty())
    strip(2, 0, actors->OtherActors.join(QLatin1Char(',')), kUserTagWidth, "Other actors");
  // The account identifier is cut to its low 32 bits and read as unsigned before it is widened: -1
  // becomes 4294967295, while 57 stays 57. One picture alone makes no strip.
  if (f.NBImages > 1 && !f.ImagesIDs.isEmpty())
    strip(1, qint64(quint32(f.ItemAccountID)), photos.OtherPhotos.join(QLatin1Char(',')), -1,
          "Other photos");
}

// Placed rows count in their flow's relevance counter; a handed-over row is
// kept apart and counts nowhere, so no later display writes over it.
void TZRNotifications::PlaceNotificationRow(TDataRepeater* row) {
  const TNotificationFields& f = row->Fields;
  if (f.AlertPreview != 0) {
    HandedRows.emplace_back(row);
    if (const auto& relations = page::PageNeighbours().Relations)
      relations->AddConnectionAlert(core::TZRUserHeader{}, true, kHandedAlertType, QPixmap());
    return;
  }
  // The row must be in NotifRows before RepositionDivSocialNotif is called, which finds it there
  // by Entry. Its record is pushed together with it, so both lists grow in step.
  NotifRows.emplace_back(row);
  DataRepeaterNotifs.push_back(RowRecord(row->DisplayingAlert, f));
  const bool sponsor = f.AlertType == 4;
  // Relevance 2 and above counts in the R1 counters and walks as a self alert; lower values count
  // in the R0 counters and also get the hover handlers.
  if (f.Relevance >= 2) {
    ++(sponsor ? SponsorCountOldR1 : SocialCountOldR1);
    RepositionDivSocialNotif(row->Entry, true);
    return;
  }
  ++(sponsor ? SponsorCountOldR0 : SocialCountOldR0_);
  connect(row, &TDataRepeater::Entered, this, &TZRNotifications::PanelProtoTypeMouseEnter);
  connect(row, &TDataRepeater::Left, this, [this] { PanelProtoTypeMouseLeave(); });
  RepositionDivSocialNotif(row->Entry, false);
}

// Hands a plain copy of the rows to SocialNotificationWalk, which decides whether the row at
// DisplayIndex goes above another, and then moves the widget in its layout. NotifRows keeps its
// order, so each Entry stays valid.
void TZRNotifications::RepositionDivSocialNotif(int DisplayIndex, bool SelfAlerts) {
  core::home::Swallowed([&] {
    const QHash<const QWidget*, int> tops = RowTops(NotifRows);
    std::vector<TWalkRow> walk;
    walk.reserve(NotifRows.size());
    for (const QPointer<TDataRepeater>& row : NotifRows) {
      if (!row) {
        // A deleted row keeps a hidden placeholder, so positions in walk still match NotifRows and
        // both DisplayIndex and moved->Above point at the right rows.
        walk.push_back({0, 0, false, 0, nullptr});
        continue;
      }
      walk.push_back({row->Fields.Relevance, row->Fields.IDDateTime, !row->isHidden(),
                      tops.value(row), row->parentWidget()});
    }
    const std::optional<TWalkResult> moved = SocialNotificationWalk(walk, DisplayIndex, SelfAlerts);
    if (!moved) return;
    TDataRepeater* row = NotifRows[std::size_t(DisplayIndex)];
    MoveAbove(row, NotifRows[std::size_t(moved->Above)]);
    // RowTop is read afresh because tops dates from before the move. 0 means the row is now first
    // in its box; only then, and not for self alerts, does the circle list scroll up and refresh.
    if (!SelfAlerts && RowTop(row) == 0) {
      notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr;
      if (page && page->CircleAutoScroll()) {
        if (QScrollArea* circle = page->CircleList()) core::windows::ScrollToTop(circle);
        page->RefreshCircleActivities();
      }
    }
  });
}

int TZRNotifications::DisPlayContactsPending() {
  int result = 0;
  core::home::Swallowed([&] {
    if (!FieldsContactsPending) return;
    const TListReply& list = *FieldsContactsPending;
    for (int i = 0; i < list.Rows; ++i) {
      const std::optional<TInvitationFields> f = ReadInvitationRow(list, i);
      if (!f) return;
      TDataRepeaterContacts* row = NewInvitationRow(*f);
      row->Index = int(ContactRows.size());
      ContactRows.emplace_back(row);
      DataRepeaterContacts.push_back({TFlow::Invitations, 0, 0, f->NEng, f->ContactUserID, true});
      result = row->Index;
    }
    // The count rises by the whole reply once all its rows are placed: 10 known and 5 new give 15.
    // An unreadable row returns earlier and leaves it at 10.
    ContactsCountPendingOld += list.Rows;
  });
  busy_.EndAll();
  return result;
}

TDataRepeaterContacts* TZRNotifications::NewInvitationRow(const TInvitationFields& fields) {
  // The handlers look up the page, the social service and the messenger when they are called, not
  // when the row is built, and skip the call if there is none.
  notifications::TInvitationHandlers handlers;
  handlers.OpenPage = [this](qint64 ContactAccountID) {
    if (callout_) callout_->hide();
    core::neighbours::TSocialPageTarget target;
    target.AccountID = ContactAccountID;
    if (const auto& social = core::neighbours::Neighbours().Social) social->LoadSocialPage(target);
  };
  handlers.Message = [](qint64 ContactUserID, const QString& ContactName) {
    if (const auto& messenger = core::neighbours::Neighbours().Messenger)
      messenger->ZRSendMessage(ContactUserID, ContactName, false, 0);
  };
  handlers.Accepted = [this] {
    if (notifications::INotificationPage* page = context_.Page ? context_.Page() : nullptr)
      page->ReloadContactsAndRelations();
  };
  auto* row =
      new TDataRepeaterContacts(fields, std::move(handlers), Contents(ui_->ScrollBoxDetailContact));
  AppendRow(ui_->ScrollBoxDetailContact, row);
  row->Form().LabelDateTime->setText(LocalDate(fields.DateTime));
  Picture(row->Form().ImageLeft, fields.ContactUserID, kUserItem, fields.UserProfileImageID, true);
  row->show();
  return row;
}

int TZRNotifications::DisPlayAlertsSales() {
  int result = 0;
  core::home::Swallowed([&] {
    if (!FieldsSales) return;
    const TListReply& list = *FieldsSales;
    for (int i = 0; i < list.Rows; ++i) {
      std::optional<TNotificationFields> f = ReadSaleRow(list, i);
      if (!f) return;
      TDataRepeater* row = NewRow(ui_->ScrollBoxDetailSales, TFlow::Sales);
      row->Entry = int(SalesRows.size());
      row->SetHeader(SaleHeader(*f), QStringLiteral("ZRPanelStyle22"));
      row->SetBody(SaleBody(*f));
      // From here on DateTime holds the local text, so Fields keeps the date as displayed and not
      // as the platform sent it.
      f->DateTime = LocalDate(f->DateTime);
      row->SetDateLine(f->DateTime);
      if (f->UserID == 0)
        Picture(row->Form().ImageLeft, f->UserAccountID, kAccountItem, -1, true);
      else
        Picture(row->Form().ImageLeft, f->UserID, kUserItem, -1, true);
      Picture(row->Form().ImageRight, f->ProdID, kProductItem, -1, true);
      row->SetSeen(f->NotSeen, ListSeenStyle(true));
      SalesRows.emplace_back(row);
      DataRepeaterSales.push_back(RowRecord(TFlow::Sales, *f));
      row->Fields = std::move(*f);
      result = row->Entry;
    }
    SalesCountOld += list.Rows;
  });
  busy_.EndAll();
  return result;
}

int TZRNotifications::DisPlayAlertsChats() {
  int result = 0;
  core::home::Swallowed([&] {
    if (!FieldsMessenger) return;
    const TListReply& list = *FieldsMessenger;
    for (int i = 0; i < list.Rows; ++i) {
      std::optional<TNotificationFields> f = ReadChatRow(list, i);
      if (!f) return;
      TDataRepeater* row = NewRow(ui_->ScrollBoxDetailMessenger, TFlow::Chats);
      row->Entry = int(ChatRows.size());
      row->SetHeader(f->UserAccountName, QStringLiteral("ZRPanelStyle22"));
      row->SetBody(ChatBody(*f));
      f->DateTime = LocalDate(f->DateTime);
      row->SetDateLine(f->DateTime);
      row->Form().ImageRight->hide();
      // A placeholder selector that is no number becomes -1 and does not end the display.
      Picture(row->Form().ImageLeft, f->UserID, kUserItem, f->UserProfileImageID, true,
              core::SlotToInt(f->NoPhotoSelector).value_or(-1));
      row->SetSeen(f->NotSeen, ListSeenStyle(true));
      ChatRows.emplace_back(row);
      DataRepeaterMessenger.push_back(RowRecord(TFlow::Chats, *f));
      row->Fields = std::move(*f);
      result = row->Entry;
      // The walk reads Fields.NEng and finds the row by Entry, so this comes after the append and
      // the move of the fields.
      RepositionDivMessengerNotif(row->Entry);
    }
    // Raised only after the loop, so each walk above sees the count from before this reply: with
    // 20 known and 10 new rows, all ten walks get 20 and the count then becomes 30.
    MessengerCountOld += list.Rows;
  });
  busy_.EndAll();
  ui_->PanelForm->update();
  return result;
}

void TZRNotifications::RepositionDivMessengerNotif(int DisplayIndex) {
  core::home::Swallowed([&] {
    const QHash<const QWidget*, int> tops = RowTops(ChatRows);
    std::vector<TWalkRow> walk;
    walk.reserve(ChatRows.size());
    // Chat rows share one box and are not ranked by relevance, so those two fields stay blank, and
    // NEng stands where the social walk has IDDateTime. Deleted rows again keep a hidden
    // placeholder.
    for (const QPointer<TDataRepeater>& row : ChatRows)
      walk.push_back(row ? TWalkRow{0, row->Fields.NEng, !row->isHidden(), tops.value(row), nullptr}
                         : TWalkRow{0, 0, false, 0, nullptr});
    const std::optional<TWalkResult> moved = MessengerWalk(walk, DisplayIndex, MessengerCountOld);
    if (moved) MoveAbove(ChatRows[std::size_t(DisplayIndex)], ChatRows[std::size_t(moved->Above)]);
  });
}

}  // namespace zr::social::relations
