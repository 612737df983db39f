// The six tile panels: their controls in the page's expanders, their
// displays and the clicks of their tiles.
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

#include "core/home/windows/Swallowed.h"
#include "core/windows/CardStrip.h"
#include "social/page/PanelRow.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/panels/windows/DataRepeaterPhoto.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "social/page/windows/PageMarket.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::panels {
namespace {

// Builds six tile panels from one pattern and fills them from the session's stored columns. A
// load's code handler ends the panel's busy state and calls DisPlay, which finds the panel's store
// through StoreOf, settles the counts, reads the tiles and spreads them over three rows. Each tile
// is also put in the session's slots and sends its click back to TileClicked, which opens a page,
// the viewer or the market. BuildTilePanel has to run for a panel before DisPlay does, since it
// creates the entry in tiles_.
constexpr int kTileThumbnail = 2;

// Gives DisPlay one view of any panel's part of the session. Count and Tiles are references, so
// what DisPlay writes to them lands in the session; Total is only a copy.
struct TPanelStore {
  TStoredColumns Fields;
  int& Count;
  int Total;
  TRowSlots<kPanelTiles>& Tiles;
};

TPanelStore StoreOf(TZRSession& s, TTilePanel panel) {
  switch (panel) {
    case TTilePanel::Relations:
      // Relations pass a fixed total of 0, unlike the other panels, which pass the session's own
      // total.
      return {s.FieldsContacts, s.ContactsCount, 0, s.DataRepeaterRelations};
    case TTilePanel::Subscriptions:
      return {s.FieldsSubscriptions, s.SubscriptionsCount, s.SubscriptionsTotal,
              s.DataRepeaterSubscriptions};
    case TTilePanel::Subscribers:
      return {s.FieldsSubscribers, s.SubscribersCount, s.SubscribersTotal,
              s.DataRepeaterSubscribers};
    case TTilePanel::Products:
      return {s.FieldsProducts, s.ProductsCount, s.ProductsTotal, s.DataRepeaterProducts};
    case TTilePanel::Photos:
      return {s.FieldsPhotos, s.PhotosCount, s.PhotosTotal, s.DataRepeaterPhotos};
    // Videos share the return after the switch, so every path through the function returns a
    // store.
    case TTilePanel::Videos:
      break;
  }
  return {s.FieldsVideos, s.VideosCount, s.VideosTotal, s.DataRepeaterVideos};
}

// Tiles in rows of three, three and two.
int RowOfTile(int i) {
  // Indexes 0 to 2 give row 0, 3 to 5 give row 1, and 6 and 7 give row 2. Anything higher also
  // gives 2, so the result stays within the three rows.
  return i < 3 ? 0 : i < 6 ? 1 : 2;
}

// Each panel's rows keep their own heights: a panel with spare room leaves
// it under its rows, not between its pictures.
std::array<int, 3> RowHeights(TTilePanel panel) {
  switch (panel) {
    case TTilePanel::Relations:
      return {109, 109, 105};
    case TTilePanel::Subscriptions:
      return {106, 107, 107};
    case TTilePanel::Subscribers:
    case TTilePanel::Products:
      return {108, 108, 108};
    case TTilePanel::Photos:
    case TTilePanel::Videos:
      break;
  }
  return {101, 100, 100};
}

}  // namespace

