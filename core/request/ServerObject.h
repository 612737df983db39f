// The request object: one short-lived object per platform conversation,
// created, used and destroyed by the same task.
#pragma once

#include <QString>
#include <QStringList>

#include "core/records/ClientRecords.h"
#include "core/request/RequestContext.h"
#include "core/request/RequestResult.h"

namespace zr::core {

class TServerObject final {
 public:
  // The session's part comes from the context (login/SessionRequestContext).
  explicit TServerObject(RequestContext context);
  ~TServerObject();
  TServerObject(const TServerObject&) = delete;
  TServerObject& operator=(const TServerObject&) = delete;

  void Release();

  // The session's online flag; the arguments have no effect.
  bool ServerConnect(bool NoStream = true, bool NOSSLNeeded = true, int SessionType = 3,
                     bool SkipConnectionCheck = false) const;

  // One request: the reply's slots, or why there are none. Never throws.
  RequestResult Request(const QString& command, QStringList slotList,
                        const RequestOptions& options = {});

  // The exchange in its classic form over Request: Buffer holds the request
  // slots of ZRDataHeader and, afterwards, the reply slots; an empty list
  // means no answer. False only offline or on an unexpected error.
  bool WriteReadBuffer(QStringList& Buffer, int CacheLevel, bool FilterDelimiters, bool Encrypted);
  // One HTTP round trip; false when no reply was decoded (Buffer then empty).
  bool HttpRequest(QStringList& Buffer, bool UpdateCache, bool FilterDelimiters, bool Encrypted);
  RequestResult HttpRequest(const QStringList& slotList, bool UpdateCache,
                            const RequestOptions& options);
  // Registers the request in the deep cache and sets CachedIndexDeep.
  bool AddDeepBuffer(const QStringList& Buffer);

  static void GetFieldsListFromString(const QString& StringIn, QStringList& FieldsListeOut,
                                      const QString& Separator);
  static QString GetFieldListAsString(const QStringList& FieldList);
  static void GetStringFieldsAsList(const QString& StringList, int NBFields, QStringList& Liste);
  static void InitializeiDataBuffer(QStringList& Liste, int Count, const QString& Fill = {});
  static void InitializeDataBuffer(QStringList& Liste, int Count, const QString& Fill = {});
  static void GetIDListDyn(const QString& StringList, QStringList& Liste, const QString& Separator,
                           bool DenyEmpty, bool DenyZero, bool ApplyTrim);
  // 32 upper-case hexadecimal digits.
  static QString CreateGuid();
  static int GetIDHeure(const QString& Heure);
  static qint64 GetIDDateTime();

  // Scratch lists for callers.
  QStringList Set0, Set1, Set2, Set3, Set4;
  QStringList C_Set0, C_Set1, C_Set2, C_Set3;
  // The "sent" side handed to the ordinary cache; stays empty.
  QStringList DataSentBuffer;
  int CacheLevel = 0;
  int CachedIndex = -1;
  int CachedIndexDeep = -1;
  bool FilterDelimiters = false;
  int SessionType = 0;
  bool NoStream = false;
  QString ZRDataHeader;  // the command name
  QString USSD_MenuHeader;
  QString USSD_GoBack_Char = QStringLiteral("00");
  QString USSD_NEXT_Char = QStringLiteral("01");
  QString USSD_PREV_Char = QStringLiteral("02");
  QString USSD_NEW_SESSION_Char = QStringLiteral("000");
  QString USSD_OPTIONS_Char = QStringLiteral("0");
  records::TTerminalUserSession TerminalUserSession;
  bool Active = false;
  bool Busy = false;

 private:
  RequestResult Exchange(const QStringList& slotList, const RequestOptions& options);
  RequestError Fail(RequestFailure kind, const QString& message, long httpStatus = 0) const;
  void CountNetworkFailure() const;
  // deepRequest: the slots the deep cache registers once an answer came.
  RequestResult Send(const QStringList& slotList, bool UpdateCache, const RequestOptions& options,
                     const QStringList* deepRequest);
  RequestResult RoundTrip(const QStringList& slotList, bool UpdateCache,
                          const RequestOptions& options, const QStringList* deepRequest);
  RequestResult DecodeReply(const QByteArray& body, bool UpdateCache,
                            const QStringList* deepRequest);

  RequestContext context_;
};

}  // namespace zr::core
