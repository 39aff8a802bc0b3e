/*
 * Exercises the desktop push service: its tasks, topic list, token and injected messages. Calls
 * only start work; results and callbacks arrive when the simulated clock advances, which is when
 * handlers run. Listeners are therefore attached before the first advance, so that the one token
 * is caught.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/services/push_messaging.h"
#include "services_test_support.h"

using engine::DesktopPushMessaging;
using engine::PushMessage;
using engine::PushMessaging;
using services_test::TempDir;
using services_test::World;

TEST(DesktopPushMessaging, TasksTopicsTokenAndInjectedMessages) {
  TempDir dir;
  World w(dir.path());
  auto push = std::make_shared<DesktopPushMessaging>(w.ctx);
  std::vector<std::string> tokens;
  std::vector<PushMessage> messages;
  push->onTokenReceived.addListener([&](const std::string& t) { tokens.push_back(t); });
  push->onMessageReceived.addListener([&](const PushMessage& m) { messages.push_back(m); });

  auto deps = push->checkAndFixDependencies();
  EXPECT_FALSE(deps.done()) << "tasks end on a later frame";
  w.advance(0.02);
  ASSERT_TRUE(deps.done());
  EXPECT_EQ(deps.get(), PushMessaging::DependencyStatus::Available);

  auto sub = push->subscribe("main");
  auto bad = push->subscribe("no spaces allowed");
  auto permission = push->requestPermission();
  w.advance(0.02);
  EXPECT_TRUE(sub.get().ok);
  EXPECT_FALSE(bad.get().ok);
  EXPECT_TRUE(permission.get().ok);
  // The refused topic name must leave no trace in the set.
  EXPECT_EQ(push->topics(), std::set<std::string>{"main"});
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0], push->token());
  EXPECT_FALSE(tokens[0].empty());

  push->unsubscribe("main");
  EXPECT_TRUE(push->topics().empty());

  // A message from another thread reaches the handlers on the frame thread.
  PushMessage m;
  m.title = "Hello";
  m.data = {{"k", "v"}};
  // join() ensures the message is queued before the next line, so an empty list proves that
  // deliver() did not call the handler itself.
  std::thread([&] { push->deliver(m); }).join();
  EXPECT_TRUE(messages.empty());
  w.advance(0.02);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Hello");
  // The body was never set, so it must arrive as absent.
  EXPECT_FALSE(messages[0].body);
  EXPECT_EQ(messages[0].data, m.data);
}
