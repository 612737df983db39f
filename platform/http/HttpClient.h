// An HTTP client object that keeps the cookies its servers set, shared by
// every transfer made through it (from any thread).
#pragma once

#include <memory>

#include "platform/http/HttpGet.h"
#include "platform/http/HttpPost.h"

namespace zr::http {

class CookieJar;

class HttpClient final {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // As HttpPost/HttpGet, sending and keeping this client's cookies.
  HttpPostResult Post(HttpPostRequest request);
  HttpGetResult Get(HttpGetRequest request);

 private:
  std::shared_ptr<CookieJar> jar_;
};

}  // namespace zr::http
