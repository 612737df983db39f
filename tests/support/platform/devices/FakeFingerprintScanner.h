// A fingerprint scanner for tests: init and handle codes, one scripted
// capture after another (code, quality, template bytes), and the verify
// result of each pair of templates (equal templates match unless told).
#pragma once

#include <QByteArray>
#include <QMutex>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/devices/FingerprintScanner.h"

namespace zr::devices {

class FakeFingerprintScanner final : public IFingerprintScanner {
 public:
  struct Capture {
    int CaptureCode = 0;
    int ExtractCode = 0;
    int Quality = 80;
    QByteArray Bytes;  // the template, padded with zeros to 384 bytes
    int Size = 0;      // 0: the bytes' length
  };

  int InitCode = 0;
  bool HasScanner = true;
  int VerifyCode = 0;
  std::map<int, int> Parameters{{201, 5000}, {202, 100}, {203, 7}, {301, 1},
                                {302, 0},    {311, 0},   {312, 1}};
  int TemplateType = 2001;
  int ScannerType = 1002;
  // Templates by their first byte; a pair listed here matches (both orders).
  std::vector<std::pair<quint8, quint8>> Matching;

  void Queue(Capture capture) {
    QMutexLocker lock(&mutex_);
    captures_.push_back(std::move(capture));
  }
  int Uninits() const {
    QMutexLocker lock(&mutex_);
    return uninits_;
  }
  std::vector<std::pair<int, int>> SetCalls() const {
    QMutexLocker lock(&mutex_);
    return set_;
  }
  int LiveMatchers() const {
    QMutexLocker lock(&mutex_);
    return matchers_;
  }

  int Init() override { return InitCode; }
  int GetScannerHandle(int index, ScannerHandle& handle) override {
    if (!HasScanner || index != 0) return 1;
    handle = 77;
    return 0;
  }
  int Uninit() override {
    QMutexLocker lock(&mutex_);
    ++uninits_;
    return 0;
  }
  int SetParameter(ScannerHandle, int parameter, int value) override {
    QMutexLocker lock(&mutex_);
    set_.emplace_back(parameter, value);
    Parameters[parameter] = value;
    return 0;
  }
  int GetParameter(ScannerHandle, int parameter, int& value) override {
    QMutexLocker lock(&mutex_);
    value = Parameters[parameter];
    return 0;
  }
  int SetTemplateType(ScannerHandle, int type) override {
    TemplateType = type;
    return 0;
  }
  int GetTemplateType(ScannerHandle, int& type) override {
    type = TemplateType;
    return 0;
  }
  int GetScannerType(ScannerHandle, int& type) override {
    type = ScannerType;
    return 0;
  }
  int ClearCaptureImageBuffer(ScannerHandle) override { return 0; }
  // Takes the next capture; the image stays for the extractions after it.
  int CaptureSingleImage(ScannerHandle) override {
    QMutexLocker lock(&mutex_);
    if (captures_.empty()) return 9;
    image_ = captures_.front();
    captures_.pop_front();
    return image_.CaptureCode;
  }
  int Extract(ScannerHandle, FingerprintTemplate& buffer, int& size, int& quality) override {
    QMutexLocker lock(&mutex_);
    buffer.fill(0);
    for (int i = 0; i < image_.Bytes.size() && i < kTemplateBytes; ++i)
      buffer[i] = quint8(image_.Bytes[i]);
    size = image_.Size ? image_.Size : int(image_.Bytes.size());
    quality = image_.Quality;
    return image_.ExtractCode;
  }
  int MatcherCreate(MatcherHandle& matcher) override {
    QMutexLocker lock(&mutex_);
    ++matchers_;
    matcher = 5;
    return 0;
  }
  int Verify(MatcherHandle, const FingerprintTemplate& probe, int, const FingerprintTemplate& held,
             int, int& verified) override {
    verified = Matches(probe, held) ? 1 : 0;
    return VerifyCode;
  }
  int MatcherDelete(MatcherHandle) override {
    QMutexLocker lock(&mutex_);
    --matchers_;
    return 0;
  }

  // A template whose bytes all hold `first`.
  static QByteArray Template(quint8 first) { return QByteArray(kTemplateBytes, char(first)); }

 private:
  bool Matches(const FingerprintTemplate& a, const FingerprintTemplate& b) const {
    if (a == b) return true;
    for (const auto& [x, y] : Matching)
      if ((a[0] == x && b[0] == y) || (a[0] == y && b[0] == x)) return true;
    return false;
  }

  mutable QMutex mutex_;
  std::deque<Capture> captures_;
  Capture image_;
  int uninits_ = 0;
  int matchers_ = 0;
  std::vector<std::pair<int, int>> set_;
};

}  // namespace zr::devices
