// A WAV file written as samples arrive: the header is written empty and
// given its sizes when the file is closed.
#pragma once

#include <QFile>
#include <QIODevice>

namespace zr::media {

class TWavWriter final : public QIODevice {
 public:
  TWavWriter(const QString& path, int sampleRate, int channels);
  ~TWavWriter() override;

  bool open(OpenMode mode) override;
  void close() override;
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  QFile file_;
  int sampleRate_;
  int channels_;
  quint32 dataBytes_ = 0;
};

}  // namespace zr::media
