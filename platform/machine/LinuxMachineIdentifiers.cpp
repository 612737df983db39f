// BIOS serial from DMI and disk serial of the root disk, with machine-id fallbacks.
#include "platform/machine/LinuxMachineIdentifiers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>

#include "platform/machine/RootDisk.h"

namespace zr::machine {

namespace {

QString ReadTrimmed(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

}  // namespace

LinuxMachineIdentifiers::LinuxMachineIdentifiers(QString root) : root_(std::move(root)) {
  if (!root_.endsWith(u'/')) root_ += u'/';
}

QString LinuxMachineIdentifiers::BiosSerial() const {
  std::call_once(biosOnce_, [this] { bios_ = ReadBiosSerial(); });
  return bios_;
}

QString LinuxMachineIdentifiers::PhysicalDiskSerial() const {
  std::call_once(diskOnce_, [this] { disk_ = ReadDiskSerial(); });
  return disk_;
}

QString LinuxMachineIdentifiers::ReadBiosSerial() const {
  for (const char* name : {"sys/class/dmi/id/product_serial", "sys/class/dmi/id/product_uuid"}) {
    const QString value = ReadTrimmed(root_ + QLatin1String(name));
    if (!value.isEmpty()) return value;
  }
  return MachineIdHash("bios");
}

QString LinuxMachineIdentifiers::ReadDiskSerial() const {
  const QString serial = RootDiskSerial(root_);
  return serial.isEmpty() ? MachineIdHash("disk") : serial;
}

// The machine id must not leave the machine as it is (machine-id(5)): only a
// hash keyed with it and an application-specific purpose is sent.
QString LinuxMachineIdentifiers::MachineIdHash(const QByteArray& purpose) const {
  for (const char* name : {"etc/machine-id", "var/lib/dbus/machine-id"}) {
    const QString id = ReadTrimmed(root_ + QLatin1String(name));
    if (id.isEmpty()) continue;
    const QByteArray mac = QMessageAuthenticationCode::hash(
        "zandorel-machine-" + purpose, id.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(mac.toHex().left(32)).toUpper();
  }
  return {};
}

}  // namespace zr::machine
