// Code model: short-string fields, variable identity by element text, identifiers.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/GuidId.h"

namespace zr::interp {
namespace {

// Both names are 50 characters and differ only after the fortieth, so the cut on assignment leaves
// two equal texts of forty A's. Equality and lookup then see one name.
TEST(CodeModel, ElementKeepsFirstFortyCharactersAndNamesEqualThereAreOneVariable) {
  const QString prefix = QString(40, u'A');
  TiExpressionRecord first;
  TiExpressionRecord second;
  first.Element = prefix + QStringLiteral("BCDEFGHIJK");  // 50 characters
  second.Element = prefix + QStringLiteral("ZZZZZZZZZZ");
  EXPECT_EQ(first.Element.text(), prefix);
  EXPECT_EQ(first.Element, second.Element);

  // A variable declared from the first name is found by the second.
  TiCodeSource code;
  code.Variables.push_back({first.Element, QStringLiteral("7"), QStringLiteral("INTEGER"), 0});
  EXPECT_EQ(code.VariableIndex(second.Element), 0);
  // Lookup compares the whole stored text: a 39-character prefix of the stored name finds nothing
  // and gives -1.
  EXPECT_EQ(code.VariableIndex(prefix.left(39)), -1);
}

TEST(CodeModel, TypeFieldsAreCutToThirtyTwoCharacters) {
  TiExpressionRecord record;
  // 36 characters go in and 32 stay; TypeElement below loses 8 of its 40.
  record.TypeVariable = QString(33, u'T') + QStringLiteral("XYZ");
  record.TypeElement = QString(40, u'E');
  EXPECT_EQ(record.TypeVariable.text(), QString(32, u'T'));
  EXPECT_EQ(record.TypeElement.size(), 32);
}

TEST(CodeModel, ShortStringsHoldSingleByteText) {
  TiExpressionRecord record;
  record.Element =
      QStringLiteral(u"CAF\u00C9_\u03A9_\u20AC");  // É and € exist in Windows-1252, Ω does not
  // A character with no single-byte form becomes one question mark, so the length and the
  // neighbouring characters stay as they were.
  EXPECT_EQ(record.Element.text(), QStringLiteral(u"CAF\u00C9_?_\u20AC"));
}

TEST(CodeModel, ClearResetsEveryField) {
  TiExpressionRecord record;
  record.Element = "X";
  record.Jump = true;
  record.IndiceVariable = 5;
  record.Plafond = 2.5;
  record.Clear();
  EXPECT_TRUE(record.Element.isEmpty());
  EXPECT_FALSE(record.Jump);
  // Clear sets the index to 0, not to the -1 that stands for "not found" in VariableIndex.
  EXPECT_EQ(record.IndiceVariable, 0);
  EXPECT_EQ(record.Plafond, 0.0);
}

TEST(CodeModel, CodeSourceSeparators) {
  const TiCodeSource code;
  // The two separators hold the same characters with the first and the last swapped, so mixing up
  // columns and rows shows here.
  EXPECT_EQ(code.ColSeperator, QStringLiteral(u"@\u0152@\u20AC@\u00FF@"));
  EXPECT_EQ(code.RowSeperator, QStringLiteral(u"@\u00FF@\u20AC@\u0152@"));
}

TEST(CodeModel, GuidIdentifiersDifferAndHaveTheirShape) {
  const QRegularExpression shape(QStringLiteral("^[0-9A-F]{32}[0-9]{1,5}$"));
  const QString first = CreateGuidID();
  const QString second = CreateGuidID();
  EXPECT_NE(first, second);
  EXPECT_TRUE(shape.match(first).hasMatch()) << first.toStdString();
  EXPECT_TRUE(shape.match(second).hasMatch()) << second.toStdString();
  // Everything after the 32 hexadecimal digits is a decimal number, which may not pass this upper
  // bound.
  EXPECT_LE(first.mid(32).toInt(), 19820);
}

}  // namespace
}  // namespace zr::interp
