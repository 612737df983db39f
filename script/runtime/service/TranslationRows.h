// The translation rows of a service object's database: languages in use, waiting rows.
#pragma once

#include "script/runtime/service/host/Translation.h"

namespace zr::runtime {

class TServerObjectLight;

class TTranslationRows final : public ITranslationRows {
 public:
  explicit TTranslationRows(TServerObjectLight& Object) : object_(Object) {}
  QStringList ActiveLanguageCodes() override;
  // The word is a bound parameter: a script's text never becomes SQL.
  bool HasRow(const QString& NativeWord, const QString& LangCode) override;
  void AddRow(const QString& NativeWord, const QString& LangCode) override;

 private:
  TServerObjectLight& object_;
};

}  // namespace zr::runtime
