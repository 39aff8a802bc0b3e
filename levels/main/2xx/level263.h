#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class TypeRegistry;
}

// Tap only the apples, stage by stage (3, then 5 more, then 10 more); any
// other fruit starts over from stage 1 with every fruit back.
class Level263 : public engine::Component {
 public:
  engine::AudioClipRef ses;  // an apple tapped
  std::vector<engine::Handle<engine::GameObject>> stages;
  std::vector<engine::Handle<ButtonExtended>> apples;  // of all three stages
  std::vector<engine::Handle<ButtonExtended>> otherFruits;
  int count = 0;  // apples tapped in this run

  void Start() override;
  void ApplePressed(ButtonExtended& apple);
  void WrongFruit();
  void Res();

 private:
  bool StageShown(std::size_t i) const;
  void ShowStage(std::size_t i);

  static constexpr int kStage1Apples = 3;
  static constexpr int kStage2Apples = 8;
  static constexpr int kAllApples = 18;
};

// Registers Level263 and the fields a scene fills.
void register_level263(engine::TypeRegistry& r);
