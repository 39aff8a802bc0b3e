/*
 * The first drag of the burger sets off a chase: from then on each frame moves the boy towards it,
 * whether or not it is still held, and adds to the timer. Reaching timerMax wins and a touch on
 * his trigger fails, with over letting only the first of the two count. The panting routine runs
 * beside the frame updates and ends by itself once over is set.
 */
#include "levels/stories/fitness/fitness2.h"

#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_sound.h"

void Fitness2::Start() {
  if (engine::GameObject* f = face.get()) facePos = f->transform().anchoredPosition();
  if (DraggableItem* b = SceneRefs::Need(burger, *this, "burger")) {
    burgerRT = engine::Handle<engine::GameObject>(&b->gameObject());
    // One drag is enough: a second start would run another Panting routine beside the first.
    ExtensionMethods::AddListenerOnce(b->DragStartedEvent, [this] {
      context().scheduler().start(this, Panting());
      StorySound::Own(*this, true);
      started = true;
      SetSprite(0);
    });
  }
  if (engine::Image* b = SceneRefs::Need(boy, *this, "boy"))
    if (auto* touch = b->getComponent<TriggerEmitter>())
      touch->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { Caught(); }, this);
}

void Fitness2::Update() {
  engine::GameObject* f = face.get();
  engine::GameObject* b = burgerRT.get();
  engine::Image* runner = boy.get();
  // Chase uses both handles without testing them, so this check has to stay ahead of it.
  if (!b || !runner) return;
  if (f) {
    // The face turns with the boy's mirroring, so it keeps looking at the burger.
    const engine::Vec3 d = (b->transform().position() - f->transform().position()).normalized();
    // With facePos.x 0, faceDist 10 and the burger straight to the right, d.x is 1. The boy then
    // has x scale -1, so the local x becomes -10, which his mirroring shows as 10 to the right.
    f->transform().setAnchoredPosition({(facePos.x + d.x * faceDist) * runner->transform().localScale().x,
                                        facePos.y + d.y * faceDist});
  }
  if (started && !over) Chase();
}

void Fitness2::Chase() {
  engine::Transform& him = boy.get()->transform();
  // A unit direction times speed times frame time: at speed 100, a frame of 0.02 seconds moves him
  // 2 units, however far off the burger is.
  const engine::Vec2 v =
      (burgerRT.get()->transform().anchoredPosition() - him.anchoredPosition()).normalized() * speed *
      context().time().deltaTime;
  him.setAnchoredPosition(him.anchoredPosition() + v);
  // A step to the left gives scale 1; any other, even one with no sideways part, gives -1.
  him.setLocalScale({v.x < 0 ? 1.f : -1.f, 1, 1});
  timer += context().time().deltaTime;
  if (timer >= timerMax) {
    if (auto* touch = him.gameObject().getComponent<TriggerEmitter>()) touch->setEnabled(false);
    over = true;
    if (engine::GameObject* d = ter1.get()) d->setActive(false);
    if (engine::GameObject* d = ter2.get()) d->setActive(false);
    if (engine::GameObject* e = exp.get()) e->setActive(true);
    StorySound::Play(*this, changeAudio);
    SetSprite(1);
    StorySound::Own(*this, false);
    Win();
    // Without this return the test below would find ter1 inactive after the two second mark and
    // show the drop again.
    return;
  }
  engine::GameObject* first = ter1.get();
  engine::GameObject* second = ter2.get();
  if (timer >= kFirstDrop && first && !first->activeSelf())
    first->setActive(true);
  else if (timer >= kSecondDrop && second && !second->activeSelf())
    second->setActive(true);
}

void Fitness2::Caught() {
  if (over) return;
  over = true;
  StorySound::Own(*this, false);
  Res();
}

void Fitness2::SetSprite(std::size_t i) {
  if (engine::Image* b = boy.get(); b && i < boySprites.size()) b->setSprite(boySprites[i].name);
}

engine::Routine Fitness2::Panting() {
  for (;;) {
    // The wait comes before the check, so the first breath is due two seconds after the drag
    // starts, and a level that ends during a wait gets no further breath.
    co_await engine::WaitSeconds{kBreathEvery};
    if (over) co_return;
    StorySound::Play(*this, breatheAudio);
  }
}

void register_fitness2(engine::TypeRegistry& r) {
  r.type<Fitness2>("Fitness2")
      .base<LevelBase>()
      .field("changeAudio", &Fitness2::changeAudio)
      .field("breatheAudio", &Fitness2::breatheAudio)
      .field("exp", &Fitness2::exp)
      .field("face", &Fitness2::face)
      .field("faceDist", &Fitness2::faceDist)
      .field("ter1", &Fitness2::ter1)
      .field("ter2", &Fitness2::ter2)
      .field("speed", &Fitness2::speed)
      .field("items", &Fitness2::items)
      .field("burger", &Fitness2::burger)
      .field("boy", &Fitness2::boy)
      .field("boySprites", &Fitness2::boySprites)
      .field("timerMax", &Fitness2::timerMax);
}
