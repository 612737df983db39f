// Pager bar widget; the page-window arithmetic lives in TPagerLogic.
#include "core/windows/FormButtons.h"

#include <QStyle>

#include "core/windows/LayoutTabOrder.h"
#include "ui_FormButtons.h"

namespace zr::core::windows {
namespace {
constexpr auto kCurrentProperty = "zrCurrent";
}

TFormButtons::TFormButtons(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TFormButtons>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_StyledBackground, true);
  buttons_ = {ui_->B1, ui_->B2, ui_->B3, ui_->B4, ui_->B5, ui_->B6, ui_->B7, ui_->B8, ui_->B9};
  QFont pageFont = ui_->B1->font();
  pageFont.setPixelSize(std::max(1, QFontInfo(pageFont).pixelSize() - 1));
  for (int i = 0; i < TPagerLogic::kPageButtons; ++i) {
    buttons_[kPage0 + i]->setFont(pageFont);
    connect(buttons_[kPage0 + i], &QPushButton::clicked, this, [this, i] { PagePressed(i); });
  }
  connect(ui_->B1, &QPushButton::clicked, this, [this] { Navigate(&TPagerLogic::First); });
  connect(ui_->B2, &QPushButton::clicked, this, [this] { Navigate(&TPagerLogic::Previous); });
  connect(ui_->B8, &QPushButton::clicked, this, [this] { Navigate(&TPagerLogic::Next); });
  connect(ui_->B9, &QPushButton::clicked, this, [this] { Navigate(&TPagerLogic::Last); });
  Sync();
}

TFormButtons::~TFormButtons() = default;

void TFormButtons::SetNBPage(int n) {
  logic_.SetNBPage(n);
  Sync();
}

void TFormButtons::SetPageIndex(int page) {
  logic_.SetPageIndex(page);
  Sync();
}

void TFormButtons::SetDisplayText(const QString& text) {
  displayTexts_ = text;
  ui_->DisplayLabel->setText(text);
}

QList<int> TFormButtons::ShownPages() const {
  QList<int> pages;
  for (int i = 0; i < TPagerLogic::kPageButtons; ++i)
    if (logic_.PageButtonVisible(i)) pages << logic_.PageNumber(i);
  return pages;
}

int TFormButtons::MarkedPage() const {
  for (int i = 0; i < TPagerLogic::kPageButtons; ++i) {
    const QPushButton* page = buttons_[kPage0 + i];
    if (page->property(kCurrentProperty).toBool()) return page->text().toInt();
  }
  return 0;
}

void TFormButtons::Navigate(void (TPagerLogic::*step)()) {
  (logic_.*step)();
  Sync();
  emit clicked();
}

void TFormButtons::PagePressed(int button) {
  logic_.PressPage(button);
  Sync();
  emit clicked();
}

bool TFormButtons::HoldsFocus() const {
  const QWidget* focus = window()->focusWidget();
  return focus && (focus == this || isAncestorOf(focus));
}

void TFormButtons::Sync() {
  // Read before buttons hide: a hidden button hands its focus on.
  const bool holdsFocus = HoldsFocus();
  ui_->B1->setEnabled(logic_.FirstEnabled());
  ui_->B2->setEnabled(logic_.PreviousEnabled());
  ui_->B8->setEnabled(logic_.NextEnabled());
  ui_->B9->setEnabled(logic_.LastEnabled());
  for (int i = 0; i < TPagerLogic::kPageButtons; ++i) {
    QPushButton* page = buttons_[kPage0 + i];
    const bool shown = logic_.PageButtonVisible(i);
    page->setVisible(shown);
    page->setEnabled(shown);
    if (shown) page->setText(QString::number(logic_.PageNumber(i)));
    // The current page stays marked when the focus goes elsewhere.
    const bool current = shown && logic_.PageNumber(i) == logic_.PageIndex();
    if (page->property(kCurrentProperty).toBool() != current) {
      page->setProperty(kCurrentProperty, current);
      page->style()->unpolish(page);
      page->style()->polish(page);
    }
  }
  // Replies arrive while the user types: the bar moves the focus only among
  // its own buttons, never out of an edit.
  const int focused = logic_.FocusedButton();
  if (focused >= 0 && holdsFocus) buttons_[kPage0 + focused]->setFocus();
}

// Lists add their bar after the controls around it: Tab reaches it where it
// stands, after the list it pages.
void TFormButtons::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  if (QWidget* holder = parentWidget(); holder && !holder->isWindow()) TabFollowsLayout(holder);
}

void TFormButtons::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The label spans the bar, 5 units in from each side.
  ui_->DisplayLabel->setGeometry(5, 3, width() - 10, ui_->DisplayLabel->height());
}

}  // namespace zr::core::windows
