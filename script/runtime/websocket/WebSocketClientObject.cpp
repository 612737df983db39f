// The scripted WebSocket client over Qt WebSockets.
#include "script/runtime/websocket/WebSocketClientObject.h"

#include <QFile>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>

#include "platform/codec/AnsiCodec.h"
#include "platform/process/ProgramModule.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/download/ScriptDownload.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "script/runtime/websocket/WebSocketEventHandler.h"

namespace zr::runtime {
namespace {

// The file's text: a byte-order mark picks UTF-8 or UTF-16, else the ANSI code page; every line
// then ends with CR LF.
QString ScriptFileText(const QByteArray& bytes) {
  QString text;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    // The three bytes of the mark are skipped so that they do not become part of the script.
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
    // Without a fixed byte order the decoder takes it from the mark, so one branch serves both
    // orders.
    QStringDecoder decoder(QStringDecoder::Utf16);
    text = decoder(bytes);
  } else {
    text = codec::AnsiToUnicode(bytes);
  }
  // CR LF stands first in the pattern; otherwise each pair would count as two breaks and add an
  // empty line.
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  // A text that ends with a break leaves an empty last piece. "a\nb\n" splits into "a", "b" and
  // "", and without this step would gain a blank line; "a\nb" gives the same result.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  QString joined;
  for (const QString& line : lines) joined += line + QStringLiteral("\r\n");
  return joined;
}

interp::TAllResultTypeExtended StringResult() {
  interp::TAllResultTypeExtended result;
  result.TypeResult = QStringLiteral("STRING");
  return result;
}

}  // namespace

TWebSocketClientObject::TWebSocketClientObject(TMultipurposeLayer* layer, QObject* parent)
    : QObject(parent), layer_(layer) {
  // Declared before the entry because the lookup writes into it. The lookup runs once per process,
  // so a failed one is not tried again and every later object reports the same reason.
  static QString problem;  // written once, with the entry
  static const auto entry = reinterpret_cast<WebSocketEntry>(
      process::ProgramModuleEntry(kWebSocketModule, kWebSocketEntry, &problem));
  // The object stays usable without a socket: WSClient is null, and the other methods test for
  // that.
  if (!entry) {
    noSocketReason_ = QStringLiteral("WebSocket is not available: ") + problem;
    return;
  }
  WSClient.reset(entry(this));
  WSClient->Connected = [this] {
    WSClientEvent(QStringLiteral("Connection"), QString(), "WSClientConnect Compiler:");
  };
  WSClient->TextReceived = [this](const QString& message) {
    WSClientEvent(QStringLiteral("Message"), message, "WSClientMessage Compiler:");
  };
  WSClient->BinaryReceived = [this](const QByteArray& message) {
    // Scripts receive event data as text, so the bytes are converted through the ANSI code page.
    WSClientEvent(QStringLiteral("Binary"), codec::AnsiToUnicode(message),
                  "WSClientBinary Compiler:");
  };
  WSClient->Disconnected = [this] {
    // The script gets the close code as decimal text, "1000" for a normal closure.
    WSClientEvent(QStringLiteral("Disconnect"), QString::number(WSClient->CloseCode()),
                  "WSClientDisconnect Compiler:");
  };
  WSClient->Failed = [this] {
    WSClientEvent(QStringLiteral("Error"), WSClient->ErrorString(), "WSClientError Compiler:");
  };
}

TWebSocketClientObject::~TWebSocketClientObject() {
  if (!WSClient) return;
  // No event runs while the object goes.
  WSClient->Connected = {};
  WSClient->TextReceived = {};
  WSClient->BinaryReceived = {};
  WSClient->Disconnected = {};
  WSClient->Failed = {};
  // Comes after the callbacks are emptied, so a disconnect reported from here cannot start a
  // script on an object being destroyed.
  WSClient->Abort();
}

// True while connecting or closing as well, so Connect refuses a second attempt in those states.
// WriteData asks for the connected state itself.
bool TWebSocketClientObject::Active() const {
  return WSClient && WSClient->State() != QAbstractSocket::UnconnectedState;
}

