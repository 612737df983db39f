// The mark is a child drawn over the control, so that it follows the control
// and no layout or style sheet of the control changes for it.
#include "core/windows/FocusMark.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>
#include <optional>

#include "core/windows/CurrentRow.h"
#include "core/windows/MarkPainter.h"
#include "core/windows/PopupPanels.h"

namespace zr::core::windows {
namespace {

constexpr auto kMarkName = "ZRFocusMark";
// Smaller than this shows no mark: a control too small to be seen.
constexpr int kSmallest = 2 * (kMarkWidth + 1) + 1;

class TFocusMarkWidget final : public QWidget {
 public:
  explicit TFocusMarkWidget(QWidget* control) : QWidget(control) {
    setObjectName(QString::fromLatin1(kMarkName));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Across the text of a label or button no wider than it (the composer's
    // ":)", the home's "_"), the ring gives way to the glyphs: drawn over
    // them, it would hide them.
    if (const QPainterPath glyphs = TightGlyphs(); !glyphs.isEmpty()) {
      QPainterPath ringArea;
      ringArea.addRect(rect());
      painter.setClipPath(ringArea.subtracted(glyphs));
    }
    PaintMarkRing(painter, rect());
  }

 private:
  // The glyphs of a one-line label or a small worded button, with a small
  // halo, when the ring would cross them; empty when the text keeps clear.
  QPainterPath TightGlyphs() const {
    const std::optional<TPlainText> plain = PlainText(parentWidget());
    if (!plain) return {};
    const QRect area = plain->Area.translated(-pos());
    const QFontMetrics metrics(plain->Font);
    const QRect text = metrics.boundingRect(area, plain->Alignment, plain->Text);
    const int ring = kMarkWidth + 1;
    if (rect().adjusted(ring, ring, -ring, -ring).contains(text)) return {};
    QPainterPath glyphs;
    glyphs.addText(text.left(), text.top() + metrics.ascent(), plain->Font, plain->Text);
    QPainterPathStroker halo;
    halo.setWidth(3);
    return glyphs.united(halo.createStroke(glyphs));
  }

  struct TPlainText {
    QString Text;
    QFont Font;
    QRect Area;
    int Alignment = Qt::AlignCenter;
  };

  // The one line of text a control draws itself, where it is known.
  static std::optional<TPlainText> PlainText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
          Qt::mightBeRichText(label->text()))
        return std::nullopt;
      return TPlainText{label->text(), label->font(), label->contentsRect(),
                        int(QStyle::visualAlignment(label->layoutDirection(), label->alignment()))};
    }
    // A button centres its text; one with a picture or a mnemonic lays it out otherwise.
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
      if (button->text().isEmpty() || !button->icon().isNull() ||
          button->text().contains(QLatin1Char('&')) || button->text().contains(QLatin1Char('\n')))
        return std::nullopt;
      return TPlainText{button->text(), button->font(), button->rect(), Qt::AlignCenter};
    }
    return std::nullopt;
  }
};

bool Marks(const QWidget* control) {
  const QWidget* window = control->window();
  return !control->isWindow() && window->windowType() != Qt::Popup &&
         window->windowType() != Qt::ToolTip;
}

// Watchers alive: while one is, the controls it marks draw no focus of the
// style's own.
int watchers = 0;

// The base style's focus (a light frame, a highlighted edge) would be a
// second mark beside the program's ring: a control the ring marks is drawn
// as if it had no keyboard, whatever its kind.
class TOneMarkStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const TUnfocused unfocused(option, widget);
    if (element == PE_FrameFocusRect && unfocused.Marked) {
      // The current item of a view the style sheet draws itself (or of a
      // calendar's days) still shows, with the program's ring.
      if (ItemViewOf(widget)) PaintMarkRing(*painter, option->rect);
      return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // The base style's frame was the only mark of a current row not
    // selected; the ring goes over the item's ground and under its text.
    if (element != PE_PanelItemViewItem || !unfocused.Marked) return;
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (const QAbstractItemView* view = ItemViewOf(widget); item && view)
      PaintCurrentRowPart(*painter, *item, *view);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const TUnfocused unfocused(option, widget);
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const TUnfocused unfocused(option, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }

 private:
  // The option without its focus while one drawing of a marked control lasts.
  struct TUnfocused {
    TUnfocused(const QStyleOption* option, const QWidget* widget)
        : Marked(watchers > 0 && widget && Marks(widget)),
          option_(Marked ? const_cast<QStyleOption*>(option) : nullptr) {
      if (!option_) return;
      state_ = option_->state;
      option_->state &= ~QStyle::State_HasFocus;
    }
    ~TUnfocused() {
      if (option_) option_->state = state_;
    }
    TUnfocused(const TUnfocused&) = delete;
    TUnfocused& operator=(const TUnfocused&) = delete;

    const bool Marked;

   private:
    QStyleOption* option_;
    QStyle::State state_;
  };
};

