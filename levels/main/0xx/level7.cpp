/*
 * Spawns apples one after another and keeps count of the catches until the number asked for
 * reaches 0. Spawn() creates an apple, links its Clicked event to Caught() and schedules itself
 * again after a random wait. A pressed apple raises that event, and Caught() changes catchReq,
 * rewrites the question and, at 0, sets gameOver, which also ends the spawning.
 */
#include "levels/main/0xx/level7.h"

#include <string>

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "core/localization/strings.h"
#include "engine/context/context.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/time/time.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level7::Start() {
  rt = &gameObject();
  ShowQuestion();
  Spawn();
}

void Level7::Spawn() {
  if (gameOver) return;
  engine::Random& random = context().random();
  bool falling = random.value() <= 0.5f;
  engine::Vec2 size = gameObject().transform().rect().size();
  // x is drawn between the margins from 0 to the width, while y is counted from the middle. In a
  // 1080 by 1920 area with a margin of 150, x lies in 150 to 930 and y is 1110 for a falling apple
  // or -1110 for a rising one.
  float x = random.range(spawnMargin, size.x - spawnMargin);
  float y = (size.y / 2 + spawnMargin) * (falling ? 1.0f : -1.0f);
  auto* scenes = context().system<engine::SceneManager>();
  if (!scenes) return;
  try {
    auto& apple = scenes->instantiate<Level7_Apple>(applePrefab, &gameObject());
    apple.Init(falling).OnClicked([this](Level7_Apple& a) { Caught(a.falling()); });
    apple.transform().setAnchoredPosition({x, y});
  } catch (const std::exception& e) {
    // A broken apple template stops the apples, not the game.
    engine::logError("{}: no apple: {}", name(), e.what());
    return;
  }
  ExtensionMethods::WaitAndDo(this, random.range(spawnWaitMin, spawnWaitMax), [this] { Spawn(); });
}

void Level7::Caught(bool falling) {
  if (gameOver) return;
  // From 5, a falling apple gives 4 and a rising one 6, so the count has no upper bound.
  catchReq += falling ? -1 : 1;
  ShowQuestion();
  if (catchReq != 0) return;
  gameOver = true;
  LevelEffects::Win(correctPrefab, gameObject(), gameObject());
}

void Level7::ShowQuestion() {
  if (auto* q = SceneRefs::Need(questionTextField, *this, "questionTextField"))
    Strings::SetText(*q, LevelEffects::QuestionText(std::to_string(catchReq)));
}

Level7_Apple& Level7_Apple::Init(bool falling) {
  // The sign carries the direction, and falling() reads it back at the catch, so speed must keep
  // its sign for as long as the apple lives.
  speed = (falling ? -1.0f : 1.0f) * static_cast<float>(context().random().range(1000, 1100));
  rt = &gameObject();
  if (auto* button = getComponent<ButtonExtended>())
    button->onPress().addListener([this] { Pressed(); }, this);
  else
    engine::logError("{}: an apple without a ButtonExtended cannot be caught", name());
  return *this;
}

Level7_Apple& Level7_Apple::OnClicked(std::function<void(Level7_Apple&)> action) {
  Clicked.addListener(std::move(action), this);
  return *this;
}

void Level7_Apple::Update() {
  engine::Transform& t = transform();
  engine::Vec2 p = t.anchoredPosition();
  // Scaled by the frame time to make the pace independent of the frame rate: at -1050 a frame of
  // 0.02 s moves the apple 21 units down.
  t.setAnchoredPosition({p.x, p.y + speed * context().time().deltaTime});
}

void Level7_Apple::Pressed() {
  PlayLevelClip(*this, deleteSound);
  // Raised before the destroy, because the listener still reads the apple's direction.
  Clicked.invoke(*this);
  context().destroy(gameObject());
}

void register_level7(engine::TypeRegistry& r) {
  r.type<Level7>("Level7")
      .field("correctPrefab", &Level7::correctPrefab)
      .field("applePrefab", &Level7::applePrefab)
      .field("questionTextField", &Level7::questionTextField)
      .field("catchReq", &Level7::catchReq)
      .field("gameOver", &Level7::gameOver)
      .field("spawnMargin", &Level7::spawnMargin)
      .field("spawnWaitMin", &Level7::spawnWaitMin)
      .field("spawnWaitMax", &Level7::spawnWaitMax);
  r.type<Level7_Apple>("Level7_Apple").field("deleteSound", &Level7_Apple::deleteSound).field("speed", &Level7_Apple::speed);
}