// Runs the work on the thread this object lives on and waits for its result. A call already on
// that thread must run directly, since a blocking queued call to one's own thread would deadlock.
// From other threads the target's event loop has to be running, and the wait is what lets the work
// use the caller's locals by reference.
template <typename F>
interp::TAllResultTypeExtended TWebSocketClientObject::OnOwnThread(F&& work) {
  if (QThread::currentThread() == thread()) return work();
  interp::TAllResultTypeExtended result;
  QMetaObject::invokeMethod(
      this, [&] { result = work(); }, Qt::BlockingQueuedConnection);
  return result;
}

interp::TAllResultTypeExtended TWebSocketClientObject::Connect(interp::TRunState* compiler,
                                                               const QString& ParametersJSonName) {
  // Remembered before any check: event debug lines go to the interpreter that made the latest
  // call.
  iCompilerObject = compiler ? builtins::InterpreterRefOf(*compiler) : builtins::TInterpreterRef();
  interp::TAllResultTypeExtended result = StringResult();
  // The socket's state is read on its own thread; ResultBoolean merely carries the answer back.
  if (OnOwnThread([this] {
        interp::TAllResultTypeExtended r;
        r.ResultBoolean = Active();
        return r;
      }).ResultBoolean) {
    result.ResultString = Name + QStringLiteral(" is already connected");
    return result;
  }
  // Only the wanted name is put in upper case, so the interpreter's names must already be so.
  const QString name = ParametersJSonName.toUpper();
  int found = -1;
  // Bounded by the count and by the list's real size. The loop does not stop at a match, so of two
  // equal names the later one is used.
  if (compiler)
    for (int i = 0; i < compiler->NBJSONs && i < int(compiler->JSONsNames.size()); ++i)
      if (compiler->JSONsNames[std::size_t(i)].text() == name) found = i;
  // A null compiler ends here too, as found is still -1; the code below may therefore use the
  // pointer.
  if (found < 0) {
    result.ResultString = QStringLiteral("Json \"") + name + QStringLiteral("\" not found");
    return result;
  }
  // From here on true means that the JSON was found, not that a connection exists. Wrong settings
  // and a missing socket also return true, with the reason in ResultString.
  result.ResultBoolean = true;
  TWebSocketProperties properties;
  const QStringList* items = compiler->JSONsObjectsItems[std::size_t(found)].get();
  const QStringList* values = compiler->JSONsObjectsValues[std::size_t(found)].get();
  const QString problem = ReadWebSocketProperties(items ? *items : QStringList(),
                                                  values ? *values : QStringList(), properties);
  // The settings read before a wrong one stay.
  DebugMode = properties.DebugMode;
  ScriptFileName = properties.ScriptFileName;
  ScriptFileID = properties.ScriptFileID;
  if (!problem.isEmpty()) {
    result.ResultString = problem;
    return result;
  }
  // Stays 0 when the script runs without a service object.
  qint64 owner = 0;
  if (compiler->ServerObjectLight)
    owner = compiler->ServerObjectLight->TerminalUserSession().OwnerAccountID;
  interp::TAllResultTypeExtended connected = ConnectWith(properties, owner);
  // Overwrites what ConnectWith returned, to keep the meaning set above.
  connected.ResultBoolean = true;
  connected.TypeResult = result.TypeResult;
  return connected;
}

