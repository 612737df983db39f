// The translation tables and blacklists the layer loads from its database.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <vector>

namespace zr::runtime {

struct TLanguagesTranslations {
  QString TranslationLanguageID;
  QStringList NEng;
  QStringList NativeLang;  // lower case
  QStringList Translation;
  QStringList Status;  // "0" for every loaded row
};

// Replaced in place; readers take a copy.
struct TTranslationStore {
  mutable QMutex mutex;
  std::vector<TLanguagesTranslations> LanguagesTranslations;
  bool LanguagesInitialised = false;
  qint64 LastUpdate = 0;
  QStringList ListBoxIPsBlackListed;
  QStringList ListBoxBlackListedSMSNumbers;
};

}  // namespace zr::runtime
