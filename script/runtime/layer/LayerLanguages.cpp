// The translation tables, loaded once, and the two blacklists, refreshed every 30 s.
#include "script/interpreter/Errors.h"
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {
namespace {

// Loads the translation tables and keeps the lists of blocked hosts and phone numbers current.
// InitLanguages reads the tables once into a local vector, while the timer method reads both lists
// again on its ticks. Both query a borrowed service object without holding Translations.mutex and
// take it again only to store the result, so readers, who receive copies, do not wait for the
// database. TranslationTables triggers the load itself.
QStringList Column(interp::TZRSADOQuery& query, const QStringList& sql, const QString& field) {
  query.SQL = sql;
  query.Open();
  QStringList values;
  for (int row = 0; row < query.RowsCount(); ++row) {
    values.append(query.FieldByName(field));
    query.Next();
  }
  query.Close();
  return values;
}

// The four lists run in parallel: entry i of each comes from the same row, so they must grow
// together. NativeWord is stored in lower case, so a word has to be lower-cased before it can
// match.
TLanguagesTranslations LoadLanguage(interp::TZRSADOQuery& query, const QString& code) {
  TLanguagesTranslations language;
  language.TranslationLanguageID = code;
  query.SQL = {
      QStringLiteral("SELECT NEng, NativeWord, Translation FROM zrlanguagetranslation "
                     "WHERE LangCode=:code")};
  query.SetParamValue(QStringLiteral("code"), code);
  query.Open();
  // Next sits in the loop header so that the continue for an empty translation still moves on to
  // the next row.
  for (int row = 0; row < query.RowsCount(); ++row, query.Next()) {
    const QString translation = query.FieldByName(QStringLiteral("Translation"));
    if (translation.isEmpty()) continue;
    language.NEng.append(query.FieldByName(QStringLiteral("NEng")));
    language.NativeLang.append(query.FieldByName(QStringLiteral("NativeWord")).toLower());
    language.Translation.append(translation);
    language.Status.append(QStringLiteral("0"));
  }
  query.Close();
  return language;
}

}  // namespace

// An early return does not mark the tables as initialised, so a call made before the database is
// enabled can simply be repeated later.
void TMultipurposeLayer::InitLanguages() {
  const TLayerState state = State();
  {
    QMutexLocker lock(&Translations.mutex);
    if (!state.Role.CanTranslate || Translations.LanguagesInitialised || !state.DatabaseEnabled)
      return;
  }
  TServerObjectLight* object = BorrowServiceObject(state.ConnectionString, QString());
  std::vector<TLanguagesTranslations> languages;
  qint64 lastUpdate = 0;
  try {
    object->EnsureOpen();
    interp::TZRSADOQuery& query = *object->GeneralPurpose;
    const QStringList codes = Column(
        query,
        {QStringLiteral(
            "SELECT LangCode FROM zrlanguagetranslation WHERE LangCode<>\"\" GROUP BY LangCode")},
        QStringLiteral("LangCode"));
    for (const QString& code : codes) languages.push_back(LoadLanguage(query, code));
    const QStringList last =
        Column(query,
               {QStringLiteral(
                   "SELECT NEng FROM zrlanguagetranslation_updates ORDER BY NEng DESC LIMIT 1")},
               QStringLiteral("NEng"));
    if (!last.isEmpty() && !last.first().isEmpty()) lastUpdate = last.first().toLongLong();
  } catch (...) {
    // Whatever loaded stays; the tables count as initialised.
  }
  {
    QMutexLocker lock(&Translations.mutex);
    Translations.LanguagesTranslations = std::move(languages);
    // With no row in the updates table lastUpdate is still 0, and the earlier LastUpdate is kept.
    if (lastUpdate) Translations.LastUpdate = lastUpdate;
    Translations.LanguagesInitialised = true;
  }
  LogObjectAdd(QStringLiteral("System"), QStringLiteral("Languages initialized."), 0,
               kLogColorGreen);
  ReturnServiceObject(object);
}

void TMultipurposeLayer::TimerBlackListUpadateTimer() {
  // Stopped here and started at the end, so the interval counts from the end of a refresh and two
  // refreshes do not overlap.
  TimerBlackListUpadate.stop();
  const TLayerState state = State();
  TServerObjectLight* object = BorrowServiceObject(state.DatabaseZRConnectionString, QString());
  // Each list has its own try: when reading the hosts fails, the phone numbers are still
  // refreshed. The rows are fetched first, and items is compared and replaced under the lock
  // because other threads may be copying it.
  const auto Refresh = [&](const QString& sql, const QString& field, QStringList& items) {
    try {
      object->EnsureOpen();
      const QStringList rows =
          Column(*object->GeneralPurpose, {sql, QStringLiteral("WHERE Disabled=\"0\"")}, field);
      QMutexLocker lock(&Translations.mutex);
      // An empty answer keeps the old list: a failed or emptied table never lifts a block.
      if (!rows.isEmpty() && rows != items) items = rows;
    } catch (...) {
    }
  };
  Refresh(QStringLiteral("SELECT Host FROM serveripsblacklist"), QStringLiteral("Host"),
          Translations.ListBoxIPsBlackListed);
  Refresh(QStringLiteral("SELECT PhoneNumber FROM smsnumbersblacklist"),
          QStringLiteral("PhoneNumber"), Translations.ListBoxBlackListedSMSNumbers);
  ReturnServiceObject(object);
  TimerBlackListUpadate.start();
}

// The copy is made before the locker releases the mutex, so the caller can use it without a lock
// while a refresh replaces the list.
QStringList TMultipurposeLayer::IPsBlackListed() const {
  QMutexLocker lock(&Translations.mutex);
  return Translations.ListBoxIPsBlackListed;
}

QStringList TMultipurposeLayer::BlackListedSMSNumbers() const {
  QMutexLocker lock(&Translations.mutex);
  return Translations.ListBoxBlackListedSMSNumbers;
}

std::vector<TLanguagesTranslations> TMultipurposeLayer::Languages() const {
  QMutexLocker lock(&Translations.mutex);
  return Translations.LanguagesTranslations;
}

std::vector<TTranslationTable> TMultipurposeLayer::TranslationTables() {
  // Loads the tables on first use; if the database is not enabled yet, the answer is empty and a
  // later call tries again.
  InitLanguages();
  std::vector<TTranslationTable> tables;
  for (const TLanguagesTranslations& language : Languages())
    tables.push_back({language.TranslationLanguageID, language.NativeLang, language.Translation});
  return tables;
}

}  // namespace zr::runtime
