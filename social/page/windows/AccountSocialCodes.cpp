// The dispatcher codes that act on the page itself: the feed page, the
// relationship strip, the subscription, the page infos and the probe for
// new activities, with their failure rows.
#include <QApplication>

#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/windows/FocusWalk.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageTimers.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

namespace {

// Registers what the page does for each dispatcher code and failure row, and holds the handlers. A
// reply's own fields say whether it succeeded and which variant it is, while the lists and counts
// it brought are read from the active Session(). The handlers then switch panels, end the busy
// indicators and steer later loading through counters: ScrollReloadEmpty limits empty feed pages
// and SocialPageIndexReload limits repeated page info requests. The invitation strip and the new
// activity alert each have one place that hides them.
constexpr int kEmptyPagesBeforeStop = 3;
constexpr int kPageInfosRetries = 3;

// A row past the end of a short column gives 0 instead of reading out of range, and so does text
// that is not a number.
qint64 Id(const QStringList& column, int row) {
  return row < column.size() ? column[row].toLongLong() : 0;
}

}  // namespace

void TAccountSocialForm::RegisterCodes() {
  dispatcher_.OnCode(kCodeFeedPage, [this](const TPageMessage& m) { CodeFeedPage(m); });
  dispatcher_.OnCode(kCodeRelationship, [this](const TPageMessage& m) { CodeRelationship(m); });
  dispatcher_.OnCode(kCodeSubscribed, [this](const TPageMessage& m) { CodeSubscribed(m); });
  dispatcher_.OnCode(kCodePageInfos, [this](const TPageMessage& m) {
    // A successful reply clears the retry count, so the next run of failures gets its full number
    // of attempts again.
    SocialPageIndexReload = 0;
    LoadAccountPageIndex(m.VarInt2);
  });
  dispatcher_.OnCode(kCodeNewActivities, [this](const TPageMessage& m) { CodeNewActivities(m); });
  dispatcher_.OnFailure(QStringLiteral("7"),
                        [this](const TPageMessage&) { Busy(ui_->ImageLoading).EndAll(); });
  dispatcher_.OnFailure(QStringLiteral("22"),
                        [this](const TPageMessage&) { Busy(ui_->ImageLoadingNew).EndAll(); });
  dispatcher_.OnFailure(QStringLiteral("13"), [this](const TPageMessage&) {
    // The request is sent again while the count is 0, 1 or 2. The fourth failure in a row finds it
    // at 3 and the page stops asking.
    if (SocialPageIndexReload >= kPageInfosRetries) return;
    ++SocialPageIndexReload;
    ActionGetPageInfos();
  });
}

void TAccountSocialForm::CodeFeedPage(const TPageMessage& m) {
  if (m.VarInt2 != kResultSuccess) return;
  Busy(ui_->ImageLoading).EndAll();
  if (const auto& feed = PageNeighbours().Feed) feed->DisPlayActivities();
  // If scrolling may already load a page, this reply changes neither the flag nor the count of
  // empty pages.
  if (ScrollReload) return;
  if (Session().NBActivities == 0) ++ScrollReloadEmpty;
  // The first and second empty pages still let scrolling ask for more. The third leaves
  // ScrollReload false, which keeps an exhausted feed from being asked again and again.
  if (ScrollReloadEmpty < kEmptyPagesBeforeStop) ScrollReload = true;
}

// The strip and the activity composer's panel take turns: this hides one and shows the other, and
// CodeRelationship does the reverse on success.
void TAccountSocialForm::HideInvitation() {
  for (QWidget* picture : commonPictures_) picture->hide();
  ui_->PanelInvitation->hide();
  ui_->PanelActivityExpression->show();
}

