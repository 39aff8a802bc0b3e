#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;

namespace engine {
class Image;
class TypeRegistry;
}  // namespace engine

// The vault's nine keys toggle; the pattern 111 010 010 opens it.
class Level295 : public engine::Component {
 public:
  engine::AudioClipRef onSound;
  engine::AudioClipRef offSound;
  engine::AudioClipRef vaultSound;
  std::vector<engine::Handle<ButtonExtended>> btns;  // the keys in index order
  std::vector<engine::Handle<engine::Image>> btnsI;  // filled when the scene starts
  std::vector<engine::SpriteRef> btnSprites;         // 0 off, 1 on
  std::vector<bool> selecteds;
  engine::Handle<engine::GameObject> vaultClosed;
  engine::Handle<engine::GameObject> vaultOpen;
  std::vector<bool> correctAnswer;

  Level295();
  void Start() override;

 private:
  static constexpr float kWinDelay = 1;
  void Opened();
};

// Registers Level295 and the fields a scene fills.
void register_level295(engine::TypeRegistry& r);
