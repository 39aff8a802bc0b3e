#pragma once

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Collider2D;
class TypeRegistry;
}  // namespace engine

// A car drives over a bridge with a crack: a finger held on the crack lets
// it cross. If the car meets the crack the bridge breaks and the content
// (car, bridge, crack) is built again from its template.
class Level51 : public engine::Component {
 public:
  engine::TemplateRef itemsPrefab;  // the car, the bridge and the crack
  static engine::Handle<Level51> instance;
  engine::Handle<engine::GameObject> curItems;

  void Awake() override;
  void Start() override;
  // The content replaced by a fresh copy.
  void Inst();
};

// The crack: while a finger holds it, its collider is off and nothing
// meets it.
class Level51_Crack : public engine::Component {
 public:
  void Start() override;

 private:
  int held_ = 0;  // fingers on it
};

// The car: a tap drives it over the bridge; meeting the crack breaks the
// bridge, and a fresh copy of the content follows the wrong effect.
class Level51_car : public engine::Component {
 public:
  engine::AudioClipRef kopruUpdated;  // the bridge breaking
  engine::Handle<engine::GameObject> bridge, broken;

  static constexpr float kDriveX = 375;
  static constexpr float kDriveSeconds = 3;
  static constexpr float kWrongDelay = 0.5f;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  bool crashed_ = false;
};

// Registers Level51, Level51_Crack, Level51_car and the fields a scene fills.
void register_level51(engine::TypeRegistry& r);
