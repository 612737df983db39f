// The print operations over the recording link: command bytes, the six barcode connections,
// the bit-image bands and the failures in the order they are checked.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "platform/settings/ScriptFolders.h"
#include "script/runtime/service/host/BluetoothPrinter.h"
#include "script/runtime/service/host/EscPosBitmap.h"
#include "tests/support/TempDataDir.h"

namespace zr::runtime {
namespace {

// Prints through a fake Bluetooth link that keeps the bytes of each connection and the address it
// went to, then compares them with expected hex. The fixture installs the link globally before
// each test and removes it afterwards, so the printing object finds it without being given it.
// Refused input comes back as a result text, while a failure at the device itself is thrown, and
// neither leaves a connection in the record.
QByteArray Hex(const char* text) {
  return QByteArray::fromHex(text);
}

class BluetoothPrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test keeps its own shared reference, so it can read the record and change the outcome
    // after the link has been handed over.
    link = std::make_shared<bluetooth::TFakeBluetoothLink>();
    link->Paired = {{"Kitchen", "00:11:22:33:44:55"}, {"P1", "00:11:22:33:44:66"}};
    bluetooth::SetBluetoothLink(link);
  }
  void TearDown() override { bluetooth::SetBluetoothLink(nullptr); }

  std::shared_ptr<bluetooth::TFakeBluetoothLink> link;
  TBluetoothPrinting printing;
};

// A known command name is replaced by its bytes, and other text such as Hello is sent as it is.
TEST_F(BluetoothPrinterTest, CommandsAndTexts) {
  EXPECT_EQ(printing.BTAddCommand("escBoldOn", "Kitchen").ResultString, "Sent to printer!");
  // Listed whatever the letter case, but no paired device has exactly that name.
  EXPECT_THROW(printing.BTAddCommand("Hello", "kitchen"), EBluetoothPrinter);
  EXPECT_EQ(printing.BTAddCommand("Hello", "Kitchen").ResultString, "Sent to printer!");
  EXPECT_EQ(printing.BTAddCommand("escFeedAndCut", "Kitchen").ResultString, "Sent to printer!");
  EXPECT_EQ(printing.BTPrintText("Café", "Kitchen").ResultString, "Sent to printer!");
  // Four sends for five calls: the one that threw opened no connection.
  ASSERT_EQ(link->Connections.size(), 4u);
  EXPECT_EQ(link->Connections[0], Hex("1B4501"));
  EXPECT_EQ(link->Connections[1], "Hello");
  EXPECT_EQ(link->Connections[2], Hex("1D5641"));
  EXPECT_EQ(link->Connections[3], QString("Café").toUtf8());
}

TEST_F(BluetoothPrinterTest, FailuresInTheirOrder) {
  struct Case {
    const char* command;
    const char* printer;
    const char* result;
  };
  // The first row leaves both fields empty and gets the printer's message, which shows that the
  // printer name is checked before the command.
  const Case cases[] = {
      {"", "", "Device not found!"},
      {"", "Kitchen", "Command cannot be empty!"},
      {"escReset", "Garage", "Printer \"Garage\" not found!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    const interp::TAllResultTypeExtended r = printing.BTAddCommand(c.command, c.printer);
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.result));
    EXPECT_FALSE(r.ResultBoolean);
  }
  EXPECT_EQ(printing.BTPrintText("", "Kitchen").ResultString, "Text to print cannot be empty!");
  EXPECT_EQ(printing.BTPrintBarCode("QR", "", "Kitchen").ResultString,
            "Data to print cannot be empty!");
  EXPECT_EQ(printing.BTPrintImage("", "Kitchen", 0, 0).ResultString,
            "Image file name cannot be empty!");
  // p1 passes the check that ignores case, but the paired device is called P1, so the send finds
  // no device and throws instead of returning a text.
  try {
    printing.BTPrintText("x", "p1");
    ADD_FAILURE() << "no error";
  } catch (const EBluetoothPrinter& e) {
    EXPECT_EQ(e.Message(), "Printing \"p1\" encountered an error.");
  }
  // Now the name matches exactly and the link itself reports the failure, which is thrown as well.
  link->Outcome = bluetooth::TSendOutcome::NotConnected;
  EXPECT_THROW(printing.BTPrintText("x", "P1"), EBluetoothPrinter);
  EXPECT_TRUE(link->Connections.empty());
}

