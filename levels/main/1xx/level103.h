#pragma once

#include "engine/math/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

class ButtonExtended;

namespace engine {
class AudioSource;
class GameObject;
class Image;
class TypeRegistry;
}  // namespace engine

// Three dirty glasses: rubbing each one (pressed and moving) for 2 s makes
// it shine; the third clean one wins. A resting finger rubs nothing, and
// rubbing time survives letting go.
class Level103 : public engine::Component {
 public:
  engine::Handle<engine::AudioSource> rubSound;  // the rubbing loop

  engine::Handle<ButtonExtended> glass1Btn;
  bool glass1Pressing = false;
  bool glass1Done = false;
  float glass1Timer = 0;
  engine::Handle<engine::GameObject> glass1Shines;  // second child, found at start
  engine::Handle<engine::Image> glass1Dirt;         // first child, found at start

  engine::Handle<ButtonExtended> glass2Btn;
  bool glass2Pressing = false;
  bool glass2Done = false;
  float glass2Timer = 0;
  engine::Handle<engine::GameObject> glass2Shines;
  engine::Handle<engine::Image> glass2Dirt;

  engine::Handle<ButtonExtended> glass3Btn;
  bool glass3Pressing = false;
  bool glass3Done = false;
  float glass3Timer = 0;
  engine::Handle<engine::GameObject> glass3Shines;
  engine::Handle<engine::Image> glass3Dirt;

  float mousePosThreshold = 3;  // pixels per frame
  engine::Vec2 lastMousePos{};
  float timerMax = 2;
  bool over = false;

  void Start() override;
  void Update() override;

 private:
  // The six fields of one glass.
  struct Glass {
    engine::Handle<ButtonExtended>& btn;
    bool& pressing;
    bool& done;
    float& timer;
    engine::Handle<engine::GameObject>& shines;
    engine::Handle<engine::Image>& dirt;
  };
  Glass glass(int k);
  void Cleaned(Glass g);
};

// Registers Level103 and the fields a scene fills.
void register_level103(engine::TypeRegistry& r);
