// The command server with a trivial handler against nginx serving a file of the reply's size,
// both on 127.0.0.1 in the same run, each loaded by "wrk -t2 -c64 -d10s --latency". Prints the
// requests/s of both, their ratio, both p99 latencies and their ratio.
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

struct WrkFigures {
  double requestsPerSecond = 0;
  QString p99;
  bool ok = false;
};

WrkFigures RunWrk(int port, const QString& seconds) {
  QProcess wrk;
  wrk.start(QStringLiteral("wrk"),
            {QStringLiteral("-t2"), QStringLiteral("-c64"), QStringLiteral("-d") + seconds,
             QStringLiteral("--latency"), QStringLiteral("http://127.0.0.1:%1/").arg(port)});
  WrkFigures figures;
  if (!wrk.waitForFinished(120000)) return figures;
  const QString out = QString::fromUtf8(wrk.readAllStandardOutput());
  const auto rps = QRegularExpression(QStringLiteral("Requests/sec:\\s+([0-9.]+)")).match(out);
  const auto p99 = QRegularExpression(QStringLiteral("\\n\\s+99%\\s+(\\S+)")).match(out);
  figures.ok = rps.hasMatch() && p99.hasMatch();
  if (rps.hasMatch()) figures.requestsPerSecond = rps.captured(1).toDouble();
  if (p99.hasMatch()) figures.p99 = p99.captured(1);
  if (!figures.ok) std::fprintf(stderr, "wrk said:\n%s\n", qPrintable(out));
  return figures;
}

// wrk's latency text ("850.00us", "23.88ms", "1.02s") in milliseconds; 0 when unreadable.
double Milliseconds(const QString& text) {
  const auto parts = QRegularExpression(QStringLiteral("^([0-9.]+)(us|ms|s)$")).match(text);
  if (!parts.hasMatch()) return 0;
  const double value = parts.captured(1).toDouble();
  const QString unit = parts.captured(2);
  return unit == QLatin1String("us")  ? value / 1000
         : unit == QLatin1String("s") ? value * 1000
                                      : value;
}

int FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

// nginx in the foreground with a configuration of our own; the process is stopped at the end.
bool StartNginx(QProcess& nginx, const QTemporaryDir& dir, int port, const QByteArray& body) {
  QFile page(dir.filePath(QStringLiteral("index.html")));
  if (!page.open(QIODevice::WriteOnly) || page.write(body) != body.size()) return false;
  page.close();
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
  const QString seconds = qEnvironmentVariable("ZR_BENCH_SECONDS", QStringLiteral("10s"));
  zr::runtime::TCommandServerSettings settings;
  zr::runtime::TCommandServer server(settings);
  server.CompilerHostSource = [] {
    zr::interp::TCompilerHost host;
    host.ExecutableName = QStringLiteral("zandorel");
    return host;
  };
  server.SetCmdManagerScriptText(QStringLiteral("VAR RESULT : STRING;\r\nRESULT := 'OK';"));
  if (!server.Listen()) {
    std::fprintf(stderr, "the command server did not listen\n");
    return 1;
  }
  httplib::Client probe("127.0.0.1", server.Port());
  const auto first = probe.Get("/");
  if (!first || first->status != 200) {
    std::fprintf(stderr, "the command server did not answer\n");
    return 1;
  }
  const QByteArray body = QByteArray::fromStdString(first->body);

  QTemporaryDir dir;
  QProcess nginx;
  const int nginxPort = FreePort();
  if (!StartNginx(nginx, dir, nginxPort, body)) {
    std::fprintf(stderr, "nginx did not start (is nginx-light installed?)\n");
    return 1;
  }
  const WrkFigures ours = RunWrk(server.Port(), seconds);
  const WrkFigures baseline = RunWrk(nginxPort, seconds);
  nginx.terminate();
  nginx.waitForFinished(5000);
  if (!ours.ok || !baseline.ok) {
    std::fprintf(stderr, "wrk gave no figures (is wrk installed?)\n");
    return 1;
  }
  std::printf("reply size            %lld bytes\n", qlonglong(body.size()));
  std::printf("command server        %10.1f requests/s   p99 %s\n", ours.requestsPerSecond,
              qPrintable(ours.p99));
  std::printf("nginx (baseline)      %10.1f requests/s   p99 %s\n", baseline.requestsPerSecond,
              qPrintable(baseline.p99));
  std::printf("ratio (ours / nginx)  %10.3f\n",
              ours.requestsPerSecond / baseline.requestsPerSecond);
  const double nginxP99 = Milliseconds(baseline.p99);
  if (nginxP99 > 0)
    std::printf("p99 ratio             %10.3f\n", Milliseconds(ours.p99) / nginxP99);
  return 0;
}
