// The item codes of the social page's dispatcher: subscriptions, accepted
// pictures, group joins, counters, posted comments and their status.
#include "social/feed/windows/ItemCodes.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/images/SocialRecords.h"
#include "core/login/Login.h"
#include "social/feed/CommentBlock.h"
#include "social/feed/CommentRows.h"
#include "social/feed/ItemActionRequests.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/ItemAnswers.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {
namespace {

using page::TPageMessage;
using page::TSocialDispatcher;

// Codes 25 and 28 appear again as text in Register's failure handlers; change both places
// together.
constexpr int kCodeAccepted = 25;
constexpr int kCodeJoined = 28;
constexpr int kCodeCommentPosted = 1311;
constexpr int kCodeNewComments = 1411;
constexpr int kCodeCommentStatus = 1611;
// Milliseconds between two status questions for a sponsored comment.
constexpr int kStatusInterval = 5000;
// Compared with the "tag" property of the status timer, which SponsorPosted starts at 0.
constexpr int kStatusTimeOut = 120000;
// Name of the property that marks a form whose handlers are already in place.
const char* const kRegistered = "itemCodesRegistered";

// Null for a missing component and for one of another class, so handlers can test the result
// alone.
TDataRepeaterSocialActitity* ItemOf(QObject* component) {
  return qobject_cast<TDataRepeaterSocialActitity*>(component);
}

// ICommentBlock is reached by dynamic_cast, across from QObject to the interface the same object
// also implements.
ICommentBlock* BlockOf(QObject* component) {
  return dynamic_cast<ICommentBlock*>(component);
}

void FreeTimer(ICommentBlock& block) {
  // Destroying the timer ends the polling, and from then on TimedOut is false for this block.
  block.Values().SponsorTimer.reset();
}

// The picture opens the item's own picture, no longer the suggestion.
void OpensOwnPicture(TDataRepeaterSocialActitity& item) {
  Ui::ActivityItem& u = item.Controls();
  u.BGeneralPurpose->hide();
  u.ImageDisplay->setCursor(Qt::PointingHandCursor);
  // The click handler is chosen by its name, kept as a property on the picture.
  u.ImageDisplay->setProperty("OnClick", QStringLiteral("ImageClick"));
}

// Holds the handlers for one form's dispatcher. Some of them capture this object, so it has to
// live as long as they can be called.
class TItemCodes {
 public:
  // `page` is none for the stand-in: the codes about the page's own feed do nothing there.
  TItemCodes(QObject& form, page::TAccountSocialForm* page, TCommentServices services)
      : form_(form), page_(page), services_(std::move(services)) {}

  void Register(TSocialDispatcher& d) {
    d.OnCode(page::kCodeRowSubscribed, [](const TPageMessage& m) {
      if (auto* item = ItemOf(m.ZRComponent)) item->Controls().PanelDisplayImageSubSupport->hide();
    });
    d.OnCode(kCodeAccepted, [this](const TPageMessage& m) { Accepted(m); });
    d.OnCode(kCodeJoined, [this](const TPageMessage& m) { Joined(m); });
    d.OnCode(page::kCodeItemCounters, [](const TPageMessage& m) { ItemCounters(m); });
    d.OnCode(page::kCodeCommentCounters, [](const TPageMessage& m) { CommentCounters(m); });
    d.OnCode(page::kCodeFanDone, [this](const TPageMessage& m) { FanDone(m); });
    d.OnCode(kCodeCommentPosted, [](const TPageMessage& m) { Posted(m); });
    d.OnCode(kCodeCommentStatus, [](const TPageMessage& m) { Status(m); });
    d.OnCode(kCodeNewComments, [](const TPageMessage& m) { NewComments(m); });
    // Gives the button its caption again after a failed request. The lambda keeps the bare
    // pointer, so pass string literals, which last for the whole run.
    const auto caption = [](const char* text) {
      return [text](const TPageMessage& m) {
        if (auto* item = ItemOf(m.ZRComponent))
          item->Controls().BGeneralPurpose->setText(QString::fromLatin1(text));
      };
    };
    // Failures are keyed by the code written as text, unlike the numeric keys of OnCode.
    d.OnFailure(QStringLiteral("14"), caption("Subscribe Also"));
    d.OnFailure(QStringLiteral("25"), caption("Accept Photo"));
    d.OnFailure(QStringLiteral("28"), caption("Join group"));
    d.OnFailure(QString::number(kCodeNewComments), [](const TPageMessage& m) { LoadFailed(m); });
    d.OnFailure(QString::number(kCodeCommentStatus),
                [](const TPageMessage& m) { StatusFailed(m); });
    // A failed post keeps the comment on screen and offers the resend picture on top of its
    // neighbours.
    d.OnFailure(QString::number(kCodeCommentPosted), [](const TPageMessage& m) {
      if (ICommentBlock* block = BlockOf(m.ZRComponent)) {
        HidePart(*block, TCommentPart::AniIndicatorPosting);
        if (auto* resend = PartOf(*block, TCommentPart::ImageCommentResend)) {
          resend->show();
          resend->raise();
        }
      }
    });
  }