void TAccountSocialForm::CodeRelationship(const TPageMessage& m) {
  if (m.VarInt2 == kResultNegative) {
    HideInvitation();
    return;
  }
  if (m.VarInt2 != kResultSuccess) return;
  ui_->PanelActivityExpression->hide();
  ui_->PanelInvitation->show();
  const TZRSocialPageInfos* shown = history_.Shown();
  // With no page infos shown the name is empty, and the question is put without one.
  const QString holder = shown ? shown->HolderName : QString();
  const bool person = m.VarStr1 == QStringLiteral("0");
  // The tag keeps the kind of request with the button, 0 for a person and 1 for a subscription,
  // matching the caption set below.
  ui_->BInvite->setProperty("tag", person ? 0 : 1);
  ui_->TextInvitationHeader->setText(
      (person ? QStringLiteral("Do you know ") : QStringLiteral("Have you heard of ")) + holder +
      u'?');
  ui_->TextCommonRelations->setText(person ? QStringLiteral("Relations in common : ")
                                           : QStringLiteral("Your relations who subscribed : "));
  ui_->BInvite->setText(person ? QStringLiteral("Invite") : QStringLiteral("Subscribe"));
  const TZRSession& session = Session();
  ui_->TextCommonCount->setText(QString::number(session.CommonTotal));
  // The smaller of the two counts keeps the row inside the picture array. A count of zero draws
  // none.
  for (int row = 0; row < std::min<int>(session.CommonCount, int(kCommonPictures)); ++row)
    ShowCommonRelation(row);
}

// Column 3 the user, 4 the user's picture, 5 the account, 6 its picture.
void TAccountSocialForm::ShowCommonRelation(int row) {
  TZRSession& session = Session();
  QWidget* picture = commonPictures_[std::size_t(row)];
  picture->show();
  picture->setProperty("tagFloat", row);
  core::TZRUserHeader& header = session.ZRUserHeader[std::size_t(row)];
  header.AccountID = Id(session.FieldsInvite[5], row);
  header.AccountProfileImageID = Id(session.FieldsInvite[6], row);
  header.UserID = Id(session.FieldsInvite[3], row);
  header.UserProfileImageID = Id(session.FieldsInvite[4], row);
  // The tag carries the account, while the picture drawn below is the user's.
  picture->setProperty("tag", header.AccountID);
  if (context_.Pictures)
    context_.Pictures(static_cast<QLabel*>(picture),
                      {header.UserID, 2, 1, header.UserProfileImageID, true, false, -1});
}

void TAccountSocialForm::CodeSubscribed(const TPageMessage&) {
  Busy(ui_->AniIndicatorSubscribing).EndAll();
  HideInvitation();
  // Loads the current page index again, so the page is refreshed where the viewer already is.
  LoadAccountPageIndex(history_.SocialPageIndex);
}

void TAccountSocialForm::CodeNewActivities(const TPageMessage& m) {
  if (m.VarInt2 != kResultSuccess) return;
  Busy(ui_->ImageLoadingNew).EndAll();
  const auto& feed = PageNeighbours().Feed;
  // The viewer's own new activity shows without a click.
  if (feed && feed->NewActivitiesHoldOwn()) {
    feed->DisplayNewActivities();
    return;
  }
  const TZRSession& session = Session();
  const bool ownPage = AccountID == core::Login().Identity.Get().AccountID;
  // All three conditions must hold. Two new activities with LatestSelfActivity at 0 raise no
  // alert, nor do new activities on another account's page.
  if (session.NBActivitiesNEw >= 1 && session.LatestSelfActivity > 0 && ownPage) {
    ui_->PanelNewActivityAlert->show();
    timers_->ActivityAlert.SetEnabled(true);
  }
}

void TAccountSocialForm::HideNewActivitiesAlert() {
  // Undoes what CodeNewActivities switched on with the panel, so the alert's timer does not go on
  // running for a hidden panel.
  timers_->ActivityAlert.SetEnabled(false);
  QWidget* alert = ui_->PanelNewActivityAlert;
  // Hidden with the keyboard on its link, Qt would hand the keyboard to the
  // control made next, far along the header: it goes on as Tab would.
  if (QWidget* focused = QApplication::focusWidget();
      focused && alert->isVisible() && alert->isAncestorOf(focused))
    core::windows::MoveKeyboard(focused, true);
  alert->hide();
}

}  // namespace zr::social::page
