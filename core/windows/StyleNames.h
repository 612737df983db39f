// Named visual styles: windows refer to a style by name and the application
// style sheet gives each name its one definition.
#pragma once

#include <QString>
#include <QStringList>

class QApplication;
class QWidget;

namespace zr::core::windows {

// The dynamic property that carries a widget's style name.
inline constexpr auto kStyleProperty = "zrStyle";
// The fill most windows share.
inline constexpr auto kFormFillStyle = "ZRFormFill";

// Every style name the windows use.
QStringList KnownStyleNames();

void ApplyStyleName(QWidget* widget, const QString& styleName);
QString StyleNameOf(const QWidget* widget);

// The application style sheet text (from the program's resources).
QString ApplicationStyleSheet();
void ApplyApplicationStyle(QApplication& app);

}  // namespace zr::core::windows