 private:
  void Accepted(const TPageMessage& m) {
    if (!page_) return;
    const auto& items = page_->Session().DataRepeaterActivities;
    // VarInt2 is the item's display index. The negative test comes before the cast, which would
    // turn -1 into a huge number; in a list of 3, index 3 is refused, and so is an empty entry.
    if (m.VarInt2 < 0 || std::size_t(m.VarInt2) >= items.size() || !items[std::size_t(m.VarInt2)])
      return;
    auto* item = ItemOf(items[std::size_t(m.VarInt2)]->Component());
    if (!item) return;
    // A refusal shows its message and leaves the button and panel for another try.
    if (!TSocialDispatcher::OkTest(m)) {
      TSocialDispatcher::ShowRefusal(m);
      return;
    }
    item->Controls().PanelDisplayImageSubSupport->hide();
    OpensOwnPicture(*item);
    const int type = item->Record.ActivityType;
    // Types 41, 42 and 43 become image types 1, 2 and 3; other types keep theirs.
    if (type >= 41 && type <= 43) item->Record.ImageType = type - 40;
    // AcceptedPhoto writes the new picture ID into the session identity before it sends this code,
    // so the pictures are asked for with the new ID.
    AskOwnPictures();
  }

  void AskOwnPictures() {
    if (!services_.Pictures) return;
    const core::TSessionIdentity id = core::Login().Identity.Get();
    // The two labels are found by object name; a form without one of them just skips that picture.
    if (auto* account = form_.findChild<QLabel*>(QStringLiteral("ImageAccount")))
      services_.Pictures(account, {id.AccountID, 1, 2, id.AccountProfileImageID, true, false, -1});
    if (auto* user = form_.findChild<QLabel*>(QStringLiteral("ImageUser"))) {
      core::home::TPictureAsk ask{id.UserIDRoot, 2, 4, id.UserProfileImageID, true, false, -1};
      ask.PostToParentForm = true;
      services_.Pictures(user, ask);
    }
  }

  void Joined(const TPageMessage& m) {
    auto* joined = ItemOf(m.ZRComponent);
    if (!joined) return;
    if (!TSocialDispatcher::OkTest(m)) {
      TSocialDispatcher::ShowRefusal(m);
      return;
    }
    OpensOwnPicture(*joined);
    if (!page_) return;
    for (const auto& entry : page_->Session().DataRepeaterActivities) {
      auto* item = entry ? ItemOf(entry->Component()) : nullptr;
      // Every visible post of the group stops offering the join.
      if (item && item->Layer() && !item->Layer()->isHidden() &&
          item->Record.GroupID == joined->Record.GroupID)
        OpensOwnPicture(*item);
    }
  }

