// Reads the languages in use and adds rows waiting for a translation.
#include "script/runtime/service/TranslationRows.h"

#include "script/interpreter/ZRSADOQuery.h"
#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/iTable.h"

namespace zr::runtime {

// Copies the codes into a list because GeneralPurpose4 is shared with HasRow, which closes it and
// replaces its SQL. GROUP BY leaves each code once, however many active rows carry it.
QStringList TTranslationRows::ActiveLanguageCodes() {
  object_.EnsureOpen();
  interp::TZRSADOQuery& query = *object_.GeneralPurpose4;
  query.Close();
  query.SQL = {QStringLiteral(
      "SELECT ZR FROM zrlanguagetranslationbrowsers WHERE Active=\"1\" GROUP BY ZR")};
  query.SetParamCheck(false);
  query.Open();
  QStringList codes;
  for (int i = 0; i < query.GetRecordCount(); ++i, query.Next())
    codes.append(query.FieldByName(QStringLiteral("ZR")));
  return codes;
}

// Only existence matters, hence LIMIT 1. A row still waiting with an empty translation counts as
// present.
bool TTranslationRows::HasRow(const QString& NativeWord, const QString& LangCode) {
  object_.EnsureOpen();
  interp::TZRSADOQuery& query = *object_.GeneralPurpose4;
  query.Close();
  query.SQL = {
      QStringLiteral("SELECT NEng FROM zrlanguagetranslation WHERE "
                     "NativeWord=:NativeWord AND LangCode=:LangCode LIMIT 1")};
  query.SetParamValue(QStringLiteral("NativeWord"), NativeWord);
  query.SetParamValue(QStringLiteral("LangCode"), LangCode);
  query.Open();
  return query.GetRecordCount() > 0;
}

// Does not look for an existing row itself; HasRow is the test to make first. When the append is
// refused it returns silently, so the caller cannot tell that no row was added.
void TTranslationRows::AddRow(const QString& NativeWord, const QString& LangCode) {
  TiTable& table = *object_.iTable;
  if (!object_.iTableAppend(&table, QStringLiteral("zrlanguagetranslation"), QString())) return;
  const TServerObjectProtocol& protocol = object_.ProtocolObject;
  const QString dateTime = protocol.GetDateTime();
  table.SetFieldValue(QStringLiteral("NativeWord"), NativeWord);
  // The empty translation marks the row as waiting.
  table.SetFieldValue(QStringLiteral("Translation"), QString());
  table.SetFieldValue(QStringLiteral("LangCode"), LangCode);
  table.SetFieldValue(QStringLiteral("DateTime"), dateTime);
  // The date is cut from the time read above, so DateTime and IDDate stay on the same day.
  table.SetFieldValue(QStringLiteral("IDDate"), protocol.GetIDDate(dateTime.section(u' ', 0, 0)));
  table.SetFieldValue(QStringLiteral("IDDateTime"), protocol.GetIDDateTime());
  table.Post(true, true, true, 1);
}

}  // namespace zr::runtime
