// Test doubles of the runtime layer, the service object and its protocol object.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "script/interpreter/RuntimeServices.h"

namespace zr::interp::test {

// Lets the interpreter run in tests without a real runtime behind it. The layer lends out one
// service object, which in turn hands out its own protocol and session objects. Calls with an
// effect are only counted or written to lists, and questions are answered from public fields that
// a test can set beforehand. The returned references and pointers lead to members, so the layer
// must outlive whatever uses them.
class FakeProtocol final : public IServiceProtocol {
 public:
  QString CreateGuidZR2() override { return Guid; }
  // A fixed value makes results that contain it repeatable; a test may set another.
  QString Guid = QStringLiteral("5f0c2a8e-0b7d-4d6e-9a51-3c2f8e1d7b40");
};

class FakeServiceObject final : public IServiceObject {
 public:
  IServiceProtocol& Protocol() override { return protocol; }
  TTerminalUserSession& TerminalUserSession() override { return session; }
  void CompilerObjectsCreate() override { ++compilerObjectsCreated; }
  void CompilerObjectsDestroy() override { ++compilerObjectsDestroyed; }
  void WriteStationMessage(const QString& StationMessage, const QString& TypeSMDR,
                           const QString& GroupSMDR) override {
    // Joined with "|" in parameter order, so one string comparison checks the whole call.
    stationMessages.append(StationMessage + u'|' + TypeSMDR + u'|' + GroupSMDR);
  }
  void WriteStationMessageSec(const QString& StationMessage, const QString& TypeSMDR,
                              const QString& GroupSMDR) override {
    stationMessagesSec.append(StationMessage + u'|' + TypeSMDR + u'|' + GroupSMDR);
  }

  FakeProtocol protocol;
  TTerminalUserSession session;
  int compilerObjectsCreated = 0;
  int compilerObjectsDestroyed = 0;
  QStringList stationMessages;
  QStringList stationMessagesSec;
};

// The arguments of one GarbageCollect call, as they were passed.
struct HandBack {
  IServiceObject* object;
  int type;
  bool boolParam;
};

class FakeRuntimeLayer final : public IRuntimeLayer {
 public:
  TRuntimeCounters& Counters() override { return counters; }
  bool DatabaseEnabled() const override { return databaseEnabled; }
  bool DEBUG_Global() const override { return debugGlobal; }
  bool LOGS_Global() const override { return logsGlobal; }
  bool DEBUG_SQLOpenErrors() const override { return debugSQLOpenErrors; }
  bool DEBUG_SQLExecuteErrors() const override { return debugSQLExecuteErrors; }
  // Ignores its arguments and lends the same object every time, so two borrowers share its state;
  // lent tells how often it was asked for.
  IServiceObject* ServerObjectLightGet(const QString&, QSqlDatabase*, const QString&) override {
    ++lent;
    return &pooled;
  }
  // Notes the pointer without freeing anything, as pooled belongs to the layer.
  bool GarbageCollect(IServiceObject* object, int type, bool boolParam) override {
    handedBack.push_back({object, type, boolParam});
    return true;
  }
  // The unnamed last argument is left out of the logged line.
  bool LogObjectAdd(const QString& Category, const QString& Value, int Importance, int) override {
    logs.append(Category + u'|' + Value + u'|' + QString::number(Importance));
    return true;
  }

  TRuntimeCounters counters;
  bool databaseEnabled = false;
  bool debugGlobal = false;
  bool logsGlobal = false;
  bool debugSQLOpenErrors = false;
  bool debugSQLExecuteErrors = false;
  FakeServiceObject pooled;
  int lent = 0;
  std::vector<HandBack> handedBack;
  QStringList logs;
};

}  // namespace zr::interp::test
