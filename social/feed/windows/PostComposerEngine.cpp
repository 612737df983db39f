// Each of the three works guards itself with its indicator's busy state. A
// fetch or picture load that ends after the link changed is dropped and the
// current link is fetched, so one publication never mixes two links.
#include "social/feed/windows/PostComposerEngine.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/request/RequestTask.h"
#include "social/feed/PostPublishRequests.h"
#include "social/page/PageCodes.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PostComposer.h"
#include "ui_AccountSocialForm.h"
#include "ui_PostComposer.h"

namespace zr::social::feed {
namespace {

// Runs the composer's link fetch, picture load and publication. Each reads the controls, starts a
// task with copied values and ends in a method that looks the page up again, since it may be gone
// by then, and reports through ActionMessage. The link and picture endings also compare what they
// were started for with what the controls show now. The publication takes its link, title and
// picture from what the other two left in the controls.
constexpr int kVoiceMedia = 2;
constexpr int kActivityLink = 6;

// A link counts only while its panel is shown. A hidden panel gives an empty string, which
// PostPublishLinkInfos turns away, so removing the link during a fetch ends the chain.
QString CurrentLink(const Ui::PostComposer& c) {
  return c.PanelUrlPublish->isHidden()
             ? QString()
             : c.TextUrlPublishPreviewHeaderLink->property("TagString").toString();
}

// The texts are kept in row order, so an index into this copy is also a row of the list.
QStringList Candidates(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) items.append(list.item(i)->text());
  return items;
}

void StopIndicator(page::TAccountSocialForm& form, QWidget* indicator) {
  form.Busy(indicator).EndAll();
  indicator->setEnabled(false);
  indicator->hide();
}

// Returns false without touching the indicator when the work is already running; the callers then
// leave without queuing anything.
bool StartIndicator(page::TAccountSocialForm& form, QWidget* indicator) {
  if (!form.Busy(indicator).TryBegin()) return false;
  indicator->setEnabled(true);
  indicator->show();
  return true;
}

}  // namespace

TPostComposerEngine::TPostComposerEngine(TPageOf page) : page_(std::move(page)) {}

void TPostComposerEngine::PostPublishLinkInfos(const QString& address) {
  page::TAccountSocialForm* form = Page();
  if (!form || address.isEmpty()) return;
  if (!StartIndicator(*form, form->Composer().Controls().AniIndicatorlUrlPublish)) return;
  core::StartPoolTask(
      this, [address] { return GetLinkInfos(address); },
      [address](TPostComposerEngine& self, TLinkInfos infos) {
        self.LinkInfosDone(address, std::move(infos));
      });
}

void TPostComposerEngine::LinkInfosDone(const QString& address, TLinkInfos infos) {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  page::TPostComposer& composer = form->Composer();
  Ui::PostComposer& c = composer.Controls();
  const QString current = CurrentLink(c);
  // If A was fetched and the panel now shows B, A's title is never displayed. The indicator has to
  // stop first, because the new fetch would otherwise be refused as busy.
  if (current != address) {
    StopIndicator(*form, c.AniIndicatorlUrlPublish);
    PostPublishLinkInfos(current);
    return;
  }
  c.TextUrlPublishPreviewHeader->setText(infos.Title);
  // Title and candidates are set before the message, so its handler finds both.
  composer.PostPublishUrlImages = std::move(infos.Candidates);
  form->ActionMessage(form, page::kCodeLinkInfos, page::kResultSuccess, QString(), QString(),
                      nullptr);
}

void TPostComposerEngine::PostPublishLinkLoadImage() {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  Ui::PostComposer& c = form->Composer().Controls();
  if (!StartIndicator(*form, c.AniIndicatorlUrlPublishImage)) return;
  // Until a picture loads the label has a null pixmap, which PostPublish takes as no picture to
  // send.
  c.ImageUrlPublishPreview->clear();
  const QStringList candidates = Candidates(*c.ListBoxPostBulishUrlImages);
  const int from = c.ListBoxPostBulishUrlImages->currentRow();
  core::StartPoolTask(
      this, [candidates, from] { return LoadLinkPicture(candidates, from); },
      [candidates](TPostComposerEngine& self, TLinkPicture picture) {
        self.LinkImageDone(candidates, std::move(picture));
      });
}

