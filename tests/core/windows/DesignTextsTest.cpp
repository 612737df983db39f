// Window descriptions: no design-time placeholder reaches the user.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

namespace {

// The captions that the windows really show although they read like field names.
const QStringList kIdentifierCaptions{"PoBox", "GateWay", "FingerPrint"};

// A label whose design text is its own name written as an identifier
// ("TextDateTime" saying "DateTime") holds a placeholder for what the code
// fills in; where the code leaves it, the user reads the placeholder.
QStringList PlaceholdersIn(const QString& path) {
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Z][a-z]+([A-Z][a-z]*)+$"));
  static const QRegularExpression kPrefix(QStringLiteral("^(Text|Label)"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {path + QStringLiteral(": unreadable")};
  QXmlStreamReader xml(&file);
  QStringList found;
  QStringList labels;  // names of the enclosing widgets that are labels ("" for others)
  bool inText = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && xml.name() == u"widget") {
      const bool label = xml.attributes().value(QLatin1String("class")) == u"QLabel";
      labels << (label ? xml.attributes().value(QLatin1String("name")).toString() : QString());
    } else if (xml.isEndElement() && xml.name() == u"widget") {
      labels.removeLast();
    } else if (xml.isStartElement() && xml.name() == u"property") {
      inText = xml.attributes().value(QLatin1String("name")) == u"text";
    } else if (inText && xml.isStartElement() && xml.name() == u"string" && !labels.isEmpty() &&
               !labels.last().isEmpty()) {
      const QString text = xml.readElementText();
      QString name = labels.last();
      name.remove(kPrefix);
      if (text == name && kIdentifier.match(text).hasMatch() && !kIdentifierCaptions.contains(text))
        found << path.section(u'/', -2) + u' ' + labels.last() + QStringLiteral(": ") + text;
      inText = false;
    }
  }
  return found;
}

TEST(DesignTexts, NoLabelShowsAFieldNamePlaceholder) {
  QStringList found;
  int files = 0;
  QDirIterator it(QStringLiteral(ZR_SOURCE_ROOT "/forms"), {QStringLiteral("*.ui")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    found << PlaceholdersIn(it.next());
    ++files;
  }
  EXPECT_GT(files, 100);
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
