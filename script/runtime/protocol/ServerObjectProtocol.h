// The runtime's protocol object: slot markers, USSD codes, the AES layer,
// the "/ZR/PROTOCOL3" exchange and the date identifiers.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

#include "platform/settings/RegionalSettings.h"
#include "script/runtime/protocol/Protocol3.h"

namespace zr::runtime {

class TServerObjectProtocol {
 public:
  TServerObjectProtocol();

  const QString csSimple = QStringLiteral("`");
  const QString csExtended = QStringLiteral("**1ZREOLZR1**");
  const QString csExtendedSplit = QStringLiteral("*#ZREOLPKTSPT#*");
  const QString csDoubleQuotes = QStringLiteral("*#ZR*DQ#*");
  const QString csSpecial = QStringLiteral("csSpecialsep");
  const QString csslashchar = QStringLiteral("*#ZR*SLASHCHAR#*");
  const QString csantislashchar = QStringLiteral("*#ZR*ANTISLASHCHAR#*");
  const QString csLineBreaks = QStringLiteral("*#ZR*LB#*");
  int SessionIndex = 0;
  bool Active = false;
  bool Busy = false;
  QStringList iDataBuffer;
  QStringList iDataBuffer1;
  QStringList Set0;
  const QString TagValueNotFound = QStringLiteral("*#ZRTagValueNotFound#*");
  const QString PhoneMapAutoPrompt = QStringLiteral(":-+*PhoneMapAutoPrompt*+-:");
  QString USSD_MenuHeader;
  QString USSD_GoBack_Char = QStringLiteral("00");
  QString USSD_NEXT_Char = QStringLiteral("01");
  QString USSD_PREV_Char = QStringLiteral("02");
  QString USSD_NEW_SESSION_Char = QStringLiteral("000");
  QString USSD_OPTIONS_Char = QStringLiteral("0");

  // The exchange's endpoints and key; the process's route unless a test sets its own.
  std::function<Protocol3Route()> RouteSource = &CurrentProtocol3Route;
  // Now and the regional formats; pinned in tests.
  std::function<QDateTime()> Clock = &QDateTime::currentDateTime;
  std::function<settings::FormatSettings()> Formats = &settings::Regional;

  // Replaces the buffer with the reply slots (true) or empties it (false).
  bool WriteReadBuffer(const QString& ZRDataHeader, QStringList* Buffer, bool FilterDelimiters,
                       bool Encrypted);
  bool HttpRequest(const QString& ZRDataHeader, QStringList* Buffer, bool FilterDelimiters,
                   bool Encrypted);

  void InitializeDataBuffer(QStringList* Buffer, int Count, const QString& FillString);
  // Items each ended by the separator (the field separator when empty);
  // an empty text leaves the list unchanged.
  void GetFieldsListFromString(const QString& StringIn, QStringList* FieldsListeOut,
                               const QString& Separator);

  // AES-256-ECB base64; an empty text when the layer fails.
  QString EncryptBase64(const QString& Text, const QString& Key) const;
  QString DecryptBase64(const QString& Text, const QString& Key) const;

  // 0 for an empty or unreadable date text.
  int GetIDDate(const QString& Unedate) const;
  // 0 for an unreadable time text.
  int GetIDHeure(const QString& Heure) const;
  // A null value means now.
  qint64 GetIDDateTime(const QDateTime& DateTime = {}) const;
  // Empty when no date can be formed.
  QString GetDateFromIDDate(int UnIDDate) const;
  QTime GetTemps() const;
  QString GetDateTime() const;
  QString GetTimeStamp() const;
};

}  // namespace zr::runtime