void TSidePanels::BuildTilePanel(TTilePanel panel, QWidget* expander, QWidget* placeholder,
                                 QLabel* indicator) {
  // Creates the panel's entry on first use; the later lookups use at and expect it to be there.
  TTilePanelControls& c = tiles_[panel];
  c.Indicator = indicator;
  auto* box = new QFrame(expander);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  const std::array<int, 3> heights = RowHeights(panel);
  for (std::size_t i = 0; i < c.Rows.size(); ++i) {
    // A reference to the array's slot, so the assignment below stores the new frame in the panel's
    // controls.
    QFrame*& row = c.Rows[i];
    row = new QFrame(box);
    row->setFixedHeight(heights[i]);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(1, 1, 1, 1);
    rowLayout->setSpacing(2);
    // Keeps the tiles packed to the left; DisPlay inserts each one before this stretch.
    rowLayout->addStretch(1);
    layout->addWidget(row);
    // A row stays hidden until DisPlay puts a tile in it, so an empty one takes no height.
    row->hide();
  }
  auto* footer = new QHBoxLayout;
  c.Remains = new QLabel(QStringLiteral("List"), box);
  c.Remains->setStyleSheet(QStringLiteral("color: dimgrey;"));
  footer->addWidget(c.Remains);
  footer->addStretch(1);
  // The products panel gets no reload link and its Reload pointer stays null, so code that uses
  // Reload must test it.
  if (panel != TTilePanel::Products) {
    std::function<void()> reload;
    switch (panel) {
      case TTilePanel::Relations:
        reload = [this] { form_.ActionLoadRelations(); };
        break;
      case TTilePanel::Subscriptions:
        reload = [this] { form_.ActionLoadSubscriptions(); };
        break;
      case TTilePanel::Subscribers:
        reload = [this] { form_.ActionLoadSubscribers(); };
        break;
      case TTilePanel::Photos:
        reload = [this] { form_.ActionLoadPhotos(); };
        break;
      // Only Videos reaches this case, as Products was ruled out above.
      default:
        reload = [this] { form_.ActionLoadVideos(); };
        break;
    }
    c.Reload = new QLabel(QStringLiteral("Reload"), box);
    OnPageClick(c.Reload, std::move(reload));
    c.Reload->setStyleSheet(QStringLiteral("color: #215B93;"));
    footer->addWidget(c.Reload);
  }
  c.Total = new QLabel(QStringLiteral("0"), box);
  c.Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  c.Total->setStyleSheet(QStringLiteral("color: dimgrey;"));
  footer->addWidget(c.Total);
  layout->addLayout(footer);
  layout->addStretch(1);
  // The tiles and the panel's links below them are one stop the arrows walk.
  core::windows::MakeCardStrip(box);
  // The cast is unchecked: the expander must have a QVBoxLayout. The box takes the placeholder's
  // position in it and the placeholder is then hidden; if the placeholder were not in the layout,
  // the index would be -1 and the box would go to the end.
  auto* expanderLayout = static_cast<QVBoxLayout*>(expander->layout());
  expanderLayout->insertWidget(expanderLayout->indexOf(placeholder), box);
  placeholder->hide();
}

int TSidePanels::DisPlay(TTilePanel panel) {
  // Stays 0 both for an empty list and for a single tile, so callers cannot tell the two apart
  // from the result.
  int last = 0;
  core::home::Swallowed([&] {
    TTilePanelControls& c = tiles_.at(panel);
    TPanelStore store = StoreOf(form_.Session(), panel);
    const TPanelCounts counts = PanelCounts(panel, store.Count, store.Total);
    c.Remains->setText(counts.Remains);
    c.Total->setText(counts.Total);
    // Writes back through the reference, so the session's count becomes the number of tiles
    // PanelCounts settled on.
    store.Count = counts.Tiles;
    const bool captioned = panel != TTilePanel::Photos && panel != TTilePanel::Videos;
    std::vector<TPhotoTile> list = ReadPanelTiles(panel, store.Fields, counts.Tiles);
    // All rows are hidden first and only those that receive a tile are shown again: with four
    // tiles, rows 0 and 1 show and row 2 stays hidden.
    for (QFrame* row : c.Rows) row->setVisible(false);
    for (int i = 0; i < int(list.size()); ++i) {
      QFrame* row = c.Rows[std::size_t(RowOfTile(i))];
      // Copied before the tile data is moved into the widget, because the picture is still needed
      // for the request below.
      const TTilePicture picture = list[std::size_t(i)].Picture;
      auto* tile = new TDataRepeaterPhoto(
          std::move(list[std::size_t(i)]), i,
          [this](const TPhotoTile& clicked) { TileClicked(clicked); }, row);
      auto* rowLayout = static_cast<QHBoxLayout*>(row->layout());
      // The stretch is the last item, so count minus one places the tile after the earlier tiles
      // and before the stretch.
      rowLayout->insertWidget(rowLayout->count() - 1, tile);
      tile->ShowCaption(captioned);
      AskPicture(tile->Photo(), picture, kTileThumbnail);
      tile->show();
      row->show();
      store.Tiles[std::size_t(i)] = PanelRow(tile);
      last = i;
    }
  });
  return last;
}

