// The session record a script runs for, held by the service object of the run.
#pragma once

#include <QString>

namespace zr::interp {

// Host-side objects a session refers to (HTTP connection, response, WebSocket
// server); the runtime defines them, the interpreter only carries them.
class IHostObject {
 public:
  virtual ~IHostObject() = default;
};

// Distinct from the client's smaller record of the same name (zr::core::records).
struct TTerminalUserSession {
  QString SessionID;
  int GUIType = 0;              // 0: native USSD text; above 0: graphical terminal
  int IsActiveSession = 0;      // 1 when set
  int IsSimulationSession = 0;  // 1 in the script editor's test session
  qint64 APNEng = 0;            // the script's function (access point) identifier
  qint64 AppID = 0;
  qint64 VirtualAccountID = 0;
  qint64 OwnerAccountID = 0;
  qint64 OwnerAccountIDRoot = 0;
  qint64 CRMLineID = 0;
  QString OwnerPwd;  // secret: never logged
  QString LanguageID;
  QString SessionEntryCode;
  QString SessionDialedCode;
  QString serviceCode;
  QString ServiceProviderCode;
  QString ServiceProviderData;
  int MaxChar = 0;
  bool TruncateMenus = false;
  int APIType = 0;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  QString msIsdn;
  QString receiveCB;
  IHostObject* HttpConnection = nullptr;  // not owned
  IHostObject* HttpConnection1 = nullptr;
  QString ServerAdress;  // host, optionally ":" port
  IHostObject* AResponseInfo = nullptr;
  IHostObject* WebSocketServer = nullptr;
  int WebSocketType = 0;
  qint64 APIConsumerAccountID = 0;
  qint64 APIConsumerAppID = 0;
  qint64 APIConsumerFunctionID = 0;
  qint64 ConnectionID = 0;
  QString UserConnectionSession;
  QString OtherOptions;  // JSON text
};

}  // namespace zr::interp