// One barcode takes six connections, so two make twelve. The data step is the fifth: a prefix, a
// type byte (04 for QR, 02 for EAN_13), the characters and a closing zero.
TEST_F(BluetoothPrinterTest, BarcodeSixConnections) {
  printing.BTPrintBarCode("QR", "123", "P1");
  printing.BTPrintBarCode("EAN_13", "9", "P1");
  ASSERT_EQ(link->Connections.size(), 12u);
  const QByteArray steps[] = {Hex("1B6100"),
                              Hex("1B6405"),
                              Hex("1B6131"),
                              Hex("1D6864"),
                              Hex("1D6B04313233") + QByteArray(1, '\0'),
                              Hex("1B6405")};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(link->Connections[std::size_t(i)], steps[i]) << i;
  // Index 10 is 6 + 4, the data step of the second barcode; 39 is the character 9.
  EXPECT_EQ(link->Connections[10], Hex("1D6B0239") + QByteArray(1, '\0'));
  EXPECT_EQ(link->Targets[0], "00:11:22:33:44:66");
}

TEST_F(BluetoothPrinterTest, PictureBands) {
  zr::test::TempDataDir data;
  QImage picture(100, 30, QImage::Format_RGB888);
  picture.fill(Qt::white);
  for (int x = 0; x < 100; ++x) picture.setPixel(x, 0, qRgb(0, 0, 0));  // the top row black
  picture.setPixel(3, 29, qRgb(126, 126, 126));                         // luminance 125: black
  picture.setPixel(4, 29, qRgb(128, 128, 128));                         // luminance 127: white
  const QString file = QDir(settings::ScriptFileRoots().value(0)).filePath("logo.png");
  ASSERT_TRUE(picture.save(file, "PNG"));
  printing.BTPrintImage("logo.png", "P1", 100, 30);
  ASSERT_EQ(link->Connections.size(), 1u);
  const QByteArray& out = link->Connections[0];
  // Thirty rows need two bands of 24. Each band has 5 bytes of header, 100 columns of 3 bytes and
  // a 2-byte line end, 307 in all. With 3 bytes before and 9 after, the total is 626.
  ASSERT_EQ(out.size(), 3 + 2 * (5 + 300 + 2) + 3 + 6);
  EXPECT_EQ(out.left(3), Hex("1B3318"));
  // The last two bytes are the width, low byte first: 64 00 is 100.
  EXPECT_EQ(out.mid(3, 5), Hex("1B2A216400"));
  EXPECT_EQ(out.mid(8, 3), Hex("800000"));  // column 0, band 0: only the top row
  const int second = 3 + 307;
  EXPECT_EQ(out.mid(second, 5), Hex("1B2A216400"));
  // Row 29 is row 5 of the second band, since 29 - 24 = 5. The top row is the highest bit, so the
  // first byte is 80 shifted right by 5, which is 04. Column 3 starts 3 * 3 bytes after the band
  // header.
  EXPECT_EQ(out.mid(second + 5 + 3 * 3, 3), Hex("040000"));  // column 3: row 29 is bit 5
  EXPECT_EQ(out.mid(second + 5 + 3 * 4, 3), Hex("000000"));
  EXPECT_EQ(out.mid(second + 305, 2), Hex("0D0A"));
  EXPECT_EQ(out.right(9), Hex("1B331E0D0A0D0A0D0A"));
  // A path that climbs out of the script folders raises an error instead of being printed.
  EXPECT_THROW(printing.BTPrintImage("../../etc/passwd", "P1", 1, 1), EBluetoothPrinter);
}

TEST(EscPosBitmapTest, SizesAndWidthBytes) {
  QImage picture(10, 10, QImage::Format_RGB888);
  picture.fill(Qt::black);
  TssESCPosPrintBitmap bitmap;
  // The 10 by 10 picture is scaled to the requested size. Width 150 is written as 96 00, and 24
  // rows fit one band of 150 * 3 = 450 data bytes.
  const QByteArray wide = bitmap.RenderImage(picture, 150, 24);
  EXPECT_EQ(wide.mid(3, 5), Hex("1B2A219600"));
  EXPECT_EQ(wide.size(), 3 + (5 + 450 + 2) + 3 + 6);
  // A width of 0 and a height of 2000 are each replaced by 100, which is neither the request nor
  // the picture's own size.
  bitmap.RenderImage(picture, 0, 2000);
  EXPECT_EQ(bitmap.FBitmapData.Width, 100);
  EXPECT_EQ(bitmap.FBitmapData.Height, 100);
  EXPECT_THROW(bitmap.RenderBitmap("/nonexistent/x.bmp", 1, 1), interp::EZRException);
}

}  // namespace
}  // namespace zr::runtime
