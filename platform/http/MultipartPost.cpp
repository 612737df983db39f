// Multipart POST over libcurl's MIME API.
#include "platform/http/MultipartPost.h"

#include <QFile>
#include <QFileInfo>

#include "platform/http/CurlTransfer.h"

namespace zr::http {
namespace {

// Uploads one file with its text fields as a multipart form and reports progress on the way.
// MultipartPost checks the file, sets up the handle, has BuildForm assemble the parts and attaches
// the form before the transfer runs. OnProgress is called inside curl_easy_perform; it reaches the
// request through ProgressState and notes there whether the Abort flag ended the upload, which the
// result then takes over. Form, headers, sink and ProgressState must outlive the transfer.
struct ProgressState {
  const MultipartPostRequest* request = nullptr;
  bool aborted = false;
};

int OnProgress(void* data, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
  auto* state = static_cast<ProgressState*>(data);
  // Abort is tested before Progress is called, so the round that sees the flag reports nothing
  // more.
  if (state->request->Abort && state->request->Abort->load()) {
    state->aborted = true;
    return 1;
  }
  if (state->request->Progress) state->request->Progress(qint64(sent), qint64(total));
  return 0;
}

curl_mime* BuildForm(CURL* handle, const MultipartPostRequest& request) {
  curl_mime* mime = curl_mime_init(handle);
  curl_mimepart* file = curl_mime_addpart(mime);
  curl_mime_name(file, request.FileField.constData());
  // The file is read while the form is being sent, not here. libcurl copies the strings it is
  // given, so temporaries will do.
  curl_mime_filedata(file, QFile::encodeName(request.FilePath).constData());
  // Replaces the part's file name that curl_mime_filedata set from the locally encoded path with
  // the base name in UTF-8.
  curl_mime_filename(file, QFileInfo(request.FilePath).fileName().toUtf8().constData());
  curl_mime_type(file, request.FileType.constData());
  for (const auto& [name, value] : request.Fields) {
    curl_mimepart* field = curl_mime_addpart(mime);
    curl_mime_name(field, name.constData());
    // The explicit length lets a value contain zero bytes.
    curl_mime_data(field, value.constData(), size_t(value.size()));
  }
  return mime;
}

}  // namespace

MultipartPostResult MultipartPost(const MultipartPostRequest& request) {
  MultipartPostResult result;
  // A directory can be readable too, hence the second test.
  if (!QFileInfo(request.FilePath).isReadable() || !QFileInfo(request.FilePath).isFile()) {
    result.Error = QStringLiteral("cannot read the file");
    return result;
  }
  const curl::Handle handle = curl::NewHandle();
  if (!handle) {
    result.Error = QStringLiteral("HTTP client could not be created");
    return result;
  }
  curl::BodySink sink{&result.Body, curl::DefaultBodyLimit()};
  curl::SetCommonOptions(handle.get(), request.Url, request.ConnectTimeOutMs, &sink);
  curl::SetTrustAnchors(handle.get(), request.CaFile);
  const curl::Mime form(BuildForm(handle.get(), request));
  // "Expect:" off: the whole body goes at once.
  const curl::HeaderList headers(curl_slist_append(nullptr, "Expect:"));
  ProgressState progress{&request};
  curl_easy_setopt(handle.get(), CURLOPT_MIMEPOST, form.get());
  curl_easy_setopt(handle.get(), CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle.get(), CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(handle.get(), CURLOPT_FORBID_REUSE, 1L);
  curl::FollowRedirects(handle.get(), request.Url);
  curl_easy_setopt(handle.get(), CURLOPT_MAXREDIRS, request.MaxRedirects);
  // A redirected upload stays a POST with its body.
  curl_easy_setopt(handle.get(), CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
  curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &progress);
  const curl::Outcome outcome = curl::Finish(handle.get(), curl_easy_perform(handle.get()), sink);
  result.Ok = outcome.Ok;
  result.Aborted = progress.aborted;
  result.Status = outcome.Status;
  // For a stop through the flag libcurl would only report that a callback ended the transfer, so a
  // fixed text takes its place.
  result.Error = progress.aborted ? QStringLiteral("aborted") : outcome.Error;
  if (!result.Ok) result.Body.clear();
  return result;
}

}  // namespace zr::http