  static void ItemCounters(const TPageMessage& m) {
    auto* item = ItemOf(m.ZRComponent);
    // Until the item is built there are no controls to fill.
    if (!item || !item->Builded()) return;
    core::TSocialRecords& s = item->SocialRecords();
    Ui::ActivityItem& u = item->Controls();
    SetLabelText(u.TextCommentCount, QString::number(s.CommentsCount));
    SetLabelText(u.TextFansCount, QString::number(s.FansCount));
    SetLabelText(u.TextShareCount, QString::number(s.SharesCount));
    SetLabelText(u.TextSponsorCount, QString::number(s.SponsorsCount));
    // Counters have arrived, so the count of reload attempts starts over.
    item->Record.NBReloadTrySocial = 0;
    // A value other than 0 or 1 leaves the fan text as it was.
    if (s.YouAreFan == 0) SetLabelText(u.TextFanText, QStringLiteral("Join Fans"));
    if (s.YouAreFan == 1) SetLabelText(u.TextFanText, QStringLiteral("Exit Fans"));
    s.RefLoaded = true;
  }

  static void CommentCounters(const TPageMessage& m) {
    ICommentBlock* block = BlockOf(m.ZRComponent);
    if (!block) return;
    // Needs a block that already holds a record; the pointer isn't tested.
    core::TSocialRecords& s = *block->Values().SocialRecords;
    SetPartText(*block, TCommentPart::TextCommentReplyCount, QString::number(s.CommentsCount));
    SetPartText(*block, TCommentPart::TextFansReplyCount, QString::number(s.FansCount));
    if (s.YouAreFan == 0)
      SetPartText(*block, TCommentPart::TextFanReplyText, QStringLiteral("Approve"));
    if (s.YouAreFan == 1)
      SetPartText(*block, TCommentPart::TextFanReplyText, QStringLiteral("Exit"));
    s.RefLoaded = true;
  }

  // Asks for the counters again after a fan action. The answer returns as ItemCounters for an item
  // and as CommentCounters for a comment, chosen by the AlertID set here.
  void FanDone(const TPageMessage& m) {
    if (!services_.LoadSocialRecords) return;
    std::shared_ptr<core::TSocialRecords> records;
    int report = 0;
    if (auto* item = ItemOf(m.ZRComponent)) {
      // A fresh record: the fan action's may still be written.
      records = std::make_shared<core::TSocialRecords>(item->SocialRecords());
      report = page::kCodeItemCounters;
    } else if (ICommentBlock* block = BlockOf(m.ZRComponent)) {
      records = std::make_shared<core::TSocialRecords>(*block->Values().SocialRecords);
      // The block switches to the copy before the load starts, because CommentCounters reads the
      // counts from the block's own record.
      block->Values().SocialRecords = records;
      report = page::kCodeCommentCounters;
    }
    // The component was neither an item nor a comment, or is gone.
    if (!records) return;
    records->SocialAction = 0;
    records->SocialType = 5;
    records->AlertID = report;
    // The form decides whose dispatcher gets the answer.
    records->AlertForm = &form_;
    records->ZRComponent = m.ZRComponent;
    services_.LoadSocialRecords(records);
  }

  static void Posted(const TPageMessage& m) {
    ICommentBlock* block = BlockOf(m.ZRComponent);
    // "0": the comment was not stored.
    if (!block || m.VarStr2 == u"0") return;
    TCommentBlockValues& v = block->Values();
    // A reply also restyles the comment it answers.
    if (v.LayerCommentParent)
      if (QObject* parent = v.LayerCommentParent->Part(TCommentPart::Layer))
        parent->setProperty("StyleLookup", QStringLiteral("ZRPanelStyle22"));
    HidePart(*block, TCommentPart::AniIndicatorPosting);
    // The new comment's number, "5123" becoming 5123. It is set before the upload below, which
    // links the media to it.
    v.NEng = m.VarStr2.toLongLong();
    const core::TSessionIdentity id = core::Login().Identity.Get();
    // Media type 0 with an image number means a picture to show at once; it needs the account and
    // album of the signed-in user. Types from 1 up are uploaded instead.
    if (v.MediaType == 0 && v.CommentImageNEng != 0) {
      v.UserAccountID = id.AccountID;
      v.ActivitiesAlbumID = id.ActivitiesAlbumID;
      ShowCommentPicture(*block);
    }
    if (v.MediaType >= 1 && block->HasMediaUpload())
      block->StartMediaUpload(CommentMediaLinkType(v.MediaType), v.NEng);
    // Both an empty text and "0" mean that nobody is tagged. The refit follows because the row of
    // users changes the block's height.
    if (!v.TagsUsersIds.isEmpty() && v.TagsUsersIds != u"0") {
      block->ShowTaggedUsers();
      Refit(*block);
    }
    if (v.SponsorID != 0) SponsorPosted(*block, id);
  }

