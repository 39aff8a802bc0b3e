/*
 * Runs a race that the blue car wins only if the nitro was used before GO. Start() wires two
 * inputs: a trigger on the nitro leads to ApplyNitro(), which sets nitroed, and the GO button
 * leads to StartRace(). StartRace() moves the cars with two tweens and, when the blue one ends,
 * either shows the win or shows the wrong effect and calls Res() to put the cars back for another
 * try.
 */
#include "levels/main/0xx/level64.h"

#include "core/auto_destroy_self/auto_destroy_self.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/level_base/scene_refs.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "levels/main/shared/level_effects.h"

namespace {
// Changes only x and keeps the current y, so each car stays in its own lane. An empty handle is
// skipped.
void SetX(const engine::Handle<engine::GameObject>& h, float x) {
  if (engine::GameObject* g = h.get()) {
    engine::Transform& t = g->transform();
    t.setAnchoredPosition({x, t.anchoredPosition().y});
  }
}
void SetColliderOn(const engine::Handle<engine::GameObject>& h, bool on) {
  if (engine::GameObject* g = h.get())
    if (auto* box = g->getComponent<engine::Collider2D>()) box->setEnabled(on);
}
}  // namespace

void Level64::Start() {
  if (TriggerEmitter* emitter = SceneRefs::Need(nitro, *this, "nitro")) {
    engine::GameObject* item = &emitter->gameObject();
    if (auto* drag = item->getComponent<DraggableItem>())
      drag->DragStartedEvent.addListener([item] { item->transform().setAsLastSibling(); }, this);
    else
      engine::logError("{}: the nitro has no DraggableItem", name());
    // The collider that was met is ignored, so any contact the emitter reports uses up the nitro.
    emitter->OnTriggerEnter2d.addListener([this](engine::Collider2D&) { ApplyNitro(); }, this);
  }
  SceneRefs::OnClick(goButton, *this, "goButton", [this](engine::Button&) { StartRace(); });
}

void Level64::ApplyNitro() {
  TriggerEmitter* emitter = nitro.get();
  // The nitro hides itself on first use, so a further trigger finds it inactive and cannot restart
  // the pulse or the sound.
  if (!emitter || !emitter->gameObject().activeSelf()) return;
  emitter->gameObject().setActive(false);
  nitroed = true;
  if (engine::GameObject* b = blue.get())
    engine::tween::scale(b->transform(), 1.7f, 0.2f).setLoops(6, engine::tween::LoopType::Yoyo);
  if (auto* sound = getComponent<engine::AudioSource>()) sound->play();
}

void Level64::StartRace() {
  engine::GameObject* b = SceneRefs::Need(blue, *this, "blue");
  // Checked before GO is switched off: without a blue car no tween would run, and nothing would
  // switch the button on again.
  if (!b) return;
  if (engine::Button* go = goButton.get()) go->setInteractable(false);
  SetColliderOn(blue, false);
  if (auto* sound = b->getComponent<engine::AudioSource>()) sound->play();
  // The tweens outlive this call, so the value they read and write is held by a shared_ptr that
  // the lambdas keep alive.
  auto others = std::make_shared<float>(kOthersStartX);
  engine::tween::to<float>([others] { return *others; },
                           [this, others](const float& v) {
                             *others = v;
                             SetX(yellow, v);
                             SetX(red, v);
                           },
                           kOthersEndX, kOthersSeconds)
      .setEase(engine::tween::Ease::InOutSine)
      .setTarget(&gameObject());
  auto own = std::make_shared<float>(kBlueStartX);
  // Copied at the start, so the duration and the verdict at the end rest on the same answer. With
  // nitro blue needs 1.5 s against 2 s for the others; without it 3 s, so it comes in last.
  bool withNitro = nitroed;
  engine::tween::to<float>([own] { return *own; },
                           [this, own](const float& v) {
                             *own = v;
                             SetX(blue, v);
                           },
                           kBlueEndX, withNitro ? kBlueNitroSeconds : kBlueSeconds)
      .setEase(engine::tween::Ease::InOutSine)
      .setTarget(&gameObject())
      .onComplete([this, withNitro] {
        engine::GameObject* car = blue.get();
        if (!car) return;
        if (withNitro) {
          LevelEffects::Win(LevelEffects::correctPrefab(), *car, gameObject());
        } else if (AutoDestroySelf* shown = LevelEffects::Show(LevelEffects::wrongPrefab(), *car, gameObject())) {
          // The reset waits until the wrong effect is gone; if none could be shown, it happens at
          // once, or GO would stay off.
          shown->OnDestroyed([this] { Res(); });
        } else {
          Res();
        }
      });
}

void Level64::Res() {
  SetX(yellow, kOthersStartX);
  SetX(red, kOthersStartX);
  SetX(blue, kBlueStartX);
  SetColliderOn(blue, true);
  if (engine::Button* go = goButton.get()) go->setInteractable(true);
}

void register_level64(engine::TypeRegistry& r) {
  r.type<Level64>("Level64")
      .field("goButton", &Level64::goButton)
      .field("yellow", &Level64::yellow)
      .field("red", &Level64::red)
      .field("blue", &Level64::blue)
      .field("nitro", &Level64::nitro)
      .field("nitroed", &Level64::nitroed)
      .method("StartRace", &Level64::StartRace)
      .method("Res", &Level64::Res);
}
