// The airtime service (HTTPS from a test CA) and the bank gateway and API switch (loopback
// http) as recording fakes, with the airtime settings pointed at them.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QString>

#include "platform/settings/Settings.h"
#include "tests/support/TestCa.h"
#include "tests/support/net/FakeHttpPeer.h"

namespace zr::builtins::test {

class AirtimePeers {
 public:
  zr::test::TestCa Ca;
  zr::test::FakeHttpPeer Service{&Ca}, Bank, Switch;

  static constexpr auto kServicePath = "/cgi-bin/shop/topup";
  static constexpr auto kBankPath = "/ZR/UBA";
  static constexpr auto kSwitchPath = "/ZR/WORLDVOICE/api_topup";
  static constexpr auto kVasUrl = "http://vas.invalid:7181/vas/cameroon";
  static constexpr auto kRefundNumber = "237600000009";

  // Starts the peers and points every airtime setting at them; false when one cannot start.
  bool Start() {
    if (!Ca.Ok() || !Service.Start() || !Bank.Start() || !Switch.Start()) return false;
    settings::Settings& s = settings::Settings::instance();
    s.SetDeployment(QString::fromLatin1(settings::kExtraCaFile), Ca.CaFile());
    s.SetDeployment(QStringLiteral("AirtimeServiceUrl"), Service.Url(QString()));
    s.SetDeployment(QStringLiteral("AirtimeLogoHost"), QStringLiteral("logos.invalid"));
    s.SetDeployment(QStringLiteral("BankGatewayUrl"), Bank.Url(QString()));
    s.SetDeployment(QStringLiteral("VasPaymentUrl"), QString::fromLatin1(kVasUrl));
    s.SetDeployment(QStringLiteral("VasNamespace"), QStringLiteral("http://vas.invalid/ns"));
    s.SetDeployment(QStringLiteral("ApiSwitchUrl"), Switch.Url(QString()));
    s.SetDeployment(QStringLiteral("AirtimeRefundNumber"), QString::fromLatin1(kRefundNumber));
    return true;
  }
  ~AirtimePeers() {
    settings::Settings& s = settings::Settings::instance();
    for (const char* key : {"AirtimeServiceUrl", "AirtimeLogoHost", "BankGatewayUrl",
                            "VasPaymentUrl", "VasNamespace", "ApiSwitchUrl", "AirtimeRefundNumber"})
      s.SetDeployment(QString::fromLatin1(key), QString());
  }

  static zr::test::FakeHttpReply Answer(const QByteArray& Body, int Status = 200) {
    zr::test::FakeHttpReply reply;
    reply.Status = Status;
    reply.Body = Body;
    return reply;
  }

  // What the service checks of a request: its login, a 14-digit key and the MD5 over login,
  // token and key.
  static bool SignedRight(const QByteArray& Body, const QByteArray& Login = "zandorel_tx",
                          const QByteArray& Token = "527048276350") {
    const QString text = QString::fromUtf8(Body);
    const auto value = [&text](const char* tag) {
      const QRegularExpressionMatch m =
          QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(tag)).match(text);
      return m.hasMatch() ? m.captured(1).toUtf8() : QByteArray();
    };
    const QByteArray key = value("key");
    const QByteArray md5 =
        QCryptographicHash::hash(Login + Token + key, QCryptographicHash::Md5).toHex();
    return value("login") == Login && key.size() == 14 && value("md5") == md5;
  }
};

}  // namespace zr::builtins::test
