// Small text and list routines the windows share: splitting, prefix search,
// e-mail check, dates, numbers, list edits and user tags in comments.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

#include "core/records/ClientRecords.h"
#include "core/records/ReferenceLists.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core::services {

// The first item that begins with Prefix, letter case ignored after both
// are taken to Windows-1252; -1 for an empty list or prefix or no match.
int LocateItemIndexFromPrefix(const QStringList& Items, const QString& Prefix);

// Up to NBFields items cut at Separator; the rest after the last one too.
void GetIDList(const QString& StringList, int NBFields, QStringList& Liste,
               const QString& Separator);
// Double quotes removed, then split at every Separator.
void ExtractCSVLine(const QString& StringList, QStringList& Liste, const QString& Separator);

bool IsValidEmail(const QString& Value);

// Every "<name>" whose name is a relation's holder name (any case): the
// relations' indexes and user identifiers, and the comment without the marks.
records::TAllResultTypeExtended ExtractTagsFromComment(const QString& CommentString,
                                                       const std::vector<TZRUserHeader>& relations);
int GetRelationIndex(qint64 UserID, const std::vector<TZRUserHeader>& relations);

// day/month/year without leading zeros; empty for an invalid date.
QString ZRDate(const QDate& Date);
// A date text in the given short date format; none when it is no date.
std::optional<QDate> ReadShortDate(const QString& text, const settings::FormatSettings& fs);
// The platform's day/month/year, leading zeros allowed; a two-digit year is
// of this century. None when it is no date.
std::optional<QDate> ReadZRDate(const QString& text);
// The platform's time form, hours:minutes:seconds, whatever the locale.
QString ZRTime(const QTime& time);
// hours:minutes[:seconds]; none when it is no time.
std::optional<QTime> ReadZRTime(const QString& text);
// "." and "," both read as the decimal separator; none when no number.
std::optional<double> StrToFloatZR(const QString& S);

void DoItemsOrderExchage(QStringList& Liste);
// -1 for a missing or empty list or an empty FindStr, else -1 plus the
// number of lines that changed.
int ReplaceStrFromList(QStringList* List, const QString& FindStr, const QString& ReplaceStr);
// Keeps only the picture files (.jpg, .bmp, .png, .jpeg, all lower or upper case).
void CheckFilesList(QStringList& ItemsList);
// The file's size; -1 when it cannot be read.
qint64 FileSize(const QString& aFilename);

}  // namespace zr::core::services
