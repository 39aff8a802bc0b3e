/*
 * Runs HTTP GET transfers on one worker thread per client through libcurl's multi interface and
 * hands each outcome back through Context::post. A request becomes a job that waits in a
 * mutex-guarded queue, is started by the worker, gathers its body in the write callback and ends
 * as a result that resolves the caller's task. Errors found before a transfer starts take the same
 * way back. On shutdown the worker must be joined before the multi handle is freed.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/context/context.h"
#include "engine/context/context_static.h"
#include "engine/platform/files.h"

namespace engine {

namespace {

ContextStatic<std::shared_ptr<HttpClient>> g_http;

// libcurl keeps raw pointers into a job (the write target and the error buffer), so jobs live
// behind unique_ptr: the address holds while ownership moves from queue to active.
struct Job {
  HttpRequest request;
  Task<HttpResult> task;
  CURL* easy = nullptr;
  std::string body;
  std::optional<PendingFile> file;
  std::string fileError;
  std::uint64_t received = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  Job& job = *static_cast<Job*>(user);
  std::size_t len = size * count;
  // The limit itself is allowed: with maxBytes 100 and 90 received, a chunk of 10 passes and one
  // of 11 aborts.
  if (job.received + len > job.request.maxBytes) {
    job.tooLarge = true;
    return 0;  // aborts the transfer
  }
  job.received += len;
  if (job.file) {
    long status = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    // A download stores the body of a 2xx answer alone. An error page is counted and dropped, and
    // returning its full length lets the transfer end normally, so finish can report the status.
    if (status >= 200 && status < 300) {
      if (Status s = job.file->write(data, len); !s) {
        job.fileError = s.error;
        return 0;
      }
    }
    return len;
  }
  job.body.append(data, len);
  return len;
}

// Gives curl a time-out of 1 to 2000000000 ms. Zero would mean no limit or curl's own default, so
// 0, negatives and NaN become 1; 0.0004 s also gives 1, 2.5 s gives 2500, and the cap fits a
// 32-bit long.
long toMillis(double seconds) {
  if (!(seconds > 0)) return 1;
  double ms = seconds * 1000.0;
  return ms > 2.0e9 ? 2000000000L : static_cast<long>(ms < 1 ? 1 : ms);
}

}  // namespace

struct HttpClient::Impl {
  Context& ctx;
  HttpOptions options;
  CURLM* multi = nullptr;
  std::thread worker;
  // Guards queue alone; active and the easy handles belong to the worker thread.
  mutable std::mutex mutex;
  std::deque<std::unique_ptr<Job>> queue;
  std::vector<std::unique_ptr<Job>> active;
  std::atomic<bool> stopping{false};
  // Shared with the posted hand-overs, which may run after the client is gone.
  std::shared_ptr<std::atomic<int>> inFlight = std::make_shared<std::atomic<int>>(0);

  Impl(Context& c, HttpOptions o) : ctx(c), options(std::move(o)) {}

  void run() {
    while (!stopping.load()) {
      std::deque<std::unique_ptr<Job>> fresh;
      {
        std::lock_guard lock(mutex);
        fresh.swap(queue);
      }
      for (auto& job : fresh) begin(std::move(job));

      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // finish removes the handle, which invalidates msg, so the handle and the code are passed
        // by value.
        finish(msg->easy_handle, msg->data.result);
      }
      // Sleeps until socket activity, a wake-up or 500 ms. curl remembers a wake-up sent before
      // the poll begins, so a job queued just after the swap is not left waiting.
      curl_multi_poll(multi, nullptr, 0, 500, nullptr);
    }
    for (auto& job : active) {
      curl_multi_remove_handle(multi, job->easy);
      curl_easy_cleanup(job->easy);
    }
    active.clear();  // pending files are removed with their jobs
  }

  // Creates the temp file first, so a target that cannot be created costs no network traffic. Each
  // early return moves the job into fail, and a pending file goes with it.
  void begin(std::unique_ptr<Job> job) {
    const HttpRequest& r = job->request;
    if (!r.downloadTo.empty()) {
      if (r.downloadTo.filename().empty()) return fail(std::move(job), HttpResult::Outcome::FileError,
                                                       "download target has no file name");
      auto pending = PendingFile::create(r.downloadTo);
      if (!pending) return fail(std::move(job), HttpResult::Outcome::FileError, pending.error());
      job->file.emplace(std::move(pending).value());
    }
    CURL* e = curl_easy_init();
    if (!e) return fail(std::move(job), HttpResult::Outcome::NetworkError, "cannot create a transfer");
    job->easy = e;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMillis(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(std::min(r.connectTimeoutSeconds, r.timeoutSeconds)));
    // Lets curl refuse a body whose declared length is over the limit; onData catches one that
    // declares none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caBundle.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caBundle.c_str());
    curl_easy_setopt(e, CURLOPT_USERAGENT, options.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, job.get());
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      curl_easy_cleanup(e);
      job->easy = nullptr;
      return fail(std::move(job), HttpResult::Outcome::NetworkError, "cannot start the transfer");
    }
    active.push_back(std::move(job));
  }

  void finish(CURL* easy, CURLcode code) {
    auto it = std::find_if(active.begin(), active.end(), [&](auto& j) { return j->easy == easy; });
    if (it == active.end()) return;
    std::unique_ptr<Job> job = std::move(*it);
    active.erase(it);
    curl_multi_remove_handle(multi, easy);

    HttpResult r;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    const std::string& url = job->request.url;
    if (code == CURLE_OK) {
      if (r.status >= 200 && r.status < 300) {
        r.outcome = HttpResult::Outcome::Success;
      } else {
        r.outcome = HttpResult::Outcome::HttpError;
        r.error = fmt::format("HTTP {} from {}", r.status, url);
      }
    } else {
      r.outcome = HttpResult::Outcome::NetworkError;
      r.timedOut = code == CURLE_OPERATION_TIMEDOUT;
      // An abort by onData arrives as a plain write error, so the job's own fields tell an
      // oversized body from a failed file write.
      r.tooLarge = job->tooLarge || code == CURLE_FILESIZE_EXCEEDED;
      if (r.tooLarge) {
        r.error = fmt::format("{}: the body is larger than {} bytes", url, job->request.maxBytes);
      } else if (!job->fileError.empty()) {
        r.outcome = HttpResult::Outcome::FileError;
        r.error = job->fileError;
      } else {
        const char* detail = job->errorBuffer[0] ? job->errorBuffer : curl_easy_strerror(code);
        r.error = fmt::format("{}: {}", url, detail);
      }
    }
    curl_easy_cleanup(easy);
    job->easy = nullptr;

    if (job->file) {
      if (r.ok()) {
        // The commit can still turn a finished transfer into a FileError, so r.file is set after
        // it.
        if (Status s = job->file->commit(); !s) {
          r.outcome = HttpResult::Outcome::FileError;
          r.error = s.error;
        } else {
          r.file = job->request.downloadTo;
        }
      } else {
        job->file->discard();
      }
    } else {
      r.body = std::move(job->body);
    }
    deliver(std::move(job), std::move(r));
  }

  void fail(std::unique_ptr<Job> job, HttpResult::Outcome outcome, std::string error) {
    HttpResult r;
    r.outcome = outcome;
    r.error = fmt::format("{}: {}", job->request.url, error);
    deliver(std::move(job), std::move(r));
  }

  // The lambda captures copies and not this, since it may run after Impl is gone. The count drops
  // after resolve, so inFlight() still includes the request while the task is being resolved.
  void deliver(std::unique_ptr<Job> job, HttpResult r) {
    ctx.post([counter = inFlight, task = job->task, result = std::move(r)]() mutable {
      task.resolve(std::move(result));
      counter->fetch_sub(1);
    });
  }
};

HttpClient::HttpClient(Context& ctx, HttpOptions options) {
  if (options.userAgent.empty()) options.userAgent = ctx.definition().appName;
  impl_ = std::make_unique<Impl>(ctx, std::move(options));
  // curl's global set-up must come before curl_multi_init, and multi must be set before the worker
  // starts to use it.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  impl_->multi = curl_multi_init();
  impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

HttpClient::~HttpClient() {
  // Set before the wake-up, so that the worker sees the flag when it leaves the poll.
  impl_->stopping.store(true);
  curl_multi_wakeup(impl_->multi);
  impl_->worker.join();
  curl_multi_cleanup(impl_->multi);
}

Task<HttpResult> HttpClient::get(HttpRequest request) {
  auto job = std::make_unique<Job>();
  job->request = std::move(request);
  // Copied before the job enters the queue, because from then on the worker may finish and destroy
  // it. The counter is raised early too, so a quick hand-over cannot lower it first.
  Task<HttpResult> task = job->task;
  impl_->inFlight->fetch_add(1);
  {
    std::lock_guard lock(impl_->mutex);
    impl_->queue.push_back(std::move(job));
  }
  curl_multi_wakeup(impl_->multi);
  return task;
}

Task<HttpResult> HttpClient::get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return get(std::move(r));
}

Task<HttpResult> HttpClient::download(std::string url, std::filesystem::path target) {
  HttpRequest r;
  r.url = std::move(url);
  r.downloadTo = std::move(target);
  return get(std::move(r));
}

int HttpClient::inFlight() const { return impl_->inFlight->load(); }

HttpClient& http() {
  auto& slot = g_http.get();
  // The slot is also empty after setHttpClient(nullptr), and the next call then makes a new
  // client.
  if (!slot) slot = std::make_shared<HttpClient>(Context::current());
  return *slot;
}

void setHttpClient(std::shared_ptr<HttpClient> client) { g_http = std::move(client); }

}  // namespace engine