  static void SponsorPosted(ICommentBlock& block, const core::TSessionIdentity&) {
    TCommentBlockValues& v = block.Values();
    ShowSponsorPanel(block, SponsorAmountText(v.SponsorAmount, v.SponsorCurrency, 0,
                                              core::Login().FormatSettings.Get()));
    if (QObject* layer = block.Part(TCommentPart::Layer))
      layer->setProperty("StyleLookup", QStringLiteral("ZRPanelStyle9"));
    // Posted has just hidden this indicator; it comes back to run until the sponsorship is
    // settled.
    if (auto* posting = PartOf(block, TCommentPart::AniIndicatorPosting)) posting->show();
    v.SponsorTimer = std::make_unique<QTimer>();
    v.SponsorTimer->setInterval(kStatusInterval);
    v.SponsorTimer->setProperty("tag", 0);
    // The lambda holds a bare reference to the block. The timer sits in the block's own values, so
    // it ends with them and doesn't fire later.
    QObject::connect(v.SponsorTimer.get(), &QTimer::timeout, v.SponsorTimer.get(),
                     [&block] { block.GetCommentStatusThreaded(); });
    v.SponsorTimer->start();
    Refit(block);
  }

  static void Status(const TPageMessage& m) {
    ICommentBlock* block = BlockOf(m.ZRComponent);
    if (!block) return;
    TCommentBlockValues& v = block->Values();
    // Cleared for any answer, before the cases part, so that a later tick can ask again.
    v.WaitingCommentStatus = false;
    // "0" settles the comment: it stays and the polling ends.
    if (m.VarStr2 == u"0") {
      HidePart(*block, TCommentPart::AniIndicatorPosting);
      FreeTimer(*block);
      return;
    }
    // "2" withdraws the comment at once. Another answer, say "1", keeps the polling going while
    // the tag is 60000 and withdraws the comment once it reaches 120000.
    if (m.VarStr2 != u"2" && !TimedOut(v)) return;
    Withdraw(*block);
  }

  static bool TimedOut(const TCommentBlockValues& v) {
    // Without a timer there is no time-out, so a late answer for a settled comment doesn't remove
    // it.
    return v.SponsorTimer && v.SponsorTimer->property("tag").toInt() >= kStatusTimeOut;
  }

  // A refused or timed-out sponsored comment leaves the thread.
  static void Withdraw(ICommentBlock& block) {
    HidePart(block, TCommentPart::AniIndicatorPosting);
    // The layer is hidden, not deleted; the refit below closes the gap it leaves.
    HidePart(block, TCommentPart::Layer);
    // Freed at the time-out too: a disabled timer would only wait for the block's end.
    FreeTimer(block);
    Refit(block);
  }

  // The next tick asks again; the failed ticks count towards the time-out.
  static void StatusFailed(const TPageMessage& m) {
    ICommentBlock* block = BlockOf(m.ZRComponent);
    if (!block) return;
    block->Values().WaitingCommentStatus = false;
    if (TimedOut(block->Values())) Withdraw(*block);
  }

  static void NewComments(const TPageMessage& m) {
    if (auto* item = ItemOf(m.ZRComponent)) {
      item->Controls().AniIndicatorLoadComment->hide();
      // The thread can be missing, and then just the indicator goes.
      if (TCommentThread* thread = item->CommentThread()) thread->ShowCommentRows();
    } else if (ICommentBlock* block = BlockOf(m.ZRComponent)) {
      HidePart(*block, TCommentPart::AniIndicatorLoadComment);
    }
  }

