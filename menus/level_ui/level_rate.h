#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class TypeRegistry;
}  // namespace engine

// The rating scene "LevelRate": five stars and a submit button. Four or
// five stars open the game's store page and are not asked for again; the
// level after the rating level opens once the scene's own effect has gone.
class LevelRate final : public engine::Component {
 public:
  static constexpr const char* kStorePage = "market://details?id=";

  // This scene's correct effect (an AutoDestroySelf template).
  engine::TemplateRef correctPrefab;
  engine::Handle<engine::Button> submitButton;
  // First star first.
  std::vector<engine::Handle<engine::Button>> stars;
  engine::SpriteRef starEmpty;
  engine::SpriteRef starFull;
  // The stars chosen; 0 for none yet.
  int curStar = 0;

  void Start() override;
  void Submit();

  // The game's own store page, from the package id of the settings; empty
  // when that is no store id.
  static std::string ownStorePage();

 private:
  void choose(int index);
};

void registerLevelRate(engine::TypeRegistry& r);