// Once per program: the style under the application's style sheet.
void DrawOneMark() {
  static QPointer<QStyle> style;
  if (style || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  style = new TOneMarkStyle(QStyleFactory::create(QApplication::style()->name()));
  QApplication::setStyle(style);
}

class TFocusMarks final : public QObject {
 public:
  explicit TFocusMarks(QObject* parent) : QObject(parent) { ++watchers; }
  ~TFocusMarks() override {
    --watchers;
    delete mark_.data();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType() || watched == mark_) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::FocusIn:
        if (widget->hasFocus() && Marks(widget)) Show(widget);
        return false;
      case QEvent::FocusOut:
        if (mark_ && mark_->parentWidget() == widget) mark_->hide();
        return false;
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::ChildAdded:
      case QEvent::ZOrderChange:
      case QEvent::Show:
      case QEvent::Hide:
        if (QWidget* control = Bearer(widget))
          Fit(control);
        else if (QWidget* shown = Shown(); shown && shown->window() == widget->window())
          FitSoon();  // a panel or pop-up beside it may now cover or uncover it
        return false;
      default:
        return false;
    }
  }

 private:
  // The control with the keyboard, when `widget` is it or a panel round it:
  // whether the mark shows hangs on their size and place, so a control that
  // took the keyboard before it was laid out shows the mark once it is.
  QWidget* Bearer(const QWidget* widget) const {
    QWidget* control = mark_ ? mark_->parentWidget() : nullptr;
    if (!control || !control->hasFocus()) return nullptr;
    return widget == control || widget->isAncestorOf(control) ? control : nullptr;
  }

  // The control with the keyboard, when it carries the mark's widget.
  QWidget* Shown() const {
    QWidget* control = mark_ ? mark_->parentWidget() : nullptr;
    return control && control->hasFocus() ? control : nullptr;
  }

  void Show(QWidget* control) {
    if (!mark_) mark_ = new TFocusMarkWidget(control);
    if (mark_->parentWidget() != control) mark_->setParent(control);
    Fit(control);
  }

  // Once, after the changes of this turn of the event loop.
  void FitSoon() {
    if (fitting_) return;
    fitting_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          fitting_ = false;
          if (QWidget* control = Shown()) Fit(control);
        },
        Qt::QueuedConnection);
  }

  void Fit(QWidget* control) {
    mark_->setVisible(CarriesMark(control));
    mark_->setGeometry(PartInView(control));
    mark_->raise();
  }

  // A control taller or wider than the box that shows it (a list in a short
  // page of a tool box) is ringed where it can be seen, so the ring shows
  // whole; it follows as the box scrolls.
  static QRect PartInView(const QWidget* control) {
    const QWidget* window = control->window();
    const QPoint origin = control->mapTo(window, QPoint());
    QRect area(origin, control->size());
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
      area &= QRect(p->mapTo(window, QPoint()), p->size());
    return area.isEmpty() ? control->rect() : area.translated(-origin);
  }

  QPointer<QWidget> mark_;
  bool fitting_ = false;
};

}  // namespace

QObject* MarkTheFocusedControl(QCoreApplication& app) {
  auto* watcher = new TFocusMarks(&app);
  app.installEventFilter(watcher);
  ShowCurrentRows(app, watcher);
  DrawOneMark();
  return watcher;
}

namespace {

bool IsScrollViewport(const QWidget* w) {
  const auto* box = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
  return box && box->viewport() == w;
}

// Under a later sibling that hides all of `area`, the part its parent shows:
// a picture counter under the strip laid over it, a page under the panel laid
// over the window's body. Laid-out siblings never overlap, and a see-through
// one (the mark itself) hides nothing.
bool Covered(const QWidget* w, const QRect& area) {
  const QObjectList& siblings = w->parentWidget()->children();
  for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
    const auto* s = qobject_cast<const QWidget*>(siblings[i]);
    if (s && !s->isWindow() && s->isVisible() &&
        !s->testAttribute(Qt::WA_TransparentForMouseEvents) && s->geometry().contains(area))
      return true;
  }
  return false;
}

enum class TCut { None, Clipped, Covered };

// Cut to nothing by the panels around it (a row too short for its strips)
// or hidden under a neighbour; a box that scrolls could still bring it into
// view, so it cuts nothing.
TCut CutAway(const QWidget* control) {
  QRect area = control->rect();
  for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    area.translate(w->pos());
    area = IsScrollViewport(parent) ? parent->rect() : area & parent->rect();
    if (area.isEmpty()) return TCut::Clipped;
    if (Covered(w, area)) return TCut::Covered;
  }
  return TCut::None;
}

}  // namespace

bool CarriesMark(const QWidget* control) {
  return control->width() >= kSmallest && control->height() >= kSmallest &&
         CutAway(control) == TCut::None && !UnderOpenPopup(control);
}

bool UnderAPanel(const QWidget* control) {
  return CutAway(control) == TCut::Covered || UnderOpenPopup(control);
}

const QWidget* FocusMarkOf(const QWidget* control) {
  if (!control) return nullptr;
  for (const QObject* child : control->children())
    if (child->objectName() == QLatin1String(kMarkName) && child->isWidgetType())
      return static_cast<const QWidget*>(child);
  return nullptr;
}

}  // namespace zr::core::windows
