// The system MP3 encoder on generated recordings (no sound device needed).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "platform/media/SystemAudio.h"
#include "platform/media/Wav.h"

namespace zr::media {
namespace {

// Feeds generated 440 Hz recordings to the system's MP3 encoder and looks at the files that come
// out. Tone builds a whole WAV in memory, Write stores it in the fixture's temporary folder, and
// Encode works from path to path. The fixture skips its tests when there is no encoder, so they
// use the pointer unchecked.
QByteArray Tone(int rate, int channels, double seconds) {
  std::vector<short> samples(size_t(rate * seconds) * size_t(channels));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = short(8000 * std::sin(double(i / size_t(channels)) * 2 * M_PI * 440 / rate));
  // Two bytes per sample: a second of stereo at 48000 Hz is 96000 samples, 192000 bytes.
  QByteArray file = WavHeader(quint32(samples.size() * 2), rate, channels);
  file.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * 2));
  return file;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure too.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class Mp3EncoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!encoder) GTEST_SKIP() << "built without libmp3lame";
  }
  std::shared_ptr<IMp3Encoder> encoder = SystemMp3Encoder();
  QTemporaryDir dir;
};

TEST_F(Mp3EncoderTest, MonoAndStereoRecordingsBecomeMp3Frames) {
  // Each round reuses both file names, so from the second on Encode must replace an existing MP3.
  for (const auto& [rate, channels] : {std::pair{44100, 1}, {48000, 2}, {16000, 1}}) {
    const QString wav = dir.filePath("in.wav");
    const QString mp3 = dir.filePath("out.mp3");
    ASSERT_TRUE(Write(wav, Tone(rate, channels, 1.0)));
    ASSERT_TRUE(encoder->Encode(wav, mp3)) << rate;
    QFile file(mp3);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A second at 64 kbit/s: about 8 kB, far below the 44.1 kHz WAV.
    EXPECT_GT(bytes.size(), 4000) << rate;
    EXPECT_LT(bytes.size(), 12000) << rate;
    // An MPEG audio frame header starts the file: 11 sync bits set.
    ASSERT_GE(bytes.size(), 2);
    // Without the cast a signed char would give -1 here, not 255.
    EXPECT_EQ(quint8(bytes[0]), 0xFF);
    EXPECT_EQ(quint8(bytes[1]) & 0xE0, 0xE0);
  }
}

TEST_F(Mp3EncoderTest, NoMp3FromAMissingOrBrokenRecording) {
  const QString mp3 = dir.filePath("out.mp3");
  EXPECT_FALSE(encoder->Encode(dir.filePath("missing.wav"), mp3));
  const QString broken = dir.filePath("broken.wav");
  ASSERT_TRUE(Write(broken, "RIFF"));
  EXPECT_FALSE(encoder->Encode(broken, mp3));
  // Neither failure may leave an output file behind, not even an empty one.
  EXPECT_FALSE(QFile::exists(mp3));
}

}  // namespace
}  // namespace zr::media
