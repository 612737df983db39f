// Test doubles of the social page's messenger, relations entries,
// suggestions, emotions, rows and mail import: each records its calls by
// name; the messenger answers from the records a test sets.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "social/page/neighbours/PageNeighbours.h"

namespace zr::social::page {

class TRecordingUpload final : public core::IDataRepeaterMediaUpload {
 public:
  explicit TRecordingUpload(QStringList& calls) : calls_(calls) {}
  core::TZRImageHeader& ZRImageHeader() override { return header_; }
  void ShowImageUploadEnd(const QImage&) override {}
  void SetDataRepeaterMediaDonwload(core::IDataRepeaterMediaDonwload*) override {}
  void SavePhotoTempStart() override { calls_ << QStringLiteral("SavePhotoTempStart"); }
  // The text puts the identifier before the type, the reverse of the parameters: SetLink(3, 57) is
  // recorded as "SetLink 57 3".
  void SetLink(int LinkType, qint64 LinkNEng) override {
    calls_ << QStringLiteral("SetLink %1 %2").arg(LinkNEng).arg(LinkType);
  }
  void Complete() override { calls_ << QStringLiteral("Complete"); }
  bool Uploaded() const override { return uploaded; }
  void HideLayer() override {}
  void RepaintLayer() override {}
  QObject* LayerParent() override { return nullptr; }
  // Complete() does not change this; a test sets it, usually through the recorder's lastUpload.
  bool uploaded = false;

