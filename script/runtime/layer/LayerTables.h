// Fixed tables of the runtime layer: database keywords, access-point columns, French characters.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::runtime {

// The 22 database keywords, each with one leading blank.
QStringList DbKeywords();

// The access-point table's 141 column names, one a line, each but the last followed by a comma.
QString AccessPointFields();

// Three parallel lists of 15 rows: the French character, its JSON escape, its HTML entity.
struct TCharacterTables {
  QStringList French;
  QStringList Unicode;
  QStringList Html;
};
TCharacterTables CharacterTables();

}  // namespace zr::runtime
