// The descriptor's and session's slots of SAVE_PHOTO_ZR and SAVE_MEDIA_ZR.
#include "core/services/ImageSaveSlots.h"

#include "core/images/ImageHeader.h"
#include "core/login/SessionState.h"
#include "core/services/TextHelpers.h"

namespace zr::core::services {
namespace {

// Gathers the values that picture and media saves share and puts them into fixed positions of a
// command's slot list. ImageSaveFields copies them from the header and the session into a plain
// struct; PutImageSaveFields then needs nothing but that struct and writes numbers as decimal
// text. Slots it does not set keep what the caller put there.
QString Num(qint64 value) {
  return QString::number(value);
}

}  // namespace

TImageSaveFields ImageSaveFields(const TZRImageHeader& h, const TSessionIdentity& session,
                                 const std::vector<TZRUserHeader>& relations) {
  TImageSaveFields f;
  f.ItemID = h.ItemID;
  f.ItemType = h.ItemType;
  f.AccountID = h.AccountID;
  f.ImageID = h.ImageID;
  f.AlbumID = h.AlbumID;
  f.USerID = h.USerID;
  // Either flag is enough to have the tags extracted, since || binds tighter than the conditional.
  f.Description = h.SetAsComment || h.SetAsMessenger
                      ? ExtractTagsFromComment(h.GalleryDescription, relations).Comment
                      : h.GalleryDescription;
  f.GroupID = h.GroupID;
  f.SuggestionUserID = h.SuggestionUserID;
  f.AutoTagUsersIDs = h.AutoTagUsersIDs;
  f.SessionAccountID = session.AccountID;
  f.SessionUserID = session.UserID;
  f.UserIDActivity = h.UserIDActivity;
  f.ChatGroupID = h.ChatGroupID;
  f.UserIDRoot = session.UserIDRoot;
  return f;
}

// Assigns to existing entries and never grows the list, so the caller must size it before the
// call.
void PutImageSaveFields(const TImageSaveFields& f, QStringList& s) {
  s[2] = Num(f.ItemID);
  s[3] = Num(f.ItemType);
  s[4] = QStringLiteral("1");
  s[6] = Num(f.AccountID);
  s[7] = Num(f.ImageID);
  s[8] = Num(f.AlbumID);
  // This value also decides slot 26: with USerID 7, a UserIDActivity of 7 sends "0" there and 9
  // sends "9".
  s[10] = Num(f.USerID);
  s[11] = QStringLiteral("1");
  s[16] = f.Description;
  s[18] = Num(f.GroupID);
  s[20] = Num(f.SuggestionUserID);
  s[22] = f.AutoTagUsersIDs;
  s[24] = Num(f.SessionAccountID);
  s[25] = Num(f.SessionUserID);
  // Another person's activity only.
  s[26] = f.UserIDActivity != f.USerID ? Num(f.UserIDActivity) : QStringLiteral("0");
  s[27] = Num(f.ChatGroupID);
  s[28] = Num(f.UserIDRoot);
}

}  // namespace zr::core::services
