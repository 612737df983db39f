// The cookies live in a libcurl share object; its locks make the transfers
// of several threads safe.
#include "platform/http/HttpClient.h"

#include <array>
#include <mutex>

#include "platform/http/CurlTransfer.h"

namespace zr::http {

// Gives every transfer of one HttpClient the same cookie store. Post and Get put the jar's pointer
// into their own copy of the request, and AttachCookies ties the curl handle to the share before
// the transfer runs. libcurl then calls Lock and Unlock around its use of the shared cookies, with
// the jar as context, so the jar must outlive the transfers that use it.
class CookieJar final {
 public:
  CookieJar() : share_(curl_share_init()) {
    if (!share_) return;
    curl_share_setopt(share_, CURLSHOPT_LOCKFUNC, &Lock);
    curl_share_setopt(share_, CURLSHOPT_UNLOCKFUNC, &Unlock);
    curl_share_setopt(share_, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
  }
  ~CookieJar() {
    if (share_) curl_share_cleanup(share_);
  }
  CookieJar(const CookieJar&) = delete;
  CookieJar& operator=(const CookieJar&) = delete;

  void Attach(CURL* handle) const {
    // Without a share the handle stays as it is: the transfer still runs, but joins no shared
    // cookies.
    if (!share_) return;
    curl_easy_setopt(handle, CURLOPT_SHARE, share_);
    curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");  // the cookie engine on, no file
  }

 private:
  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<CookieJar*>(self)->MutexFor(data).lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* self) {
    static_cast<CookieJar*>(self)->MutexFor(data).unlock();
  }
  std::mutex& MutexFor(curl_lock_data data) {
    // The remainder keeps the index inside the array; each kind below CURL_LOCK_DATA_LAST has its
    // own mutex.
    return locks_[static_cast<size_t>(data) % locks_.size()];
  }

  CURLSH* share_;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks_;
};

namespace curl {

void AttachCookies(CURL* handle, const CookieJar* jar) {
  if (jar) jar->Attach(handle);
}

}  // namespace curl

HttpClient::HttpClient() : jar_(std::make_shared<CookieJar>()) {}
HttpClient::~HttpClient() = default;

HttpPostResult HttpClient::Post(HttpPostRequest request) {
  request.Cookies = jar_.get();
  return HttpPost(request);
}

HttpGetResult HttpClient::Get(HttpGetRequest request) {
  request.Cookies = jar_.get();
  return HttpGet(request);
}

}  // namespace zr::http
