// A protocol double for terminal screens: it keeps every screen sent to the terminal and filters
// text screens with the real USSD filter.
#pragma once

#include <QStringList>

#include "script/interpreter/RuntimeServices.h"
#include "script/runtime/protocol/UssdText.h"
#include "script/services/TextProtocol.h"

namespace zr::builtins::test {

// Keeps every screen sent to the terminal; the USSD filter is the real one.
class ScreenProtocol final : public interp::IServiceProtocol, public ITextProtocol {
 public:
  QString CreateGuidZR2() override { return QStringLiteral("guid"); }
  QString ZRScriptCommentsFilter(const QString& s) override { return s; }
  QString USSD_NEXT(interp::TUssdMenu&, bool) override { return QStringLiteral("01.Next"); }
  bool SendUSSD(const QString&, const QString&, const QString&, const QString& msg, int, int,
                const QString&) override {
    screens.append(msg);
    return true;
  }
  QString MySQL_Str_Compatible(const QString& s) override { return s; }
  QString Strip_Tags(const QString& s) override { return s; }
  QString SizeToStr(qint64 size) override { return QString::number(size); }
  QString MinifyString2(const QString& s, const QString&) override { return s; }
  int StringOccurrences(const QString& sub, const QString& text) override {
    return int(text.count(sub));
  }
  QString USSDStringFilter(const QString& s) override {
    return runtime::UssdFilterText(s, QChar(u'\x1f'));
  }
  QString GetURLFileName(const QString& url, const QString&) override { return url; }
  QString StringReplaceZR(const QString& s, const QString&, const QString&, const QString&,
                          bool) override {
    return s;
  }
  QString UnicodeToFrenchCaracters(const QString& s) override { return s; }
  QString HtmlToFrenchCaracters(const QString& s) override { return s; }
  QString GetDateTime() const override { return QStringLiteral("12/12/2026 10:00:00"); }
  int GetIDDate() const override { return 740000; }
  qint64 GetIDDateTime() const override { return idDateTime; }

  QStringList screens;
  qint64 idDateTime = 1000000;  // the pinned clock
};

}  // namespace zr::builtins::test
