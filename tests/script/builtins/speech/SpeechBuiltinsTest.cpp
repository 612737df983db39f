// TTS_VOICES and TTS_SPEACK on the installed espeak-ng voices: the voice list, the checks in
// their order, WAV files inside the script folders, waiting and the speech thread.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include "core/windows/logic/DialogProvider.h"
#include "platform/settings/ScriptFolders.h"
#include "platform/speech/Speech.h"
#include "script/builtins/speech/SpeechBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/CompilerHost.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Calls the speech functions by name with real voices and checks the error texts or the WAV files
// they write. The voice list read in SetUp supplies valid names and the expected order; without a
// voice each test is skipped. File names are relative to the first script folder, where the tests
// look for the output. With blocking "0" the call returns before the speech thread is done, so
// those tests have to wait for a file or a dialog.
class Speech : public zr::test::DataDirTest {
 protected:
  void SetUp() override {
    voices = speech::VoiceNames();
    // A skip in SetUp keeps the test body from running, so the tests can take voices.first()
    // without checking for an empty list.
    if (voices.isEmpty()) GTEST_SKIP() << "no espeak-ng voice installed";
  }
  TAllResultTypeExtended Speak(const QStringList& args) { return f.CallTexts("TTS_SPEACK", args); }
  QString ScriptFile(const char* name) const {
    return QDir(settings::ScriptFileRoots().first()).filePath(QString::fromLatin1(name));
  }

  QStringList voices;
  FamilyFixture<interp::test::FakeServiceObject> f{&RegisterSpeechBuiltins};
};

TEST_F(Speech, VoicesInTheLibrarysOrder) {
  QStringList elements;
  for (const QString& voice : voices) elements << "{\"Voice\":\"" + voice + "\"}";
  EXPECT_EQ(f.CallTexts("TTS_VOICES", {}).ResultString, "[" + elements.join(',') + "]");
  // One argument is already too many for this function.
  const TAllResultTypeExtended r = f.CallTexts("TTS_VOICES", {"x"});
  EXPECT_EQ(r.Errors, "Unexpected error in function TTS_VOICES. [TTS_VOICES has no parameters]");
  EXPECT_FALSE(r.ResultBoolean1);
}

// Several rows are wrong in more than one place and name the check that must win: the first lacks
// a text and a voice and has volume 500, yet only the text is reported.
TEST_F(Speech, ChecksInTheirOrderSpeakNothing) {
  const QString voice = voices.first();
  // The same name in another letter case, to show that voices are matched exactly. A name already
  // in capitals is lowered instead, or it would still match.
  const QString upper = voice.toUpper() == voice ? voice.toLower() : voice.toUpper();
  const struct {
    QStringList args;
    QString errors;
  } cases[] = {
      {{"", "", "500", "", ""}, "Invalid ReadText in function TTS_SPEACK"},
      {{"Hi", "", "500", "", ""}, "Invalid Voice in function TTS_SPEACK"},
      {{"Hi", upper, "", "", ""}, "Voice \"" + upper + "\" not found in function TTS_SPEACK"},
      {{"Hi", voice, "101", "", ""},
       "Invalid Volume value \"101\" in function TTS_SPEACK. Value MUST be between \"0 and 100\""},
      {{"Hi", voice, "-1", "", ""},
       "Invalid Volume value \"-1\" in function TTS_SPEACK. Value MUST be between \"0 and 100\""},
      {{"Hi", voice, "loud", "99", ""},
       "Invalid Volume value \"loud\" in function TTS_SPEACK. Value MUST be between \"0 and 100\""},
      {{"Hi", voice, "", "11", ""},
       "Invalid Rate value \"11\" in function TTS_SPEACK. Value MUST be between \"-10 and 10\""},
      {{"Hi", voice, "", "", "2"},
       "Invalid blocking value \"2\" in function TTS_SPEACK. Value MUST be between \"0 or 1\""},
      {{"Hi", voice, "", ""},
       "Invalid parameters count for function call [TTS_SPEACK(ReadText, Voice, Volume, Rate, "
       "Blocking, FileName : String)]"},
  };
  // Empty volume, rate and blocking values pass their checks, which lets a row reach the later
  // ones.
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = Speak(c.args);
    EXPECT_EQ(r.Errors, "Unexpected error in function TTS_SPEACK. [" + c.errors + "]");
    EXPECT_FALSE(r.ResultBoolean1);
  }
}

