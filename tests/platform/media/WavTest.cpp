// Writing and reading back the recordings' WAV files.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/media/Wav.h"
#include "platform/media/WavWriter.h"

namespace zr::media {
namespace {

// Checks WAV files in both directions: WavFile and TWavWriter produce them, ReadWav takes them
// apart. Bad inputs are made by patching or cutting good ones at fixed places of the standard
// header, whose data chunk starts at byte 36. Bytes copies samples in the machine's own byte
// order, which is the file's order only on little-endian machines.
QByteArray Bytes(const std::vector<short>& samples) {
  return QByteArray(reinterpret_cast<const char*>(samples.data()),
                    qsizetype(samples.size() * sizeof(short)));
}

TEST(WavTest, FileReadsBackWithItsRateAndSamples) {
  EXPECT_EQ(WavFile({}, 44100).size(), kWavHeaderBytes);
  // Includes both ends of the 16-bit range, where a sign or width mistake would show.
  const std::vector<short> samples{0, -1, 32767, -32768, 12};
  const auto audio = ReadWav(WavFile(samples, 22050));
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->SampleRate, 22050);
  EXPECT_EQ(audio->Channels, 1);
  EXPECT_EQ(audio->Samples, samples);
}

TEST(WavTest, ReaderSkipsOtherChunksAndKeepsACutDataChunk) {
  // The chunk put in below says 3 bytes but fills 4, so the reader must step 8 + 4 = 12 bytes;
  // after 11 it would miss the data chunk.
  QByteArray file = WavHeader(8, 8000, 2);
  // A "LIST" chunk of odd size (padded) between the format and the data.
  file.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                             "abc\x00",
                             12));
  file += Bytes({1, 2, 3});  // the header promised four samples
  const auto audio = ReadWav(file);
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->Channels, 2);
  // Three samples on two channels end in half a frame, which is kept.
  EXPECT_EQ(audio->Samples, (std::vector<short>{1, 2, 3}));
}

TEST(WavTest, ReaderRefusesWhatTheEncoderCannotTake) {
  QByteArray eightBit = WavFile({1, 2}, 8000);
  // Byte 34 is the low byte of the bits per sample.
  eightBit[34] = 8;
  QByteArray threeChannels = WavHeader(4, 8000, 3) + Bytes({1, 2});
  QByteArray compressed = WavFile({1, 2}, 8000);
  // Byte 20 is the low byte of the format tag, 1 for plain PCM.
  compressed[20] = 3;
  const QByteArray noData = WavFile({}, 8000).left(36);
  for (const QByteArray& file : {QByteArray(), QByteArray("RIFF"), QByteArray("RIFX0000WAVE"),
                                 eightBit, threeChannels, compressed, noData})
    EXPECT_FALSE(ReadWav(file)) << file.toHex().toStdString();
}

TEST(WavTest, WriterPatchesTheSizesAndDropsAHalfSample) {
  QTemporaryDir dir;
  const QString path = dir.filePath("rec.wav");
  {
    // The inner block matters: the sizes in the header are right only once the writer is closed.
    TWavWriter writer(path, 16000, 1);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    const QByteArray data = Bytes({100, -200, 300});
    // Samples arrive split at odd offsets, the last one incomplete.
    writer.write(data.left(3));
    // Three bytes left one pending; these two make five, so one is pending again and must outlast
    // the empty write.
    writer.write(data.mid(3, 2));
    writer.write(data.mid(5, 0));
    writer.write(data.mid(5));
    writer.write("\x01", 1);
  }  // closed by its end
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Seven bytes went in; the three whole samples make 6 and the odd last byte is dropped.
  EXPECT_EQ(bytes.size(), kWavHeaderBytes + 6);
  const auto audio = ReadWav(bytes);
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->SampleRate, 16000);
  EXPECT_EQ(audio->Samples, (std::vector<short>{100, -200, 300}));
}

TEST(WavTest, WriterOpensNothingInAMissingFolder) {
  TWavWriter writer(QStringLiteral("/nonexistent-folder/rec.wav"), 16000, 1);
  EXPECT_FALSE(writer.open(QIODevice::WriteOnly));
  EXPECT_FALSE(writer.isOpen());
}

}  // namespace
}  // namespace zr::media
