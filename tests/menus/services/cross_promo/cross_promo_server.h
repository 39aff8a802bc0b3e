#pragma once

#include <httplib.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cross_promo_test {

// The maker's content server on 127.0.0.1: list files under /lists/, videos
// under /videos/, and a plain-HTTP copy of the lists under /plain/ that the
// game must never ask for. It records what was asked and how many requests
// overlapped.
class PromoServer {
 public:
  PromoServer() {
    server_.Get(R"(/lists/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      serve(req, res, lists_, "text/plain");
    });
    server_.Get(R"(/plain/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      serve(req, res, lists_, "text/plain");
    });
    server_.Get(R"(/videos/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string name = req.matches[1];
      bool cut = false;
      {
        std::lock_guard lock(mutex_);
        cut = cutOff_.count(name) > 0;
      }
      if (!cut) return serve(req, res, videos_, "video/mp4");
      enter(req.path);
      // Announces the whole file, sends a third, then drops the connection.
      std::string body = videos_.count(name) ? videos_.at(name) : std::string(3000, 'v');
      std::size_t size = body.size();
      res.set_content_provider(size, "video/mp4", [body, size](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset >= size / 3) return false;
        sink.write(body.data() + offset, size / 3 - offset);
        return true;
      });
      leave();
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~PromoServer() {
    server_.stop();
    thread_.join();
  }
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  std::string url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  void list(const std::string& name, std::string body) {
    std::lock_guard lock(mutex_);
    lists_[name] = std::move(body);
  }
  void video(const std::string& name, std::string bytes) {
    std::lock_guard lock(mutex_);
    videos_[name] = std::move(bytes);
    cutOff_.erase(name);
  }
  void cutOff(const std::string& name) {
    std::lock_guard lock(mutex_);
    cutOff_[name] = true;
  }
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<std::string> videoRequests() const {
    std::vector<std::string> out;
    for (const std::string& r : requests())
      if (r.starts_with("/videos/")) out.push_back(r.substr(8));
    return out;
  }
  int mostAtOnce() const {
    std::lock_guard lock(mutex_);
    return mostAtOnce_;
  }

 private:
  void serve(const httplib::Request& req, httplib::Response& res, const std::map<std::string, std::string>& files,
             const char* type) {
    enter(req.path);
    // Long enough for a second request to overlap if the game sent one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string name = req.matches[1];
    {
      std::lock_guard lock(mutex_);
      auto it = files.find(name);
      if (it == files.end()) {
        res.status = 404;
        res.set_content("not here", "text/plain");
      } else {
        res.set_content(it->second, type);
      }
    }
    leave();
  }
  void enter(const std::string& path) {
    std::lock_guard lock(mutex_);
    requests_.push_back(path);
    mostAtOnce_ = std::max(mostAtOnce_, ++atOnce_);
  }
  void leave() {
    std::lock_guard lock(mutex_);
    --atOnce_;
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> lists_;
  std::map<std::string, std::string> videos_;
  std::map<std::string, bool> cutOff_;
  std::vector<std::string> requests_;
  int atOnce_ = 0;
  int mostAtOnce_ = 0;
};

}  // namespace cross_promo_test
