/*
 * Checks the listener rules of Event, mostly through a table. Each row gets a new Context, two
 * listeners and an empty log, sets up and fires an event itself, and is judged only by the order
 * of the strings in the log. Two separate tests follow, for a listener whose owner is destroyed
 * and for copying an event, since these need another argument type or a context they can step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context/context.h"
#include "engine/event/event.h"

namespace engine {
namespace {

// The log pointer is null until the test sets it, so it must be assigned before any event fires.
struct Listener : Component {
  std::vector<std::string>* log = nullptr;
  void A() { log->push_back("A"); }
  void B() { log->push_back("B"); }
  void WithArg(int v) { log->push_back("arg" + std::to_string(v)); }
};

// One row per rule: what is done to the event, how often it fires, and the
// calls that result.
struct EventCase {
  // Becomes the last part of the test's name through the generator at the end of the table, so it
  // must be unique and made of letters and digits.
  const char* name;
  // Receives the event, both listeners and the shared log; a row that logs from its own lambdas
  // writes to that log too.
  std::function<void(Event<>&, Listener&, Listener&, std::vector<std::string>&)> setupAndFire;
  std::vector<std::string> expected;
};

class EventRules : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventRules, Behave) {
  std::vector<std::string> log;
  Context ctx;
  auto& l1 = ctx.createObject("L1").addComponent<Listener>();
  auto& l2 = ctx.createObject("L2").addComponent<Listener>();
  // Both listeners write to one log, which makes the order of calls across them visible.
  l1.log = l2.log = &log;
  Event<> ev;
  GetParam().setupAndFire(ev, l1, l2, log);
  EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventRules,
    ::testing::Values(
        EventCase{"InOrderAdded",
                  [](Event<>& e, Listener& a, Listener&, auto&) {
                    e.addListener(&a, &Listener::B);
                    e.addListener(&a, &Listener::A);
                    e.invoke();
                  },
                  {"B", "A"}},
        EventCase{"AddingTwiceRegistersTwice",
                  [](Event<>& e, Listener& a, Listener&, auto&) {
                    e.addListener(&a, &Listener::A);
                    e.addListener(&a, &Listener::A);
                    e.invoke();
                  },
                  {"A", "A"}},
        EventCase{"RemoveTakesEveryEqualListener",
                  [](Event<>& e, Listener& a, Listener&, auto&) {
                    e.addListener(&a, &Listener::A);
                    e.addListener(&a, &Listener::B);
                    e.addListener(&a, &Listener::A);
                    // One call removes both registrations of A, the first and the third, and
                    // leaves B between them untouched.
                    e.removeListener(&a, &Listener::A);
                    e.invoke();
                  },
                  {"B"}},
        EventCase{"SameMethodOtherTargetIsNotEqual",
                  [](Event<>& e, Listener& a, Listener& b, auto&) {
                    e.addListener(&a, &Listener::A);
                    e.addListener(&b, &Listener::A);
                    // Equality takes in the target as well as the method, so the registration made
                    // for the other listener stays.
                    e.removeListener(&b, &Listener::A);
                    e.invoke();
                  },
                  {"A"}},
        EventCase{"AddDuringFiringCountsFromNextFiring",
                  [](Event<>& e, Listener& a, Listener&, auto& log) {
                    e.addListener([&e, &a, &log] {
                      log.push_back("adder");
                      e.addListener(&a, &Listener::A);
                    });
                    // In the first firing the adder registers A while the event is still calling
                    // its listeners, and A is not called. The second firing logs "adder" and "A";
                    // the further A it registers would count only from a third.
                    e.invoke();
                    log.push_back("|");
                    e.invoke();
                  },
                  {"adder", "|", "adder", "A"}},
        EventCase{"RemoveDuringFiringCountsFromNextFiring",
                  [](Event<>& e, Listener& a, Listener&, auto& log) {
                    e.addListener([&e, &a, &log] {
                      log.push_back("remover");
                      e.removeListener(&a, &Listener::A);
                    });
                    e.addListener(&a, &Listener::A);
                    // The remover runs before A, yet A is still called in this firing. In the
                    // second firing the remover finds nothing left to remove, which is harmless.
                    e.invoke();
                    log.push_back("|");
                    e.invoke();
                  },
                  {"remover", "A", "|", "remover"}},
        EventCase{"ExplicitKeyIdentity",
                  [](Event<>& e, Listener&, Listener&, auto& log) {
                    // Only the address of this variable matters: it forms the key together with
                    // the number, and its value is never read.
                    int tag = 0;
                    auto key = ListenerKey::of(&tag, 7);
                    e.addListener(key, [&log] { log.push_back("x"); });
                    e.addListener(key, [&log] { log.push_back("y"); });
                    e.addListener([&log] { log.push_back("z"); });
                    // A key built anew from the same address and number equals the first one, so
                    // both x and y go. The listener added without a key stays.
                    e.removeListener(ListenerKey::of(&tag, 7));
                    e.invoke();
                  },
                  {"z"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Event, ListenerOfDestroyedOwnerIsSkipped) {
  std::vector<std::string> log;
  Context ctx;
  GameObject& g = ctx.createObject("L");
  auto& l = g.addComponent<Listener>();
  l.log = &log;
  Event<int> ev;
  ev.addListener(&l, &Listener::WithArg);
  // A lambda has no target object to watch, so the owner is passed separately to tie its life to
  // the component.
  ev.addListener([&log](int v) { log.push_back("free" + std::to_string(v)); }, &l);
  ev.invoke(1);
  ctx.destroy(g);
  // destroy only requests the destruction; the step carries it out. From here on g and l refer to
  // dead objects and must not be used.
  ctx.step(1.0f / 60);
  ev.invoke(2);  // must not touch the dead listener
  EXPECT_EQ(log, (std::vector<std::string>{"arg1", "free1"}));
}

TEST(Event, CopyKeepsListeners) {
  std::vector<int> seen;
  Event<int> a;
  a.addListener([&seen](int v) { seen.push_back(v); });
  Event<int> b = a;
  // Only the copy is fired, so the single 3 shows that the listener came along with it.
  b.invoke(3);
  EXPECT_EQ(seen, std::vector<int>{3});
}

}  // namespace
}  // namespace engine
