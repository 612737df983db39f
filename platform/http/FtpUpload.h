// One blocking FTP upload that appends a file's bytes to a remote file, plain or with explicit
// TLS on the control and data channels.
#pragma once

#include <QByteArray>
#include <QString>

namespace zr::http {

struct FtpUploadRequest {
  QString Host;
  int Port = 21;
  QByteArray UserName;
  QByteArray Password;  // secret: never logged
  QString RemoteName;   // relative to the login folder
  QByteArray Data;      // sent unchanged (binary transfer)
  bool Passive = true;  // else the server connects back (never under TLS)
  bool Tls = false;     // AUTH TLS, then private data connections
};

struct FtpUploadResult {
  bool Ok = false;
  QString Error;
};

// APPE: an existing remote file grows, a missing one is made. TLS 1.2 or later with certificate
// and host-name verification. Never throws.
FtpUploadResult FtpUpload(const FtpUploadRequest& request);

}  // namespace zr::http
