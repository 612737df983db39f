// Binds an item's services to the session and the social page; read when
// the item is made.
#include "social/feed/windows/ActivityItemServices.h"

#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/threads/SocialRecordsThread.h"
#include "platform/clock/Clock.h"
#include "social/feed/actors/windows/SocialActorsEntry.h"
#include "social/feed/dialogs/windows/SocialShare.h"
#include "social/feed/dialogs/windows/SocialSponsor.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/SocialWindows.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::feed {
namespace {

using TPageOf = std::function<page::TAccountSocialForm*()>;

// A product's details are asked by its publication: every argument goes on.
page::TViewerOpening Opening(const TViewerAsk& ask) {
  // The two load references change names on the way: the ask's icons reference becomes
  // LoadReference, its products reference LoadReferenceComment. The ids share the ask's names, so
  // a new field has to be added to both types and copied here, or it is silently lost.
  page::TViewerOpening o;
  o.ItemID = ask.ItemID;
  o.ItemPubID = ask.ItemPubID;
  o.ItemAccountID = ask.ItemAccountID;
  o.ImageID = ask.ImageID;
  o.AlbumID = ask.AlbumID;
  o.GroupID = ask.GroupID;
  o.ItemType = ask.ItemType;
  o.LoadReference = ask.IconsImagesLoadReference;
  o.LoadReferenceComment = ask.PubProdsLoadReference;
  o.FocusCommentID = ask.FocusCommentID;
  return o;
}

// These three lambdas capture nothing: each call works from its ask alone, so they depend on
// neither the session nor the page and stay valid whatever happens to either.
void BindDialogs(TActivityItemServices& services) {
  services.SocialActorsList = [](const TActorsAsk& ask) {
    actors::SocialActorsEntry()->SocialActorsList(ask);
  };
  services.ShareLink = [](const TShareAsk& ask) {
    // Built anew for each call, so nothing carries over from one share to the next. The braces
    // below fill by position, and their order has to follow what ShareLink expects.
    dialogs::TSocialShare dialog;
    return dialog.ShareLink({ask.ItemID, ask.GroupID, ask.ImageID, ask.ItemType,
                             dialogs::TShareType(ask.ShareType), ask.ProdPubID});
  };
  services.SponsorLink = [](const TSponsorAsk& ask) -> std::optional<TSponsorResult> {
    dialogs::TSponsoredItem item;
    item.ItemID = ask.ItemID;
    item.ImageID = ask.ImageID;
    item.ItemType = ask.ItemType;
    item.ProdPubID = ask.ProdPubID;
    item.AlbumID = ask.AlbumID;
    item.Visibility = ask.Visibility;
    item.GroupID = ask.GroupID;
    item.ItemAccountID = ask.ItemAccountID;
    const core::records::TAllResultTypeExtended r = dialogs::SocialSponsor().SponsorLink(item);
    // A false ResultBoolean turns into an empty optional, so the caller can tell that nothing was
    // sponsored from a result whose numbers happen to be zero.
    if (!r.ResultBoolean) return std::nullopt;
    return TSponsorResult{r.ResultInteger, r.ResultInteger1, r.ResultString, r.ResultDouble,
                          r.ResultString1};
  };
}

// The lambdas hold the session by reference, so it has to outlive every copy of the services. They
// read it at each call and so follow a change of the signed-in user.
void BindSession(TActivityItemServices& services, core::TLogin& session,
                 const TPageOf& SocialPage) {
  services.Viewer = [&session] {
    // One Get for all fields, so the account, user, picture and album come from the same identity
    // even if the session changes meanwhile.
    const core::TSessionIdentity identity = session.Identity.Get();
    TActivityViewer viewer;
    viewer.AccountID = identity.AccountID;
    viewer.UserID = identity.UserID;
    viewer.UserProfileImageID = identity.UserProfileImageID;
    viewer.UserGender = identity.UserGender;
    viewer.ActivitiesAlbumID = identity.ActivitiesAlbumID;
    viewer.Now = clock::Now();
    viewer.Format = settings::Regional();
    return viewer;
  };
  services.FanUser = [&session] {
    const core::TSessionIdentity identity = session.Identity.Get();
    return TFanUser{identity.UserID, identity.UserLogin, identity.AccountID, identity.AccountName};
  };
  // Unlike the functions around it this is a plain value, read once while binding: a later change
  // of the identity does not reach it.
  services.UserIDRoot = session.Identity.Get().UserIDRoot;
  services.UserAuthentification = [&session] { return bool(session.UserConnected); };
  services.Pictures = core::home::ImageServicePictures();
  services.LoadSocialRecords = [&session](std::shared_ptr<core::TSocialRecords> records) {
    core::LoadSocialRecordsShared(session, std::move(records));
  };
}

void BindPage(TActivityItemServices& services, const TPageOf& SocialPage) {
  // Each lambda keeps its own copy of the lookup function, not the page's pointer, and asks again
  // at every call. A page made after the binding is therefore found, and with no page the caller
  // gets a default state.
  services.Page = [SocialPage] {
    TActivityPageState state;
    if (page::TAccountSocialForm* form = SocialPage()) {
      state.PreviewImageIDOnly = form->PreviewImageIDOnly;
      state.ActivityID = form->ActivityID;
      state.PreviewOnly = form->PreviewOnly;
      state.INGroupID = form->INGroupID;
      state.LatestSelfActivity = form->Session().LatestSelfActivity;
      state.ListReferenceActive = form->Session().ListReferenceActive;
    }
    return state;
  };
  services.GoToHistoryDateDate = [SocialPage](int Year, int Month) {
    if (page::TAccountSocialForm* form = SocialPage()) form->GoToHistoryDateDate(Year, Month);
  };
  // The feed's batch is complete once every item built is filled.
  services.FeedItemFilled = [SocialPage](int) {
    // Runs whenever an item reports itself filled and scans the whole repeater again; the number
    // passed in is not used. With three items of which the third has no plan, the first two
    // reports end in the loop and the third falls through to the repositioning.
    page::TAccountSocialForm* form = SocialPage();
    if (!form) return;
    for (const auto& item : form->Session().DataRepeaterActivities) {
      // Repeater entries of another type give null here and do not hold the batch up.
      const auto* filled = dynamic_cast<const TDataRepeaterSocialActitity*>(item.get());
      if (filled && !filled->Plan()) return;
    }
    form->Form().ScrollBoxForm->setProperty("tag", 0);
    if (const auto& feed = page::PageNeighbours().Feed) feed->RepositionActivityDiv();
  };
  // Only ever raises the mark: with 120 stored, 95 leaves 120 and 130 replaces it. Answers that
  // arrive out of order therefore cannot move it back.
  services.RaiseLatestSelfActivity = [SocialPage](qint64 NEng) {
    if (page::TAccountSocialForm* form = SocialPage())
      form->Session().LatestSelfActivity = std::max(form->Session().LatestSelfActivity, NEng);
  };
}

void BindWindows(TActivityItemServices& services, const TPageOf& SocialPage) {
  services.FeedContainer = [SocialPage]() -> QWidget* {
    page::TAccountSocialForm* form = SocialPage();
    // Null while there is no page, so the caller has to check the container before using it.
    return form ? form->FeedContainer() : nullptr;
  };
  // Goes through the core's registered social windows rather than SocialPage, so an account can be
  // opened before any page exists.
  services.OpenPage = [](qint64 AccountID) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = AccountID;
    if (const auto& social = core::neighbours::Neighbours().Social) social->LoadSocialPage(target);
  };
  services.OpenGroup = [SocialPage](qint64 GroupID, const QString& GroupName) {
    if (page::TAccountSocialForm* form = SocialPage()) form->OpenGroup(GroupID, GroupName);
  };
  // Set to an empty function rather than left unset, because calling an unset std::function
  // throws.
  services.HidePreview = [] {};
  services.CommentZRProduct = [](const TViewerAsk& ask) {
    // The answer below is false whether or not a viewer took the ask, so it tells the caller
    // nothing about success.
    if (const auto& viewer = page::PageNeighbours().Viewer) viewer->CommentZRProduct(Opening(ask));
    return false;
  };
  services.SendMessage = [](qint64 ContactUserID, const QString& ContactName) {
    if (const auto& messenger = core::neighbours::Neighbours().Messenger)
      messenger->ZRSendMessage(ContactUserID, ContactName, false, 0);
  };
  services.ActionMessage = [](QObject* ParentForm, int VarInt1, int VarInt2, const QString& VarStr1,
                              const QString& VarStr2, QObject* ZRComponent) {
    // The form comes from the caller, not from SocialPage. A null or a form of another type fails
    // the cast and the message is dropped.
    if (auto* form = qobject_cast<page::TAccountSocialForm*>(ParentForm))
      form->ActionMessage(ParentForm, VarInt1, VarInt2, VarStr1, VarStr2, ZRComponent);
  };
}

}  // namespace

// The core knows the social windows only by their interface, hence the cast. The pointer returned
// is not owned and should be asked for again rather than kept.
page::TAccountSocialForm* CreatedSocialPage() {
  const auto windows =
      std::dynamic_pointer_cast<page::TSocialWindows>(core::neighbours::Neighbours().Social);
  // SocialPageCreated is tested before the form is touched, so merely looking for the page does
  // not go through AccountSocialForm.
  return windows && windows->SocialPageCreated() ? &windows->AccountSocialForm() : nullptr;
}

TActivityItemServices SessionActivityServices(core::TLogin& session) {
  // Hands over the function itself, not its result, so the page is looked up at each use.
  return SessionActivityServices(session, CreatedSocialPage);
}

TActivityItemServices SessionActivityServices(core::TLogin& session, TPageOf SocialPage) {
  // The four binders set different members, so their order is free. Rows is left unset, and a
  // comment block then falls back to the page neighbours' rows.
  TActivityItemServices services;
  BindSession(services, session, SocialPage);
  BindPage(services, SocialPage);
  BindWindows(services, SocialPage);
  BindDialogs(services);
  return services;
}

}  // namespace zr::social::feed
