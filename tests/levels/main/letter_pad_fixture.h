#pragma once

// A level played on the letter_pad piece: its keys, its field and its win.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/game_object.h"
#include "engine/text/label.h"
#include "levels/level_fixture.h"

namespace level_test {

class LetterPadTest : public LevelTest {
 public:
  using LevelTest::LevelTest;
  static inline const std::string Pad = "Canvas/Level/LetterPad/";

 protected:
  std::string field() { return component<engine::Label>(Pad + "InputField").text(); }
  // Latin keys, one a character.
  void type(const std::string& letters) {
    for (char c : letters) tap(Pad + "Letters/" + std::string(1, c));
  }
  // The label the script made on a key ("Letters/A", "LettersRU/Б").
  engine::Label& keyLabel(const std::string& key) {
    return component<engine::Label>(Pad + key + "/text");
  }
  // The correct effect at the field, OK inert, one pass.
  void expectWonOnce() {
    ASSERT_EQ(correct().size(), 1u);
    expectAt(correct()[0]->gameObject(), object(Pad + "InputField"), object("Canvas/Level"));
    EXPECT_FALSE(interactable(Pad + "Submit"));
    tap(Pad + "Submit");
    EXPECT_EQ(correct().size(), 1u);
    EXPECT_GT(runUntilPassed(), 0);
    game.advance(1);
    EXPECT_EQ(passes(), 1);
  }
};

}  // namespace level_test
