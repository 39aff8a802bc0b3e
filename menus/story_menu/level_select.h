#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

// One numbered level of level select.
class LevelPanel_LevelButton : public engine::Component {
 public:
  engine::Handle<engine::Image> imageRenderer;
  engine::SpriteRef enabledSprite;
  engine::SpriteRef disabledSprite;
  engine::SpriteRef skippedSprite;
  // Levels already solved, so that the one to play next stands out; none
  // shows them as playable.
  engine::SpriteRef solvedSprite;
  engine::Handle<engine::GameObject> skippedTextField;
  engine::Handle<engine::Label> levelTextField;
  engine::Handle<engine::Button> button;
  bool isEnabled = false;
  int level = 0;

  LevelPanel_LevelButton& Init(int levelIndex);
  // The look by the progress: locked, skipped, solved or the one to play.
  void UpdateSelf();
};

// A page of five level buttons with its back and forward buttons.
class LevelPage : public engine::Component {
 public:
  std::vector<engine::Handle<LevelPanel_LevelButton>> buttons;
  engine::Handle<engine::Button> backButton;
  engine::Handle<engine::Button> forwardButton;
};

// Marks the forward button of a page; no behaviour.
class LevelsPanel_ForwButton : public engine::Component {};

// The levels of the current story on pages of five.
class LevelsPanel : public engine::Component {
 public:
  static constexpr int kPerPage = 5;

  engine::TemplateRef levelPagePrefab;
  std::vector<engine::Handle<engine::GameObject>> pages;

  void Start() override;
  void OpenPage(int pageIndex);
  // Back to the level the player came from.
  void Close();

 private:
  void showOnly(int pageIndex);
};