void TSidePanels::ShowNoTiles() {
  for (auto& [panel, c] : tiles_) {
    for (QFrame* row : c.Rows) row->hide();
    const TPanelCounts none = PanelCounts(panel, 0, 0);
    c.Remains->setText(none.Remains);
    c.Total->setText(none.Total);
  }
  // The label is null until the groups list has been built.
  if (groupTotal_) groupTotal_->setText(QStringLiteral("0"));
}

void TSidePanels::AskPicture(QLabel* label, const TTilePicture& picture, int thumbnail) {
  // With no label, an item type of 0 or no picture loader set, nothing is asked and the label
  // stays as it is.
  if (!label || picture.ItemType == 0 || !form_.Pictures()) return;
  core::home::TPictureAsk ask;
  ask.ItemID = picture.ItemID;
  ask.ItemType = picture.ItemType;
  ask.ThumbNumber = thumbnail;
  ask.ImageID = picture.ImageID;
  ask.Placeholder = picture.Placeholder;
  form_.Pictures()(label, ask);
}

// The tile's ObjectType alone picks the target. A viewer or market that is not there, or a type
// not listed, makes the click do nothing.
void TSidePanels::TileClicked(const TPhotoTile& tile) {
  switch (tile.ObjectType) {
    case kOpenPage:
      form_.LoadSocialPage({.AccountID = tile.AccountID});
      return;
    case kOpenViewer:
      if (const auto& viewer = PageNeighbours().Viewer)
        viewer->CommentZRProduct(ViewerOpeningOf(tile));
      return;
    case kOpenMarket:
      if (IPageMarket* market = form_.Market()) market->SearchAndShow(MarketSearchOf(tile));
      return;
    default:
      return;
  }
}

void TSidePanels::RegisterTileCodes() {
  struct TCode {
    int Code;
    TTilePanel Panel;
  };
  const TCode codes[] = {{kCodeRelations, TTilePanel::Relations},
                         {kCodePhotos, TTilePanel::Photos},
                         {kCodeVideos, TTilePanel::Videos},
                         {kCodeProducts, TTilePanel::Products},
                         {kCodeSubscriptions, TTilePanel::Subscriptions},
                         {kCodeSubscribers, TTilePanel::Subscribers}};
  for (const TCode& code : codes) {
    // Copied to a local and captured by value, since the handlers run after this function's table
    // is gone.
    const TTilePanel panel = code.Panel;
    form_.Dispatcher().OnCode(code.Code, [this, panel](const TPageMessage&) {
      // The busy state ends before the display starts, so the indicator is settled whatever the
      // display does.
      form_.Busy(tiles_.at(panel).Indicator).EndAll();
      DisPlay(panel);
    });
  }
  // Picks Subscriptions and Subscribers by their position in the table above, so reordering the
  // table would move these failure handlers to other panels.
  for (const TCode& code : {codes[4], codes[5]}) {
    const TTilePanel panel = code.Panel;
    form_.Dispatcher().OnFailure(QString::number(code.Code), [this, panel](const TPageMessage&) {
      form_.Busy(tiles_.at(panel).Indicator).EndAll();
    });
  }
}

}  // namespace zr::social::page::panels
