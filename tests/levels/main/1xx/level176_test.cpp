// Level176 through its scene: the phone opens its keypad once; a listed
// number wins at the key that completes it (the party stops, the girl is
// happy); three keys without a match clear the input and show the wrong
// mark 0.2 s later, and typing goes on at once.
#include <gtest/gtest.h>

#include <string>

#include "core/components/button_extended.h"
#include "engine/audio/audio_source.h"
#include "levels/main/1xx/level176.h"
#include "levels/drag_fixture.h"

namespace level176_test {

using level_test::DragTest;

const std::string Level = "Canvas/Level";
const std::string L = "Canvas/Level/";
const std::string Phone = L + "Phone", Big = L + "PhoneBig", Girl = L + "Girl", Noise = L + "Noise";

std::string keyOf(char c) {
  if (c == '*') return Big + "/KeyStar";
  if (c == '#') return Big + "/KeyHash";
  return Big + "/Key" + std::string(1, c);
}

class Level176Test : public DragTest {
 protected:
  void SetUp() override {
    open("Prison276");
    party = sound("party", 30);
    auto& source = component<engine::AudioSource>(Noise);
    source.setClip(party);
    source.play();
  }
  Level176& level() { return component<Level176>(Level); }
  // Taps where the keys are, shown or not.
  void type(const std::string& keys) {
    for (char c : keys) {
      game.input().tap(at(keyOf(c)));
      game.frames(2);
    }
  }
  void openPhone() {
    tap(Phone);
    game.frames(2);
  }
  void expectPartyGoesOn() {
    EXPECT_TRUE(object(Noise).activeSelf());
    EXPECT_EQ(playing(party), 1);
    EXPECT_EQ(sprite(Girl), "emoji:😫");
    EXPECT_TRUE(correct().empty());
  }
  std::shared_ptr<engine::AudioClip> party;
};

struct Dial {
  const char* name;
  const char* wrongFirst;  // typed before, each three keys a wrong number
  const char* number;
};

class Level176Dial : public Level176Test, public ::testing::WithParamInterface<Dial> {};

TEST_P(Level176Dial, AListedNumberStopsThePartyAndWinsOnce) {
  const Dial& c = GetParam();
  auto open = sound("phone_open", 0.2), key1 = sound("phone_key1", 0.2), key2 = sound("phone_key2", 0.2),
       dial = sound("phone_dial", 0.5);
  level().openPhoneSound.name = "phone_open";
  level().phoneButtonClickSound = {{"phone_key1"}, {"phone_key2"}};
  level().dialSound.name = "phone_dial";
  openPhone();
  EXPECT_TRUE(object(Big).activeSelf());
  EXPECT_FALSE(component<ButtonExtended>(Phone).interactable);
  EXPECT_EQ(playing(open), 1);
  type(c.wrongFirst);
  game.advance(1);
  EXPECT_TRUE(level().str.empty());
  std::string number = c.number;
  type(number.substr(0, number.size() - 1));
  EXPECT_EQ(level().str, number.substr(0, number.size() - 1));
  EXPECT_GE(playing(key1) + playing(key2), 1);
  expectPartyGoesOn();
  type(number.substr(number.size() - 1));
  EXPECT_EQ(playing(dial), 1);
  EXPECT_EQ(playing(party), 0);
  EXPECT_FALSE(object(Noise).activeSelf());
  EXPECT_FALSE(object(Big).activeSelf());
  EXPECT_EQ(sprite(Girl), "emoji:😊");
  game.advance(1.4);
  EXPECT_TRUE(correct().empty());
  game.advance(0.15);
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object(Level), object(Level));
  // The keypad has gone and the phone stays shut: nothing more to dial.
  openPhone();
  EXPECT_FALSE(object(Big).activeSelf());
  type(number);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Numbers, Level176Dial,
                         ::testing::Values(Dial{"ThreeKeys", "", "112"}, Dial{"TwoKeys", "", "17"},
                                           Dial{"AfterAWrongNumber", "456", "911"},
                                           Dial{"AfterTwoWrongNumbers", "*#012#", "155"}),
                         [](const auto& i) { return std::string(i.param.name); });

// Three keys that match nothing: cleared at once, the wrong mark 0.2 s
// later at the level, and the party goes on.
class Level176Wrong : public Level176Test, public ::testing::WithParamInterface<const char*> {};

TEST_P(Level176Wrong, AWrongNumberOnlyClearsTheInput) {
  const std::string keys = GetParam();
  openPhone();
  type(keys.substr(0, 2));
  EXPECT_EQ(level().str, keys.substr(0, 2));
  game.advance(1);
  EXPECT_TRUE(wrong().empty());
  auto shown = playSteps({down(0, keyOf(keys[2])), up(0)}, 0.4f);
  EXPECT_TRUE(level().str.empty());
  ASSERT_EQ(shown.size(), 1u);
  expectShownAt(shown[0], object(Level), object(Level));
  expectPartyGoesOn();
  EXPECT_TRUE(object(Big).activeSelf());
  type("1");
  EXPECT_EQ(level().str, "1");
  game.advance(4);
  EXPECT_EQ(passes(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, Level176Wrong, ::testing::Values("456", "111", "11#", "*12", "000"));

// Before the phone is opened its keypad is hidden: taps there reach no key.
TEST_F(Level176Test, KeysCannotBeReachedBeforeThePhoneOpens) {
  EXPECT_FALSE(object(Big).activeSelf());
  type("112");
  EXPECT_TRUE(level().str.empty());
  game.advance(2);
  expectPartyGoesOn();
  EXPECT_TRUE(wrong().empty());
  EXPECT_TRUE(component<ButtonExtended>(Phone).interactable);
}

}  // namespace level176_test
