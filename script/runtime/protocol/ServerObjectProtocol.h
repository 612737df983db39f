// The runtime's protocol object: slot markers, USSD codes, the AES layer,
// the "/ZR/PROTOCOL3" exchange, the date identifiers and the shared helpers.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

#include "platform/clock/Clock.h"
#include "platform/settings/RegionalSettings.h"
#include "script/interpreter/ResultRecord.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/protocol/Protocol3.h"
#include "script/runtime/protocol/ProtocolPeers.h"
#include "script/services/EncodingServices.h"
#include "script/services/NetServices.h"
#include "script/services/TextProtocol.h"
#include "script/services/ValueProtocol.h"

namespace zr::interp {
class TUssdMenu;
class TiCodeSource;
}  // namespace zr::interp

namespace zr::runtime {

class TServerObjectProtocol : public interp::IServiceProtocol,
                              public builtins::ITextProtocol,
                              public builtins::IEncodingProtocol,
                              public builtins::IProtocolExchange,
                              public builtins::IValueProtocol {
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
  std::function<QDateTime()> Clock = &clock::Now;
  std::function<settings::FormatSettings()> Formats = &settings::Regional;
  // The outside peers (USSD gateway, geocoder, minifier) and their keys; a test sets its own.
  std::function<TProtocolPeers()> Peers = &TProtocolPeers::FromSettings;

  // Replaces the buffer with the reply slots (true) or empties it (false).
  bool WriteReadBuffer(const QString& ZRDataHeader, QStringList* Buffer, bool FilterDelimiters,
                       bool Encrypted) override;
  bool HttpRequest(const QString& ZRDataHeader, QStringList* Buffer, bool FilterDelimiters,
                   bool Encrypted);

  void InitializeDataBuffer(QStringList* Buffer, int Count, const QString& FillString);
  // Items each ended by the separator (the field separator when empty);
  // an empty text leaves the list unchanged.
  void GetFieldsListFromString(const QString& StringIn, QStringList* FieldsListeOut,
                               const QString& Separator);

  // AES-256-ECB base64; none when the layer fails.
  std::optional<QString> EncryptBase64(const QString& Text, const QString& Key) const override;
  std::optional<QString> DecryptBase64(const QString& Text, const QString& Key) const override;

  // 0 for an empty or unreadable date text.
  int GetIDDate(const QString& Unedate) const;
  // Today's.
  int GetIDDate() const override;
  // 0 for an unreadable time text.
  int GetIDHeure(const QString& Heure) const;
  // A null value means now.
  qint64 GetIDDateTime(const QDateTime& DateTime) const;
  // Now's.
  qint64 GetIDDateTime() const override;
  // Empty when no date can be formed.
  QString GetDateFromIDDate(int UnIDDate) const;
  QTime GetTemps() const;
  QString GetDateTime() const override;
  QString GetTimeStamp() const;

  // USSD and terminal menus.
  bool SendUSSD(const QString& msIsdn, const QString& senderCB, const QString& receiveCB,
                const QString& Msg, int ussdOpType, int OrperatorID,
                const QString& serviceCode) override;
  QString USSDStringFilter(const QString& InputString) override;
  QString USSD_GoBack(interp::TUssdMenu& UssdMenu, bool SkipGraphic);
  QString USSD_NEXT(interp::TUssdMenu& UssdMenu, bool SkipGraphic) override;

  // Lists.
  QString ZRGetDelimitedText(const QStringList& List, const QString& CustomDelimiter,
                             const QString& QuotedChar) const;
  // Uses Set0: one thread at a time per object.
  QString ZRGetQuotedList(const QString& List, const QString& InputDelimiter,
                          const QString& OutputDelimiter, const QString& QuotedCharOutput);
  void GetIDListDyn(const QString& StringList, QStringList* Liste, const QString& Separator,
                    bool DenyEmpty, bool DenyZero, bool ApplyTrim, int Occurence) const;
  void InitCompilerVariables(interp::TiCodeSource& iCodeSource, int NBVariables) const;

  // Texts and identifiers.
  QString ZRScriptCommentsFilter(const QString& InputString) override;
  QString ZRScriptCommentsFilterCompability(const QString& InputString) const;
  QString SizeToStr(qint64 Sz) override;
  QString GetURLFileName(const QString& Url, const QString& Delimiter) override;
  qint64 HexaToUInt64(const QString& Str) const override;
  int StringOccurrences(const QString& Substring, const QString& Text) override;
  QString StringReplaceZR(const QString& Source, const QString& OldPattern,
                          const QString& NewPattern, const QString& Encoding,
                          bool ReplaceAll) override;
  QString StringReplaceZR(const QString& Source, const QString& OldPattern,
                          const QString& NewPattern, const QString& Encoding, bool ReplaceAll,
                          bool IgnoreCase) const;
  QString ZRQuotedStr(const QString& TheString) const;
  QString MySQL_Str_Compatible(const QString& InputString) override;
  QString Strip_Tags(const QString& Str) override;
  QString ZCompressString(const QString& aText, int aCompressionLevel) const override;
  QString ZDecompressString(const QString& aText) const override;
  QString GetMD5String(const QString& Str) const override;
  QString CreateGuidZR() const;
  QString CreateGuidZR2() override;
  QString GetFloatNormalized(double FloatingValue) const;
  QString GetFloatNormalized2(const QString& StringValue) const;
  QString UnicodeToFrenchCaracters(const QString& Str) override;
  QString HtmlToFrenchCaracters(const QString& Str) override;
  QString GetSpecialFolderPath(int Folder, bool CanCreate) const;
  // 64-bit; 0 when the file does not exist or cannot be opened.
  qint64 FileSize(const QString& FileName) const;

  // Outside web services.
  interp::TAllResultTypeExtended ReverseGeocode(const QString& latitude,
                                                const QString& Longitude) override;
  QString MinifyString2(const QString& InputString, const QString& FileType) override;

  // Text-search XML helpers.
  QString GetXMLNodeValue(const QString& XMLDocument, const QString& NodeName, int Occurence,
                          const QString& DefaultValue) const;
  QString GetXMLNodeValueExt(const QString& XMLDocument, const QString& NodeName, int Occurence,
                             const QString& DefaultValue) const;
  QString GetXMLNodeValueExt2(const QString& XMLDocument, const QString& NodeName, int Occurence,
                              const QString& DefaultValue) const;
  int GetXMLNodeCountExt(const QString& XMLDocument, const QString& NodeName) const;
  QString GetXMLTagValue(const QString& XMLDocument, const QString& TagName, int Occurence,
                         const QString& DefaultValue) const;
  // DOM XML helpers.
  int XMLArrayItemsCount(const QString& XMLDocument, const QString& TagName) const;
  QString XMLAddChild(const QString& XMLDocument, const QString& TagName,
                      const QString& DefaultValue) const;
  QString XMLCreateNode(const QString& XMLDocument, const QString& NodeName,
                        const QString& DefaultValue) const;
};

}  // namespace zr::runtime
