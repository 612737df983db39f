// Window descriptions: no design-time placeholder reaches the user.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QStringList>

#include "tests/core/windows/FormTexts.h"

namespace {

// The captions that the windows really show although they read like field names.
const QStringList kIdentifierCaptions{"PoBox", "GateWay", "FingerPrint"};

// A label whose design text is its own name written as an identifier
// ("TextDateTime" saying "DateTime") holds a placeholder for what the code
// fills in; where the code leaves it, the user reads the placeholder.
QStringList PlaceholdersIn(const QString& path) {
  static const QRegularExpression kIdentifier(QStringLiteral("^[A-Z][a-z]+([A-Z][a-z]*)+$"));
  static const QRegularExpression kPrefix(QStringLiteral("^(Text|Label)"));
  const auto labels = zr::test::WidgetTexts(path, u"QLabel");
  if (!labels) return {path + QStringLiteral(": unreadable")};
  QStringList found;
  for (const zr::test::TWidgetText& label : *labels) {
    QString name = label.Name;
    name.remove(kPrefix);
    if (label.Text == name && kIdentifier.match(label.Text).hasMatch() &&
        !kIdentifierCaptions.contains(label.Text))
      found << path.section(u'/', -2) + u' ' + label.Name + QStringLiteral(": ") + label.Text;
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