// Makes sure the event script can be found, then opens the socket on the object's own thread. The
// outcome of the connection arrives later, through the Connected or Failed callback.
interp::TAllResultTypeExtended TWebSocketClientObject::ConnectWith(const TWebSocketProperties& p,
                                                                   qint64 OwnerAccountID) {
  interp::TAllResultTypeExtended result = StringResult();
  DebugMode = p.DebugMode;
  ScriptFileName = p.ScriptFileName;
  ScriptFileID = p.ScriptFileID;
  ownerAccountID_ = OwnerAccountID;
  if (!WSClient) {
    result.ResultString = noSocketReason_;
    return result;
  }
  try {
    // An empty id or "0" means that no script is chosen by id, and nothing is downloaded.
    if (!ScriptFileID.isEmpty() && ScriptFileID != u"0") {
      if (layer_) {
        try {
          TScriptDownload job(*layer_, QStringLiteral("AccessPoint"), ScriptFileID, ScriptFileID,
                              QString(), QStringLiteral("0"), DownloadConfig);
          // The download's result becomes the result of the whole call if the connection is then
          // opened, so its type is set back to "STRING".
          result = job.ZRScriptDownload();
          result.TypeResult = QStringLiteral("STRING");
        } catch (...) {
          // The lookup below tells.
        }
      }
      // The test is whether the layer holds the script, not whether the download worked: a copy
      // loaded earlier is enough. Without a layer no id can be found.
      if (!layer_ || layer_->Scripts.GetZRScriptIndex(ScriptFileID) < 0) {
        result.ResultString = QStringLiteral("ScriptFileID not found on ZR");
        return result;
      }
    }
    if (p.Compression)
      Log(QStringLiteral("Compression requested for ") + Name +
          QStringLiteral(": not available, messages go uncompressed"));
    // The settings are captured by reference, which holds because OnOwnThread waits; the result is
    // copied and returned from the lambda.
    return OnOwnThread([this, &p, result]() mutable {
      QUrl url;
      url.setScheme(p.TLS ? QStringLiteral("wss") : QStringLiteral("ws"));
      url.setHost(p.Host);
      url.setPort(p.Port);
      QNetworkRequest request(url);
      // Basic authentication: user "u" with password "p" is sent as the base64 of "u:p", "Basic
      // dTpw".
      if (p.Authentication)
        request.setRawHeader(
            "Authorization",
            "Basic " +
                (p.AuthenticationUser + u':' + p.AuthenticationPassword).toUtf8().toBase64());
      if (p.TLS) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Whatever the script asks for, nothing below TLS 1.2 and always a verified peer.
        tls.setProtocol(p.TLSVersion == 4 ? QSsl::TlsV1_3OrLater : QSsl::TlsV1_2OrLater);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        WSClient->SetSslConfiguration(tls);
      }
      // NoProxy is set explicitly, so an application-wide proxy does not apply when the script
      // asks for none.
      WSClient->SetProxy(p.Proxy ? QNetworkProxy(QNetworkProxy::HttpProxy, p.ProxyHost,
                                                 quint16(p.ProxyPort), p.ProxyUser, p.ProxyPassword)
                                 : QNetworkProxy(QNetworkProxy::NoProxy));
      WSClient->Open(request);
      return result;
    });
  } catch (const std::exception& e) {
    result.ResultString =
        QStringLiteral("Socket connect exception : ") + QString::fromUtf8(e.what());
  }
  return result;
}

interp::TAllResultTypeExtended TWebSocketClientObject::DisConnect(interp::TRunState* compiler,
                                                                  const QString&) {
  interp::TAllResultTypeExtended result;
  iCompilerObject = compiler ? builtins::InterpreterRefOf(*compiler) : builtins::TInterpreterRef();
  return OnOwnThread([this, result]() mutable {
    // A connection still being set up counts as active and is closed as well.
    if (!Active()) {
      result.ResultString = QStringLiteral("was not connected");
      return result;
    }
    WSClient->Close();
    result.ResultBoolean = true;
    return result;
  });
}

interp::TAllResultTypeExtended TWebSocketClientObject::WriteData(interp::TRunState* compiler,
                                                                 const QString& Data) {
  interp::TAllResultTypeExtended result;
  iCompilerObject = compiler ? builtins::InterpreterRefOf(*compiler) : builtins::TInterpreterRef();
  if (Data.isEmpty()) {
    result.ResultString = QStringLiteral("Data to send is empty");
    return result;
  }
  return OnOwnThread([this, &Data, result]() mutable {
    // Stricter than Active(): a socket that is still connecting or already closing takes no data.
    if (!WSClient || WSClient->State() != QAbstractSocket::ConnectedState) {
      result.ResultString = QStringLiteral("Not connected");
      return result;
    }
    // A negative count is the socket's sign of failure; its error text goes to the script.
    if (WSClient->SendText(Data) < 0) {
      result.ResultString = QStringLiteral("WriteData Exception : ") + WSClient->ErrorString();
      return result;
    }
    result.ResultBoolean = true;
    return result;
  });
}

