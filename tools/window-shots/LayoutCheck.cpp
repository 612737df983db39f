// Compares each visible control's size with the size its own text asks for.
#include "tools/window-shots/LayoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "core/windows/ElidedLabel.h"

namespace zr::shots {
namespace {

QString NameOf(const QWidget& control) {
  return control.objectName().isEmpty() ? QString::fromLatin1(control.metaObject()->className())
                                        : control.objectName();
}

QString Cut(const QWidget& control, const QString& text, QSize has, QSize needs) {
  return QStringLiteral("%1 \"%2\": %3x%4, needs %5x%6")
      .arg(NameOf(control), text.left(40))
      .arg(has.width())
      .arg(has.height())
      .arg(needs.width())
      .arg(needs.height());
}

// The part of `control` its ancestors let show, in its own coordinates; a
// scrolled view clips nothing, as scrolling brings the rest into sight.
QRect ShownPart(const QWidget& control) {
  QRect shown = control.rect();
  QPoint offset(0, 0);
  for (const QWidget* w = &control; !w->isWindow(); w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    offset += w->pos();
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    if (scroller && scroller->viewport() == parent) break;
    shown &= parent->rect().translated(-offset);
  }
  return shown;
}

void CheckLabel(const QLabel& label, QStringList& cut) {
  const QString text = label.text();
  if (text.isEmpty() || label.textFormat() == Qt::RichText || !label.pixmap().isNull()) return;
  // Cut with "…" by design.
  if (qobject_cast<const core::windows::TElidedLabel*>(&label)) return;
  const QSize has = label.contentsRect().size();
  QSize needs = label.sizeHint() - QSize(label.frameWidth() * 2, label.frameWidth() * 2);
  if (label.wordWrap())
    needs = QSize(0, label.heightForWidth(label.width()) - label.frameWidth() * 2);
  if (has.width() < needs.width() || has.height() < needs.height())
    cut.append(Cut(label, text, has, needs));
}

// A label wide enough for its text may still lie partly outside its panel;
// one wholly outside is a panel folded away.
void CheckClippedLabel(const QLabel& label, QStringList& cut) {
  const QString text = label.text();
  if (text.isEmpty() || label.textFormat() == Qt::RichText || !label.pixmap().isNull()) return;
  const QSize needs = label.sizeHint() - QSize(label.frameWidth() * 2, label.frameWidth() * 2);
  const QRect textRect =
      QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                          needs.boundedTo(label.contentsRect().size()), label.contentsRect());
  const QRect shown = ShownPart(label) & textRect;
  if (!shown.isEmpty() && shown != textRect)
    cut.append(Cut(label, text, shown.size(), textRect.size()) + QStringLiteral(" shown"));
}

// A tool button that shows only its picture draws no text.
bool DrawsText(const QAbstractButton& button) {
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  return !tool || tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly;
}

// The style's minimum button width is a preference, not a need: only the
// text (and a check box's indicator) must fit.
void CheckButton(const QAbstractButton& button, QStringList& cut) {
  const QString text = button.text();
  if (text.isEmpty() || !DrawsText(button)) return;
  const QFontMetrics metrics(button.font());
  const bool indicator =
      qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button);
  const QSize needs(indicator ? button.sizeHint().width() : metrics.horizontalAdvance(text) + 4,
                    metrics.height());
  if (button.width() < needs.width() || button.height() < needs.height())
    cut.append(Cut(button, text, button.size(), needs));
}

// A date, time or number box whose edit field is narrower than its value shows part of it.
void CheckSpinBox(const QAbstractSpinBox& box, QStringList& cut) {
  const QLineEdit* field = box.findChild<const QLineEdit*>();
  if (!field) return;
  const int needs = QFontMetrics(field->font()).horizontalAdvance(box.text()) + 4;
  if (field->width() < needs)
    cut.append(Cut(box, box.text(), field->size(), {needs, field->height()}));
}

void CheckHeader(const QHeaderView& header, QStringList& cut) {
  const QAbstractItemModel* model = header.model();
  if (!model || header.orientation() != Qt::Horizontal) return;
  const QFontMetrics metrics(header.font());
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section)) continue;
    const QString text = model->headerData(section, Qt::Horizontal).toString();
    const int needs = metrics.horizontalAdvance(text) + 8;
    if (!text.isEmpty() && header.sectionSize(section) < needs)
      cut.append(Cut(header, text, {header.sectionSize(section), header.height()},
                     {needs, header.height()}));
  }
}

// A list row wider than the list's viewport is elided or needs a sideways scroll.
void CheckList(const QListView& list, QStringList& cut) {
  const QAbstractItemModel* model = list.model();
  if (!model) return;
  const int has = list.viewport()->width();
  for (int row = 0; row < std::min(model->rowCount(), 100); ++row) {
    const QModelIndex index = model->index(row, list.modelColumn());
    const int needs = list.sizeHintForIndex(index).width();
    if (has < needs)
      cut.append(Cut(list, index.data().toString(), {has, list.viewport()->height()},
                     {needs, list.viewport()->height()}));
  }
}

// A grid cell narrower than its text shows it elided; the header is checked on its own.
void CheckTable(const QTableView& table, QStringList& cut) {
  const QAbstractItemModel* model = table.model();
  if (!model) return;
  for (int column = 0; column < model->columnCount(); ++column) {
    if (table.isColumnHidden(column)) continue;
    const int has = table.columnWidth(column);
    for (int row = 0; row < std::min(model->rowCount(), 100); ++row) {
      const QModelIndex index = model->index(row, column);
      // The grid line takes a pixel of the cell.
      const int needs = table.sizeHintForIndex(index).width() + (table.showGrid() ? 1 : 0);
      if (!index.data().toString().isEmpty() && has < needs) {
        cut.append(Cut(table, index.data().toString(), {has, table.rowHeight(row)},
                       {needs, table.rowHeight(row)}));
        break;  // one line per column
      }
    }
  }
}

