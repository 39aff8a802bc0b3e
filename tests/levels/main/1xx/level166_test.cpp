// Level166 through its scene: a held card pushes each card it touches into
// the free place; the battle button wins only with the cards reversed.
#include "levels/main/1xx/level166.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/components/draggable_item.h"
#include "engine/object/transform.h"
#include "levels/drag_fixture.h"

namespace level166_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";
const std::string Battle = L + "Battle";
std::string Card(int i) { return L + "Card" + std::to_string(i); }
std::string Place(int i) { return L + "Place" + std::to_string(i); }

// Picks a card up, touches the others in turn from above (the held card
// passes over no other on the way) and drops it where it stands.
struct Move {
  int card;
  std::vector<int> touch;
};

class Level166Test : public DragTest {
 protected:
  void SetUp() override { open("Prison266"); }
  Level166& level() { return component<Level166>("Canvas/Level"); }
  // The card index each slot holds (-1 for none).
  std::array<int, 3> order() {
    std::array<int, 3> out{-1, -1, -1};
    for (int s = 0; s < 3; ++s)
      for (int c = 0; c < 3; ++c)
        if (level().slots[s].cardIn.get() == &object(Card(c))) out[s] = c;
    return out;
  }
  void pick(int card) {
    lastPoint_ = at(Card(card));
    press(Card(card));
    lift();
  }
  void lift() { moveTo({lastPoint_.x, at(Place(0)).y + 400}, 0.2f); }
  void touch(int card) {
    engine::Vec2 target = at(Card(card));
    moveTo({target.x, lastPoint_.y}, 0.3f);
    moveTo(target, 0.3f);
    lift();
  }
  void play(const Move& m) {
    pick(m.card);
    for (int t : m.touch) touch(t);
    release();
    game.advance(0.6);
  }
  bool draggable(int card) { return component<DraggableItem>(Card(card)).enabled(); }
};

struct OrderCase {
  const char* name;
  std::vector<Move> moves;
  std::array<int, 3> order;
  bool wins;
};

class Level166Orders : public Level166Test, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(Level166Orders, TheCardsSlideIntoTheFreePlaceAndOnlyTheReversedOrderWins) {
  const OrderCase& c = GetParam();
  for (const Move& m : c.moves) play(m);
  ASSERT_EQ(order(), c.order);
  for (int s = 0; s < 3; ++s)
    EXPECT_NEAR(anchored(Card(c.order[s])).x, anchored(Place(s)).x, 0.5f) << "card " << c.order[s] << " in place " << s;
  EXPECT_TRUE(interactable(Battle));
  tap(Battle);
  game.frames(2);
  if (!c.wins) {
    ASSERT_EQ(wrong().size(), 1u);
    expectAt(wrong()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
    game.advance(3);
    EXPECT_EQ(order(), c.order) << "the cards stay";
    EXPECT_FALSE(level().over);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(draggable(i)) << "play goes on";
    EXPECT_TRUE(correct().empty());
    EXPECT_EQ(passes(), 0);
    return;
  }
  ASSERT_EQ(correct().size(), 1u);
  expectAt(correct()[0]->gameObject(), object("Canvas/Level"), object("Canvas/Level"));
  EXPECT_TRUE(level().over);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(draggable(i)) << i;
  tap(Battle);
  game.frames(2);
  EXPECT_EQ(correct().size(), 1u);
  EXPECT_TRUE(wrong().empty());
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Level166Orders,
    ::testing::Values(OrderCase{"NothingMoved", {}, {0, 1, 2}, false},
                      OrderCase{"Card0TouchesCard2", {{0, {2}}}, {2, 1, 0}, true},
                      OrderCase{"Card2TouchesCard0", {{2, {0}}}, {2, 1, 0}, true},
                      OrderCase{"Card0TouchesCard1ThenCard2", {{0, {1, 2}}}, {1, 2, 0}, false},
                      OrderCase{"PickedAndDroppedAlone", {{1, {}}}, {0, 1, 2}, false},
                      OrderCase{"Card1TouchesCard0", {{1, {0}}}, {1, 0, 2}, false},
                      OrderCase{"TwoMovesToTheReversedOrder", {{1, {0}}, {1, {2, 0}}}, {2, 1, 0}, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Level166Test, TheBattleButtonIsOffWhileACardIsHeld) {
  pick(0);
  EXPECT_EQ(level().cardInHand(), &object(Card(0)));
  EXPECT_FALSE(interactable(Battle));
  fingerDown(1, at(Battle));  // a second finger on the button meanwhile
  fingerUp(1);
  game.frames(1);
  EXPECT_TRUE(wrong().empty());
  touch(2);
  EXPECT_EQ(order(), (std::array<int, 3>{2, 1, -1})) << "one slot stays free while a card is held";
  release();
  EXPECT_EQ(level().cardInHand(), nullptr);
  EXPECT_TRUE(interactable(Battle));
}

// Battle pressed as soon as the card is dropped, while it and the pushed
// card still slide in: the win keeps every card off once they arrive, so
// a drag afterwards moves nothing.
TEST_F(Level166Test, CardsStillSlidingAtTheWinStayOff) {
  pick(0);
  touch(2);
  release();
  game.frames(1);
  ASSERT_EQ(order(), (std::array<int, 3>{2, 1, 0}));
  tap(Battle);
  game.frames(2);
  ASSERT_TRUE(level().over);
  game.advance(0.6);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(draggable(i)) << i;
  const engine::Vec2 card0 = anchored(Card(0));
  drag(Card(0), Place(1));
  game.advance(0.6);
  EXPECT_EQ(order(), (std::array<int, 3>{2, 1, 0}));
  EXPECT_NEAR(anchored(Card(0)).x, card0.x, 0.5f);
  EXPECT_NEAR(anchored(Card(1)).x, anchored(Place(1)).x, 0.5f);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

TEST_F(Level166Test, WithNoSlotFreeACardIsNotMoved) {
  engine::GameObject& card = object(Card(1));
  engine::Vec3 before = card.transform().position();
  level().PutCardToEmptyPlace(card);
  game.advance(0.6);
  EXPECT_EQ(order(), (std::array<int, 3>{0, 1, 2}));
  EXPECT_EQ(card.transform().position(), before);
  EXPECT_TRUE(draggable(1));
}

}  // namespace level166_test
