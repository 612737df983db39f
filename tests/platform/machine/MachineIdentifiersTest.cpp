// Machine identifiers: the settable provider, the live system, and sysfs/udev fixture trees.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/machine/LinuxMachineIdentifiers.h"
#include "platform/machine/MachineIdentifiers.h"
#include "tests/support/platform/machine/FakeMachineIdentifiers.h"

using namespace zr::machine;

namespace {

// Checks the identifier calls on three levels: a fake provider behind the free functions, the live
// machine, and LinuxMachineIdentifiers reading a temporary directory in place of the file system
// root. The fixture-tree tests fill a FakeRoot with just the entries their case needs and hand its
// path to the class. The tests that set a provider change process-wide state, so they run under
// ProviderReset, which puts the default back; the others construct the class directly and leave
// that state alone.
bool HasBlankOrLineBreak(const QString& text) {
  return text.contains(u' ') || text.contains(u'\r') || text.contains(u'\n');
}

// A pretend file system root: proc, sys, run and etc files written on demand.
class FakeRoot {
 public:
  QString path() const { return dir_.path(); }

  // Makes the parent folders first, because opening a QFile does not create them. A failed ASSERT
  // leaves only this helper: the test is marked failed but goes on.
  void write(const QString& relative, const QByteArray& bytes) {
    const QString full = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // sysfs links are relative, so they resolve inside the fixture.
  void link(const QString& relative, const QString& target) {
    const QString full = dir_.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    // The target text counts from the link's own folder: from sys/dev/block, "../../devices" is
    // sys/devices. It need not exist yet, so links may be made before the files they lead to.
    ASSERT_TRUE(QFile::link(target, full));
  }

  // The root mount sits between two others, so the reader has to choose by mount point, the fifth
  // field. The fourth field is "/" on all three lines and tells nothing. The device number is the
  // third field; the source follows the file system type after the lone dash.
  void mountRoot(const QByteArray& number, const QByteArray& source) {
    write("proc/self/mountinfo", "22 28 0:21 / /proc rw - proc proc rw\n28 1 " + number +
                                     " / / rw,relatime - ext4 " + source +
                                     " rw\n29 28 0:26 / /mnt rw - tmpfs tmpfs rw\n");
  }

 private:
  QTemporaryDir dir_;
};

class ProviderReset : public ::testing::Test {
 protected:
  // Done in the destructor, so a fake provider is also dropped when an ASSERT ends a test early.
  ~ProviderReset() override { SetMachineIdentifiers(nullptr); }
};

}  // namespace

TEST_F(ProviderReset, SetProviderAnswersAndDiskSerialLosesBlanksAndLineBreaks) {
  // Blanks and line breaks go from the middle of the disk serial as well as from its ends, while
  // the BIOS text keeps its inner blank.
  SetMachineIdentifiers(std::make_unique<FakeMachineIdentifiers>("BIOS 42", " WD-WX 31\r\nA9 \n"));
  EXPECT_EQ(GetMachineBiosID(), "BIOS 42");
  EXPECT_EQ(GetMachinePhysicalID(), "WD-WX31A9");
  // The new provider must answer at once, and its empty texts stay empty: no hash or live value
  // steps in.
  SetMachineIdentifiers(std::make_unique<FakeMachineIdentifiers>("", ""));
  EXPECT_EQ(GetMachineBiosID(), "");
  EXPECT_EQ(GetMachinePhysicalID(), "");
}

TEST_F(ProviderReset, ThisMachineGivesStableIdentifiers) {
  SetMachineIdentifiers(nullptr);
  const QString bios = GetMachineBiosID();
  const QString disk = GetMachinePhysicalID();
  // A bare container may have no DMI table, disk serial or machine id at all.
  if (QFile::exists(QStringLiteral("/etc/machine-id"))) {
    // With a machine id at hand both identifiers have a last source, so neither may be empty even
    // where the hardware gives no serial.
    EXPECT_FALSE(bios.isEmpty());
    EXPECT_FALSE(disk.isEmpty());
  }
  // The BIOS serial may hold blanks, so only line breaks are ruled out here; the disk serial may
  // have neither.
  EXPECT_FALSE(bios.contains(u'\r') || bios.contains(u'\n'));
  EXPECT_FALSE(HasBlankOrLineBreak(disk));
  const LinuxMachineIdentifiers fresh;  // a second reading, as by the next run
  EXPECT_EQ(fresh.BiosSerial(), bios);
  EXPECT_EQ(fresh.PhysicalDiskSerial(), disk);
  EXPECT_EQ(GetMachineBiosID(), bios);
}

TEST(LinuxMachineIdentifiers, DiskSerialOfTheRootPartitionsDisk) {
  FakeRoot sata;  // partition -> disk; udev's short serial wins over sysfs
  sata.mountRoot("8:2", "/dev/sda2");
  sata.link("sys/dev/block/8:2", "../../devices/pci0/ata1/block/sda/sda2");
  sata.write("sys/devices/pci0/ata1/block/sda/sda2/partition", "2\n");
  sata.write("sys/devices/pci0/ata1/block/sda/dev", "8:0\n");
  // The explicit length 4 keeps the NUL bytes, the first of which would otherwise end the array at
  // once. VPDVALUE is the rival answer that must lose to udev.
  sata.write("sys/devices/pci0/ata1/block/sda/device/vpd_pg80",
             QByteArray("\0\x80\0\x08", 4) + "VPDVALUE");
  // Named after the disk's number 8:0, not the partition's 8:2 from mountinfo, so the reader must
  // climb from sda2 to sda before it asks udev.
  sata.write("run/udev/data/b8:0",
             "S:disk/by-id/x\nE:ID_SERIAL=WDC_WD10_WD-WCC 4N1\nE:ID_SERIAL_SHORT=WD-WCC 4N1\r\n");

  FakeRoot nvme;  // serial file of the controller, padded with blanks
  nvme.mountRoot("259:2", "/dev/nvme0n1p2");
  nvme.link("sys/dev/block/259:2", "../../devices/pci0/nvme/nvme0/nvme0n1/nvme0n1p2");
  nvme.write("sys/devices/pci0/nvme/nvme0/nvme0n1/nvme0n1p2/partition", "2\n");
  nvme.write("sys/devices/pci0/nvme/nvme0/nvme0n1/dev", "259:0\n");
  // This tree has no udev entry, so the answer has to come from sysfs.
  nvme.write("sys/devices/pci0/nvme/nvme0/nvme0n1/device/serial", "  S4EW NX0R 123     \n");

  FakeRoot lvm;  // device-mapper volume over a partition; SCSI inquiry page
  lvm.mountRoot("253:0", "/dev/mapper/vg-root");
  lvm.link("sys/dev/block/253:0", "../../devices/virtual/block/dm-0");
  // The mapped volume leads to its disk only through slaves: dm-0 to sda3, then up to sda. Four
  // levels above the slaves folder is sys/devices.
  lvm.link("sys/devices/virtual/block/dm-0/slaves/sda3", "../../../../pci0/ata1/block/sda/sda3");
  lvm.write("sys/devices/pci0/ata1/block/sda/sda3/partition", "3\n");
  lvm.write("sys/devices/pci0/ata1/block/sda/dev", "8:0\n");
  lvm.write("sys/devices/pci0/ata1/block/sda/device/vpd_pg80",
            QByteArray("\0\x80\0\x0a", 4) + "  Z1X 2Y3  ");

  EXPECT_EQ(LinuxMachineIdentifiers(sata.path()).PhysicalDiskSerial(), "WD-WCC4N1");
  EXPECT_EQ(LinuxMachineIdentifiers(nvme.path()).PhysicalDiskSerial(), "S4EWNX0R123");
  EXPECT_EQ(LinuxMachineIdentifiers(lvm.path()).PhysicalDiskSerial(), "Z1X2Y3");
}

TEST(LinuxMachineIdentifiers, BiosSerialFallsBackToUuidThenMachineIdHash) {
  FakeRoot full;
  full.write("sys/class/dmi/id/product_serial", "PF2ABC12\n");
  // Both sources are present here, so the expected PF2ABC12 shows that the serial goes before the
  // UUID.
  full.write("sys/class/dmi/id/product_uuid", "4c4c4544-0042\n");
  EXPECT_EQ(LinuxMachineIdentifiers(full.path()).BiosSerial(), "PF2ABC12");

  FakeRoot uuidOnly;
  uuidOnly.write("sys/class/dmi/id/product_uuid", "4c4c4544-0042\n");
  EXPECT_EQ(LinuxMachineIdentifiers(uuidOnly.path()).BiosSerial(), "4c4c4544-0042");

  // Neither DMI files nor a machine id: the answers are empty rather than a hash of nothing.
  FakeRoot bare;
  EXPECT_EQ(LinuxMachineIdentifiers(bare.path()).BiosSerial(), "");
  EXPECT_EQ(LinuxMachineIdentifiers(bare.path()).PhysicalDiskSerial(), "");
}

TEST(LinuxMachineIdentifiers, NoDiskSerialGivesAStableHashNotTheMachineIdItself) {
  FakeRoot container;  // overlay root: no block device behind it
  container.write("proc/self/mountinfo", "28 1 0:50 / / rw - overlay overlay rw\n");
  container.write("etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
  const QString disk = LinuxMachineIdentifiers(container.path()).PhysicalDiskSerial();
  const QString bios = LinuxMachineIdentifiers(container.path()).BiosSerial();
  EXPECT_EQ(disk.size(), 32);
  // Ignoring case matters, since a hex text could carry the id in capitals.
  EXPECT_FALSE(disk.contains("3d1219c7", Qt::CaseInsensitive));
  // Both values derive from the same machine id here, so something besides the id must enter each
  // hash to keep them apart.
  EXPECT_NE(disk, bios);
  EXPECT_EQ(LinuxMachineIdentifiers(container.path()).PhysicalDiskSerial(), disk);

  FakeRoot other;
  other.write("proc/self/mountinfo", "28 1 0:50 / / rw - overlay overlay rw\n");
  // There is no etc/machine-id in this tree, so the D-Bus copy has to be found; another id must
  // also give another hash.
  other.write("var/lib/dbus/machine-id", "0123456789abcdef0123456789abcdef\n");
  const QString otherDisk = LinuxMachineIdentifiers(other.path()).PhysicalDiskSerial();
  EXPECT_EQ(otherDisk.size(), 32);
  EXPECT_NE(otherDisk, disk);
}