// Finds the script text for an event, with ResultBoolean telling whether there is one. A script id
// takes precedence, and once it is set the file is not tried, even if the id is unknown. The text
// is looked up for each event, so a changed file takes effect at the next one.
interp::TAllResultTypeExtended TWebSocketClientObject::GetEventsScript(const QString& EventType) {
  interp::TAllResultTypeExtended result;
  if (!ScriptFileID.isEmpty() && ScriptFileID != u"0") {
    const int index = layer_ ? layer_->Scripts.GetZRScriptIndex(ScriptFileID) : -1;
    if (index >= 0) {
      result.ResultBoolean = true;
      result.ResultString = layer_->Scripts.Script(index).ScriptText;
    } else {
      DebugLine(QStringLiteral("No script to handle event [") + EventType +
                QStringLiteral("], ScriptFileID [") + ScriptFileID + QStringLiteral("] not found"));
    }
    return result;
  }
  // Scripts may write Windows paths; with forward slashes Qt reads them on every platform.
  const QString path = QString(ScriptFileName).replace(u'\\', u'/');
  if (!path.isEmpty() && QFile::exists(path)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      DebugLine(QStringLiteral("GetEventsScript: ") + file.errorString());
      return result;
    }
    result.ResultBoolean = true;
    result.ResultString = ScriptFileText(file.readAll());
    return result;
  }
  DebugLine(QStringLiteral("No script to handle event [") + EventType + u']');
  return result;
}

// Forgets the interpreter only if it is the one remembered. If another has called since, that one
// stays.
void TWebSocketClientObject::InterpreterEnded(interp::TRunState* compiler) {
  if (compiler && iCompilerObject.Get() == compiler) iCompilerObject = builtins::TInterpreterRef();
}

interp::IMonitorView* TWebSocketClientObject::LogMemo() const {
  interp::IMonitorView* memo = nullptr;
  // Null when the remembered interpreter has ended or has no log view.
  builtins::WithLiveInterpreter(iCompilerObject,
                                [&](interp::TRunState& compiler) { memo = compiler.MemoLogs; });
  return memo;
}

void TWebSocketClientObject::DebugLine(const QString& line) const {
  if (!DebugMode) return;
  // The line is added inside the callback, while the interpreter is known to be alive; if it is
  // gone the line is dropped.
  builtins::WithLiveInterpreter(iCompilerObject, [&](interp::TRunState& compiler) {
    if (compiler.MemoLogs) compiler.MemoLogs->AddLine(line);
  });
}

void TWebSocketClientObject::Log(const QString& text) const {
  if (layer_) layer_->LogObjectAdd(QStringLiteral("WebSocket"), text, 0, 1);
}

// Every socket callback ends here: find the script, run it with the event's data, write the debug
// line, then tell EventRan. Without a script the event is dropped and EventRan is not called.
// Exceptions stop here, so none reaches the socket code that made the callback.
void TWebSocketClientObject::WSClientEvent(const QString& event, const QString& data,
                                           const char* debugPrefix) {
  try {
    const interp::TAllResultTypeExtended script = GetEventsScript(event);
    if (!script.ResultBoolean) return;
    TWebSocketEventHandler handler(event, script.ResultString, this, data);
    const interp::TAllResultTypeExtended run = handler.HandleEvent();
    DebugLine(QString::fromLatin1(debugPrefix) + run.ResultString);
    if (EventRan) EventRan(event, data, run);
  } catch (...) {
    // The connection stays as the socket keeps it.
  }
}

}  // namespace zr::runtime
