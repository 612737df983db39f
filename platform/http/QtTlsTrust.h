// The "ExtraCaFile" setting for Qt's TLS sockets: its authorities join Qt's default trust.
#pragma once

#include <QString>

namespace zr::http {

// Adds the certificates of CaFile (PEM) to the default TLS configuration of Qt. Empty name:
// nothing to do (true); false when the file holds no certificate.
bool TrustExtraCaInQt(const QString& CaFile);
// The same for the file the "ExtraCaFile" setting names; called once at start-up.
bool TrustExtraCaInQt();

}  // namespace zr::http
