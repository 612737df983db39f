// The relations window with its three lists loaded through the real
// requests, the relation request dialog with its proposed text, the
// picture uploader with two demo pictures posted, the voice recorder, a
// search in the relations window and the users multi-select.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>

#include "core/login/Login.h"
#include "social/relations/upload/windows/AccountPhotoGalleryMultiUpload.h"
#include "social/relations/upload/windows/MediaCapture.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/ZRMessengerFriendRequest.h"
#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"
#include "social/relations/windows/ZRSubscriptions.h"
#include "social/relations/windows/ZRUsersSelect.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_AccountUsersRelations.h"

namespace zr::shots {
namespace {

using social::relations::TAccountUsersRelations;
using social::relations::TZRMessengerFriendRequest;
using social::relations::TZRSubscriptions;
using social::relations::TZRUsersSelect;

TShotWindow Relations() {
  return {QStringLiteral("relations"), [](std::function<void()> loaded) {
            auto window = std::make_unique<TAccountUsersRelations>();
            window->resize(1201, 884);
            window->show();
            window->Prepare(1001, 2001, 0, 0);
            window->Form().EditSearch->setText(QStringLiteral("a"));
            window->BSearchClick();
            return Polled<TAccountUsersRelations>(
                std::move(window), [](TAccountUsersRelations& w) { return !w.Busy(); },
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

TShotWindow PhotoUploader() {
  using social::relations::upload::TAccountPhotoGalleryMultiUpload;
  return {QStringLiteral("photo-uploader"), [](std::function<void()> loaded) {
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
            header.GalleryDescription = QStringLiteral("Market day");
            window->show();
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
  return {Relations(),        RelationRequest(), Subscriptions(), UsersSelect(),
          PhotoDescription(), PhotoUploader(),   VoiceRecorder()};
}

}  // namespace zr::shots
