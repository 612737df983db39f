// The feed's strip of small pictures (TDataRepeaterImagesTags), which a
// market row shows under itself for a product's further photos.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;

namespace zr::market::neighbours {

struct TImagesTagsAsk {
  int TagsType = 3;
  qint64 TagsHeaderID = 0;
  QString TagsIDs;  // comma-separated picture identifiers
  int MaxTags = 6;
  int SizeType = 2;
  QString GroupActionReference;
  int TagWidth = -1;
};

class IImagesTags {
 public:
  virtual ~IImagesTags() = default;
  // Builds at most MaxTags pictures and starts their loads.
  virtual void BuildTagsImages() = 0;
  // TextZRTagsComment.
  virtual void SetComment(const QString& text) = 0;
  // PanelZRTags, a widget inside the LayerParent given at creation.
  virtual QObject* PanelZRTags() = 0;
};

// Create (LayerParent, ...): the strip, made inside LayerParent (a widget),
// which owns its panel.
using ImagesTagsFactory =
    std::function<std::unique_ptr<IImagesTags>(QObject* LayerParent, const TImagesTagsAsk& ask)>;

// Main thread only. Until one is set, none: rows show no strip.
const ImagesTagsFactory& PictureStrips();
void SetPictureStrips(ImagesTagsFactory factory);

}  // namespace zr::market::neighbours
