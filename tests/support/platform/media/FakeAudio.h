// A fake microphone, MP3 encoder and player for the voice notes: each writes
// or records what a real one would, without a sound device.
#pragma once

#include <QFile>
#include <QStringList>
#include <functional>

#include "platform/media/AudioCapture.h"

namespace zr::media {

struct FakeMic final : IAudioCapture {
  bool present = true;
  bool capturing = false;
  bool Available() const override { return present; }
  bool Start(const QString& wavPath) override {
    QFile file(wavPath);
    capturing = file.open(QIODevice::WriteOnly) && file.write("RIFF") == 4;
    return capturing;
  }
  void Stop() override { capturing = false; }
  bool Capturing() const override { return capturing; }
};

struct FakeEncoder final : IMp3Encoder {
  bool Encode(const QString&, const QString& mp3Path) override {
    QFile file(mp3Path);
    return file.open(QIODevice::WriteOnly) && file.write("ID3") == 3;
  }
};

struct FakePlayer final : IAudioPlayer {
  QStringList played;
  int stops = 0;
  std::function<void()> finished;
  void Play(const QString& path, std::function<void()> done) override {
    played << path;
    finished = std::move(done);
  }
  void Stop() override {
    ++stops;
    finished = {};
  }
  bool Playing() const override { return bool(finished); }
};

}  // namespace zr::media
