// The protocol object's text helpers the text built-ins pass their arguments to. The protocol
// object implements this beside IServiceProtocol; bodies reach it through the run's service object.
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class ITextProtocol {
 public:
  virtual ~ITextProtocol() = default;
  virtual QString MySQL_Str_Compatible(const QString& Str) = 0;
  virtual QString Strip_Tags(const QString& Str) = 0;
  virtual QString SizeToStr(qint64 Size) = 0;
  virtual QString MinifyString2(const QString& Str, const QString& Kind) = 0;
  virtual int StringOccurrences(const QString& Substring, const QString& Text) = 0;
  virtual QString USSDStringFilter(const QString& InputString) = 0;
  virtual QString GetURLFileName(const QString& Url, const QString& Delimiter) = 0;
  virtual QString StringReplaceZR(const QString& Source, const QString& OldPattern,
                                  const QString& NewPattern, const QString& Encoding,
                                  bool ReplaceAll) = 0;
  virtual QString UnicodeToFrenchCaracters(const QString& Str) = 0;
  virtual QString HtmlToFrenchCaracters(const QString& Str) = 0;
};

// The run's text helpers; raises EZRException when the run has no service object or its
// protocol object has none (the body's exception form reports it).
ITextProtocol& TextProtocolOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