  static void LoadFailed(const TPageMessage& m) {
    if (auto* item = ItemOf(m.ZRComponent)) {
      // The empty optional tells the thread that its load failed, as opposed to an empty list.
      if (TCommentThread* thread = item->CommentThread()) thread->CommentListDone(std::nullopt);
      return;
    }
    ICommentBlock* block = BlockOf(m.ZRComponent);
    if (!block) return;
    HidePart(*block, TCommentPart::AniIndicatorLoadComment);
    TCommentBlockValues& v = block->Values();
    // The counter rises before the new load, so repeated failures end at kCommentLoadRetries.
    if (v.NBReloadTryComments < kCommentLoadRetries) {
      ++v.NBReloadTryComments;
      block->LoadComments();
    }
    auto* replies = PartOf<QLabel>(*block, TCommentPart::TextCommentReplyCount);
    // If the reply count isn't "0" there is something to load, so the user also gets a way to ask
    // by hand.
    if (replies && replies->text() != u"0")
      if (auto* more = PartOf(*block, TCommentPart::PanelShowMoreComment)) more->show();
  }

  // A plain reference: RegisterItemCodesOnce deletes this object when the form is destroyed.
  QObject& form_;
  page::TAccountSocialForm* page_;
  TCommentServices services_;
};

}  // namespace

void SubscribeFromItem(TDataRepeaterSocialActitity& item, const TLoadSocialRecords& load) {
  if (!load) return;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  auto records = std::make_shared<core::TSocialRecords>();
  records->AlertForm = item.ParentForm();
  records->SocialAction = 1;
  records->ItemReference = 0;
  // The display index travels as the record's ID and comes back in the answer.
  records->ID = item.Record.DisplayIndex;
  records->RefLoaded = false;
  // This request is about an account, so the item, album and image numbers are zeroed.
  records->ItemID = records->ItemProdPubID = records->AlbumID = 0;
  records->ItemImageID = records->ZRImageID = 0;
  records->ItemAccountID = item.Record.ItemAccountID;
  records->UserID = id.UserID;
  records->UserLogin = id.UserLogin;
  // The answer runs the handler that hides the panel under the item's picture.
  records->AlertID = page::kCodeRowSubscribed;
  records->ImageType = 5;
  records->NBImages = 0;
  records->ZRComponent = &item;
  load(records);
}

void AcceptedPhoto(TDataRepeaterSocialActitity& item, const TAcceptPhotoResult& result) {
  auto* form = qobject_cast<page::TAccountSocialForm*>(item.ParentForm());
  const int type = item.Record.ActivityType;
  // Type 41 replaces the account's picture and 42 the user's. Type 43 changes nothing in the
  // session, and a refusal changes nothing at all.
  if (result.Status == u"OK" && (type == 41 || type == 42)) {
    const qint64 account = core::Login().Identity.Get().AccountID;
    core::Login().Identity.Edit([&](core::TSessionIdentity& id) {
      (type == 41 ? id.AccountProfileImageID : id.UserProfileImageID) = result.ImageID;
    });
    if (form) form->History().ProfilePictureAccepted(account, type, result.ImageID);
  }
  // The message goes out for a refusal too, so that Accepted can show its text. It comes last
  // because Accepted reads the identity edited above.
  if (form)
    form->ActionMessage(form, kCodeAccepted, item.Record.DisplayIndex, result.Status,
                        result.RefusalText, &item);
}

void JoinedGroup(TDataRepeaterSocialActitity& item, const TGroupJoinResult& result) {
  // kResultSuccess is sent whatever the outcome; the real result travels in Status, which Joined
  // tests.
  if (auto* form = qobject_cast<page::TAccountSocialForm*>(item.ParentForm()))
    form->ActionMessage(form, kCodeJoined, page::kResultSuccess, result.Status, result.Message,
                        &item);
}

void RegisterItemCodesOnce(QObject* form, const TCommentServices& services) {
  page::TSocialDispatcher* dispatcher = AnswersDispatcher(form);
  // A second call for the same form does nothing, which keeps the handlers from being registered
  // twice. A form without a dispatcher isn't marked.
  if (!dispatcher || form->property(kRegistered).toBool()) return;
  form->setProperty(kRegistered, true);
  // Kept by the form: the handlers live as long as its dispatcher.
  auto* codes = new TItemCodes(*form, qobject_cast<page::TAccountSocialForm*>(form), services);
  QObject::connect(form, &QObject::destroyed, [codes] { delete codes; });
  codes->Register(*dispatcher);
}

}  // namespace zr::social::feed
