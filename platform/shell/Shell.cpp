// The desktop's shell through Qt, and the process-wide replaceable instance.
#include "platform/shell/Shell.h"

#include <QDesktopServices>
#include <QMutex>
#include <QProcess>
#include <QStandardPaths>

namespace zr::shell {
namespace {

class DesktopShell final : public IShell {
 public:
  bool OpenUrl(const QUrl& Url) override { return QDesktopServices::openUrl(Url); }
  bool StartProgram(const QString& Program, const QStringList& Arguments,
                    const QString& Directory) override {
    // The program runs on its own and outlives the client; true means only that it started.
    return QProcess::startDetached(Program, Arguments, Directory);
  }
};

QMutex shellMutex;
// Call only with shellMutex held, since SetShell replaces the pointer.
std::unique_ptr<IShell>& Slot() {
  static std::unique_ptr<IShell> shell = std::make_unique<DesktopShell>();
  return shell;
}

}  // namespace

IShell& CurrentShell() {
  QMutexLocker lock(&shellMutex);
  // The lock covers the lookup, not the use: SetShell destroys the old instance, so do not keep
  // this reference across it.
  return *Slot();
}

void SetShell(std::unique_ptr<IShell> Shell) {
  QMutexLocker lock(&shellMutex);
  // Null brings the desktop's shell back, so the slot is never empty.
  Slot() = Shell ? std::move(Shell) : std::make_unique<DesktopShell>();
}

QString FindProgram(const QString& Name) {
  return QStandardPaths::findExecutable(Name);
}

QStringList SplitArguments(const QString& Parameters) {
  // Double quotes hold an argument together: a "b c" gives two.
  return QProcess::splitCommand(Parameters);
}

}  // namespace zr::shell
