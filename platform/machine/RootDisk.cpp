// Root file system -> block device -> whole disk -> serial, from mountinfo, sysfs and udev.
#include "platform/machine/RootDisk.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "platform/machine/MachineIdentifiers.h"

namespace zr::machine {

namespace {

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

QString ReadClean(const QString& path) {
  return RemoveBlanksAndLineBreaks(QString::fromUtf8(ReadBytes(path)).trimmed());
}

QString DeviceNumberOfNode(const QString& node) {
  struct stat info {};
  if (::stat(QFile::encodeName(node).constData(), &info) != 0 || !S_ISBLK(info.st_mode)) return {};
  return QStringLiteral("%1:%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
}

// "major:minor" of the root mount; the mount source's device node when the
// file system reports an anonymous device (btrfs subvolumes and the like).
QString RootDeviceNumber(const QString& root) {
  QString number;
  QString source;
  const QList<QByteArray> lines = ReadBytes(root + "proc/self/mountinfo").split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split(' ');
    const qsizetype dash = fields.indexOf("-");
    if (fields.size() < 5 || fields[4] != "/" || dash < 0 || dash + 2 >= fields.size()) continue;
    number = QString::fromLatin1(fields[2]);  // the last mount on "/" is the visible one
    source = QString::fromUtf8(fields[dash + 2]);
  }
  if (number.startsWith(QLatin1String("0:")) && source.startsWith(QLatin1String("/dev/"))) {
    return DeviceNumberOfNode(root + source.mid(1));
  }
  return number;
}

// Walks from a partition or device-mapper device down to a whole disk.
QString WholeDiskDir(const QString& deviceDir, int depth = 0) {
  if (deviceDir.isEmpty() || depth > 8) return {};
  if (QFileInfo::exists(deviceDir + "/partition")) {
    return QFileInfo(deviceDir + "/..").canonicalFilePath();
  }
  const QStringList slaves =
      QDir(deviceDir + "/slaves").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  if (!slaves.isEmpty()) {
    return WholeDiskDir(QFileInfo(deviceDir + "/slaves/" + slaves.first()).canonicalFilePath(),
                        depth + 1);
  }
  return deviceDir;
}

QString UdevSerial(const QString& root, const QString& deviceNumber) {
  const QList<QByteArray> lines = ReadBytes(root + "run/udev/data/b" + deviceNumber).split('\n');
  for (const char* key : {"E:ID_SERIAL_SHORT=", "E:ID_SERIAL="}) {
    for (const QByteArray& line : lines) {
      if (!line.startsWith(key)) continue;
      const QString value =
          RemoveBlanksAndLineBreaks(QString::fromUtf8(line.mid(qstrlen(key))).trimmed());
      if (!value.isEmpty()) return value;
    }
  }
  return {};
}

// SCSI inquiry page 0x80: a 4-byte header, then the serial as ASCII.
QString VpdSerial(const QString& path) {
  const QByteArray page = ReadBytes(path);
  if (page.size() < 4) return {};
  const int length =
      (static_cast<unsigned char>(page[2]) << 8) | static_cast<unsigned char>(page[3]);
  return RemoveBlanksAndLineBreaks(QString::fromLatin1(page.mid(4, length)).trimmed());
}

}  // namespace

QString RootDiskSerial(const QString& root) {
  const QString partitionNumber = RootDeviceNumber(root);
  if (partitionNumber.isEmpty()) return {};
  const QString disk =
      WholeDiskDir(QFileInfo(root + "sys/dev/block/" + partitionNumber).canonicalFilePath());
  if (disk.isEmpty()) return {};
  const QString diskNumber = ReadClean(disk + "/dev");
  QString serial = diskNumber.isEmpty() ? QString() : UdevSerial(root, diskNumber);
  if (serial.isEmpty()) serial = ReadClean(disk + "/device/serial");
  if (serial.isEmpty()) serial = ReadClean(disk + "/serial");
  if (serial.isEmpty()) serial = VpdSerial(disk + "/device/vpd_pg80");
  return serial;
}

}  // namespace zr::machine
