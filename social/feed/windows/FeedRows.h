// The feed's child rows: the tagged-users row and the suggestions strip of
// this folder, the others from the rows given (their stand-ins until each
// arrives).
#pragma once

#include <memory>

#include "core/home/windows/HomePictures.h"
#include "social/page/neighbours/IFeedRows.h"

namespace zr::social::feed {

// Makes feed rows behind their interfaces, so a caller needs none of the concrete row classes or
// their headers. Each method returns a new object that the caller owns; the factory keeps no list
// of what it made.
class TFeedRows final : public page::IFeedRows {
 public:
  // The default loader is made anew for each factory built without one. Pass another loader to
  // change where the rows' pictures come from without touching the row classes.
  explicit TFeedRows(std::shared_ptr<page::IFeedRows> others,
                     core::home::TPictureLoader Pictures = core::home::ImageServicePictures());

  // TagsIDs carries the users as one text, and MaxTags and TagWidth go to the row as given,
  // without a check here.
  std::unique_ptr<page::IDataRepeaterImagesTags> ImagesTags(QObject* LayerParent, int TagsType,
                                                            qint64 TagsHeaderID,
                                                            const QString& TagsIDs, int MaxTags,
                                                            page::TDivAlign DivAlign, int SizeType,
                                                            const QString& GroupActionReference,
                                                            int TagWidth) override;

  // A non-empty ItemUssdLink turns the card into a dialling card: its picture isn't fetched and a
  // click ignores ItemWebLink.
  std::unique_ptr<core::IDataRepeaterUrlPublish> UrlPublish(QObject* LayerParent,
                                                            const QString& ItemWebLink,
                                                            const QString& ItemWebLinkImage,
                                                            const QString& ItemWebLinkTitle,
                                                            page::TDivAlign DivAlign,
                                                            const QString& ItemUssdLink) override;
  // Gets the factory's own picture loader along with the caller's arguments.
  std::unique_ptr<page::IUserSuggestions> UserSuggestions(QObject* LayerParent, int SuggestionType,
                                                          qint64 SuggestionHeaderID,
                                                          const QString& SuggestionsIDs,
                                                          page::TDivAlign DivAlign) override;
  // The longest argument list here; the order matches the row's constructor, with the loader added
  // last.
  std::unique_ptr<page::IDataRepeaterHorizontalImages> HorizontalImages(
      QObject* LayerParent, const QString& ImageHeaderIDs, int ImageType, int ImageThumb,
      const QString& ImagesIDs, page::TDivAlign DivAlign, int ImageWidth, int MediaType,
      const QString& GroupActionReference, bool InvertedList) override;
  // LayerOwner should be a widget: the player takes its size and follows its resizes.
  std::unique_ptr<page::IDataRepeaterVideoPlayer> VideoPlayer(const core::TZRImageHeader& header,
                                                              QObject* LayerOwner) override;
  std::unique_ptr<core::IDataRepeaterMediaDonwload> MediaDownload(
      const core::TZRImageHeader& header, QObject* LayerOwner, bool ShowOwner) override;
  // Returned as a core interface, like the link card and the download row; the other rows use page
  // interfaces.
  std::unique_ptr<core::IDataRepeaterMediaUpload> MediaUpload(const core::TZRImageHeader& header,
                                                              QObject* LayerOwner) override;

 private:
  // Shared ownership: the given rows live at least as long as this factory.
  std::shared_ptr<page::IFeedRows> others_;
  core::home::TPictureLoader pictures_;
};

}  // namespace zr::social::feed
