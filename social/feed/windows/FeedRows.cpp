// The tagged-users row, the suggestions strip and the upload item are this
// folder's; every other row passes to the rows given, and without them it is
// not made.
#include "social/feed/windows/FeedRows.h"

#include "social/feed/windows/DataRepeaterHorizontalImages.h"
#include "social/feed/windows/DataRepeaterImagesTags.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "social/feed/windows/DataRepeaterMediaUpload.h"
#include "social/feed/windows/DataRepeaterUrlPublish.h"
#include "social/feed/windows/DataRepeaterVideoPlayer.h"
#include "social/feed/windows/UserSuggestions.h"

namespace zr::social::feed {

// Takes over both arguments. The loader is then handed to the tagged-users row, the suggestions
// strip and the horizontal images, so these three get their pictures by the same route.
TFeedRows::TFeedRows(std::shared_ptr<page::IFeedRows> others, core::home::TPictureLoader Pictures)
    : others_(std::move(others)), pictures_(std::move(Pictures)) {}

std::unique_ptr<page::IDataRepeaterImagesTags> TFeedRows::ImagesTags(
    QObject* LayerParent, int TagsType, qint64 TagsHeaderID, const QString& TagsIDs, int MaxTags,
    page::TDivAlign DivAlign, int SizeType, const QString& GroupActionReference, int TagWidth) {
  // The caller gets sole ownership of the row object and must keep it as long as the row is
  // needed; LayerParent is just where the row hangs.
  return std::make_unique<TDataRepeaterImagesTags>(LayerParent, TagsType, TagsHeaderID, TagsIDs,
                                                   MaxTags, DivAlign, SizeType,
                                                   GroupActionReference, TagWidth, pictures_);
}

std::unique_ptr<core::IDataRepeaterUrlPublish> TFeedRows::UrlPublish(
    QObject* LayerParent, const QString& ItemWebLink, const QString& ItemWebLinkImage,
    const QString& ItemWebLinkTitle, page::TDivAlign DivAlign, const QString& ItemUssdLink) {
  // No picture loader goes in: the card fetches its picture itself in a pool task once
  // BuildLinkInfos is called.
  return std::make_unique<TDataRepeaterUrlPublish>(LayerParent, ItemWebLink, ItemWebLinkImage,
                                                   ItemWebLinkTitle, DivAlign, ItemUssdLink);
}

std::unique_ptr<page::IUserSuggestions> TFeedRows::UserSuggestions(QObject* LayerParent,
                                                                   int SuggestionType,
                                                                   qint64 SuggestionHeaderID,
                                                                   const QString& SuggestionsIDs,
                                                                   page::TDivAlign DivAlign) {
  // SuggestionType and SuggestionHeaderID are both integers, so swapping them would still compile;
  // keep the constructor's order.
  return std::make_unique<TUserSuggestions>(LayerParent, SuggestionType, SuggestionHeaderID,
                                            SuggestionsIDs, DivAlign, pictures_);
}

std::unique_ptr<page::IDataRepeaterHorizontalImages> TFeedRows::HorizontalImages(
    QObject* LayerParent, const QString& ImageHeaderIDs, int ImageType, int ImageThumb,
    const QString& ImagesIDs, page::TDivAlign DivAlign, int ImageWidth, int MediaType,
    const QString& GroupActionReference, bool InvertedList) {
  // Several neighbouring arguments share a type, such as ImageType and ImageThumb or ImageWidth
  // and MediaType. The compiler won't notice a swap, so a change to the constructor has to be
  // followed here by hand.
  return std::make_unique<TDataRepeaterHorizontalImages>(
      LayerParent, ImageHeaderIDs, ImageType, ImageThumb, ImagesIDs, DivAlign, ImageWidth,
      MediaType, GroupActionReference, InvertedList, pictures_);
}

std::unique_ptr<page::IDataRepeaterVideoPlayer> TFeedRows::VideoPlayer(
    const core::TZRImageHeader& header, QObject* LayerOwner) {
  // Goes through the session function instead of the constructor, because the player also needs
  // the image host's address and the media cache folder, which this factory doesn't hold.
  return SessionVideoPlayer(header, LayerOwner);
}

std::unique_ptr<core::IDataRepeaterMediaDonwload> TFeedRows::MediaDownload(
    const core::TZRImageHeader& header, QObject* LayerOwner, bool ShowOwner) {
  // ShowOwner is passed on unchanged; like the video row, this one is made by a session function
  // that gets no picture loader from here.
  return SessionMediaDownload(header, LayerOwner, ShowOwner);
}

std::unique_ptr<core::IDataRepeaterMediaUpload> TFeedRows::MediaUpload(
    const core::TZRImageHeader& header, QObject* LayerOwner) {
  // Takes the same two arguments as the video player: the header says which media, the owner where
  // the row goes.
  return SessionMediaUpload(header, LayerOwner);
}

}  // namespace zr::social::feed
