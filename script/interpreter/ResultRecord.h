// The typed result record of every interpreter step, built-in and host service.
#pragma once

#include <QString>

namespace zr::interp {

// Distinct from the client's record of the same name (zr::core::records).
struct TAllResultTypeExtended {
  QString Indexe;
  bool ResultBoolean = false;   // value; after a platform check: may run
  bool ResultBoolean1 = false;  // the step succeeded
  bool ResultBoolean2 = false;
  bool ResultBoolean3 = false;
  QString ResultString;
  QString ResultString1;
  QString ResultString2;
  QString ResultString3;
  QString ResultString4;
  QString ResultString5;
  QString ResultStringShort;
  qint64 ResultInteger = 0;
  qint64 ResultInteger1 = 0;
  qint64 ResultInteger2 = 0;
  qint64 ResultInteger3 = 0;
  qint64 ResultInteger4 = 0;
  qint64 ResultInteger5 = 0;  // run marker: -1 handed to a waiting input, -2 jump to a USSD code
  qint64 ResultReverseID1 = 0;
  qint64 ResultReverseID2 = 0;
  qint64 ResultReverseID3 = 0;
  qint64 ResultReverseID4 = 0;
  qint64 ResultReverseID5 = 0;
  double ResultDouble = 0;
  double ResultDouble1 = 0;
  double ResultDouble2 = 0;
  double ResultDouble3 = 0;
  QString TypeResult;  // "STRING", "INTEGER", "DOUBLE" or "BOOLEAN"
  QString Comment;
  QString Errors;  // empty: no error
};

inline void ResetAllResultTypeExtended(TAllResultTypeExtended& result) {
  result = TAllResultTypeExtended{};
}

}  // namespace zr::interp
