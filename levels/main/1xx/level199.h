#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Ghosts float in the room, seen only in the ghost view that the uncle
// switches on and off. Open jars can be moved in the normal view only; a jar
// standing under a ghost when the view changes sucks it in and closes. Four
// caught ghosts win.
class Level199 : public engine::Component {
 public:
  static constexpr float kBob = 25;  // anchored units
  static constexpr float kBobSeconds = 1;
  static constexpr float kCatchSeconds = 0.5f;
  static constexpr int kToCatch = 4;

  engine::AudioClipRef catchSound;
  float transitionDur = 1;
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Button> dayi;
  std::vector<engine::Handle<engine::Image>> ghosts;
  std::vector<engine::Handle<engine::Image>> kaps;  // each with a DraggableItem, a TriggerEmitter and its mouth
  engine::SpriteRef kapClosed;
  std::vector<engine::Handle<engine::GameObject>> touches;  // per jar, the ghost it touches now
  bool isGhostState = false;
  int count = 0;

  void Start() override;

 private:
  void UnclePressed();
  void CatchCheck();
  void Catch(engine::Image& jar, engine::GameObject& ghost);

  // Ghosts already on their way into a jar: two jars touching one ghost at a
  // check do not both catch it.
  std::vector<engine::Handle<engine::GameObject>> caught_;
};

// Registers Level199 and the fields a scene fills.
void register_level199(engine::TypeRegistry& r);
