// Style names and the application style sheet.
#include "core/windows/StyleNames.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>

// Resources of a static library are registered by hand.
static void initStyleResource() {
  // The macro declares the resource's init function where it is used, so this wrapper stands
  // outside the namespace: declared inside it, the name would not link.
  Q_INIT_RESOURCE(zandorel_style);
}

namespace zr::core::windows {

QStringList KnownStyleNames() {
  return {QString::fromLatin1(kFormFillStyle),
          "ZRWindowBorder",
          "ZRPanelStyle0",
          "ZRPanelStyle1",
          "ZRPanelStyle2",
          "ZRPanelStyle7",
          "ZRPanelStyle8",
          "ZRPanelStyle9",
          "ZRPanelStyle91",
          "ZRPanelStyle11",
          "ZRPanelStyle12",
          "ZRPanelStyle14",
          "ZRPanelStyle15",
          "ZRPanelStyle16",
          "ZRPanelStyle17",
          "ZRPanelStyle18",
          "ZRPanelStyle22",
          "ZRPanelStyle221",
          "ZRPanelStyle26",
          "PanelProtoTypeStyle1",
          "PanelItemProtoStyle1",
          "CornerButtonstyleZR1",
          "CornerButtonstyleZR2",
          "CornerButtonstyleZR3",
          "CornerButtonstyleZR4",
          "CornerButtonstyleZR5",
          "MemoStyleZR2",
          "ScrollBoxStyleZR1",
          "ScrollBoxStyleZR3",
          "ScrollBoxStyleZR4",
          "ExpanderStyleZR1",
          "TrackBarStyleZR1",
          "ListBoxStyleZR1",
          "ZRProblemText"};
}

void ApplyStyleName(QWidget* widget, const QString& styleName) {
  if (!widget) return;
  // A subclass of plain QWidget paints no style sheet background without this attribute.
  widget->setAttribute(Qt::WA_StyledBackground, true);
  // Set before the loop below, since polishing reads the property to choose the rules; a later
  // change of it alone restyles nothing.
  widget->setProperty(kStyleProperty, styleName);
  // Property selectors are evaluated at polish time, descendants' too.
  QList<QWidget*> widgets = widget->findChildren<QWidget*>();
  // findChildren leaves out the widget itself.
  widgets.prepend(widget);
  for (QWidget* w : widgets) {
    w->style()->unpolish(w);
    w->style()->polish(w);
  }
  widget->update();
}

QString StyleNameOf(const QWidget* widget) {
  // Null and a widget never given a name both answer an empty string.
  return widget ? widget->property(kStyleProperty).toString() : QString();
}

QString ApplicationStyleSheet() {
  // Must run before the open: until the resource is registered, the ":/" path finds nothing.
  initStyleResource();
  QFile file(QStringLiteral(":/zandorel/style/zandorel.qss"));
  // A failed open gives an empty sheet, so the program runs on without its named styles and
  // reports nothing.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void ApplyApplicationStyle(QApplication& app) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Pixels, not points: the text size does not follow the screen's DPI setting.
  font.setPixelSize(13);
  app.setFont(font);
  app.setStyleSheet(ApplicationStyleSheet());
}

}  // namespace zr::core::windows
