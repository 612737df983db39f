// The ESC/POS back-end: a handle per open port, bytes into a script file or a mapped device,
// -1 for unknown names, paths outside the script folders and unknown handles.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/receiptprinter/ReceiptPrinter.h"
#include "platform/settings/ScriptFolders.h"
#include "platform/settings/Settings.h"
#include "tests/support/TempDataDir.h"

namespace zr::receiptprinter {
namespace {

// Drives TEscPosPrinterSdk through open, print, cash drawer and close calls, then compares the
// bytes that reached a file with the expected commands. FileBytes returns a marker text for a file
// it cannot open, so a missing file is not mistaken for an empty one. The port map lives in the
// shared Settings instance, which is why the fixture clears it after each test. The last test
// calls the byte builders directly, without a port.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class EscPosPrinter : public zr::test::DataDirTest {
 protected:
  void TearDown() override {
    settings::Settings::instance().SetDeployment(kReceiptPrinterPortsKey, QString());
  }
  TEscPosPrinterSdk sdk;
};

TEST_F(EscPosPrinter, WritesIntoAScriptFile) {
  const QString root = settings::ScriptFileRoots().first();
  const int handle = sdk.POS_Port_OpenA("ignored", 0, true, "receipt.prn");
  ASSERT_GT(handle, 0);
  EXPECT_EQ(sdk.POS_Output_PrintStringA(handle, "Caf\xE9\n"), 1);
  EXPECT_EQ(sdk.POS_Output_PrintFontStringA(handle, 1, 1, 2, 3, 1, "T"), 1);
  EXPECT_EQ(sdk.POS_Control_CashDraw(handle, 0, 25, 250), 1);
  EXPECT_EQ(sdk.POS_Port_Close(handle), 1);
  // The four style commands come before the text and are repeated with zeros after it, so the
  // style does not leak into later prints. Width 2 and height 3 share one byte, each less one:
  // 0x12.
  const QByteArray expected =
      QByteArray("Caf\xE9\n") + QByteArray::fromHex("1b4d01 1b4501 1d2112 1b2d01") + "T" +
      QByteArray::fromHex("1b4d00 1b4500 1d2100 1b2d00") + QByteArray::fromHex("1b7000 19fa");
  EXPECT_EQ(FileBytes(QDir(root).filePath("receipt.prn")).toHex(), expected.toHex());

  EXPECT_EQ(sdk.POS_Port_Close(handle), kInvalidPara);
  EXPECT_EQ(sdk.POS_Output_PrintStringA(handle, "x"), kInvalidPara);
  EXPECT_EQ(sdk.POS_Port_OpenA("x", 0, true, "../../outside.prn"), kInvalidPara);
  // The path stays inside the root but its folder does not exist; it is not created, and the code
  // differs from that of a refused path.
  EXPECT_EQ(sdk.POS_Port_OpenA("x", 0, true, "no/such/folder/r.prn"), kWriteFail);
}

TEST_F(EscPosPrinter, NamesReachOnlyMappedDevices) {
  const QString device = dataDir.filePath("lp0");
  settings::Settings::instance().SetDeployment(kReceiptPrinterPortsKey,
                                               QStringLiteral("SP-POS88=") + device);
  EXPECT_EQ(sdk.POS_Port_OpenA("/etc/passwd", 0, false, ""), kInvalidPara);
  EXPECT_EQ(sdk.POS_Port_OpenA("OTHER", 0, false, "receipt.prn"), kInvalidPara);
  const int first = sdk.POS_Port_OpenA("sp-pos88", 0, false, "");
  const int second = sdk.POS_Port_OpenA("SP-POS88", 0, false, "");
  ASSERT_GT(first, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(sdk.POS_Output_PrintStringA(first, "A"), 1);
  EXPECT_EQ(sdk.POS_Port_Close(first), 1);
  // Closing the first handle must leave the second one usable, and its byte lands after the first
  // one's.
  EXPECT_EQ(sdk.POS_Output_PrintStringA(second, "B"), 1);
  EXPECT_EQ(FileBytes(device), "AB");
}

TEST(EscPosBytes, SizesAndTimesAreKeptInRange) {
  // Font 5 becomes 1, width 0 counts as 1, height 20 is cut to 8 and stored as 7, and underline -1
  // becomes 0.
  EXPECT_EQ(FontStringBytes(5, 0, 0, 20, -1, "").toHex(),
            QByteArray::fromHex("1b4d01 1b4500 1d2107 1b2d00 1b4d00 1b4500 1d2100 1b2d00").toHex());
  EXPECT_EQ(CashDrawBytes(1, -4, 900).toHex(), QByteArray::fromHex("1b7001 00ff").toHex());
}

}  // namespace
}  // namespace zr::receiptprinter
