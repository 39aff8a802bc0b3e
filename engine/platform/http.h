#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/time/task.h"

namespace engine {

class Context;

struct HttpRequest {
  std::string url;  // http or https
  double timeoutSeconds = 30;         // the whole exchange
  double connectTimeoutSeconds = 10;
  std::uint64_t maxBytes = 64ull << 20;  // a longer body fails
  // When set, the body goes to this file instead of memory: into a temp file
  // beside it, renamed onto it only once the whole body has arrived.
  std::filesystem::path downloadTo;
};

struct HttpResult {
  enum class Outcome {
    Success,       // a 2xx answer
    NetworkError,  // no answer: unreachable, refused, time-out, TLS, cut off, too large
    HttpError,     // an answer with another status
    FileError,     // the download could not be written
  };
  Outcome outcome = Outcome::NetworkError;
  long status = 0;      // 0 when no answer came
  std::string body;     // text or bytes (an error page too); empty for downloads
  std::string error;    // why it failed; empty on success
  std::filesystem::path file;  // a completed download
  bool timedOut = false;
  bool tooLarge = false;

  bool ok() const { return outcome == Outcome::Success; }
  bool isNetworkError() const { return outcome == Outcome::NetworkError; }
  bool isHttpError() const { return outcome == Outcome::HttpError; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
  }
};

struct HttpOptions {
  // A PEM file of the certificate authorities to trust instead of the
  // system's (tests use a throw-away one). Certificates are always checked.
  std::string caBundle;
  std::string userAgent;  // empty: the context's app name
};

// HTTP GET on a worker thread. Each request's result is handed to the frame
// thread (Context::post) and resolves its task there, so a routine can
// co_await it. Destroying the client abandons what is still in flight.
class HttpClient {
 public:
  explicit HttpClient(Context& ctx, HttpOptions options = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  Task<HttpResult> get(HttpRequest request);
  Task<HttpResult> get(std::string url);
  Task<HttpResult> download(std::string url, std::filesystem::path target);

  // Requests not yet handed back to the frame thread.
  int inFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The client of the current context (made on first use).
HttpClient& http();
void setHttpClient(std::shared_ptr<HttpClient> client);

}  // namespace engine
