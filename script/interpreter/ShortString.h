// Inline single-byte text of bounded length (element names, type tags, object names).
#pragma once

#include <QLatin1StringView>
#include <QString>

namespace zr::interp {

// Text as a single-byte field holds it: cut to MaxLength characters, every
// character without a Windows-1252 byte replaced by '?'.
QString ToSingleByteText(const QString& text, int maxLength);

template <int MaxLength>
class ShortString final {
 public:
  ShortString() = default;
  ShortString(const QString& text)
      : text_(ToSingleByteText(text, MaxLength)) {}  // NOLINT: implicit like the field it models
  ShortString(const char* text) : ShortString(QString::fromLatin1(text)) {}  // NOLINT

  ShortString& operator=(const QString& text) {
    text_ = ToSingleByteText(text, MaxLength);
    return *this;
  }
  ShortString& operator=(const char* text) { return *this = QString::fromLatin1(text); }

  operator const QString&() const { return text_; }  // NOLINT: reads like the field
  const QString& text() const { return text_; }
  bool isEmpty() const { return text_.isEmpty(); }
  int size() const { return int(text_.size()); }
  void clear() { text_.clear(); }

  static constexpr int maxLength() { return MaxLength; }

  friend bool operator==(const ShortString& a, const ShortString& b) { return a.text_ == b.text_; }
  friend bool operator==(const ShortString& a, const QString& b) { return a.text_ == b; }
  friend bool operator==(const QString& a, const ShortString& b) { return a == b.text_; }
  friend bool operator==(const ShortString& a, QLatin1StringView b) { return a.text_ == b; }
  friend bool operator==(const ShortString& a, const char* b) {
    return a.text_ == QLatin1StringView(b);
  }
  friend bool operator!=(const ShortString& a, const ShortString& b) { return !(a == b); }
  friend bool operator!=(const ShortString& a, const QString& b) { return !(a == b); }
  friend bool operator!=(const ShortString& a, QLatin1StringView b) { return !(a == b); }
  friend bool operator!=(const ShortString& a, const char* b) { return !(a == b); }

 private:
  QString text_;
};

// Names of the interpreter's named runtime objects.
using TShortName = ShortString<128>;

}  // namespace zr::interp
