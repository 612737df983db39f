// Reads window descriptions (.ui files) as text: what each widget of a class says.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <optional>
#include <vector>

namespace zr::test {

struct TWidgetText {
  QString Name;
  QString Text;
};

// The design text of every widget of `widgetClass` that has one, in document
// order; none when the form does not open.
inline std::optional<std::vector<TWidgetText>> WidgetTexts(const QString& formPath,
                                                           QStringView widgetClass) {
  QFile file(formPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QXmlStreamReader xml(&file);
  std::vector<TWidgetText> found;
  QStringList widgets;  // names of the enclosing widgets of the class ("" for others)
  bool inText = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"widget") {
      const bool wanted = xml.attributes().value(QLatin1String("class")) == widgetClass;
      widgets << (wanted ? xml.attributes().value(QLatin1String("name")).toString() : QString());
    } else if (xml.isEndElement() && xml.name() == u"widget") {
      widgets.removeLast();
    } else if (xml.isStartElement() && xml.name() == u"property") {
      inText = xml.attributes().value(QLatin1String("name")) == u"text";
    } else if (inText && xml.isStartElement() && xml.name() == u"string" && !widgets.isEmpty() &&
               !widgets.last().isEmpty()) {
      found.push_back({widgets.last(), xml.readElementText()});
      inText = false;
    }
  }
  return found;
}

}  // namespace zr::test