 private:
  QStringList& calls_;
  core::TZRImageHeader header_;
};

class TRecordingChromeNeighbours final : public IPageMessenger,
                                         public IRelationsServices,
                                         public ISuggestionPanels,
                                         public IEmotionBoard,
                                         public IMailContactsImport {
 public:
  QStringList calls;
  // MessengerContacts() returns a copy, so a status written to the caller's contacts does not show
  // up here.
  std::vector<TMessengerContact> contacts;
  std::vector<TMessengerChatGroup> chatGroups;
  // Each presence answer writes the next entry's status, by contact index.
  std::vector<std::vector<int>> presence;
  int requestAnswer = -1;
  QStringList chosenUsers;
  std::optional<QString> onlineMessage;
  QString recordedAudio;
  QScrollArea* searchPreviewBox = nullptr;
  // Not owned: the caller of MediaUpload owns the object, so this dangles once that caller
  // destroys it. Each new upload replaces it.
  TRecordingUpload* lastUpload = nullptr;
  // Handed to the callbacks of SaveMessengerStatus and UpdateMessengerOnlineStatus; the load calls
  // report true regardless.
  bool saveOk = true;

  // Counts entries equal to the whole text, not those starting with it: after "SetChatPolling 57
  // 1", Count("SetChatPolling") is 0 and Count("SetChatPolling 57 1") is 1.
  int Count(const QString& name) const { return int(calls.count(name)); }

  // Messenger.
  void SetChatPolling(qint64 user, bool on) override {
    calls << QStringLiteral("SetChatPolling %1 %2").arg(user).arg(on);
  }
  bool OpenPhone() override { return false; }
  QWidget* PhonePanel() override { return nullptr; }
  bool PhoneKeyDown(int) override { return false; }
  void LoadMessengerContacts(TDone done) override {
    calls << QStringLiteral("LoadMessengerContacts");
    // Runs before this method returns, so the caller must be ready for its callback at the moment
    // it makes the call.
    done(true);
  }
  void MessengerChatsGroups(TDone done) override {
    calls << QStringLiteral("MessengerChatsGroups");
    done(true);
  }
  // Uses up one entry of presence per call. With {{1, 0}, {2}} and three contacts, the first call
  // sets contacts 0 and 1 to 1 and 0, the second sets contact 0 to 2, and later calls change
  // nothing but still report true.
  void MessengerUsersStatus(std::vector<TMessengerContact*> shown,
                            std::vector<TMessengerChatGroup*>, TDone done) override {
    calls << QStringLiteral("MessengerUsersStatus");
    if (!presence.empty()) {
      // Copied before the erase, which would leave a reference to the front element invalid.
      const std::vector<int> statuses = presence.front();
      presence.erase(presence.begin());
      // Stops at the shorter of the two lists, so contacts without a status keep the one they had.
      for (std::size_t i = 0; i < shown.size() && i < statuses.size(); ++i)
        shown[i]->OnlineStatus = statuses[i];
    }
    // Called after the statuses are written, so the callback already sees the new ones.
    done(true);
  }
  std::vector<TMessengerContact> MessengerContacts() override { return contacts; }
  std::vector<TMessengerChatGroup> MessengerChatGroups() override { return chatGroups; }
  void SaveMessengerStatus(bool on, TDone done) override {
    calls << QStringLiteral("SaveMessengerStatus %1").arg(on);
    done(saveOk);
  }
  void UpdateMessengerOnlineStatus(int status, TDone done) override {
    calls << QStringLiteral("UpdateMessengerOnlineStatus %1").arg(status);
    done(saveOk);
  }
  void ContactSelect(qint64 user, qint64 group) override {
    calls << QStringLiteral("ContactSelect %1 %2").arg(user).arg(group);
  }

  // Relations.
  bool LoadGroupInfos(qint64 group) override {
    calls << QStringLiteral("LoadGroupInfos %1").arg(group);
    return false;
  }
  bool LoadGroupMembers(qint64) override { return false; }
  void PresetGroupMemberFilters(const TGroupMemberFilters&) override {}
  int LoadRequest(qint64 NEng, qint64 left, qint64 right, qint64 account, const QString& text,
                  bool direct) override {
    calls << QStringLiteral("LoadRequest %1 %2 %3 %4 %5 %6")
                 .arg(NEng)
                 .arg(left)
                 .arg(right)
                 .arg(account)
                 .arg(text)
                 .arg(direct);
    return requestAnswer;
  }
  // The users "chosen" in the selection; none leaves it cancelled.
  bool SelectZRUsersNonCommon(qint64 shown, qint64 visitor, QStringList& ids, int type) override {
    calls << QStringLiteral("SelectZRUsersNonCommon %1 %2 %3").arg(shown).arg(visitor).arg(type);
    // Overwrites what the caller passed in, so a cancelled selection also leaves ids empty.
    ids = chosenUsers;
    return !chosenUsers.isEmpty();
  }
  QString GetRecordedAudio() override { return recordedAudio; }
  QScrollArea* SearchPreviewBox() override { return searchPreviewBox; }
  std::optional<QString> UpdateOnlineMessage(const QString& current) override {
    // Joined with + rather than arg(), so a percent sign in the message is kept as it is.
    calls << QStringLiteral("UpdateOnlineMessage ") + current;
    return onlineMessage;
  }
  void AddConnectionAlert(const core::TZRUserHeader& header, bool online, int,
                          const QPixmap&) override {
    calls << QStringLiteral("AddConnectionAlert %1 %2").arg(header.UserID).arg(online);
  }
  // A QPointer turns null when its widget is destroyed, so SearchPanel() then returns null instead
  // of a dangling pointer.
  QPointer<QWidget> searchPanel;
  QWidget* SearchPanel() override { return searchPanel; }
  // Shares its first word with Search() but keeps a trailing space even for an empty text, so
  // Count("Search") counts only the Search() calls.
  void SetSearchText(const QString& text) override { calls << QStringLiteral("Search ") + text; }
  void Search() override { calls << QStringLiteral("Search"); }

  // Suggestions.
  void LoadContactsSuggestions() override { calls << QStringLiteral("LoadContactsSuggestions"); }
  void LoadGroupsSugestions() override { calls << QStringLiteral("LoadGroupsSugestions"); }
  void LoadPagesSugestions() override { calls << QStringLiteral("LoadPagesSugestions"); }
  void LoadAccountsLinks() override { calls << QStringLiteral("LoadAccountsLinks"); }
  void LoadLinksNotifs() override { calls << QStringLiteral("LoadLinksNotifs"); }
  void HideLinksNotifsPreview() override {}
  std::vector<TReleasable> PageSuggestionRows() override { return {}; }

  // Emotions: number 8 is "Kiss"; the pictures have the board's real size.
  QPixmap Emotion(int) const override { return QPixmap(40, 40); }
  // StyleName(8) gives "Kiss -<:8" and StyleName(3) gives "Emo -<:3".
  QString StyleName(int number) const override {
    return (number == 8 ? QStringLiteral("Kiss") : QStringLiteral("Emo")) +
           QStringLiteral(" -<:%1").arg(number);
  }

  // Mail import.
  void ShowImport(TMailTab tab, const QString& prompt, const QString& mail) override {
    // Both texts go in through one arg() call, so a "%3" inside the prompt is not mistaken for the
    // place of the mail.
    calls << QStringLiteral("ShowImport %1 %2 %3").arg(int(tab)).arg(prompt, mail);
  }
};

// The recorder's feed rows: the voice upload; the tag rows are only recorded.
class TRecordingRows final : public IFeedRows {
 public:
  explicit TRecordingRows(TRecordingChromeNeighbours& r) : r_(r) {}
  std::unique_ptr<core::IDataRepeaterUrlPublish> UrlPublish(QObject*, const QString&,
                                                            const QString&, const QString&,
                                                            TDivAlign, const QString&) override {
    return nullptr;
  }
  std::unique_ptr<IUserSuggestions> UserSuggestions(QObject*, int, qint64, const QString&,
                                                    TDivAlign) override {
    return nullptr;
  }
  std::unique_ptr<IDataRepeaterHorizontalImages> HorizontalImages(QObject*, const QString&, int,
                                                                  int, const QString&, TDivAlign,
                                                                  int, int, const QString&,
                                                                  bool) override {
    return nullptr;
  }
  std::unique_ptr<IDataRepeaterImagesTags> ImagesTags(QObject*, int type, qint64 header,
                                                      const QString& ids, int maxTags,
                                                      TDivAlign align, int sizeType,
                                                      const QString& reference,
                                                      int width) override {
    r_.calls << QStringLiteral("ImagesTags %1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(type)
                    .arg(header)
                    .arg(ids)
                    .arg(maxTags)
                    .arg(int(align))
                    .arg(sizeType)
                    .arg(reference)
                    .arg(width);
    // Null even though the call was recorded, so the calling code must cope with getting no row.
    return nullptr;
  }
  std::unique_ptr<IDataRepeaterVideoPlayer> VideoPlayer(const core::TZRImageHeader&,
                                                        QObject*) override {
    return nullptr;
  }
  std::unique_ptr<core::IDataRepeaterMediaDonwload> MediaDownload(const core::TZRImageHeader&,
                                                                  QObject*, bool) override {
    return nullptr;
  }
  std::unique_ptr<core::IDataRepeaterMediaUpload> MediaUpload(const core::TZRImageHeader&,
                                                              QObject*) override {
    auto upload = std::make_unique<TRecordingUpload>(r_.calls);
    // Taken before ownership passes to the caller; it stays valid only while the caller keeps the
    // upload.
    r_.lastUpload = upload.get();
    return upload;
  }

 private:
  TRecordingChromeNeighbours& r_;
};

// The page's present services with the recorder in the chrome's places.
inline TPageNeighbours WithChrome(TPageNeighbours services,
                                  const std::shared_ptr<TRecordingChromeNeighbours>& r) {
  // The set was passed by value, so the caller's own is unchanged, and places not assigned here,
  // such as Feed and Viewer, keep their services.
  services.Messenger = r;
  services.Relations = r;
  services.Suggestions = r;
  services.Emotions = r;
  services.MailImport = r;
  // The rows refer to the recorder without sharing ownership, so r must not be null; the five
  // places above keep it alive while they hold it.
  services.Rows = std::make_shared<TRecordingRows>(*r);
  return services;
}

}  // namespace zr::social::page
