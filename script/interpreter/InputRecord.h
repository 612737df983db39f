// One pending input of a terminal or USSD session, kept by the runtime layer.
#pragma once

#include <QString>

#include "script/interpreter/ShortString.h"

namespace zr::interp {

struct TInputRecord {
  QString InputReference;  // account identifier in decimal + a new GUID text
  QString InputRequest;    // prompt waiting to be delivered to the terminal
  QString InputReceived;   // the answer; empty while waiting
  ShortString<128> SessionID;
  QString Expired;        // "0" while valid, "1" once expired
  ShortString<5> Status;  // "0" first prompt, "11" later prompts, "3" answered
  QString CodeResponse;
  QString GotoUssdCode;
  QString ServiceCode;
  QString ExternalReturnedValue;
  bool InSubRoutine = false;
  int TimeOut = 0;  // seconds
  qint8 GUIType = 0;
  qint64 APNEng = 0;
  qint64 AppID = 0;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 VirtualAccountID = 0;
  int MenuSentLiveIndex = 0;
  bool Terminated = false;
  bool InLoop = false;
  qint64 IDDateTime = 0;
  int IDDate = 0;
  ShortString<20> DateTime;
  qint64 IDDateTimeResponse = 0;
  qint64 IDDateTimeRelease = 0;
};

}  // namespace zr::interp
