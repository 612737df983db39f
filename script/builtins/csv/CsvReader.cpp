// A single pass over the text: a field is plain or quoted, a record ends at a line break outside
// quotes.
#include "script/builtins/csv/CsvReader.h"

namespace zr::builtins {
namespace {

constexpr QChar kQuote = u'"';

class TCsvScanner {
 public:
  TCsvScanner(const QString& text, QChar separator) : text_(text), separator_(separator) {}

  bool AtEnd() const { return pos_ >= text_.size(); }

  // The fields of the record that starts at the current position.
  QStringList Record() {
    QStringList fields;
    while (true) {
      fields.append(Field());
      if (AtEnd()) return fields;
      const QChar c = text_.at(pos_++);
      if (c == separator_) continue;
      if (c == u'\r' && !AtEnd() && text_.at(pos_) == u'\n') ++pos_;
      return fields;  // a line break
    }
  }

 private:
  bool EndsField(QChar c) const { return c == separator_ || c == u'\r' || c == u'\n'; }

  QString Field() {
    if (!AtEnd() && text_.at(pos_) == kQuote && separator_ != kQuote) return QuotedField();
    const qsizetype start = pos_;
    while (!AtEnd() && !EndsField(text_.at(pos_))) ++pos_;
    return text_.mid(start, pos_ - start);
  }

  // From the opening quote to its closing one; text after the closing quote up to the field's
  // end is kept as it stands.
  QString QuotedField() {
    QString value;
    ++pos_;
    while (!AtEnd()) {
      const QChar c = text_.at(pos_++);
      if (c != kQuote) {
        value += c;
        continue;
      }
      if (!AtEnd() && text_.at(pos_) == kQuote) {
        value += kQuote;
        ++pos_;
        continue;
      }
      break;
    }
    const qsizetype start = pos_;
    while (!AtEnd() && !EndsField(text_.at(pos_))) ++pos_;
    return value + text_.mid(start, pos_ - start);
  }

  const QString& text_;
  const QChar separator_;
  qsizetype pos_ = 0;
};

}  // namespace

TCsvText ReadCsv(const QString& Text, QChar Separator) {
  TCsvText csv;
  TCsvScanner scanner(Text, Separator);
  if (scanner.AtEnd()) return csv;
  csv.Header = scanner.Record();
  while (!scanner.AtEnd()) csv.Records.append(scanner.Record());
  return csv;
}

}  // namespace zr::builtins
