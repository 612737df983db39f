// The system keyring through QtKeychain, with its asynchronous jobs waited
// for in a local event loop; never the library's plain-text fallback. Built as
// a module of its own (see SystemKeyringModule.h).
#include "platform/keyring/SystemKeyringModule.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace zr::keyring {
namespace {

// Turns the keyring library's asynchronous jobs into blocking calls. Each operation first asks
// Available(), which probes once and keeps the verdict, then passes its own job to RunJob(), which
// spins a local event loop until the job ends or the time runs out. The first call can thus wait
// for two jobs, up to 5000 ms each.
constexpr int kJobTimeOutMs = 5000;
const QString kProbeKey = QStringLiteral("zr-keyring-probe");

struct JobOutcome {
  bool finished = false;
  QKeychain::Error error = QKeychain::OtherError;
  QString text;
  QString errorText;
};

// Runs a job to its end. A job that outlives the time-out is abandoned and
// deletes itself whenever the keyring answers.
JobOutcome RunJob(QKeychain::Job* job) {
  auto outcome = std::make_shared<JobOutcome>();
  job->setAutoDelete(true);
  job->setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(job, &QKeychain::Job::finished, job, [outcome, &loop, job] {
    outcome->finished = true;
    outcome->error = job->error();
    outcome->errorText = job->errorString();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
      outcome->text = read->textData();
    loop.quit();
  });
  // The loop is the timer's context object, so a timer left over after a quick answer dies with
  // it.
  QTimer::singleShot(kJobTimeOutMs, &loop, &QEventLoop::quit);
  job->start();
  // A job that finished inside start() called quit() on a loop not yet running; entering it now
  // would wait out the whole time-out.
  if (!outcome->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The slot refers to the local loop, so a late answer must not reach it once this frame is gone.
  QObject::disconnect(job, &QKeychain::Job::finished, job, nullptr);
  return *outcome;
}

class SystemKeyring final : public ISecretStore {
 public:
  explicit SystemKeyring(QString service) : service_(std::move(service)) {}

  bool Available() override {
    // Probed once per object: a failure or time-out sticks too, and later calls return at once.
    if (!available_) {
      // A missing entry is still an answer: the keyring is there.
      auto* job = new QKeychain::ReadPasswordJob(service_);
      job->setKey(kProbeKey);
      const JobOutcome outcome = RunJob(job);
      available_ = outcome.finished && (outcome.error == QKeychain::NoError ||
                                        outcome.error == QKeychain::EntryNotFound);
      if (!outcome.finished)
        reason_ =
            QStringLiteral("the keyring did not answer within %1 s").arg(kJobTimeOutMs / 1000);
      else if (!*available_)
        reason_ = outcome.errorText.isEmpty()
                      ? QStringLiteral("keyring error %1").arg(outcome.error)
                      : outcome.errorText;
    }
    return *available_;
  }

  QString UnavailableReason() override { return Available() ? QString() : reason_; }

  std::optional<QString> Read(const QString& key) override {
    if (!Available()) return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    const JobOutcome outcome = RunJob(job);
    // A missing entry, a refusal and a time-out look the same to the caller.
    if (!outcome.finished || outcome.error != QKeychain::NoError) return std::nullopt;
    return outcome.text;
  }

  bool Write(const QString& key, const QString& secret) override {
    if (!Available()) return false;
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(secret);
    const JobOutcome outcome = RunJob(job);
    // False after a time-out does not prove that nothing was stored: the abandoned job runs on.
    return outcome.finished && outcome.error == QKeychain::NoError;
  }

  bool Remove(const QString& key) override {
    if (!Available()) return false;
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    const JobOutcome outcome = RunJob(job);
    // An entry that was not there counts as removed.
    return outcome.finished &&
           (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
  }

 private:
  QString service_;
  std::optional<bool> available_;
  QString reason_;
};

}  // namespace
}  // namespace zr::keyring

// C linkage keeps the exported name equal to kKeyringEntry, by which the module is entered.
extern "C" Q_DECL_EXPORT zr::keyring::ISecretStore* ZrCreateSystemKeyring(const QString& service) {
  return new zr::keyring::SystemKeyring(service);
}