// A drop-down list narrower than its widest entry needs shows it cut once
// it is chosen (the need is the list's own rule for an entry): it took its
// width before its entries came. A list whose form gives it a width of so
// many characters cuts by design.
void CheckComboBox(const QComboBox& box, QStringList& cut) {
  const QComboBox::SizeAdjustPolicy policy = box.sizeAdjustPolicy();
  if (policy != QComboBox::AdjustToContents && policy != QComboBox::AdjustToContentsOnFirstShow)
    return;
  const QFontMetrics metrics(box.font());
  QString widest;
  int widestWidth = -1;
  for (int i = 0; i < std::min(box.count(), 100); ++i)
    if (const int width = metrics.boundingRect(box.itemText(i)).width(); width > widestWidth) {
      widest = box.itemText(i);
      widestWidth = width;
    }
  if (widestWidth <= 0) return;
  QStyleOptionComboBox option;
  option.initFrom(&box);
  option.editable = box.isEditable();
  option.frame = box.hasFrame();
  const QSize needs = box.style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                    QSize(widestWidth, metrics.height()), &box);
  // A list its layout squeezed below the least width it asks for is a
  // squeezed layout, not a list measured before its entries came.
  if (box.width() < needs.width() && box.width() >= box.minimumSizeHint().width())
    cut.append(Cut(box, widest, box.size(), needs));
}

// A multi-line box its layout squeezed below two lines, with text to scroll,
// reads as a cut one-line field.
void CheckMultiLine(const QAbstractScrollArea& box, QStringList& cut) {
  const int lines = 2 * QFontMetrics(box.font()).lineSpacing();
  const int chrome = box.height() - box.viewport()->height();
  if (box.viewport()->height() < lines && box.maximumHeight() >= lines + chrome &&
      box.verticalScrollBar()->maximum() > 0)
    cut.append(Cut(box, QStringLiteral("two lines"), box.viewport()->size(),
                   {box.viewport()->width(), lines}));
}

// Controls that show a text or a value; panels may be laid over each other on purpose.
bool ShowsText(const QWidget* w) {
  return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
         qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QComboBox*>(w);
}

// A layout squeezed below its controls' minimum sizes draws them over each other.
void CheckOverlaps(const QLayout& layout, QStringList& cut) {
  std::vector<const QWidget*> placed;
  for (int i = 0; i < layout.count(); ++i)
    if (const QWidget* w = layout.itemAt(i)->widget(); w && !w->isHidden() && ShowsText(w))
      placed.push_back(w);
  for (std::size_t a = 0; a < placed.size(); ++a)
    for (std::size_t b = a + 1; b < placed.size(); ++b)
      if (placed[a]->geometry().intersects(placed[b]->geometry()))
        cut.append(NameOf(*placed[a]) + QStringLiteral(" overlaps ") + NameOf(*placed[b]));
}

// A button the user can reach lies inside its window, or inside a scrolled
// view that brings it into sight and lies inside the window itself.
bool Reachable(const QWidget& button, const QWidget& window) {
  QRect reach(QPoint(0, 0), button.size());
  for (const QWidget* w = &button; w != &window; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    reach.translate(w->pos());
    const auto* scroller = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    if (scroller && scroller->viewport() == parent) reach = parent->rect();
  }
  return window.rect().contains(reach);
}

// Buttons of another window the shot owns are that window's.
void CheckReach(const QAbstractButton& button, const QWidget& window, QStringList& cut) {
  if (button.window() != &window || Reachable(button, window)) return;
  const QPoint at = button.mapTo(&window, QPoint(0, 0));
  cut.append(QStringLiteral("%1 \"%2\" out of reach at %3,%4 in a %5x%6 window")
                 .arg(NameOf(button), button.text().left(40))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(window.width())
                 .arg(window.height()));
}

}  // namespace

QStringList CutControls(const QWidget& window) {
  QStringList cut;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || control->width() == 0) continue;
    if (const QLayout* layout = control->layout()) CheckOverlaps(*layout, cut);
    if (const auto* label = qobject_cast<const QLabel*>(control))
      CheckLabel(*label, cut);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      CheckButton(*button, cut);
      CheckReach(*button, window, cut);
    } else if (const auto* box = qobject_cast<const QAbstractSpinBox*>(control))
      CheckSpinBox(*box, cut);
    else if (const auto* header = qobject_cast<const QHeaderView*>(control))
      CheckHeader(*header, cut);
    else if (const auto* list = qobject_cast<const QListView*>(control))
      CheckList(*list, cut);
    else if (const auto* table = qobject_cast<const QTableView*>(control))
      CheckTable(*table, cut);
    else if (const auto* combo = qobject_cast<const QComboBox*>(control))
      CheckComboBox(*combo, cut);
    else if (qobject_cast<const QPlainTextEdit*>(control) ||
             qobject_cast<const QTextEdit*>(control))
      CheckMultiLine(*static_cast<const QAbstractScrollArea*>(control), cut);
  }
  return cut;
}

QStringList CutTexts(const QWidget& window) {
  QStringList cut;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window) || control->width() == 0) continue;
    if (const auto* label = qobject_cast<const QLabel*>(control)) CheckClippedLabel(*label, cut);
  }
  return cut;
}

QStringList UnreachableButtons(const QWidget& window) {
  QStringList cut;
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (button->isVisibleTo(&window) && button->width() > 0) CheckReach(*button, window, cut);
  return cut;
}

}  // namespace zr::shots
