// The airtime service's request envelope (login, time stamp, signature, the request's own
// elements) and the reading of its XML answers. Pure, for tests and fuzzing.
#pragma once

#include <QDateTime>
#include <QString>

namespace zr::builtins {

// The local moment as 14 digits, year to second.
QString AirtimeStamp(const QDateTime& Moment);

// MD5 of Login + Token + Stamp as 32 lower-case hexadecimal digits; the token never travels.
QString AirtimeSignature(const QString& Login, const QString& Token, const QString& Stamp);

// "<xml><login>…</login><key>…</key><md5>…</md5>" + Elements + "</xml>", the login escaped.
QString AirtimeEnvelope(const QString& Login, const QString& Token, const QString& Stamp,
                        const QString& Elements);

// The number-information request's own elements for the full number.
QString NumberInfoElements(const QString& Destination);

// The top-up request's own elements; texts escaped.
QString TopUpElements(const QString& HolderName, const QString& Destination,
                      const QString& Product);

// The text after the first start tag of exactly that name up to the next "<"; "" without it.
QString AirtimeNode(const QString& Answer, const QString& Name);

}  // namespace zr::builtins
