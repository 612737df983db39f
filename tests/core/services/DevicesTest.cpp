// The card service over a fake reader, and the library deployment.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "core/login/Login.h"
#include "core/services/CardReaderService.h"
#include "core/services/LibraryDeployment.h"
#include "core/services/TagItems.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/platform/devices/FakeCardReader.h"

namespace zr::core::services {
namespace {

using devices::FakeCardReader;
using Signal = FakeCardReader::Signal;

// Checks the card reader calls, the reader status texts, the move of shipped library files and the
// click on a tag item. The card tests install a fake as the process-wide reader, call free
// functions such as MifareGetCardSN, then read the signals the fake kept and the boxes the
// scripted dialogs kept. The deployment tests work on two temporary directories, with the targets
// set through the softphone settings in Login. Reader, settings and identity are global, so what
// one test sets is visible to the next unless it is put back.
class CardReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { devices::SetCardReader(reader); }
  // Takes the fake out again, so that a later test does not reach it through the global setting.
  void TearDown() override { devices::SetCardReader(nullptr); }

  std::shared_ptr<FakeCardReader> reader = std::make_shared<FakeCardReader>();
  std::shared_ptr<windows::TScriptedDialogProvider> dialogs =
      std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scope{dialogs};
};

// The two flags differ: ResultBoolean1 tells whether a reader was found, ResultBoolean whether a
// card was read. Here both are false, and no signal is sent because there is no device to give it.
TEST_F(CardReaderTest, NoReader) {
  const records::TAllResultType quiet = MifareGetCardSN(false);
  EXPECT_FALSE(quiet.ResultBoolean);
  EXPECT_FALSE(quiet.ResultBoolean1);
  EXPECT_EQ(QString(quiet.Errors), "Card reader not connected...");
  EXPECT_TRUE(dialogs->Calls().empty());
  EXPECT_TRUE(reader->Signals.empty());

  // The argument decides only about the box: with false the error text is returned quietly, with
  // true it is also shown.
  MifareGetCardSN(true);
  ASSERT_EQ(dialogs->CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(dialogs->CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Card reader not connected...", "Alert"}));
  EXPECT_EQ(GetCardReaderSN(), "");
}

TEST_F(CardReaderTest, ReaderWithoutCard) {
  reader->ReaderPresent = true;
  const records::TAllResultType result = MifareGetCardSN(true);
  EXPECT_FALSE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(QString(result.Errors), "No data received...");
  // A failed read signals twice with 500 and 1, where a card that was read gives 5 and 2.
  EXPECT_EQ(reader->Signals, (std::vector<Signal>{{false, 500, 1}, {true, 500, 1}}));
  ASSERT_EQ(dialogs->CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(dialogs->CallsOf("ShowMessage")[0].Texts[1], "Alert");
}

TEST_F(CardReaderTest, CardIsReadAndSignalled) {
  reader->ReaderPresent = true;
  // Three bytes with an explicit length. They come back as the hex text "01AB10", filled with
  // zeros to sixteen digits.
  reader->ReaderSerial = QByteArray("\x01\xAB\x10", 3);
  reader->CardSerial = "04A2B3C4D5E680";
  const records::TAllResultType result = MifareGetCardSN(true);
  EXPECT_TRUE(result.ResultBoolean);
  EXPECT_TRUE(result.ResultBoolean1);
  EXPECT_EQ(QString(result.ResultString), "04A2B3C4D5E680");
  EXPECT_EQ(QString(result.Errors), "");
  EXPECT_EQ(reader->Signals, (std::vector<Signal>{{false, 5, 2}, {true, 5, 2}}));
  EXPECT_TRUE(dialogs->Calls().empty());
  EXPECT_EQ(GetCardReaderSN(), "01AB100000000000");
  reader->Signals.clear();
  // The recorded order differs from the argument order: the last argument, false, is the first
  // field of the signal.
  MifareDoSignal(7, 3, false);
  EXPECT_EQ(reader->Signals, (std::vector<Signal>{{false, 7, 3}}));
}

// Codes "8F" and "85" share one text, while "00", "86" and text that is no code give an empty
// string. The texts are compared letter by letter, spelling included.
TEST(ReaderStatus, Texts) {
  EXPECT_EQ(MifareGetResultText("8F"), "Reader received unknown command....");
  EXPECT_EQ(MifareGetResultText("8F"), MifareGetResultText("85"));
  EXPECT_EQ(MifareGetResultText("83"), "No card detected on reader....");
  EXPECT_EQ(MifareGetResultText("91"), "The Foarmat Of  The Command Erro....");
  EXPECT_EQ(MifareGetResultText("00"), "");
  EXPECT_EQ(MifareGetResultText("86"), "");
  EXPECT_EQ(MifareGetResultText("zz"), "");
}

// Uses the real reader class, so it only makes sense where no reader service runs and is skipped
// otherwise. Both calls have to fail within two seconds together instead of waiting for a service.
TEST(PcscReader, WithoutAReaderServiceAnswersNoReaderAtOnce) {
  if (QFile::exists("/run/pcscd/pcscd.comm")) GTEST_SKIP() << "a reader service runs here";
  const auto reader = devices::MakePcscCardReader();
  devices::ReaderSerialBuffer buffer{};
  QElapsedTimer clock;
  clock.start();
  EXPECT_NE(reader->GetSerNum(buffer), 0);
  EXPECT_TRUE(reader->GetCardSN().isEmpty());
  EXPECT_LT(clock.elapsed(), 2000);
}

class DeploymentTest : public ::testing::Test {
 protected:
  // Points both targets into the temporary data directory. The folders are not created here, so
  // the move has to make them itself.
  void SetUp() override {
    Login().Softphone.Edit([this](TSoftphoneSettings& s) {
      s.VoIPSystemPath = data.filePath("Zandorel/VoIP/Dlls");
      s.MadiaSystemPath = data.filePath("Zandorel/Media/Dlls");
    });
  }
  // Writes the file's own name as its content, so a later Read shows which source a moved or
  // renamed file came from.
  void Ship(const QString& name) {
    QFile file(QDir(program.path()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name.toUtf8());
  }
  // A file that can't be opened reads as an empty string, which no shipped file contains.
  QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir program;
  QTemporaryDir data;
};

TEST_F(DeploymentTest, MovesOnceAndRunsNothing) {
  for (const TDeployedFile& file : VoIPFiles()) Ship(file.Source);
  for (const TDeployedFile& file : MediaFiles()) Ship(file.Source);
  Ship("unrelated.dll");

  // The return value is the number of files moved, so a full set gives the length of the list.
  EXPECT_EQ(MoveVoIPDllAndRegister(program.path()), int(VoIPFiles().size()));
  EXPECT_EQ(MoveMediaDll(program.path()), int(MediaFiles().size()));
  const QDir voip(data.filePath("Zandorel/VoIP/Dlls"));
  const QDir media(data.filePath("Zandorel/Media/Dlls"));
  EXPECT_EQ(Read(voip.filePath("telephone-ring.wav")), "telephone-ring.wav");
  // This file is renamed on the way: it arrives as swscale3.dll, and its content still names the
  // source swscale-3.dll.
  EXPECT_EQ(Read(media.filePath("swscale3.dll")), "swscale-3.dll");
  EXPECT_FALSE(media.exists("swscale-3.dll"));
  // The registration script is moved, never run: nothing it would leave.
  EXPECT_TRUE(voip.exists("Register_SIPActiveX.bat"));
  EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), QStringList{"unrelated.dll"});
  EXPECT_EQ(voip.entryList(QDir::Files).size(), qsizetype(VoIPFiles().size()));

  // The sources are gone after the first move, so a second call finds nothing and returns 0.
  EXPECT_EQ(MoveVoIPDllAndRegister(program.path()), 0);
  EXPECT_EQ(MoveMediaDll(program.path()), 0);
}

// Only two of the media files are shipped, and the result is 2: the absent ones are passed over.
// The old SDL.dll is longer than the new one, so an exact match shows it was replaced whole, with
// no tail left behind.
TEST_F(DeploymentTest, OneMissingFileDoesNotStopTheOthersAndOverwrites) {
  Ship("SDL.dll");
  Ship("avutil-54.dll");
  QDir().mkpath(data.filePath("Zandorel/Media/Dlls"));
  QFile stale(data.filePath("Zandorel/Media/Dlls/SDL.dll"));
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("an older copy of the library");
  stale.close();
  EXPECT_EQ(MoveMediaDll(program.path()), 2);
  EXPECT_EQ(Read(data.filePath("Zandorel/Media/Dlls/SDL.dll")), "SDL.dll");
}

// The subscriptions window as a tag item's click opens it.
TEST(TagItems, OpenTheirUsersWithTheSessionsAccountAndRootUser) {
  using neighbours::TRecordingNeighbours;
  const auto recorder = std::make_shared<TRecordingNeighbours>();
  Login().Identity.Edit([](TSessionIdentity& id) {
    // Larger than 32 bits can hold, so a narrowed account number would show in the recorded call.
    id.AccountID = 5000000001;
    id.UserIDRoot = 2000;
  });
  {
    neighbours::TScopedNeighbours scope(TRecordingNeighbours::Install(recorder));
    // An empty list opens nothing: the recorder ends up with one call, the one for the second
    // click.
    ItemOpenUsersListClick("");
    ItemOpenUsersListClick("2101`2102`");
  }
  EXPECT_EQ(recorder->Calls,
            QStringList{"TZRSubscriptions LoadMembers AccountID=5000000001 UserID=2000 "
                        "OpenType=0 users=2101`2102`"});
  // With no neighbours installed there is no window to open, and the click returns false.
  neighbours::TScopedNeighbours none({});
  EXPECT_FALSE(ItemOpenUsersListClick("2101`"));
  Login().Identity.Set({});
}

}  // namespace
}  // namespace zr::core::services
