// Each stand-in window is made on first use and kept, as the real windows
// will be.
#include "market/neighbours/windows/MarketStandIns.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace zr::market::neighbours {
namespace {

// Plain Qt substitutes for the market's neighbours, which show what they were asked for as text.
// One object plays viewer, actors list and shared panels, keeping a dialog per class name, while
// picture strips are made one by one through a factory. A scope object registers them all on
// construction and clears the registrations when it ends.
class TImagesTagsStandIn final : public IImagesTags {
 public:
  TImagesTagsStandIn(QObject* LayerParent, const TImagesTagsAsk& ask)
      : panel_(new QFrame(qobject_cast<QWidget*>(LayerParent))),
        comment_(new QLabel(panel_)),
        ids_(new QLabel(panel_)),
        ask_(ask) {
    panel_->setObjectName(QStringLiteral("PanelZRTags"));
    comment_->setObjectName(QStringLiteral("TextZRTagsComment"));
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(comment_);
    layout->addWidget(ids_);
  }
  void BuildTagsImages() override {
    // Empty parts are dropped before the limit applies: "7,,9,12" with MaxTags 2 gives 7 and 9.
    const QStringList ids = ask_.TagsIDs.split(u',', Qt::SkipEmptyParts).mid(0, ask_.MaxTags);
    ids_->setText(QStringLiteral("TDataRepeaterImagesTags: ") + ids.join(QStringLiteral(", ")));
  }
  void SetComment(const QString& text) override { comment_->setText(text); }
  QObject* PanelZRTags() override { return panel_; }

 private:
  // Declared before the labels because they are constructed with it as their parent.
  QFrame* panel_;
  QLabel* comment_;
  QLabel* ids_;
  TImagesTagsAsk ask_;
};

}  // namespace

TMarketStandIns::~TMarketStandIns() {
  // The dialogs have no parent, so they are deleted here; one already destroyed reads as null,
  // which delete ignores.
  for (auto& [name, window] : windows_) delete window.data();
  // Once the panel has been placed in another widget, that parent owns it and deletes it.
  if (notificationPanel_ && !notificationPanel_->parent()) delete notificationPanel_.data();
}

QDialog& TMarketStandIns::Window(const QString& className, const QString& detail) {
  QPointer<QDialog>& window = windows_[className];
  // Also true when an earlier dialog was destroyed, so it is made again under the same name.
  if (!window) {
    window = new QDialog();
    window->setObjectName(className);
    window->setWindowTitle(className);
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LabelClassName"));
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window))->addWidget(label);
    window->resize(360, 160);
  }
  window->findChild<QLabel*>(QStringLiteral("LabelClassName"))->setText(className + u'\n' + detail);
  return *window;
}

bool TMarketStandIns::CommentZRProduct(const TViewerItem& item) {
  QDialog& window =
      Window(QStringLiteral("TZRComments"), QStringLiteral("ItemID %1, ItemPubID %2, ItemType %3")
                                                .arg(item.ItemID)
                                                .arg(item.ItemPubID)
                                                .arg(item.ItemType));
  // exec blocks until the dialog closes; when it is already open, only its text changes.
  if (!window.isVisible()) window.exec();
  return false;
}

bool TMarketStandIns::SocialActorsList(const TActorsAsk& ask) {
  QDialog& window =
      Window(QStringLiteral("TSocialActors"),
             QStringLiteral("ProdID %1, ActorsType %2").arg(ask.ProdID).arg(ask.ActorsType));
  window.show();
  window.raise();
  return true;
}

QWidget* TMarketStandIns::NotificationPanel() {
  if (!notificationPanel_) {
    notificationPanel_ = new QLabel(QStringLiteral("TZRNotifications"));
    notificationPanel_->setObjectName(QStringLiteral("PanelNotification"));
  }
  return notificationPanel_;
}

ImagesTagsFactory ImagesTagsStandIns() {
  return [](QObject* LayerParent, const TImagesTagsAsk& ask) -> std::unique_ptr<IImagesTags> {
    return std::make_unique<TImagesTagsStandIn>(LayerParent, ask);
  };
}

TScopedMarketNeighbours::TScopedMarketNeighbours(std::shared_ptr<TMarketStandIns> standIns) {
  SetPublicationViewer(standIns);
  SetActorsList(standIns);
  SetSharedPanels(standIns);
  SetPictureStrips(ImagesTagsStandIns());
}

// Resets each registration to none; whatever was registered before the scope does not come back.
TScopedMarketNeighbours::~TScopedMarketNeighbours() {
  SetPublicationViewer({});
  SetActorsList({});
  SetSharedPanels({});
  SetPictureStrips({});
}

}  // namespace zr::market::neighbours