// WAV headers store numbers low byte first, whatever the machine uses. Four bytes must be present
// from the given offset.
quint32 U32(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// "00" and an empty text also wait; only the exact "0" does not. The first two rows use both ends
// of the volume and rate ranges, which are included.
TEST_F(Speech, WaitsForTheFileUnlessBlockingIsExactlyZero) {
  const QString voice = voices.first();
  const struct {
    const char* volume;
    const char* rate;
    const char* blocking;
    const char* file;
  } cases[] = {{"0", "-10", "00", "a.wav"}, {"100", "10", "1", "b.wav"}, {"", "", "", "c.wav"}};
  for (const auto& c : cases) {
    // The seventh argument has no effect on the call.
    const TAllResultTypeExtended r =
        Speak({"Hello there", voice, c.volume, c.rate, c.blocking, c.file, "ignored"});
    EXPECT_EQ(r.ResultString, "1") << r.Errors.toStdString();
    // Complete when the call returns.
    QFile wav(ScriptFile(c.file));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << c.file;
    const QByteArray bytes = wav.readAll();
    // A plain WAV header takes 44 bytes, so a larger file has sound in it. The check is fatal
    // because the fields below are read by offset.
    ASSERT_GT(bytes.size(), 44);
    EXPECT_EQ(bytes.left(4), "RIFF");
    EXPECT_EQ(U16(bytes, 22), 1);  // mono
    EXPECT_EQ(U32(bytes, 24), 44100u);
    // Offset 34 holds the bits per sample.
    EXPECT_EQ(U16(bytes, 34), 16);
  }
  const TAllResultTypeExtended r = Speak({"Hello there", voice, "", "", "0", "later.wav"});
  EXPECT_EQ(r.ResultString, "1");
  // The file may not exist yet when the call returns; QFile then gives size 0 and the wait goes on
  // until sound follows the header.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return QFile(ScriptFile("later.wav")).size() > 44; }));
}

TEST_F(Speech, FilesOutsideTheScriptFoldersAndOtherPlatformsAreRefused) {
  // The name climbs two levels above the script folder, and the next check makes sure that no file
  // appeared in the data folder.
  const TAllResultTypeExtended r =
      Speak({"Hello", voices.first(), "", "", "1", "../../outside.wav"});
  EXPECT_TRUE(r.ResultString.startsWith("0,")) << r.ResultString.toStdString();
  EXPECT_FALSE(QFile::exists(dataDir.filePath("outside.wav")));

  // On this platform even the voice list is refused, with an error text and no result.
  f.run.compiler->ZRPlatform = QStringLiteral("PF_HUBHOST");
  const TAllResultTypeExtended refused = f.CallTexts("TTS_VOICES", {});
  EXPECT_FALSE(refused.ResultBoolean);
  EXPECT_TRUE(refused.ResultString.isEmpty());
  EXPECT_NE(refused.Errors, "");
}

// The speech thread's failure reaches no script: with the layer debugging it is shown.
TEST_F(Speech, TheSpeechThreadShowsItsFailureWhenDebugging) {
  auto dialogs = std::make_shared<core::windows::TScriptedDialogProvider>();
  core::windows::TScopedDialogProvider scope{dialogs};
  // The compiler host is shared by the whole process, so it is saved here and put back once the
  // dialog has appeared.
  const interp::TCompilerHost saved = interp::CompilerHost();
  interp::TCompilerHost host = saved;
  // Gives the speech thread a way to the layer whose debug flag is set below.
  host.RuntimeLayer = &f.run.layer;
  interp::SetCompilerHost(host);
  f.run.layer.debugGlobal = true;
  // The folder does not exist, but the call has already answered "1" when the thread fails, so the
  // script never learns of it.
  EXPECT_EQ(Speak({"Hello", voices.first(), "", "", "0", "missing/folder/x.wav"}).ResultString,
            "1");
  // The wait comes before the host is restored, because the thread still needs the layer to show
  // its failure.
  EXPECT_TRUE(zr::test::WaitUntil([&] { return !dialogs->CallsOf("ShowPlainMessage").empty(); }));
  interp::SetCompilerHost(saved);
  const auto shown = dialogs->CallsOf("ShowPlainMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].Texts.value(0).startsWith("E.Message = Cannot write \""))
      << shown[0].Texts.value(0).toStdString();
}

}  // namespace
}  // namespace zr::builtins::test
