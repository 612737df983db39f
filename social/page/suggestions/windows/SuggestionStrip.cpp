// The horizontal suggestion strip.
#include "social/page/suggestions/windows/SuggestionStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/windows/CardStrip.h"
#include "core/windows/StripWheel.h"
#include "social/page/neighbours/PageNeighbours.h"

namespace zr::social::page::suggestions {
namespace {

// Shows person or circle suggestions as fixed-width cards in a horizontally scrolling box,
// building them in steps instead of all at once. The constructor lays out the header, the scroll
// box and a row that ends in a stretch, then asks BuildList for the first step. From then on
// Scrolled watches the scroll bar and, near the right end, queues one delayed BuildList. shown_ is
// both the number of cards built and the index of the next one, and stepPending_ keeps a second
// step from being queued while one waits.
constexpr int kCardWidth = 220;
constexpr int kStripHeight = 180;  // a card with its member pictures
// Next cards once the view is within one card of the strip's end; a short
// pause lets the scroll settle before the cards grow the row.
constexpr int kStepDelayMs = 12;

}  // namespace

TSuggestionStrip::TSuggestionStrip(QWidget* parent, TSuggestionKind kind, int count, TCards cards,
                                   TFormLookup form)
    : QFrame(parent), kind_(kind), cards_(std::move(cards)), form_(std::move(form)) {
  setObjectName(QStringLiteral("DataRepeaterHorizontalMultiPurpose%1").arg(int(kind)));
  setFrameShape(QFrame::StyledPanel);
  // As high as its cards: a short feed leaves its room below, not inside.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* header = new QHBoxLayout();
  auto* title = new QLabel(StripHeader(kind, count), this);
  title->setObjectName(QStringLiteral("LayerHeaderText"));
  title->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* close = new QPushButton(QStringLiteral("X"), this);
  close->setObjectName(QStringLiteral("BHeaderSuggestionMulti"));
  close->setFixedWidth(28);
  connect(close, &QPushButton::clicked, this, &TSuggestionStrip::CloseClick);
  header->addWidget(title, 1);
  header->addWidget(close);
  layout->addLayout(header);
  box_ = new QScrollArea(this);
  box_->setObjectName(QStringLiteral("HorzScrollBox"));
  box_->setWidgetResizable(true);
  box_->setFrameShape(QFrame::NoFrame);
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box_->setFixedHeight(kStripHeight);
  core::windows::RouteStripWheel(box_);
  core::windows::MakeCardStrip(box_);
  auto* content = new QWidget(box_);
  row_ = new QHBoxLayout(content);
  row_->setContentsMargins(0, 0, 0, 0);
  // This stretch stays the last item: it takes up the spare width, and BuildList counts on it when
  // it places cards.
  row_->addStretch(1);
  box_->setWidget(content);
  layout->addWidget(box_);
  connect(box_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int position) { Scrolled(position); });
  // Comes last because BuildList reads both box_ and row_.
  BuildList();
}

int TSuggestionStrip::CardsTotal() const {
  return std::visit([](const auto& cards) { return int(cards.size()); }, cards_);
}

void TSuggestionStrip::BuildList() {
  const int next = StripCardsAfterStep(shown_, CardsTotal());
  QWidget* content = box_->widget();
  for (; shown_ < next; ++shown_) {
    QFrame* card = nullptr;
    // cards_ has just two alternatives, so when this pointer is null the std::get below finds the
    // circles.
    if (const auto* people = std::get_if<std::vector<TPersonSuggestion>>(&cards_))
      card = NewPersonRow(content, (*people)[std::size_t(shown_)], form_, TSuggestionShape::Card);
    else
      card = NewCircleRow(content,
                          std::get<std::vector<TCircleSuggestion>>(cards_)[std::size_t(shown_)],
                          kind_, form_);
    card->setObjectName(QStringLiteral("SuggestionCard%1").arg(shown_));
    card->setFixedWidth(kCardWidth);
    // Inserts just before the stretch: with four cards built, count() is 5 and the fifth card goes
    // to index 4, so the cards keep their order.
    row_->insertWidget(row_->count() - 1, card);
  }
}

// A closed strip never shows again; the feed closes up behind it.
void TSuggestionStrip::CloseClick() {
  setProperty("tag", -1);
  hide();
  if (const auto& feed = PageNeighbours().Feed) feed->ResizePanelActivities();
}

void TSuggestionStrip::Scrolled(int position) {
  QScrollBar* bar = box_->horizontalScrollBar();
  // With a maximum of 680 the next step is due from position 460 on. Nothing is queued once every
  // card is built.
  if (stepPending_ || shown_ >= CardsTotal() || position < bar->maximum() - kCardWidth) return;
  stepPending_ = true;
  QTimer::singleShot(kStepDelayMs, this, [this] {
    // Cleared before building, so scrolling caused by the new cards can queue the step after this
    // one.
    stepPending_ = false;
    BuildList();
  });
}

}  // namespace zr::social::page::suggestions
