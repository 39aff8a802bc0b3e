#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

class ButtonExtended;
class TriggerEmitter;

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

// Three faces without noses: each nose dropped on a face sticks there, and
// all the placed noses held down at the same moment, a finger on each,
// make the faces laugh.
class Family18 : public engine::Component {
 public:
  engine::AudioClipRef happyAudio;
  engine::AudioClipRef burunAudio;  // a placed nose pressed
  std::vector<engine::Handle<engine::GameObject>> sad;
  std::vector<engine::Handle<engine::GameObject>> happy;
  std::vector<engine::Handle<TriggerEmitter>> noses;        // draggable
  std::vector<engine::Handle<ButtonExtended>> nosesPlaced;  // each with a trigger and a switched-off Image
  std::vector<bool> pressing;                               // each place held down now

  static constexpr float kWinAfter = 1;

  void Start() override;

 private:
  void OnNose(TriggerEmitter& nose, engine::Collider2D& other);
  void Press(std::size_t i);
};

// Registers Family18 and the fields a scene fills.
void register_family18(engine::TypeRegistry& r);
