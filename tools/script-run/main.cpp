// zr-script-run FILE [--role PF_…] [--date-format …] [--time-format …] [--decimal C]
// [--thousands C] [--db CONNECTION]: runs one script and prints its outcome as one JSON object.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "tools/script-run/ScriptRun.h"

namespace {

constexpr int kUsage = 2;

int Fail(const QString& message) {
  std::fprintf(stderr, "zr-script-run: %s\n", qPrintable(message));
  return kUsage;
}

bool OneCharacter(const QString& text, QChar& out) {
  if (text.size() != 1) return false;
  out = text.front();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Runs one script; prints its result as JSON."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The script (UTF-8)."));
  const QCommandLineOption role(QStringLiteral("role"), QStringLiteral("Platform role."),
                                QStringLiteral("PF_…"), QStringLiteral("PF_COUNTER_DESK"));
  const QCommandLineOption date(QStringLiteral("date-format"), QStringLiteral("Short date."),
                                QStringLiteral("format"), QStringLiteral("dd/MM/yyyy"));
  const QCommandLineOption time(QStringLiteral("time-format"), QStringLiteral("Long time."),
                                QStringLiteral("format"), QStringLiteral("HH:mm:ss"));
  const QCommandLineOption decimal(QStringLiteral("decimal"), QStringLiteral("Decimal separator."),
                                   QStringLiteral("C"), QStringLiteral("."));
  const QCommandLineOption thousands(QStringLiteral("thousands"),
                                     QStringLiteral("Thousands separator."), QStringLiteral("C"),
                                     QStringLiteral(","));
  const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Database connection."),
                              QStringLiteral("connection"));
  parser.addOptions({role, date, time, decimal, thousands, db});
  parser.process(app);
  if (parser.positionalArguments().size() != 1) return Fail(QStringLiteral("one FILE expected"));

  zr::tools::TScriptRunOptions options;
  options.Role = parser.value(role);
  if (zr::tools::ExecutableForRole(options.Role).isEmpty())
    return Fail(QStringLiteral("unknown role ") + options.Role);
  options.Formats.ShortDateFormat = parser.value(date);
  options.Formats.LongTimeFormat = parser.value(time);
  if (!OneCharacter(parser.value(decimal), options.Formats.DecimalSeparator) ||
      !OneCharacter(parser.value(thousands), options.Formats.ThousandSeparator))
    return Fail(QStringLiteral("separators are one character each"));
  options.Database = parser.value(db);

  QFile file(parser.positionalArguments().front());
  if (!file.open(QIODevice::ReadOnly))
    return Fail(file.fileName() + QStringLiteral(": ") + file.errorString());
  const QString script = QString::fromUtf8(file.readAll());
  const QByteArray json = zr::tools::OutcomeJson(zr::tools::RunScriptText(script, options));
  std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
  return 0;
}
