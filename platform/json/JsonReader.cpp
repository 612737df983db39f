// RapidJSON's event reader builds the tree, so member order and number texts stay as written.
#include "platform/json/JsonReader.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace zr::json {
namespace {

class TTreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TTreeBuilder> {
 public:
  bool Null() { return Add({TJsonKind::Null, {}, {}, {}}); }
  bool Bool(bool b) { return Add({b ? TJsonKind::True : TJsonKind::False, {}, {}, {}}); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
    return Add({TJsonKind::Number, QString::fromUtf8(text, qsizetype(length)), {}, {}});
  }
  bool String(const char* text, rapidjson::SizeType length, bool) {
    return Add(TJsonValue::String(QString::fromUtf8(text, qsizetype(length))));
  }
  bool Key(const char* text, rapidjson::SizeType length, bool) {
    key_ = QString::fromUtf8(text, qsizetype(length));
    return true;
  }
  bool StartObject() { return Open(TJsonKind::Object); }
  bool StartArray() { return Open(TJsonKind::Array); }
  bool EndObject(rapidjson::SizeType) { return Close(); }
  bool EndArray(rapidjson::SizeType) { return Close(); }

  bool TooDeep = false;
  std::optional<TJsonValue> Root;

 private:
  struct TOpen {
    TJsonValue Value;
    QString Key;  // the name it gets in its parent object
  };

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

}  // namespace

TJsonReadResult ReadJson(const QString& Text) {
  const QByteArray utf8 = Text.toUtf8();
  rapidjson::MemoryStream bytes(utf8.constData(), std::size_t(utf8.size()));
  rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> input(bytes);
  TTreeBuilder builder;
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseIterativeFlag |
                              rapidjson::kParseValidateEncodingFlag;
  const rapidjson::ParseResult parsed = reader.Parse<kFlags>(input, builder);
  TJsonReadResult result;
  // The reader takes a NUL byte for the end of the text; whatever follows one is no JSON.
  if (parsed && input.Tell() != std::size_t(utf8.size())) {
    result.Error =
        QStringLiteral("Text after the value (offset ") + QString::number(input.Tell()) + u')';
    return result;
  }
  if (parsed) {
    result.Value = std::move(builder.Root);
    return result;
  }
  const QString why = builder.TooDeep
                          ? QStringLiteral("Nesting is too deep")
                          : QString::fromUtf8(rapidjson::GetParseError_En(parsed.Code()));
  result.Error = why + QStringLiteral(" (offset ") + QString::number(parsed.Offset()) + u')';
  return result;
}

}  // namespace zr::json
