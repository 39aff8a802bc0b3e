/*
 * Paces Joe and the enemy between two x limits each frame and drops them where a trapdoor stands
 * open. A button press merely flips a flag and turns the pictures; the step methods read the flags
 * in the next Update. A fall empties the walker's handle, which takes it out of Update, and a
 * callback at the landing puts Joe back or decides the level. Once over is set, nobody walks.
 */
#include "levels/stories/smith_joe2/smith_joe36.h"

#include <utility>

#include "core/components/button_extended.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
constexpr float kJoeScale = 0.77f, kEnemyScale = 0.9364001f;
}  // namespace

void SmithJoe36::Start() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
    if (ButtonExtended* b = buttons[i].get()) b->onPress().addListener([this, i] { Flip(i); }, this);
  if (engine::GameObject* j = SceneRefs::Need(joe, *this, "joe"))
    if (auto* emitter = j->getComponent<TriggerEmitter>())
      emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { JoeTouches(c); }, this);
}

// An index past the end of the table counts as a closed trapdoor.
bool SmithJoe36::Open(int i) const { return i < static_cast<int>(buttonsStates.size()) && buttonsStates[i]; }

void SmithJoe36::Flip(int i) {
  // The buttons work on after the level is decided too.
  if (i >= static_cast<int>(buttonsStates.size())) return;
  StorySound::Play(*this, switchAudio);
  buttonsStates[i] = !buttonsStates[i];
  if (i < static_cast<int>(levers.size()))
    if (engine::GameObject* l = levers[i].get()) l->transform().setLocalEulerAngles({0, 0, buttonsStates[i] ? -45.0f : 45.0f});
  if (i < static_cast<int>(platforms.size()))
    if (engine::GameObject* p = platforms[i].get()) p->transform().setLocalEulerAngles({0, 0, buttonsStates[i] ? 90.0f : 0.0f});
}

void SmithJoe36::Update() {
  if (over) return;
  if (engine::GameObject* j = joe.get()) JoeStep(*j);
  if (engine::GameObject* e = enemy.get()) EnemyStep(*e);
}

// The direction changes at the limits and holds in between. Setting it, rather than negating it,
// copes with overshoot: at 374 with posMax 373 it becomes -1, and stays -1 if the next frame is
// still past the limit.
void SmithJoe36::Walk(engine::GameObject& walker, float& dir, float size, float facingRight) {
  engine::Transform& t = walker.transform();
  engine::Vec2 p = t.anchoredPosition();
  // facingRight: the x scale's sign that shows the picture walking right.
  if (p.x >= posMax) {
    dir = -1;
    // For the enemy facingRight is -1, so walking left gives an x scale of +0.9364001, the picture
    // unmirrored; Joe's 1 gives -0.77.
    t.setLocalScale({-facingRight * size, size, 1});
  } else if (p.x <= posMin) {
    dir = 1;
    t.setLocalScale({facingRight * size, size, 1});
  }
  p.x += dir * moveSpeed * context().time().deltaTime;
  t.setAnchoredPosition(p);
}

// Takes the handle by reference in order to empty it. The outcome hangs on the turn, which lasts 1
// second like the drop, so it runs at the landing; with an empty handle it does not run at all.
void SmithJoe36::Fall(engine::Handle<engine::GameObject>& field, float y, std::function<void()> outcome) {
  engine::GameObject* walker = field.get();
  if (!walker) return;
  StorySound::Play(*this, fallAudio);
  engine::tween::anchorPosY(walker->transform(), y, 1).setId(walker);
  engine::tween::localRotate(walker->transform(), {0, 0, -360}, 1, engine::tween::RotateMode::LocalAxisAdd)
      .setEase(engine::tween::Ease::Linear)
      .setId(walker)
      .onComplete(std::move(outcome));
  field = nullptr;  // it walks no more while it falls
}

void SmithJoe36::JoeStep(engine::GameObject& j) {
  Walk(j, joeDir, kJoeScale, 1);
  const float x = j.transform().anchoredPosition().x;
  // With midPoint 100, left is below 50 and right above 150; in between Joe walks past an open
  // trapdoor.
  const bool left = x < midPoint - 50, right = x > midPoint + 50;
  engine::Handle<engine::GameObject> self(&j);
  if (joeHeight == 2) {
    if ((Open(0) && left) || (Open(1) && right)) {
      joeHeight = 1;
      engine::tween::TweenSystem::of(context()).kill(&j);
      // Fall empties joe, so the callback carries its own handle and puts it back on landing;
      // Update then walks him along the middle floor.
      Fall(joe, height1, [this, self] { joe = self; });
    }
  } else if (joeHeight == 1) {
    if (Open(3) && left) {
      joeHeight = 0;
      Fall(joe, height0, [this] { Res(0); });
    } else if (Open(2) && right) {
      ++count;
      // Lowered as the fall begins, which makes JoeTouches ignore the enemy while Joe is still in
      // the air.
      joeHeight = 0;
      Fall(joe, height0, [this] { WinCheck(); });
    }
  }
}

void SmithJoe36::EnemyStep(engine::GameObject& e) {
  Walk(e, enemyDir, kEnemyScale, -1);  // the enemy's picture faces left
  const float x = e.transform().anchoredPosition().x;
  // The trapdoors of Joe's middle floor with the results swapped: 3 is the good one for the enemy,
  // 2 loses.
  if (Open(3) && x < midPoint - 50) {
    ++count;
    Fall(enemy, height0, [this] { WinCheck(); });
  } else if (Open(2) && x > midPoint + 50) {
    Fall(enemy, height0, [this] { Res(0); });
  }
}

void SmithJoe36::WinCheck() {
  if (over || count != 2) return;
  Win();
  over = true;
}

void SmithJoe36::JoeTouches(engine::Collider2D& other) {
  if (!StoryNames::Is(other, "enemy1") || joeHeight < 1) return;
  over = true;
  Res(0);
  // A walker already falling has no field left and falls on.
  auto& tweens = engine::tween::TweenSystem::of(context());
  if (engine::GameObject* j = joe.get()) tweens.kill(j);
  if (engine::GameObject* e = enemy.get()) tweens.kill(e);
}

// buttonsStates and the two directions are not registered and start from the header's defaults.
void register_smith_joe36(engine::TypeRegistry& r) {
  r.type<SmithJoe36>("SmithJoe36")
      .base<LevelBase>()
      .field("switchAudio", &SmithJoe36::switchAudio)
      .field("fallAudio", &SmithJoe36::fallAudio)
      .field("posMax", &SmithJoe36::posMax)
      .field("posMin", &SmithJoe36::posMin)
      .field("height1", &SmithJoe36::height1)
      .field("height0", &SmithJoe36::height0)
      .field("midPoint", &SmithJoe36::midPoint)
      .field("joe", &SmithJoe36::joe)
      .field("enemy", &SmithJoe36::enemy)
      .field("buttons", &SmithJoe36::buttons)
      .field("levers", &SmithJoe36::levers)
      .field("platforms", &SmithJoe36::platforms)
      .field("moveSpeed", &SmithJoe36::moveSpeed)
      .field("joeHeight", &SmithJoe36::joeHeight)
      .field("count", &SmithJoe36::count);
}
