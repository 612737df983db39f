// The relations window with its three lists loaded through the real
// requests, the relation request dialog with its proposed text, the
// picture uploader with two demo pictures posted, the voice recorder, a
// search in the relations window, the same search in the panel the social
// page borrows for its header search, and the users multi-select.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "core/login/Login.h"
#include "social/feed/windows/ActivityFeed.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/FeedRows.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"
#include "social/relations/upload/windows/MediaCapture.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "social/relations/windows/RelationsWindows.h"
#include "social/relations/windows/ZRMessengerFriendRequest.h"
#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"
#include "social/relations/windows/ZRSubscriptions.h"
#include "social/relations/windows/ZRUsersSelect.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountSocialForm.h"
#include "ui_AccountUsersRelations.h"

namespace zr::shots {
namespace {

using social::relations::TAccountUsersRelations;
using social::relations::TDataRepeaterContacts;
using social::relations::TZRMessengerFriendRequest;
using social::relations::TZRSubscriptions;
using social::relations::TZRUsersSelect;

TShotWindow Relations() {
  return {QStringLiteral("relations"), [](std::function<void()> loaded) {
            // The results' tag strips are the feed's, whichever shot ran before.
            social::page::TPageNeighbours services = social::page::PageNeighbours();
            services.Rows = std::make_shared<social::feed::TFeedRows>(services.Rows);
            auto scoped =
                std::make_shared<social::page::TScopedPageNeighbours>(std::move(services));
            auto window = std::make_unique<TAccountUsersRelations>();
            window->resize(1201, 884);
            window->show();
            window->Prepare(1001, 2001, 0, 0);
            window->Form().EditSearch->setText(QStringLiteral("a"));
            window->BSearchClick();
            return Polled<TAccountUsersRelations>(
                std::move(window), [scoped](TAccountUsersRelations& w) { return !w.Busy(); },
                std::move(loaded));
          }};
}

// The page's services for a shot: the feed and its tag rows, and the
// relations windows behind the header's search; kept while the page lives.
// Made before the panel is borrowed, so that its keeper goes before the
// page's children: the panel returns to its window, which goes with the
// services while the application still runs.
std::shared_ptr<social::relations::TRelationsWindows> SearchingPage(
    social::page::TAccountSocialForm& page) {
  const QPointer<social::page::TAccountSocialForm> form(&page);
  social::relations::TRelationsOpeners openers;
  openers.SocialPage = [form](const core::neighbours::TSocialPageTarget& target) {
    if (form) form->LoadSocialPage(target);
  };
  auto relations = std::make_shared<social::relations::TRelationsWindows>(nullptr, openers);
  social::page::TPageNeighbours services = social::page::PageNeighbours();
  services.Feed = std::make_shared<social::feed::TActivityFeed>([form] { return form.data(); });
  services.Rows = std::make_shared<social::feed::TFeedRows>(services.Rows);
  services.Relations =
      std::make_shared<social::relations::TRelationsPageServices>(services.Relations, relations);
  auto scoped = std::make_shared<social::page::TScopedPageNeighbours>(std::move(services));
  auto* keeper = new QObject(&page);
  QObject::connect(keeper, &QObject::destroyed, [relations, scoped] {
    QWidget* panel = relations->Relations().Form().PanelSearch;
    panel->hide();
    panel->setParent(&relations->Relations());
  });
  return relations;
}

// The demo person's page searching "a" from its header: the relations
// window's search panel shows borrowed under the header's box; with
// `preview` its publication result is clicked and shows in the panel's
// preview pane.
// The first result shown that is a publication, or null.
TDataRepeaterContacts* FirstPublicationRow(TAccountUsersRelations& search) {
  for (int i = 0; i < search.SearchRowsShown(); ++i) {
    TDataRepeaterContacts* row = search.SearchRows()[i];
    if (row->Result().ResultType == social::relations::kResultPublication) return row;
  }
  return nullptr;
}

TShotWindow SocialSearch(const QString& name, bool preview) {
  return {name, [preview](std::function<void()> loaded) {
            using social::page::TAccountSocialForm;
            auto window = std::make_unique<TAccountSocialForm>(social::page::TSocialPageContext{});
            auto relations = SearchingPage(*window);
            core::neighbours::TSocialPageTarget target;
            target.AccountID = 5005;
            window->LoadSocialPage(target);
            auto asked = std::make_shared<int>(0);
            return Polled<TAccountSocialForm>(
                std::move(window),
                [asked, relations, preview](TAccountSocialForm& w) {
                  TAccountUsersRelations& search = relations->Relations();
                  if (w.UserID == 0) return false;
                  if (*asked == 0) {
                    *asked = 1;
                    // Every kind, so that publications are among the rows.
                    search.Form().RadioButtonSearchAll->setChecked(true);
                    // A word the demo's posts share with pages, groups and products.
                    w.Form().EditSearch->setText(preview ? QStringLiteral("rice")
                                                         : QStringLiteral("a"));
                    emit w.Form().EditSearch->returnPressed();
                  }
                  if (search.SearchDisplaying() || search.SearchRowsShown() < 5) return false;
                  if (!preview) return true;
                  if (*asked == 1) {
                    *asked = 2;
                    QWidget* publication = FirstPublicationRow(search);
                    if (!publication) return false;
                    const QPointF at(5, 5);
                    QMouseEvent click(QEvent::MouseButtonRelease, at, publication->mapToGlobal(at),
                                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                    QCoreApplication::sendEvent(publication, &click);
                  }
                  const int shown = search.Form().ScrollBoxActivityPreview->property("Tag").toInt();
                  const auto& items = w.Session().DataRepeaterActivities;
                  if (shown < 0 || size_t(shown) >= items.size()) return false;
                  auto* item =
                      static_cast<social::feed::TDataRepeaterSocialActitity*>(items[shown].get());
                  return item && item->Builded();
                },
                std::move(loaded));
          }};
}

TShotWindow RelationRequest() {
  return {QStringLiteral("relation-request"), [](std::function<void()> loaded) {
            auto dialog = std::make_unique<TZRMessengerFriendRequest>();
            dialog->Prepare(0, 2001, 2106, 1106,
                            QStringLiteral("Please, accept my zandorel friendship request.\n"
                                           "Yours Sincerely."));
            dialog->show();
            return Polled<TZRMessengerFriendRequest>(
                std::move(dialog), [](TZRMessengerFriendRequest& w) { return w.isVisible(); },
                std::move(loaded));
          }};
}

TShotWindow Subscriptions() {
  return {QStringLiteral("subscriptions"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TZRSubscriptions>();
            window->show();
            window->Prepare(1001, 2001, social::relations::kUsersDirect,
                            QStringLiteral("2101,2102,2103"));
            return Polled<TZRSubscriptions>(
                std::move(window),
                [](TZRSubscriptions& w) { return !w.Busy() && !w.Rows().empty(); },
                std::move(loaded));
          }};
}

TShotWindow PhotoDescription() {
  return {QStringLiteral("photo-description"), [](std::function<void()> loaded) {
            auto dialog = std::make_unique<social::relations::TZRPhotoDescriptorUpdate>();
            social::relations::TZRImageDescription picture;
            picture.AlbumID = 71;
            picture.ImageID = 77;
            picture.Description = QStringLiteral("Our stall on market day");
            dialog->PrepareDescription(picture);
            dialog->show();
            return Polled<social::relations::TZRPhotoDescriptorUpdate>(
                std::move(dialog),
                [](social::relations::TZRPhotoDescriptorUpdate& w) { return w.isVisible(); },
                std::move(loaded));
          }};
}

QStringList DemoPictures() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
  QStringList paths;
  for (const QColor& colour : {QColor(0x2e7d32), QColor(0x1565c0)}) {
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(colour);
    QPainter(&picture).fillRect(200, 150, 400, 300, Qt::white);
    paths << folder.filePath(QStringLiteral("zr-shots-photo%1.jpg").arg(paths.size() + 1));
    picture.save(paths.last(), "JPG");
  }
  return paths;
}

// Publishing the demo pictures; `album`: into an album it creates, as the
// composer's "new album" does, the window prepared before it shows.
TShotWindow PhotoUploader(const QString& name, bool album) {
  using social::relations::upload::TAccountPhotoGalleryMultiUpload;
  return {name, [album](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountPhotoGalleryMultiUpload>(
                social::relations::upload::TUploaderOptions{});
            // The rows' tag fields show for a person's account only: the
            // demo shop is seen as one while this window lives.
            const int accountType = core::Login().Identity.Get().AccountType;
            core::Login().Identity.Edit([](core::TSessionIdentity& id) { id.AccountType = 0; });
            QObject::connect(window.get(), &QObject::destroyed, [accountType] {
              core::Login().Identity.Edit(
                  [accountType](core::TSessionIdentity& id) { id.AccountType = accountType; });
            });
            core::TZRImageHeader header(core::Login());
            *header.FilesList = DemoPictures();
            header.SocialPublish = true;
            header.CreateAlbum = album;
            header.GalleryDescription = QStringLiteral("Market day");
            // Only with the demo relations: the strip shows five of their
            // pictures and counts the sixth.
            header.AutoTagUsersIDs = QStringLiteral("2101,2102,2103,2104,2105,2106");
            if (!album) window->show();
            window->Prepare(header);
            return Polled<TAccountPhotoGalleryMultiUpload>(
                std::move(window),
                [](TAccountPhotoGalleryMultiUpload& w) { return w.CounterText() == u"2 / 2"; },
                std::move(loaded));
          }};
}

TShotWindow VoiceRecorder() {
  using social::relations::upload::TMediaCapture;
  return {QStringLiteral("voice-recorder"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TMediaCapture>();
            window->Prepare();
            window->show();
            return Polled<TMediaCapture>(
                std::move(window), [](TMediaCapture& w) { return w.isVisible(); },
                std::move(loaded));
          }};
}

TShotWindow UsersSelect() {
  return {QStringLiteral("users-select"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TZRUsersSelect>();
            window->show();
            window->Prepare(5005, 6006, social::relations::kSelectRelations);
            return Polled<TZRUsersSelect>(
                std::move(window), [](TZRUsersSelect& w) { return !w.Busy() && !w.Rows().empty(); },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> RelationWindows() {
  return {Relations(),
          RelationRequest(),
          Subscriptions(),
          UsersSelect(),
          PhotoDescription(),
          PhotoUploader(QStringLiteral("photo-uploader"), false),
          PhotoUploader(QStringLiteral("photo-uploader-album"), true),
          VoiceRecorder(),
          SocialSearch(QStringLiteral("social-search"), false),
          SocialSearch(QStringLiteral("social-search-preview"), true)};
}

}  // namespace zr::shots
