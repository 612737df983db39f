// The expander's title toggles its body.
#include "apps/common/windows/Expander.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace zr::apps {

// Stacks a checkable title button over a body widget and keeps the open state in the button alone.
// Clicks arrive through toggled and callers through SetExpanded, so both take the same path to the
// arrow and the body's visibility.
TExpander::TExpander(const QString& caption, QWidget* parent)
    : QWidget(parent), title_(new QToolButton(this)), bodyWidget_(new QWidget(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  title_->setObjectName(QStringLiteral("ExpanderTitle"));
  title_->setText(caption);
  title_->setCheckable(true);
  title_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // A long caption never widens the list it sits in.
  title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  layout->addWidget(title_);
  layout->addWidget(bodyWidget_);
  body_ = new QVBoxLayout(bodyWidget_);
  body_->setContentsMargins(12, 4, 4, 4);
  connect(title_, &QToolButton::toggled, this, &TExpander::SetExpanded);
  // The button starts unchecked, so no toggled signal would come; the direct call sets the arrow
  // and hides the body.
  SetExpanded(false);
}

bool TExpander::IsExpanded() const {
  return title_->isChecked();
}

void TExpander::SetExpanded(bool expanded) {
  // When this changes the state, toggled calls SetExpanded again with the same value. That inner
  // call changes no check state, so it raises no further signal.
  title_->setChecked(expanded);
  title_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
  bodyWidget_->setVisible(expanded);
}

}  // namespace zr::apps
