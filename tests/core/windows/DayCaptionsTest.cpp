// The seven weekday switches read Mon to Sun in every window that has them.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include "tests/core/windows/FormTexts.h"

namespace {

// Checks the weekday check boxes against the .ui files on disk, under the source root that the
// build passes in as ZR_SOURCE_ROOT. A table names seven boxes per form, and the first test
// compares their captions with the week. The second test searches the forms for a "Mon" box and
// compares what it finds with the table, so a new form cannot be forgotten. The third searches the
// text of forms and code for one old caption.
const QString kRoot = QStringLiteral(ZR_SOURCE_ROOT);
const QStringList kWeek{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Check box name -> caption.
QHash<QString, QString> CaptionsIn(const QString& path) {
  // A form that yields no texts gives an empty map: the first test then reads "(missing)" for its
  // boxes, and the second does not find the form.
  QHash<QString, QString> captions;
  for (const auto& box :
       zr::test::WidgetTexts(path, u"QCheckBox").value_or(std::vector<zr::test::TWidgetText>{}))
    captions.insert(box.Name, box.Text);
  return captions;
}

// The day switches of each window, Monday to Sunday as the wire reads them;
// the names keep their historical spelling.
struct TDayRow {
  const char* Form;
  QStringList Names;
};

// Position decides the day, not the name: CheckBoxTur sits second and must say "Tue", CheckBoxTue
// sits fourth and must say "Thu". Reordering a row by its names would break the check.
const TDayRow kDayRows[] = {
    {"apps/billing/ZRServicesBilling.ui",
     {"CheckBoxMon", "CheckBoxTur", "CheckBoxWed", "CheckBoxTue", "CheckBoxFri", "CheckBoxSat",
      "CheckBoxSun"}},
    {"market/market/PublicationRow.ui",
     {"MonDays", "TursDays", "WednesDays", "TuesDays", "FriDays", "SaturDays", "SunDays"}},
    {"market/publications/PublishedPubRow.ui",
     {"MonDays", "TursDays", "WednesDays", "TuesDays", "FriDays", "SaturDays", "SunDays"}},
    {"market/publications/ProductPublishNew.ui",
     {"CheckBoxMon", "CheckBoxTursDay", "CheckBoxWednesDay", "CheckBoxTuesDay", "CheckBoxFriday",
      "CheckBoxSaturDay", "CheckBoxSunDay"}},
    {"social/feed/viewer/ZRComments.ui",
     {"CheckBoxMon", "CheckBoxTursDay", "CheckBoxWednesDay", "CheckBoxTuesDay", "CheckBoxFriday",
      "CheckBoxSaturDay", "CheckBoxSunDay"}},
};

TEST(DayCaptions, EveryWindowCaptionsItsDaysMonToSunInSlotOrder) {
  for (const TDayRow& row : kDayRows) {
    SCOPED_TRACE(row.Form);
    const auto boxes = CaptionsIn(kRoot + QStringLiteral("/forms/") + row.Form);
    QStringList captions;
    for (const QString& name : row.Names) captions << boxes.value(name, "(missing)");
    EXPECT_EQ(captions, kWeek);
  }
}

// A form with a "Mon" switch not in the table above would go unchecked.
TEST(DayCaptions, TheTableListsEveryFormWithDaySwitches) {
  QStringList listed;
  for (const TDayRow& row : kDayRows) listed << QString::fromLatin1(row.Form);
  QStringList found;
  const QDir forms(kRoot + QStringLiteral("/forms"));
  QDirIterator it(forms.path(), {QStringLiteral("*.ui")}, QDir::Files,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    // A lookup from caption to box name; an empty name means that no check box here says exactly
    // "Mon".
    if (CaptionsIn(path).key(QStringLiteral("Mon")).isEmpty()) continue;
    found << forms.relativeFilePath(path);
  }
  // Directory iteration has no fixed order, so both lists are sorted before they are compared.
  found.sort();
  listed.sort();
  EXPECT_EQ(found, listed);
}

// "Tur" reads as a misspelt Tuesday or Thursday; no caption, form or code shows it.
TEST(DayCaptions, NoSourceShowsTheOldSecondDayCaption) {
  // The delimiters match >Tur< in a form and "Tur" in code, but not names such as CheckBoxTur or
  // TursDays.
  static const QRegularExpression kOld(QStringLiteral("[>\"]Tur[<\"]"));
  const QStringList skipped{"tests", "deps", ".git"};
  QStringList found;
  int files = 0;
  const QDir root(kRoot);
  for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
    if (skipped.contains(top) || top.startsWith(QStringLiteral("build"))) continue;
    QDirIterator it(root.filePath(top),
                    {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                     QStringLiteral("*.json")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (!file.open(QIODevice::ReadOnly)) continue;
      ++files;
      if (QString::fromUtf8(file.readAll()).contains(kOld))
        found << root.relativeFilePath(file.fileName());
    }
  }
  // A wrong root would find no old caption and pass; the file count rules that out.
  EXPECT_GT(files, 500);
  EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

}  // namespace
