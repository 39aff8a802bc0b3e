/*
 * Checks that TitleAutoRename writes "LEVEL " and the current level index at its start, in the
 * same words for each language tried, and leaves the font and wrapping alone. Without a hub there
 * is no index to write, so the title stays and one message is logged.
 */
#include "core/localization/title_auto_rename.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "tests/core/localization/localized_fixture.h"

namespace {

using core_test::LocalizedTest;

class TitleAutoRenameTest : public LocalizedTest, public ::testing::WithParamInterface<Language> {};

TEST_P(TitleAutoRenameTest, WritesTheIndexTheSameInEveryLanguage) {
  hubAt(GetParam(), 7);
  engine::GameObject& g = ctx.createHeldObject("Title");
  engine::Label& label = sceneLabel(g, "LEVEL 1");
  g.addComponent<TitleAutoRename>();
  ctx.release(g);
  frames(1);
  EXPECT_EQ(label.text(), "LEVEL 7");
  EXPECT_EQ(label.font(), "Scene Font") << "no font change";
  EXPECT_TRUE(label.wordWrap()) << "no Arabic shaping";
}

// Arabic matters for the word wrap check, since Strings::SetText turns wrapping off in that
// language.
INSTANTIATE_TEST_SUITE_P(Languages, TitleAutoRenameTest,
                         ::testing::Values(Language::EN, Language::TR, Language::AR),
                         [](const auto& p) { return std::string(languageName(p.param)); });

TEST_F(LocalizedTest, TitleAutoRenameWithoutAHubKeepsTheTitle) {
  engine::GameObject& g = ctx.createHeldObject("Title");
  engine::Label& label = sceneLabel(g, "LEVEL 1");
  g.addComponent<TitleAutoRename>();
  ctx.release(g);
  engine::LogCapture log;
  frames(1);
  EXPECT_EQ(label.text(), "LEVEL 1");
  EXPECT_EQ(log.count("no GameManager"), 1);
}

}  // namespace
