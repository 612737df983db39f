// The command server without a handler script (as the demo has) against nginx serving a file of
// the reply's size, both on 127.0.0.1 in the same run, each loaded by "wrk -t2 -cN -d10s
// --latency" at 64 and at 256 connections. Prints, per server and load, the requests/s, the p99
// and maximum latencies, wrk's socket errors and how many connections the kernel dropped from a
// full listen queue (TcpExtListenOverflows) during that load, then the p99 ratio.
#include <httplib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "script/runtime/commandserver/CommandServer.h"

namespace {

// Loads two local servers in turn with the same external tool and prints their figures side by
// side. The command server runs inside this process, and its first reply becomes the page that a
// child nginx serves, so both send bodies of one size. Each load starts a wrk process, takes the
// figures out of its text output and brackets it with two readings of a kernel counter. A load
// without figures does not stop the others, but it makes the program end with 1.
struct WrkFigures {
  double requestsPerSecond = 0;
  QString p99;
  QString max;
  QString socketErrors = QStringLiteral("none");
  qint64 listenOverflows = -1;
  bool ok = false;
};

// The kernel's count of connections dropped because a listen queue was full; -1 unreadable.
qint64 ListenOverflows() {
  // The file holds pairs of lines with the same prefix: the first lists the names, the next the
  // values in the same columns. The column of the name therefore gives the value.
  QFile file(QStringLiteral("/proc/net/netstat"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
  for (int i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].startsWith(QLatin1String("TcpExt:"))) continue;
    const QStringList names = lines[i].split(u' ');
    const QStringList values = lines[i + 1].split(u' ');
    const qsizetype at = names.indexOf(QStringLiteral("ListenOverflows"));
    // Column 0 is the "TcpExt:" prefix itself, and a missing name gives -1; both are refused.
    if (at > 0 && at < values.size()) return values[at].toLongLong();
  }
  return -1;
}

QString Captured(const QString& out, const char* pattern) {
  // A pattern that does not match gives an empty string, which the caller uses as the sign of a
  // missing figure.
  return QRegularExpression(QString::fromLatin1(pattern)).match(out).captured(1);
}

WrkFigures RunWrk(int port, int connections, const QString& seconds) {
  QProcess wrk;
  // The counter runs on from system start and covers the whole network namespace, so only the
  // difference across the load is of use: 120 before and 125 after give 5.
  const qint64 overflowsBefore = ListenOverflows();
  wrk.start(QStringLiteral("wrk"), {QStringLiteral("-t2"), QStringLiteral("-c%1").arg(connections),
                                    QStringLiteral("-d") + seconds, QStringLiteral("--latency"),
                                    QStringLiteral("http://127.0.0.1:%1/").arg(port)});
  WrkFigures figures;
  // A wrk that cannot be started ends here too, with ok still false. The limit of 120 s also
  // bounds the duration that can be asked for.
  if (!wrk.waitForFinished(120000)) return figures;
  const qint64 overflowsAfter = ListenOverflows();
  if (overflowsBefore >= 0 && overflowsAfter >= 0)
    figures.listenOverflows = overflowsAfter - overflowsBefore;
  const QString out = QString::fromUtf8(wrk.readAllStandardOutput());
  const QString rps = Captured(out, "Requests/sec:\\s+([0-9.]+)");
  figures.p99 = Captured(out, "\\n\\s+99%\\s+(\\S+)");
  // The Latency row lists average, deviation and maximum, so two columns are skipped and the third
  // is captured.
  figures.max = Captured(out, "Latency\\s+\\S+\\s+\\S+\\s+(\\S+)");
  // wrk prints this line only when there were errors; otherwise the default "none" stays.
  const QString errors = Captured(out, "Socket errors: ([^\\n]+)");
  if (!errors.isEmpty()) figures.socketErrors = errors;
  figures.ok = !rps.isEmpty() && !figures.p99.isEmpty();
  figures.requestsPerSecond = rps.toDouble();
  if (!figures.ok) std::fprintf(stderr, "wrk said:\n%s\n", qPrintable(out));
  return figures;
}

void PrintFigures(const char* name, const WrkFigures& f) {
  std::printf(
      "  %-16s %10.1f requests/s   p99 %-9s max %-9s listen overflows %lld   socket errors: %s\n",
      name, f.requestsPerSecond, qPrintable(f.p99), qPrintable(f.max), qlonglong(f.listenOverflows),
      qPrintable(f.socketErrors));
}

// wrk's latency text ("850.00us", "23.88ms", "1.02s") in milliseconds; 0 when unreadable.
double Milliseconds(const QString& text) {
  const auto parts = QRegularExpression(QStringLiteral("^([0-9.]+)(us|ms|s)$")).match(text);
  // Other units, such as minutes, count as unreadable. "850.00us" becomes 0.85 and "1.02s" becomes
  // 1020.
  if (!parts.hasMatch()) return 0;
  const double value = parts.captured(1).toDouble();
  const QString unit = parts.captured(2);
  return unit == QLatin1String("us")  ? value / 1000
         : unit == QLatin1String("s") ? value * 1000
                                      : value;
}

int FreePort() {
  QTcpServer probe;
  // Port 0 lets the system choose a free port; the probe closes on return, which leaves the number
  // for nginx to bind.
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// nginx in the foreground with a configuration of our own; the process is stopped at the end.
bool StartNginx(QProcess& nginx, const QTemporaryDir& dir, int port, const QByteArray& body) {
  QFile page(dir.filePath(QStringLiteral("index.html")));
  if (!page.open(QIODevice::WriteOnly) || page.write(body) != body.size()) return false;
  // Closing flushes the page to disk before nginx can be asked for it.
  page.close();
  // "daemon off" keeps nginx as the direct child, so terminating the QProcess reaches it. The pid
  // file, error log and temporary paths all lie in the temporary folder, so no system folder has
  // to be writable. Two workers of 1024 connections leave room for the load of 256.
  const QString conf = QStringLiteral(
                           "daemon off;\nworker_processes 2;\npid %1/nginx.pid;\n"
                           "error_log %1/error.log;\nevents { worker_connections 1024; }\n"
                           "http {\n access_log off;\n client_body_temp_path %1;\n"
                           " proxy_temp_path %1;\n fastcgi_temp_path %1;\n uwsgi_temp_path %1;\n"
                           " scgi_temp_path %1;\n server {\n  listen 127.0.0.1:%2;\n"
                           "  root %1;\n  default_type text/html;\n }\n}\n")
                           .arg(dir.path())
                           .arg(port);
  QFile file(dir.filePath(QStringLiteral("nginx.conf")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(conf.toUtf8());
  file.close();
  QString program = QStandardPaths::findExecutable(QStringLiteral("nginx"));
  if (program.isEmpty())
    program = QStandardPaths::findExecutable(QStringLiteral("nginx"), {"/usr/sbin"});
  if (program.isEmpty()) return false;
  nginx.start(program, {QStringLiteral("-p"), dir.path(), QStringLiteral("-c"), file.fileName()});
  if (!nginx.waitForStarted(5000)) return false;
  // A started process is not yet a listening one, so the page is requested up to 100 times with
  // pauses of 50 ms, about 5 s in all.
  for (int i = 0; i < 100; ++i) {
    httplib::Client client("127.0.0.1", port);
    if (auto reply = client.Get("/"); reply && reply->status == 200) return true;
    QThread::msleep(50);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The text goes to wrk's -d option unchanged, so it is written in wrk's own form, such as 10s.
  const QString seconds = qEnvironmentVariable("ZR_BENCH_SECONDS", QStringLiteral("10s"));
  zr::runtime::TCommandServerSettings settings;
  zr::runtime::TCommandServer server(settings);
  server.CompilerHostSource = [] {
    zr::interp::TCompilerHost host;
    host.ExecutableName = QStringLiteral("zandorel");
    return host;
  };
  if (!server.Listen()) {
    std::fprintf(stderr, "the command server did not listen\n");
    return 1;
  }
  // No event loop runs in this thread, and both this request and the wait for wrk block it, so the
  // server has to answer from other threads.
  httplib::Client probe("127.0.0.1", server.Port());
  const auto first = probe.Get("/");
  if (!first || first->status != 200) {
    std::fprintf(stderr, "the command server did not answer\n");
    return 1;
  }
  const QByteArray body = QByteArray::fromStdString(first->body);

  // Declared before the process, the folder is destroyed after it, so nginx never outlives its
  // files.
  QTemporaryDir dir;
  QProcess nginx;
  const int nginxPort = FreePort();
  if (!StartNginx(nginx, dir, nginxPort, body)) {
    std::fprintf(stderr, "nginx did not start (is nginx-light installed?)\n");
    return 1;
  }
  std::printf("reply size %lld bytes, %s per load\n", qlonglong(body.size()), qPrintable(seconds));
  bool ok = true;
  for (const int connections : {64, 256}) {
    // The loads run one after the other, so the two servers do not compete for the processor under
    // load.
    const WrkFigures ours = RunWrk(server.Port(), connections, seconds);
    const WrkFigures baseline = RunWrk(nginxPort, connections, seconds);
    ok = ok && ours.ok && baseline.ok;
    std::printf("%d connections\n", connections);
    PrintFigures("command server", ours);
    PrintFigures("nginx", baseline);
    const double nginxP99 = Milliseconds(baseline.p99);
    // An unreadable nginx figure is 0, and the ratio is then left out rather than divided by it.
    if (nginxP99 > 0)
      std::printf("  p99 ratio (ours / nginx) %.3f\n", Milliseconds(ours.p99) / nginxP99);
  }
  // nginx gets up to 5 s to end before its folder is removed.
  nginx.terminate();
  nginx.waitForFinished(5000);
  if (!ok) {
    std::fprintf(stderr, "wrk gave no figures (is wrk installed?)\n");
    return 1;
  }
  return 0;
}
