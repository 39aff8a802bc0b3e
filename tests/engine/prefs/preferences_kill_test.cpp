// A writer process killed with SIGKILL in the middle of a burst of writes:
// every write it acknowledged is on disk and no batch landed in part.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/preferences.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::Preferences;
namespace fs = std::filesystem;

constexpr int kBatchKeys = 40;

// One acknowledged write, sent whole through the pipe (far below PIPE_BUF,
// so a write of it is atomic).
// kBegin is no acknowledgement: it tells the parent that a batch is under
// way, so that the kill can be aimed into it.
enum Kind : std::int32_t { kSingle, kOverwrite, kBatch, kBegin };
struct Ack {
  std::int32_t kind;
  std::int32_t id;
};

std::string singleKey(int id) { return "s/" + std::to_string(id); }
std::string batchKey(int id, int j) { return "b/" + std::to_string(id) + "/" + std::to_string(j); }

// Runs in the forked child: a store of its own, no test macros, and _exit so
// that nothing of the parent's state (gtest, static destructors) runs here.
[[noreturn]] void runWriter(const fs::path& file, int fd) {
  Preferences p(file);
  if (!p.persistent()) _exit(3);
  for (int i = 0; i < 10'000'000; ++i) {
    Ack ack{};
    if (i % 3 == 0) {
      if (!p.setInt(singleKey(i), i)) _exit(4);
      ack = {kSingle, i};
    } else if (i % 3 == 1) {
      if (!p.setInt("counter", i)) _exit(4);
      ack = {kOverwrite, i};
    } else {
      Ack begin{kBegin, i};
      if (write(fd, &begin, sizeof begin) != static_cast<ssize_t>(sizeof begin)) _exit(5);
      auto batch = p.batch();
      bool ok = true;
      for (int j = 0; j < kBatchKeys; ++j) ok = p.setInt(batchKey(i, j), i) && ok;
      // An overwritten key must move with its batch too.
      ok = p.setInt("b/last", i) && ok;
      if (!ok || !batch.commit()) _exit(4);
      ack = {kBatch, i};
    }
    if (write(fd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) _exit(5);
  }
  _exit(0);
}

struct KillPoint {
  std::size_t afterAcks;
  int delayMicros;  // after the next batch has begun
};

void PrintTo(const KillPoint& k, std::ostream* os) { *os << k.afterAcks << " acks + " << k.delayMicros << " us"; }

// Starts the writer, kills it once it has acknowledged enough writes and then
// begun a batch, and returns every acknowledgement it sent before it died.
std::vector<Ack> writeAndKill(const fs::path& file, KillPoint at) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return {};
  }
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return {};
  }
  if (pid == 0) {
    close(fds[0]);
    runWriter(file, fds[1]);
  }
  close(fds[1]);

  std::vector<Ack> acks;
  std::string pending;
  bool killed = false;
  for (;;) {
    pollfd pfd{fds[0], POLLIN, 0};
    if (poll(&pfd, 1, 30'000) <= 0) {
      ADD_FAILURE() << "the writer went silent";
      break;
    }
    char buf[4096];
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0) continue;
    if (n == 0) break;  // the writer is gone and the pipe is drained
    pending.append(buf, static_cast<std::size_t>(n));
    while (pending.size() >= sizeof(Ack)) {
      Ack a;
      pending.copy(reinterpret_cast<char*>(&a), sizeof a);
      pending.erase(0, sizeof a);
      if (a.kind != kBegin) {
        acks.push_back(a);
      } else if (!killed && acks.size() >= at.afterAcks) {
        usleep(static_cast<useconds_t>(at.delayMicros));
        kill(pid, SIGKILL);
        killed = true;
      }
    }
  }
  if (!killed) kill(pid, SIGKILL);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer stopped by itself, status " << status;
  EXPECT_TRUE(pending.empty());
  return acks;
}

class PreferencesKill : public ::testing::TestWithParam<KillPoint> {};

TEST_P(PreferencesKill, AcknowledgedWritesSurviveAndNoBatchLandsHalf) {
  prefs_test::TempDir dir;
  const fs::path file = dir / "prefs.db";
  const std::vector<Ack> acks = writeAndKill(file, GetParam());
  ASSERT_GE(acks.size(), GetParam().afterAcks);

  Preferences p(file);
  ASSERT_TRUE(p.persistent());

  // What landed, read back through the keys.
  std::set<int> singles;
  std::map<int, int> batchSizes;
  for (const std::string& key : p.keys()) {
    if (key == "counter" || key == "b/last") continue;
    if (key.rfind("s/", 0) == 0) {
      int id = std::stoi(key.substr(2));
      EXPECT_EQ(p.getInt(key, -1), id) << key;
      singles.insert(id);
    } else if (key.rfind("b/", 0) == 0) {
      int id = std::stoi(key.substr(2));
      EXPECT_EQ(p.getInt(key, -1), id) << key;
      ++batchSizes[id];
    } else {
      ADD_FAILURE() << "unexpected key " << key;
    }
  }

  for (const auto& [id, size] : batchSizes) EXPECT_EQ(size, kBatchKeys) << "batch " << id << " landed in part";

  int lastCounter = -1;
  int lastBatch = -1;
  for (const Ack& a : acks) {
    switch (a.kind) {
      case kSingle: EXPECT_EQ(singles.count(a.id), 1u) << "acknowledged write " << a.id << " is missing"; break;
      case kOverwrite: lastCounter = a.id; break;
      case kBatch:
        EXPECT_EQ(batchSizes.count(a.id), 1u) << "acknowledged batch " << a.id << " is missing";
        lastBatch = a.id;
        break;
      default: ADD_FAILURE() << "bad acknowledgement";
    }
  }
  // At most the one write in flight at the kill landed without its
  // acknowledgement, and the overwritten keys agree with what landed.
  const int lastAck = acks.back().id;
  ASSERT_FALSE(singles.empty());
  EXPECT_LE(*singles.rbegin(), lastAck + 1);
  EXPECT_GE(p.getInt("counter", -1), lastCounter);
  EXPECT_LE(p.getInt("counter", -1), lastAck + 1);
  if (!batchSizes.empty()) {
    EXPECT_LE(batchSizes.rbegin()->first, lastAck + 1);
    EXPECT_GE(p.getInt("b/last", -1), lastBatch);
    EXPECT_EQ(p.getInt("b/last", -1), batchSizes.rbegin()->first);
  }
}

// From the batch's first write to well after its commit.
INSTANTIATE_TEST_SUITE_P(Preferences, PreferencesKill,
                         ::testing::Values(KillPoint{30, 0}, KillPoint{60, 100}, KillPoint{90, 400},
                                           KillPoint{120, 1500}, KillPoint{150, 5000}),
                         [](const auto& param) {
                           return "after" + std::to_string(param.param.afterAcks) + "acks" +
                                  std::to_string(param.param.delayMicros) + "us";
                         });

}  // namespace
