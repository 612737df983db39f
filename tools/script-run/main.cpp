// zr-script-run FILE [--role PF_…] [--date-format …] [--time-format …] [--decimal C]
// [--thousands C] [--db CONNECTION] [--production] [--answers "A1;A2"] [--platform URL]
// [--account ID] [--user ID] [--owner ID] [--password TEXT|-] [--session active]
// [--gui-type N] [--language XX] [--timeout SECONDS]: runs one script and prints its outcome as one
// JSON object; exits 3 when the run did not end in time.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "tools/script-run/RunPlatform.h"
#include "tools/script-run/ScriptRun.h"

namespace {

// Also returned when the script file cannot be opened. A script that ran and failed still exits 0,
// so callers have to look at "Errors" in the JSON.
constexpr int kUsage = 2;
constexpr int kTimedOut = 3;

// The message goes to stderr, so stdout carries nothing but the JSON; the code comes back as the
// result so that main can return it directly.
int Fail(const QString& message) {
  std::fprintf(stderr, "zr-script-run: %s\n", qPrintable(message));
  return kUsage;
}

// The size counts UTF-16 units: an empty text is refused, and so is a character that needs a
// surrogate pair. On refusal `out` keeps its earlier value.
bool OneCharacter(const QString& text, QChar& out) {
  if (text.size() != 1) return false;
  out = text.front();
  return true;
}

void Print(const zr::tools::TScriptRunOutcome& outcome) {
  const QByteArray json = zr::tools::OutcomeJson(outcome);
  std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
  // The flush is needed on the stuck road: std::_Exit ends the process without promising to flush
  // stdio buffers, and the JSON could be lost.
  std::fflush(stdout);
}

// A fallback is what value() returns for an absent option, while isSet() stays false; code that
// tests isSet() does not see the fallback.
QCommandLineOption Valued(const char* name, const char* help, const char* value,
                          const QString& fallback = {}) {
  return {QString::fromLatin1(name), QString::fromLatin1(help), QString::fromLatin1(value),
          fallback};
}

// An empty `error` is the only sign of success. With an error set, the options may be half filled
// and must not be run.
struct TParsed {
  zr::tools::TScriptRunOptions options;
  QString file;
  QString error;
};

// A whole number option; false (with the error) when it is not one or below the minimum.
bool Number(const QCommandLineParser& parser, const QString& name, qint64 minimum, qint64& out,
            QString& error) {
  // An absent option leaves `out` at the caller's value, which therefore has to hold the default.
  if (!parser.isSet(name)) return true;
  bool ok = false;
  // `out` is overwritten even when the text is refused: "abc" leaves 0 there. Callers have to stop
  // on false.
  out = parser.value(name).toLongLong(&ok);
  if (ok && out >= minimum) return true;
  error = QStringLiteral("--") + name + QStringLiteral(" wants a whole number");
  return false;
}

bool SessionOptions(const QCommandLineParser& parser, zr::tools::TScriptRunOptions& o,
                    QString& error) {
  // These repeat the parser's fallbacks for gui-type and timeout, because Number does not read the
  // value of an absent option. Changing a default means changing it in both places, or the help
  // text and the run disagree.
  qint64 gui = 0, timeout = 60;
  // The chain stops at the first refused option, so the error names that one. The timeout's
  // minimum is 1 because 0 in the options means no limit: "--timeout 0" is refused instead of
  // running unbounded.
  if (!Number(parser, QStringLiteral("account"), 0, o.AccountID, error) ||
      !Number(parser, QStringLiteral("user"), 0, o.UserID, error) ||
      !Number(parser, QStringLiteral("owner"), 0, o.OwnerAccountID, error) ||
      !Number(parser, QStringLiteral("gui-type"), 0, gui, error) ||
      !Number(parser, QStringLiteral("timeout"), 1, timeout, error))
    return false;
  o.GUIType = int(gui);
  o.TimeoutSeconds = int(timeout);
  o.Language = parser.value(QStringLiteral("language"));
  o.Password = parser.value(QStringLiteral("password"));
  // "-" keeps the password out of the process list.
  if (o.Password == QLatin1StringView("-")) o.Password = qEnvironmentVariable("ZR_SCRIPT_PASSWORD");
  const QString session = parser.value(QStringLiteral("session"));
  if (!session.isEmpty() && session != QLatin1StringView("active")) {
    error = QStringLiteral("--session takes only \"active\"");
    return false;
  }
  // Only "active" or an empty text gets this far, so being non-empty is enough to ask for a live
  // session.
  o.LiveSession = !session.isEmpty();
  return true;
}

// Checks that need two options, or another module's parser, come before the session's numbers; the
// first failure fills `error` and ends the chain.
bool RunOptions(const QCommandLineParser& parser, zr::tools::TScriptRunOptions& o, QString& error) {
  o.Database = parser.value(QStringLiteral("db"));
  o.Production = parser.isSet(QStringLiteral("production"));
  if (o.Production && o.Database.isEmpty()) {
    error = QStringLiteral("--production needs --db");
    return false;
  }
  // Without the isSet() test an absent option would give one empty answer, since splitting an
  // empty text yields a list with one empty item. "A1;;A2" gives three answers, the middle one
  // empty; in a live session an empty answer leaves its prompt to time out.
  if (parser.isSet(QStringLiteral("answers")))
    o.Answers = parser.value(QStringLiteral("answers")).split(u';');
  o.Platform = parser.value(QStringLiteral("platform"));
  // An empty address is valid and keeps the deployment's platform, so only a given one is parsed.
  if (!o.Platform.isEmpty() && !zr::tools::ParsePlatformAddress(o.Platform)) {
    error = QStringLiteral("--platform wants http://HOST:PORT");
    return false;
  }
  return SessionOptions(parser, o, error);
}

TParsed Parse(const QCoreApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Runs one script; prints its result as JSON."));
  parser.addHelpOption();
  parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The script (UTF-8)."));
  parser.addOptions(
      {Valued("role", "Platform role.", "PF_…", QStringLiteral("PF_COUNTER_DESK")),
       Valued("date-format", "Short date.", "format", QStringLiteral("dd/MM/yyyy")),
       Valued("time-format", "Long time.", "format", QStringLiteral("HH:mm:ss")),
       Valued("decimal", "Decimal separator.", "C", QStringLiteral(".")),
       Valued("thousands", "Thousands separator.", "C", QStringLiteral(",")),
       Valued("db", "Database connection; turns the layer's database on.", "connection"),
       {QStringLiteral("production"), QStringLiteral("The database road (needs --db).")},
       Valued("answers", "Answers to the inputs, in order, separated by ';'.", "A1;A2"),
       Valued("platform", "The platform for every request road.", "http://HOST:PORT"),
       Valued("account", "The session's account.", "ID"),
       Valued("user", "The session's user.", "ID"),
       Valued("owner", "The code owner's account (9: head office).", "ID"),
       Valued("password", "The owner's password; - reads ZR_SCRIPT_PASSWORD.", "TEXT"),
       Valued("session", "\"active\": a live terminal session.", "active"),
       Valued("gui-type", "The session's GUI type.", "N", QStringLiteral("0")),
       Valued("language", "The session's language.", "XX"),
       Valued("timeout", "Seconds before the run is stopped.", "SECONDS", QStringLiteral("60"))});
  // process() itself prints and ends the process for --help and for unknown options, so those do
  // not reach Fail or its exit code.
  parser.process(app);
  TParsed parsed;
  if (parser.positionalArguments().size() != 1) {
    parsed.error = QStringLiteral("one FILE expected");
    return parsed;
  }
  parsed.file = parser.positionalArguments().front();
  zr::tools::TScriptRunOptions& o = parsed.options;
  o.Role = parser.value(QStringLiteral("role"));
  // The interpreter takes the role from an executable name, so a role without one is turned down
  // before any run starts.
  if (zr::tools::ExecutableForRole(o.Role).isEmpty()) {
    parsed.error = QStringLiteral("unknown role ") + o.Role;
    return parsed;
  }
  o.Formats.ShortDateFormat = parser.value(QStringLiteral("date-format"));
  o.Formats.LongTimeFormat = parser.value(QStringLiteral("time-format"));
  if (!OneCharacter(parser.value(QStringLiteral("decimal")), o.Formats.DecimalSeparator) ||
      !OneCharacter(parser.value(QStringLiteral("thousands")), o.Formats.ThousandSeparator)) {
    parsed.error = QStringLiteral("separators are one character each");
    return parsed;
  }
  // The returned bool can be dropped: each false road has written parsed.error, which main tests.
  RunOptions(parser, o, parsed.error);
  return parsed;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object has to exist before Parse, whose parser reads the arguments from it.
  QCoreApplication app(argc, argv);
  TParsed parsed = Parse(app);
  if (!parsed.error.isEmpty()) return Fail(parsed.error);

  QFile file(parsed.file);
  if (!file.open(QIODevice::ReadOnly))
    return Fail(file.fileName() + QStringLiteral(": ") + file.errorString());
  const QString script = QString::fromUtf8(file.readAll());
  // A run stuck in a call that does not return: what it has, then out.
  parsed.options.Stuck = [](const zr::tools::TScriptRunOutcome& outcome) {
    Print(outcome);
    // This is called on another thread while the run is still inside its call. std::_Exit leaves
    // without destructors or exit handlers, which could otherwise wait on that run or pull down
    // objects it still uses.
    std::_Exit(kTimedOut);
  };
  const zr::tools::TScriptRunOutcome outcome = zr::tools::RunScriptText(script, parsed.options);
  Print(outcome);
  // Here the time-out did stop the run and it returned normally; the exit code matches the stuck
  // road, so callers see one code for both.
  return outcome.TimedOut ? kTimedOut : 0;
}
