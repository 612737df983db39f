// The stand-in item owns its label; freeing the item frees the label.
#include "apps/neighbours/windows/ActivityFeedStandIn.h"

#include <QLabel>
#include <QPointer>

namespace zr::apps::neighbours {
namespace {

// Stands in for a social feed item with a plain label placed in the caller's container. CreateItem
// makes the item, DisPlayActivitiesSingle writes its text, and ApplyPlacement copies the margins
// and the comments flag onto the label once the caller has set them.
class TStandInItem final : public IActivityFeedItem {
 public:
  TStandInItem(QWidget* parent, bool commentsOnly) : label_(new QLabel(parent)) {
    label_->setObjectName(QStringLiteral("TDataRepeaterSocialActitity"));
    label_->setProperty("ShowCommentsOnly", commentsOnly);
    label_->setWordWrap(true);
    label_->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffff; border: 1px solid #c8d0d4; color: #2f4f4f; "
                       "padding: 6px; }"));
  }
  ~TStandInItem() override {
    // The label is also a child of the container, which may delete it first; the QPointer is null
    // then, and a second delete is avoided.
    if (label_) {
      label_->hide();
      delete label_.data();
    }
  }
  QWidget* Layer() override { return label_; }
  void ApplyPlacement() override {
    if (!label_) return;
    label_->setContentsMargins(MarginLeftInitial, MarginTopInitial, MarginRightInitial,
                               MarginBottomInitial);
    label_->setProperty("ForTerminalComments", ForTerminalComments);
  }
  void Fill(const QString& text) {
    if (label_) label_->setText(text);
  }

 private:
  QPointer<QLabel> label_;
};

}  // namespace

std::unique_ptr<IActivityFeedItem> TActivityFeedStandIn::CreateItem(QWidget* ParentLayer, bool,
                                                                    bool, bool ShowCommentsOnly) {
  return std::make_unique<TStandInItem>(ParentLayer, ShowCommentsOnly);
}

void TActivityFeedStandIn::DisPlayActivitiesSingle(IActivityFeedItem& item,
                                                   const TActivityColumns& FieldsActivities) {
  // The cast is unchecked, so the item must come from this class's CreateItem. value(0) gives an
  // empty string when column 2 has no rows, leaving just the class name.
  static_cast<TStandInItem&>(item).Fill(QStringLiteral("TDataRepeaterSocialActitity ") +
                                        FieldsActivities[2].value(0));
}

}  // namespace zr::apps::neighbours
