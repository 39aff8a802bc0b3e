/*
 * Tests the HTTP client against a real server on the loopback address, over plain HTTP and over
 * HTTPS with certificates made on the spot. A request is carried out away from the frame thread,
 * and its answer is handed over only while the context steps; the tests therefore pump frames
 * until a task is done. Downloads are also checked on disk: the target appears whole or not at
 * all, and no temp file remains.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "test_support.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using platform_test::pumpUntilDone;
using platform_test::TempDir;

namespace {

// Yields 0, 7, 14 and so on, wrapping at 251 (index 36 gives 252 % 251 = 1). It repeats every 251
// bytes, which doesn't line up with power-of-two buffers, so a lost or swapped block changes the
// content.
std::string pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 % 251);
  return s;
}

// A real server on 127.0.0.1 in its own thread. The slow route waits until
// the server shuts down, so no test leaves a handler sleeping.
class LoopbackServer {
 public:
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme = "http")
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    // Routes are registered before the listening thread starts, so no request can meet a
    // half-built table.
    auto& s = *server_;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello world", "text/plain"); });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      std::string b(256, '\0');
      // Every byte value once, including zero and those above 127, to catch text handling or sign
      // errors.
      for (int i = 0; i < 256; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>(i);
      res.set_content(b, "application/octet-stream");
    });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("broken", "text/plain");
    });
    s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      // Waits for closing_, not for a fixed time; the 20 seconds are only an upper bound.
      gate_.wait_for(lock, std::chrono::seconds(20), [this] { return closing_; });
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      // 2 MiB with a length in the header, so a client can know the size before the body arrives.
      res.set_content(pattern(2 << 20), "application/octet-stream");
    });
    s.Get("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
      // The same 2 MiB without a length, so the limit can only be noticed while receiving. 32
      // parts of 64 KiB are sent; the one at offset 31 * 65536 reaches 2 MiB and ends the body.
      // Each part starts the pattern afresh, so the whole is not pattern(2 << 20).
      res.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
        std::string part = pattern(64 << 10);
        sink.write(part.data(), part.size());
        if (offset + part.size() >= (2u << 20)) sink.done();
        return true;
      });
    });
    s.Get("/video", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(pattern(300 << 10), "video/mp4");
    });
    // Announces 100000 bytes, sends half, then drops the connection.
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(100000, "video/mp4", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        // Parts go out at offsets 0 to 40000; at 50000, returning false makes httplib give up the
        // response.
        if (offset >= 50000) return false;
        std::string part = pattern(10000);
        sink.write(part.data(), part.size());
        return true;
      });
    });
    // Binding here, before the thread starts, means the port is known to url() as soon as the
    // constructor returns.
    port_ = s.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is a no-op until the server runs, so the destructor could
    // otherwise leave the thread in accept() for good.
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // The slow handlers must be released before the server is stopped and joined, or the join would
  // wait for them. The flag is set under the mutex so that a handler can't miss the wake-up
  // between testing it and going to sleep.
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    gate_.notify_all();
    server_->stop();
    thread_.join();
  }

  std::string url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme_, port_, path);
  }
  int port() const { return port_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable gate_;
  bool closing_ = false;
};

// A port on which nothing listens.
int closedPort() {
  // Binding to port 0 lets the system pick a free port, which getsockname reads back. The socket
  // never listens and is closed again, so a connection to that port is refused.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

class HttpTest : public ::testing::Test {
 protected:
  // Steps frames until the answer is there. If none comes, the failure is recorded and an empty
  // result returned, so get() is not called on an unfinished task.
  HttpResult fetch(HttpRequest r) {
    auto task = client.get(std::move(r));
    EXPECT_TRUE(pumpUntilDone(ctx, task)) << "no answer handed over";
    return task.done() ? task.get() : HttpResult{};
  }
  HttpResult fetch(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return fetch(r);
  }

  // Members are destroyed in reverse order, so the client ends before the server it talks to and
  // before the context it was built on.
  engine::Context ctx;
  LoopbackServer server{std::make_unique<httplib::Server>()};
  HttpClient client{ctx};
  TempDir dir;
};

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(HttpTest, TextAndBytesArrive) {
  HttpResult text = fetch(server.url("/hello"));
  EXPECT_TRUE(text.ok());
  EXPECT_EQ(text.status, 200);
  EXPECT_EQ(text.body, "hello world");
  EXPECT_TRUE(text.error.empty());

  HttpResult bytes = fetch(server.url("/bytes"));
  ASSERT_TRUE(bytes.ok());
  ASSERT_EQ(bytes.bytes().size(), 256u);
  for (std::size_t i = 0; i < 256; ++i) ASSERT_EQ(bytes.bytes()[i], i);
}

TEST_F(HttpTest, HttpErrorStatusesAreHttpErrors) {
  struct Case {
    const char* path;
    long status;
  };
  // The server did answer, so these count as HTTP errors and not network errors, and the error
  // text must name the status.
  for (Case c : {Case{"/missing", 404}, Case{"/fail", 500}}) {
    HttpResult r = fetch(server.url(c.path));
    EXPECT_TRUE(r.isHttpError()) << c.path;
    EXPECT_FALSE(r.ok()) << c.path;
    EXPECT_EQ(r.status, c.status) << c.path;
    EXPECT_NE(r.error.find(std::to_string(c.status)), std::string::npos) << r.error;
  }
}

TEST_F(HttpTest, RefusedConnectionIsANetworkError) {
  HttpResult r = fetch(fmt::format("http://127.0.0.1:{}/hello", closedPort()));
  EXPECT_TRUE(r.isNetworkError());
  // No response arrived, so there is no status to report.
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
  EXPECT_FALSE(r.timedOut);
}

TEST_F(HttpTest, SlowServerTimesOut) {
  HttpRequest r;
  r.url = server.url("/slow");
  // Far below the 20 seconds the route may wait, so the client's own timeout has to end the
  // request.
  r.timeoutSeconds = 0.3;
  HttpResult res = fetch(r);
  EXPECT_TRUE(res.isNetworkError());
  EXPECT_TRUE(res.timedOut);
  EXPECT_FALSE(res.error.empty());
}

TEST_F(HttpTest, BodyOverTheLimitFails) {
  for (const char* path : {"/big", "/bigchunked"}) {
    HttpRequest r;
    r.url = server.url(path);
    // Half of what either route sends. The two paths cover a size announced up front and one found
    // out only while reading.
    r.maxBytes = 1 << 20;
    HttpResult res = fetch(r);
    EXPECT_TRUE(res.isNetworkError()) << path;
    EXPECT_TRUE(res.tooLarge) << path;
    EXPECT_NE(res.error.find("larger than"), std::string::npos) << res.error;
  }
  HttpRequest fits;
  fits.url = server.url("/big");
  // Exactly the size of the body: the limit itself is still allowed.
  fits.maxBytes = 2 << 20;
  EXPECT_TRUE(fetch(fits).ok());
}

TEST_F(HttpTest, ResultIsHandedOverOnTheFrameThreadOnly) {
  auto task = client.get(server.url("/hello"));
  // Without frames the answer waits in the context's queue.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(task.done());
  // A request counts as in flight until its result is handed over, not merely until the transfer
  // ends.
  EXPECT_EQ(client.inFlight(), 1);
  ASSERT_TRUE(pumpUntilDone(ctx, task));
  EXPECT_EQ(task.get().body, "hello world");
  EXPECT_EQ(client.inFlight(), 0);
}

namespace {
// Takes the URL by value because the coroutine lives on after the call that made it. The two
// pointers must stay valid until it finishes; finished is set last, so the body is in place once
// it is true.
engine::Routine fetchInRoutine(HttpClient& c, std::string url, std::string* out, bool* finished) {
  auto result = co_await c.get(std::move(url));
  *out = result.body;
  *finished = true;
}
}  // namespace

TEST_F(HttpTest, RoutineAwaitsTheAnswer) {
  std::string body;
  bool finished = false;
  ctx.scheduler().start(nullptr, fetchInRoutine(client, server.url("/hello"), &body, &finished));
  // A deadline turns a lost answer into a failed check instead of an endless loop.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (!finished && std::chrono::steady_clock::now() < end) {
    ctx.step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(body, "hello world");
}

TEST_F(HttpTest, DownloadLandsWholeUnderItsName) {
  // The folder "videos" doesn't exist beforehand; the download must create it.
  auto target = dir / "videos" / "alpha.mp4";
  auto task = client.download(server.url("/video"), target);
  ASSERT_TRUE(pumpUntilDone(ctx, task));
  const HttpResult& r = task.get();
  ASSERT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.file, target);
  // The content goes to the file alone and isn't also kept in memory.
  EXPECT_TRUE(r.body.empty());
  EXPECT_EQ(readAll(target), pattern(300 << 10));
  EXPECT_EQ(dir.list("videos"), std::vector<std::string>{"alpha.mp4"});
}

TEST_F(HttpTest, FailedDownloadsLeaveNothingBehind) {
  // One transfer breaks off halfway; the other two arrive complete but with an error status, and
  // their error pages must not be saved as the video.
  for (const char* path : {"/cut", "/missing", "/fail"}) {
    auto target = dir / "cut.mp4";
    auto task = client.download(server.url(path), target);
    ASSERT_TRUE(pumpUntilDone(ctx, task));
    EXPECT_FALSE(task.get().ok()) << path;
    EXPECT_FALSE(task.get().error.empty()) << path;
    EXPECT_TRUE(dir.list().empty()) << path << ": " << (dir.list().empty() ? "" : dir.list().front());
  }
}

TEST_F(HttpTest, FailedDownloadKeepsTheOldFile) {
  auto target = dir / "alpha.mp4";
  // Half of the new video arrives before the cut, so this would fail if the download wrote
  // straight into the target.
  ASSERT_TRUE(engine::writeFileAtomic(target, "old video"));
  auto task = client.download(server.url("/cut"), target);
  ASSERT_TRUE(pumpUntilDone(ctx, task));
  EXPECT_TRUE(task.get().isNetworkError());
  EXPECT_EQ(readAll(target), "old video");
  EXPECT_EQ(dir.list(), std::vector<std::string>{"alpha.mp4"});
}

TEST_F(HttpTest, OnlyHttpSchemesAreFetched) {
  // A client that honoured this scheme would return a local file as if it were a web answer.
  HttpResult r = fetch("file:///etc/passwd");
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.body.empty());
}

// --- HTTPS against a throw-away certificate authority ----------------------------

namespace {

// Makes a CA and a server certificate for 127.0.0.1 signed by it.
bool makeCertificates(const std::filesystem::path& d) {
  std::string cmd = fmt::format(
      "(cd '{}'"
      " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout ca.key -out ca.pem"
      " -days 2 -subj '/CN=Throwaway Test CA' -addext 'basicConstraints=critical,CA:TRUE'"
      " -addext 'keyUsage=critical,keyCertSign,cRLSign'"
      " && openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key -out server.csr"
      " -subj '/CN=localhost'"
      " && printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\\nbasicConstraints=CA:FALSE\\n"
      "extendedKeyUsage=serverAuth\\n' > ext.cnf"
      " && openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 2"
      " -extfile ext.cnf) > /dev/null 2>&1",
      d.string());
  // Zero means that each step of the chain succeeded; a missing openssl also ends up as false.
  return std::system(cmd.c_str()) == 0;
}

}  // namespace

class HttpsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so fetchWith() never meets a null
    // server.
    ASSERT_TRUE(makeCertificates(certs.path()));
    server = std::make_unique<LoopbackServer>(
        std::make_unique<httplib::SSLServer>((certs / "server.pem").c_str(), (certs / "server.key").c_str()),
        "https");
  }

  // Uses a client of its own for each call, since the options are given at construction. The
  // result is returned by value and so outlives that client.
  HttpResult fetchWith(engine::HttpOptions options) {
    HttpClient c(ctx, std::move(options));
    auto task = c.get(server->url("/hello"));
    EXPECT_TRUE(pumpUntilDone(ctx, task));
    return task.done() ? task.get() : HttpResult{};
  }

  engine::Context ctx;
  TempDir certs;
  std::unique_ptr<LoopbackServer> server;
};

TEST_F(HttpsTest, TrustedAuthoritySucceeds) {
  engine::HttpOptions o;
  // Names the authority that signed the server's certificate, so the chain can be verified.
  o.caBundle = (certs / "ca.pem").string();
  HttpResult r = fetchWith(o);
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.body, "hello world");
}

TEST_F(HttpsTest, UntrustedAuthorityIsRefused) {
  HttpResult r = fetchWith({});  // the system's authorities only
  EXPECT_TRUE(r.isNetworkError());
  // Verification comes before the request, so not even the body of an otherwise good answer may
  // get through.
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST_F(HttpTest, ClosingTheClientAbandonsTransfersAndTheirTempFiles) {
  // Declared outside the block so that it outlives the client and can be examined afterwards.
  engine::Task<HttpResult> task;
  {
    HttpClient shortLived(ctx);
    task = shortLived.download(server.url("/slow"), dir / "never.mp4");
    // Let the worker start the transfer and open its temp file.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dir.list().empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Proves that a transfer was really under way; otherwise the empty folder at the end would
    // show nothing.
    EXPECT_EQ(dir.list().size(), 1u);
  }
  // Gives an answer that was already queued the chance to be delivered. The task must stay
  // unfinished even so.
  for (int i = 0; i < 5; ++i) ctx.step(1.0f / 60.0f);
  EXPECT_FALSE(task.done());
  EXPECT_TRUE(dir.list().empty());
}
