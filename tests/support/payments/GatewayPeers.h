// The outside gateways of the payment services as loopback fakes, each recording method, path,
// headers in order and body, with scripted replies: the card portal, operator 37's wallet and
// the subscription gateway (production and test ports) over TLS from a test CA; operator 36's
// status gateway, the API switch and the platform's script endpoint in plain http.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/settings/Settings.h"
#include "tests/support/TestCa.h"
#include "tests/support/net/FakeHttpPeer.h"

namespace zr::payments::test {

class GatewayPeers {
 public:
  zr::test::TestCa Ca;
  zr::test::FakeHttpPeer Card{&Ca}, Wallet{&Ca}, SubscriptionProduction{&Ca}, SubscriptionTest{&Ca};
  zr::test::FakeHttpPeer Status, Switch, Platform;

  // Starts every peer and points the gateway settings at them; false when one cannot start.
  bool Start() {
    if (!Ca.Ok()) return false;
    for (zr::test::FakeHttpPeer* peer :
         {&Card, &Wallet, &SubscriptionProduction, &SubscriptionTest, &Status, &Switch, &Platform})
      if (!peer->Start()) return false;
    settings::Settings& s = settings::Settings::instance();
    s.SetDeployment(QString::fromLatin1(settings::kExtraCaFile), Ca.CaFile());
    s.SetDeployment(QStringLiteral("CardPortalUrl"), Card.Url(QString()));
    s.SetDeployment(QStringLiteral("Operator37ApiUrl"), Wallet.Url(QString()));
    s.SetDeployment(QStringLiteral("Operator36StatusUrl"), Status.Url(QString()));
    s.SetDeployment(QStringLiteral("SubscriptionGatewayHost"), QStringLiteral("127.0.0.1"));
    s.SetDeployment(QStringLiteral("SubscriptionProductionPort"),
                    QString::number(SubscriptionProduction.Port()));
    s.SetDeployment(QStringLiteral("SubscriptionTestPort"),
                    QString::number(SubscriptionTest.Port()));
    s.SetDeployment(QStringLiteral("ApiSwitchHost"), QStringLiteral("127.0.0.1"));
    s.SetDeployment(QStringLiteral("ApiSwitchPort"), QString::number(Switch.Port()));
    s.SetDeployment(QStringLiteral("ScriptEndpointBase"), Platform.Url(QString()));
    s.SetDeployment(QStringLiteral("GatewayReadTimeOutMs"), QStringLiteral("10000"));
    return true;
  }

  static zr::test::FakeHttpReply Answer(const QByteArray& Body, int Status = 200) {
    zr::test::FakeHttpReply reply;
    reply.Status = Status;
    reply.Body = Body;
    return reply;
  }
};

}  // namespace zr::payments::test
