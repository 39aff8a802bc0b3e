#pragma once

#include <functional>

#include "engine/event/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/reflect/asset_ref.h"

namespace engine {
class Label;
class TypeRegistry;
}  // namespace engine

// Apples fly across the screen, falling from the top or rising from the
// bottom. Catching a falling one counts down the number the question asks
// for; catching a rising one counts it up again. At 0 the level is won.
class Level7 : public engine::Component {
 public:
  engine::TemplateRef correctPrefab;
  engine::TemplateRef applePrefab;  // a Level7_Apple
  engine::Handle<engine::Label> questionTextField;
  int catchReq = 5;
  bool gameOver = false;
  engine::Handle<engine::GameObject> rt;

  float spawnMargin = 150;  // from the sides, and beyond the top or bottom
  float spawnWaitMin = 0.5f;
  float spawnWaitMax = 1.5f;

  void Start() override;

 private:
  void Spawn();
  void Caught(bool falling);
  void ShowQuestion();
};

class Level7_Apple;

// One apple: it flies at its speed (units per second, up when positive)
// and never stops; pressing it plays its sound, raises Clicked and takes it
// away.
class Level7_Apple : public engine::Component {
 public:
  engine::AudioClipRef deleteSound;
  engine::Event<Level7_Apple&> Clicked;
  engine::Handle<engine::GameObject> rt;
  float speed = 0;

  Level7_Apple& Init(bool falling);
  Level7_Apple& OnClicked(std::function<void(Level7_Apple&)> action);
  bool falling() const { return speed < 0; }

  void Update() override;

 private:
  void Pressed();
};

// Registers Level7, Level7_Apple and the fields a scene fills.
void register_level7(engine::TypeRegistry& r);