void TPostComposerEngine::LinkImageDone(const QStringList& candidates, TLinkPicture picture) {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  Ui::PostComposer& c = form->Composer().Controls();
  QListWidget* list = c.ListBoxPostBulishUrlImages;
  const bool stale = Candidates(*list) != candidates;
  // A negative index means that no candidate loaded. Otherwise the selection moves to the one that
  // did: starting at row 0 with row 2 loading, row 2 becomes current and PostPublish sends its
  // text as LinkImage.
  if (!stale && picture.Index >= 0) {
    list->setCurrentRow(picture.Index);
    QLabel* image = c.ImageUrlPublishPreview;
    image->setPixmap(QPixmap::fromImage(
        picture.Picture.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
  form->ActionMessage(form, page::kCodeLinkImage, page::kResultSuccess, QString(), QString(),
                      nullptr);
  // The reload passes through StartIndicator again, so it runs only if the busy state has ended by
  // now. An emptied list needs no reload.
  if (stale && list->count() > 0) PostPublishLinkLoadImage();
}

void TPostComposerEngine::PostPublish() {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  page::TPostComposer& composer = form->Composer();
  const page::TPostPublishValues& values = composer.Values();
  if (!PublishableText(values.PostPublishText)) return;
  form->ActivityID = 0;
  if (!StartIndicator(*form, form->Form().AniIndicatorPosting)) return;
  const Ui::PostComposer& c = composer.Controls();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The arguments are a copy, so edits made while the request runs don't change what is published.
  TPostPublishArgs a;
  a.AccountID = id.AccountID;
  a.UserID = id.UserID;
  a.PostPublishText = values.PostPublishText;
  // A Tag that was never set reads as 0, here and for the visibility.
  a.ChosenGroupID = c.TextCurrentPublishGroup->property("Tag").toLongLong();
  a.INGroupID = form->INGroupID;
  a.Visibility = c.TextCurrentVisibility->property("Tag").toInt();
  a.PostPublishItemTypeSub = values.PostPublishItemTypeSub;
  a.PostPublishTags = values.PostPublishTags;
  a.MediaType = values.MediaType;
  if (!c.PanelUrlPublish->isHidden()) {
    a.Link = CurrentLink(c);
    a.LinkTitle = c.TextUrlPublishPreviewHeader->text();
    // Only a picture that loaded travels with the link.
    const QListWidgetItem* selected = c.ListBoxPostBulishUrlImages->currentItem();
    if (!c.PanelUrlPublishPicture->isHidden() && selected &&
        !c.ImageUrlPublishPreview->pixmap().isNull())
      a.LinkImage = selected->text();
  }
  core::StartRequestTask(
      this, [a](core::TServerObject& server) { return feed::PostPublish(server, a); },
      [media = a.MediaType](TPostComposerEngine& self, std::optional<qint64> NEng) {
        self.Published(NEng, media);
      });
}

void TPostComposerEngine::Published(std::optional<qint64> NEng, int MediaType) {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  // An empty NEng is a failed publication and is reported as 0. On success a voice upload gets its
  // link before the message goes out, so whatever the message sets off finds it linked.
  if (NEng && MediaType == kVoiceMedia)
    if (core::IDataRepeaterMediaUpload* upload = form->Composer().DataRepeaterMediaUpload())
      upload->SetLink(kActivityLink, *NEng);
  form->ActionMessage(form, page::kCodePostPublished, NEng ? 1 : 0, QString(), QString(), nullptr);
}

void TPostComposerEngine::CompleteMediaUpload() {
  page::TAccountSocialForm* form = Page();
  if (!form) return;
  if (core::IDataRepeaterMediaUpload* upload = form->Composer().DataRepeaterMediaUpload())
    upload->Complete();
}

}  // namespace zr::social::feed
