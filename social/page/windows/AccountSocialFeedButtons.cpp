// The feed's own buttons: "Back" from a single activity, "More" under the
// feed, "Close" on the activity preview, and the left column's expanders.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/home/windows/Swallowed.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// Marks the controls an expander hid, so unfolding shows only those.
constexpr const char* kFoldedAway = "zrFoldedAway";

// Folds by hiding the box's direct children and unfolds by showing the ones it marked. If one of
// three children was hidden beforehand, folding marks the other two and unfolding brings back just
// those.
void FoldExpander(QGroupBox* box, bool expanded) {
  for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isHidden asks about the child itself, so a child that is out of sight merely because an
    // ancestor is hidden still gets its mark.
    if (!expanded && !child->isHidden()) {
      child->setProperty(kFoldedAway, true);
      child->hide();
    } else if (expanded && child->property(kFoldedAway).toBool()) {
      // The mark goes with the unfolding; otherwise a control hidden later for another reason
      // would reappear at the next one.
      child->setProperty(kFoldedAway, false);
      child->show();
    }
  }
}

QPushButton* BackButton(QWidget* parent, const char* name) {
  auto* button = new QPushButton(QStringLiteral("Back"), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->hide();
  return button;
}

}  // namespace

void TAccountSocialForm::BuildFeedButtons() {
  // Without a vertical layout none of the buttons are made; SingleActivityShown tests each pointer
  // for that case.
  auto* column = qobject_cast<QVBoxLayout*>(ui_->PanelActivity->layout());
  if (!column) return;
  // The handler is captured by copy because the connected lambda outlives this method.
  const auto guarded = [](auto handler) { return [handler] { Swallowed(handler); }; };
  QPushButton* top = BackButton(ui_->PanelActivity, "BBackToActivities");
  QPushButton* bottom = BackButton(ui_->PanelActivity, "BCloseActivity");
  column->insertWidget(column->indexOf(ui_->PanelActivitySingle), top, 0, Qt::AlignLeft);
  // The index is looked up again because the first insertion moved the panel. If it stood at 2,
  // the top button takes 2, the panel moves to 3 and the bottom button goes to 4.
  column->insertWidget(column->indexOf(ui_->PanelActivitySingle) + 1, bottom, 0, Qt::AlignLeft);
  for (QPushButton* back : {top, bottom})
    connect(back, &QPushButton::clicked, this, guarded([this] { BBackToActivitiesClick(); }));
  backTop_ = top;
  backBottom_ = bottom;
  auto* more = new QLabel(QStringLiteral("More"), ui_->PanelActivity);
  more->setObjectName(QStringLiteral("TextMore"));
  more->setAlignment(Qt::AlignCenter);
  more->setStyleSheet(
      QStringLiteral("background-color: white; border: 1px solid #dddfe2; padding: 6px;"));
  column->insertWidget(column->indexOf(ui_->PanelActivityFeed) + 1, more);
  OnPageClick(more, [this] { BLoadOlderClick(); });
  textMore_ = more;
  // The back buttons follow the single activity's panel, "More" the feed.
  ui_->PanelActivitySingle->installEventFilter(this);
}

// Called by eventFilter when the single activity's panel is shown or hidden, so the back buttons
// and "More" are never switched on together here.
void TAccountSocialForm::SingleActivityShown(bool shown) {
  if (backTop_) backTop_->setVisible(shown);
  if (backBottom_) backBottom_->setVisible(shown);
  if (textMore_) textMore_->setVisible(!shown);
}

void TAccountSocialForm::BuildExpanders() {
  for (QGroupBox* box : {ui_->ExpanderInfos, ui_->ExpanderRelations, ui_->ExpanderSubscriptions,
                         ui_->ExpanderSubscriber, ui_->ExpanderProducts, ui_->ExpanderPhotos,
                         ui_->ExpanderVideos, ui_->ExpanderGroup}) {
    box->setCheckable(true);
    // Checked before toggled is connected, so setting up the boxes does not run FoldExpander.
    box->setChecked(true);
    connect(box, &QGroupBox::toggled, this,
            [box](bool expanded) { Swallowed([&] { FoldExpander(box, expanded); }); });
  }
}

// Back to the feed where the user left it.
void TAccountSocialForm::BBackToActivitiesClick() {
  QFrame* single = ui_->PanelActivitySingle;
  // Hiding the visible panel also sends the event that removes the back buttons and brings "More"
  // back.
  single->hide();
  // An unset tag must become -1: toInt alone would give 0, which is the index of the first
  // activity.
  const int shown = single->property("tag").isValid() ? single->property("tag").toInt() : -1;
  auto& items = Session().DataRepeaterActivities;
  if (shown >= 0 && std::size_t(shown) < items.size() && items[std::size_t(shown)])
    if (QWidget* layer = items[std::size_t(shown)]->Releasable().Layer) layer->hide();
  single->setProperty("tag", -1);
  ui_->PanelActivity->show();
  ui_->PanelActivityFeed->show();
  const int kept = single->property("TagFloat").toInt();
  // The scroll bar limits the value to its present range: a kept position of 1500 with a maximum
  // of 400 lands on 400, hence the second attempt below.
  ui_->ScrollBoxForm->verticalScrollBar()->setValue(kept);
  // Once the feed is laid out again its height allows the kept position.
  QTimer::singleShot(0, this,
                     [this, kept] { ui_->ScrollBoxForm->verticalScrollBar()->setValue(kept); });
  ActivityID = 0;
  PreviewImageIDOnly = 0;
  bool feedItem = false;
  for (const auto& item : items)
    if (item) {
      const QWidget* layer = item->Releasable().Layer;
      feedItem = feedItem || (layer && layer->parentWidget() == ui_->PanelActivityFeed);
    }
  // When no activity's layer sits in the feed panel, for instance because the single activity was
  // opened before any feed was loaded, going back would show an empty feed, so a page is
  // requested.
  if (!feedItem)
    if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListMore();
}

void TAccountSocialForm::BLoadOlderClick() {
  // A visible indicator means a load is still running, so a further click on "More" is dropped.
  if (ui_->ImageLoading->isVisible()) return;
  ActivityID = 0;
  if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListMore();
}

}  // namespace zr::social::page
