// The feed's child rows as the activity items, the composer and the
// suggestions reach them: one factory, each row owned by its creator.
#pragma once

#include <QString>
#include <memory>

#include "core/images/ImageHeader.h"
#include "core/notices/IFeedRow.h"

class QObject;

namespace zr::social::page {

enum class TDivAlign { Top, Bottom, Client };

// TDataRepeaterImagesTags: tagged users or products.
class IDataRepeaterImagesTags : public core::IFeedRow {
 public:
  virtual void BuildTagsImages() = 0;
  // TextZRTagsComment.
  virtual void SetHeader(const QString& text) = 0;
  // PanelZRTags, placed by its owner.
  virtual QObject* PanelZRTags() = 0;
};

// TDataRepeaterHorizontalImages: a strip of pictures.
class IDataRepeaterHorizontalImages : public core::IFeedRow {
 public:
  virtual void BuildList() = 0;
};

// TDataRepeaterVideoPlayer.
class IDataRepeaterVideoPlayer : public core::IFeedRow {
 public:
  // The player's own panel, inside the control it was made in.
  virtual QObject* Layer() = 0;
};

// TUserSuggestions: a strip of suggested users.
class IUserSuggestions : public core::IFeedRow {
 public:
  virtual void BuildSuggestion() = 0;
};

class IFeedRows {
 public:
  virtual ~IFeedRows() = default;
  // Each returns the row built (BuildLinkInfos, BuildSuggestion … are the caller's).
  virtual std::unique_ptr<core::IDataRepeaterUrlPublish> UrlPublish(
      QObject* LayerParent, const QString& ItemWebLink, const QString& ItemWebLinkImage,
      const QString& ItemWebLinkTitle, TDivAlign DivAlign, const QString& ItemUssdLink) = 0;
  virtual std::unique_ptr<IUserSuggestions> UserSuggestions(QObject* LayerParent,
                                                            int SuggestionType,
                                                            qint64 SuggestionHeaderID,
                                                            const QString& SuggestionsIDs,
                                                            TDivAlign DivAlign) = 0;
  virtual std::unique_ptr<IDataRepeaterHorizontalImages> HorizontalImages(
      QObject* LayerParent, const QString& ImageHeaderIDs, int ImageType, int ImageThumb,
      const QString& ImagesIDs, TDivAlign DivAlign, int ImageWidth, int MediaType,
      const QString& GroupActionReference, bool InvertedList) = 0;
  virtual std::unique_ptr<IDataRepeaterImagesTags> ImagesTags(
      QObject* LayerParent, int TagsType, qint64 TagsHeaderID, const QString& TagsIDs, int MaxTags,
      TDivAlign DivAlign, int SizeType, const QString& GroupActionReference, int TagWidth) = 0;
  virtual std::unique_ptr<IDataRepeaterVideoPlayer> VideoPlayer(const core::TZRImageHeader& header,
                                                                QObject* LayerOwner) = 0;
  virtual std::unique_ptr<core::IDataRepeaterMediaDonwload> MediaDownload(
      const core::TZRImageHeader& header, QObject* LayerOwner, bool ShowOwner) = 0;
  virtual std::unique_ptr<core::IDataRepeaterMediaUpload> MediaUpload(
      const core::TZRImageHeader& header, QObject* LayerOwner) = 0;
};

}  // namespace zr::social::page
