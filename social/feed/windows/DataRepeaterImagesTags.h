// A short row of small pictures under an item: the users it mentions, or
// an account's or products' pictures, with a caption and a "+n" badge.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "core/home/windows/HomePictures.h"
#include "social/page/neighbours/IFeedRows.h"

class QFrame;
class QLabel;

namespace zr::social::feed {

inline constexpr int kMostTags = 13;

class TDataRepeaterImagesTags final : public QObject, public page::IDataRepeaterImagesTags {
 public:
  // TagsType 1 an account's pictures, 2 users, 3 products' pictures;
  // SizeType 1 normal, 2 big; TagWidth -1 keeps the prototype's sizes.
  TDataRepeaterImagesTags(QObject* LayerParent, int TagsType, qint64 TagsHeaderID,
                          const QString& TagsIDs, int MaxTags, page::TDivAlign DivAlign,
                          int SizeType, const QString& GroupActionReference, int TagWidth,
                          core::home::TPictureLoader Pictures = core::home::ImageServicePictures());
  // The pictures leave the row first, so a picture still loading is not
  // freed under its download.
  ~TDataRepeaterImagesTags() override;

  void BuildTagsImages() override;
  void SetHeader(const QString& text) override;
  QObject* PanelZRTags() override;
  void HideLayer() override;
  void RepaintLayer() override;
  QObject* LayerParent() override { return parent_; }

  QFrame* Row() const { return row_; }
  QLabel* Caption() const { return caption_; }
  QFrame* BadgePanel() const { return badgePanel_; }
  QLabel* Badge() const { return badge_; }
  // The picture of position `i` of the reversed list; none for a repeat.
  QLabel* TagImage(int i) const;
  int Count() const { return count_; }

 private:
  void PlaceImage(int i, qint64 id, int x);
  void ClearImages();

  QPointer<QObject> parent_;
  int tagsType_;
  qint64 tagsHeaderID_;
  QString tagsIDs_;
  int maxTags_;
  int sizeType_;
  QString groupActionReference_;
  int tagWidth_;
  core::home::TPictureLoader pictures_;
  QPointer<QFrame> row_;
  QLabel* caption_ = nullptr;
  QFrame* badgePanel_ = nullptr;
  QLabel* badge_ = nullptr;
  QLabel* proto_ = nullptr;
  int count_ = 0;
  std::array<QPointer<QLabel>, kMostTags> tagImages_{};
};

}  // namespace zr::social::feed
