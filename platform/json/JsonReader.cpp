// nlohmann's event reader builds the tree, so member order, repeated names and number texts stay
// as written.
#include "platform/json/JsonReader.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace zr::json {
namespace {

using TNlohmann = nlohmann::ordered_json;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

class TTreeBuilder {
 public:
  bool null() { return Add({TJsonKind::Null, {}, {}, {}}); }
  bool boolean(bool b) { return Add({b ? TJsonKind::True : TJsonKind::False, {}, {}, {}}); }
  // The reader gives the text of fractions, exponents and integers too big for 64 bits; a
  // 64-bit integer's text is its value written back, but for "-0", the only negative zero.
  bool number_integer(TNlohmann::number_integer_t n) {
    return Number(n == 0 ? QStringLiteral("-0") : QString::number(n));
  }
  bool number_unsigned(TNlohmann::number_unsigned_t n) { return Number(QString::number(n)); }
  bool number_float(TNlohmann::number_float_t, const std::string& text) {
    return Number(FromUtf8(text));
  }
  bool string(std::string& text) { return Add(TJsonValue::String(FromUtf8(text))); }
  bool binary(TNlohmann::binary_t&) { return false; }
  bool key(std::string& text) {
    key_ = FromUtf8(text);
    return true;
  }
  bool start_object(std::size_t) { return Open(TJsonKind::Object); }
  bool start_array(std::size_t) { return Open(TJsonKind::Array); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t offset, const std::string&, const nlohmann::detail::exception& e) {
    Error = Reason(e.what()) + QStringLiteral(" (offset ") + QString::number(offset) + u')';
    return false;
  }

  bool TooDeep = false;
  QString Error;
  std::optional<TJsonValue> Root;

 private:
  struct TOpen {
    TJsonValue Value;
    QString Key;  // the name it gets in its parent object
  };

  // The message without its "[json.exception.…] " and "parse error at line L, column C: " leads.
  static QString Reason(std::string_view what) {
    if (const auto end = what.find("] "); what.starts_with('[') && end != what.npos)
      what.remove_prefix(end + 2);
    if (const auto colon = what.find(": "); what.starts_with("parse error") && colon != what.npos)
      what.remove_prefix(colon + 2);
    QString reason = FromUtf8(what);
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason;
  }

  bool Number(QString text) { return Add({TJsonKind::Number, std::move(text), {}, {}}); }
  bool Open(TJsonKind kind) {
    if (open_.size() >= std::size_t(kMaxJsonDepth)) {
      TooDeep = true;
      return false;
    }
    open_.push_back({{kind, {}, {}, {}}, key_});
    return true;
  }
  bool Close() {
    TOpen done = std::move(open_.back());
    open_.pop_back();
    key_ = std::move(done.Key);
    return Add(std::move(done.Value));
  }
  bool Add(TJsonValue value) {
    if (open_.empty()) {
      Root = std::move(value);
    } else if (open_.back().Value.Kind == TJsonKind::Array) {
      open_.back().Value.Items.push_back(std::move(value));
    } else {
      open_.back().Value.Members.push_back({std::move(key_), std::move(value)});
    }
    return true;
  }

  std::vector<TOpen> open_;
  QString key_;
};

// Where the first bracket beyond the allowed depth opens; the text up to it was read as JSON.
qsizetype TooDeepOffset(const QByteArray& utf8) {
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if ((c == '[' || c == '{') && ++depth > kMaxJsonDepth) {
      return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return utf8.size();
}

}  // namespace

TJsonReadResult ReadJson(const QString& Text) {
  const QByteArray utf8 = Text.toUtf8();
  TTreeBuilder builder;
  const char* begin = utf8.constData();
  const bool parsed = TNlohmann::sax_parse(begin, begin + utf8.size(), &builder);
  TJsonReadResult result;
  // The reader takes a NUL byte for the end of the text; whatever follows one is no JSON.
  const qsizetype nul = utf8.indexOf('\0');
  if (parsed && nul >= 0) {
    result.Error = QStringLiteral("Text after the value (offset ") + QString::number(nul) + u')';
    return result;
  }
  if (parsed) {
    result.Value = std::move(builder.Root);
    return result;
  }
  result.Error = builder.TooDeep ? QStringLiteral("Nesting is too deep (offset ") +
                                       QString::number(TooDeepOffset(utf8)) + u')'
                                 : builder.Error;
  return result;
}

}  // namespace zr::json
