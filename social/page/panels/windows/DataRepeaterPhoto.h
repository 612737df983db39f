// One tile of a side panel: a picture (or a video's play mark) with its
// caption band. A click reports the tile; the panel opens what it names.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "social/page/ZRSession.h"
#include "social/page/panels/PanelTiles.h"

class QLabel;

namespace Ui {
class DataRepeaterPhoto;
}

namespace zr::social::page::panels {

class TDataRepeaterPhoto final : public QFrame, public IPageRow {
  Q_OBJECT

 public:
  using TClick = std::function<void(const TPhotoTile&)>;
  TDataRepeaterPhoto(TPhotoTile tile, int DisplayIndex, TClick OnClick, QWidget* LayerParent);
  ~TDataRepeaterPhoto() override;

  void Hide() override { hide(); }
  const TPhotoTile& Tile() const { return tile_; }
  int DisplayIndex() const { return displayIndex_; }
  // None for a video tile.
  QLabel* Photo() const;
  QLabel* PhotoName() const;
  void ShowCaption(bool shown);
  void OnClick();

 private:
  std::unique_ptr<Ui::DataRepeaterPhoto> ui_;
  TPhotoTile tile_;
  int displayIndex_;
  TClick onClick_;
};

}  // namespace zr::social::page::panels
