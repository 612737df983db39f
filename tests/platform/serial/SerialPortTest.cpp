// The Qt port through its interface on a pseudo-terminal: only mapped names open, writes wait
// and arrive, a closed port refuses writes, received bytes can be discarded. And the maps.
#include <gtest/gtest.h>

#include "platform/serial/SerialPort.h"
#include "platform/settings/DeviceMap.h"
#include "tests/support/platform/serial/PtyPair.h"

namespace zr::serial {
namespace {

TEST(DeviceMap, NamesAreFoundWithoutCase) {
  const QString map =
      QStringLiteral(" COM7 = /dev/pts/3 ;com8=/dev/ttyUSB0;;bad;=x;EMPTY=;COM7=/y");
  const struct {
    const char* name;
    std::optional<QString> device;
  } cases[] = {
      {"COM7", "/dev/pts/3"},  {"com8", "/dev/ttyUSB0"}, {"COM9", std::nullopt},
      {"EMPTY", std::nullopt}, {"", std::nullopt},       {"bad", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::MappedDevice(map, c.name), c.device) << c.name;
}

TEST(QtSerialPort, OpensOnlyMappedNamesAndWritesWholeTexts) {
  test::PtyPair pty;
  ASSERT_TRUE(pty.Valid());
  auto port = MakeQtSerialPort([&](const QString& name) -> std::optional<QString> {
    if (name == u"COM7") return pty.SlavePath();
    return std::nullopt;
  });
  TSerialSettings settings;
  EXPECT_THROW(port->Open(settings), ESerialError);  // COM1 is not mapped
  EXPECT_FALSE(port->IsOpen());
  EXPECT_THROW(port->Write("x"), ESerialError);

  settings.Port = QStringLiteral("COM7");
  settings.BaudRate = 57600;
  settings.Flow = TFlowControl::Hardware;
  port->Open(settings);
  ASSERT_TRUE(port->IsOpen());
  EXPECT_EQ(pty.Line().Baud, 57600);
  EXPECT_TRUE(pty.Line().RtsCts);
  const QByteArray block(4096, 'z');
  port->Write(block);
  EXPECT_EQ(pty.Read(int(block.size())), block);

  pty.Send("pending");
  port->Clear(true, true);
  port->Close();
  EXPECT_FALSE(port->IsOpen());
  EXPECT_THROW(port->Clear(true, false), ESerialError);
}

}  // namespace
}  // namespace zr::serial
