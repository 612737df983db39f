// Speech into a WAV file with an installed voice; an unknown voice writes nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/speech/Speech.h"

namespace zr::speech {
namespace {

// Speaks a short text into a temporary WAV file and checks the header fields at their fixed
// offsets, then tests the sample rate conversion alone. U32 and U16 read little-endian values
// without a bounds check, so the size assertion has to come before them.
quint32 U32(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16(const QByteArray& bytes, int at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

TEST(SpeechTest, SpeechIntoAWavFile) {
  const QStringList voices = VoiceNames();
  if (voices.isEmpty()) GTEST_SKIP() << "no espeak-ng voice installed";
  QTemporaryDir dir;
  const QString file = dir.filePath("hello.wav");
  ASSERT_TRUE(Speak({"Hello there", voices.first(), 80, 2, file}));
  QFile wav(file);
  ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
  const QByteArray bytes = wav.readAll();
  // At 44100 samples of 2 bytes a second, 4410 bytes are 50 ms; the other 44 are the header.
  ASSERT_GT(bytes.size(), 44 + 4410);  // more than 50 ms of sound
  EXPECT_EQ(bytes.left(4), "RIFF");
  EXPECT_EQ(bytes.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(U16(bytes, 20), 1);  // PCM
  EXPECT_EQ(U16(bytes, 22), 1);  // mono
  EXPECT_EQ(U32(bytes, 24), 44100u);
  EXPECT_EQ(U16(bytes, 34), 16);
  EXPECT_EQ(U32(bytes, 40), quint32(bytes.size() - 44));
  EXPECT_NE(bytes.mid(44).count('\0'), bytes.size() - 44);  // not silence

  const QString unknown = dir.filePath("none.wav");
  EXPECT_FALSE(Speak({"Hello", "no such voice", std::nullopt, std::nullopt, unknown}));
  EXPECT_FALSE(QFile::exists(unknown));
}

TEST(SpeechTest, ResampleDoublesTheRate) {
  const std::vector<short> in{0, 100, 200};
  // Output 1 falls midway between 0 and 100 and gives 50; output 5 lies past the last sample and
  // repeats 200.
  EXPECT_EQ(Resample(in, 22050, 44100), (std::vector<short>{0, 50, 100, 150, 200, 200}));
}

}  // namespace
}  // namespace zr::speech
