// Whatever is dragged onto the question itself wins, in every script's direction.
#include <gtest/gtest.h>

#include "engine/physics/colliders_2d.h"
#include "engine/text/label.h"
#include "levels/drag_fixture.h"

namespace level55_question_test {

using level_test::DragTest;

const std::string L = "Canvas/Level/";

class Level55Test : public DragTest, public ::testing::WithParamInterface<engine::SystemLanguage> {
 public:
  Level55Test() : DragTest(GetParam()) {}

 protected:
  // Near the top of the question's first line as it is drawn (shaped, right
  // to left and half a line higher in Arabic), in screen pixels.
  engine::Vec2 onTheWords() {
    auto& question = component<engine::Label>(L + "Question");
    const auto& runs = question.layout().runs;
    if (runs.empty()) throw std::runtime_error("the question shows no text");
    const engine::Rect& r = runs.front().rect;
    engine::Vec2 p{r.center().x, r.y + r.height * 0.8f};
    return question.transform().transformPoint(engine::Vec3(p.x, p.y, 0)).xy();
  }
};

TEST_P(Level55Test, TheMagnifierOnTheQuestionWinsOnce) {
  open("Joe155");
  // Grandpa's book is no target.
  drag(L + "Magnifier", L + "Book");
  game.advance(2);
  EXPECT_TRUE(correct().empty());
  EXPECT_TRUE(component<engine::BoxCollider2D>(L + "Question").enabled());

  drag(L + "Magnifier", onTheWords());
  EXPECT_FALSE(component<engine::BoxCollider2D>(L + "Question").enabled());
  ASSERT_EQ(correct().size(), 1u);
  engine::GameObject& effect = correct()[0]->gameObject();
  EXPECT_EQ(effect.parent(), &object("Canvas/Level"));
  EXPECT_NEAR(effect.transform().anchoredPosition().x, 0, 0.01f);
  EXPECT_NEAR(effect.transform().anchoredPosition().y, 0, 0.01f);

  drag(L + "Magnifier", L + "Book");
  drag(L + "Magnifier", onTheWords());
  game.advance(1);
  EXPECT_EQ(correct().size(), 1u);
  expectPassesOnce();
}

INSTANTIATE_TEST_SUITE_P(Languages, Level55Test,
                         ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Arabic,
                                           engine::SystemLanguage::Turkish));

}  // namespace level55_question_test
