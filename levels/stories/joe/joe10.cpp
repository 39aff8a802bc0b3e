/*
 * Runs the level as a chain in which one step unlocks the next. The can touching the cloud starts
 * a colour tween, the end of that tween makes the button pressable, the last needed press starts
 * the rain, and the filled rain image sets off the zombies. Control passes on through tween
 * completions, so the cloud and rain images must be present for the chain to reach its end.
 */
#include "levels/stories/joe/joe10.h"

#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/game_manager/game_manager.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

namespace {
// Id shared by the bounce tweens, by which a new press finds the one before it.
constexpr const char* kBounce = "cloud";
}  // namespace

void Joe10::Start() {
  if (TriggerEmitter* can = SceneRefs::Need(sprey, *this, "sprey"))
    can->OnTriggerEnter2d.addListener(
        [this](engine::Collider2D& c) {
          if (StoryNames::Is(c, "cloud")) Sprayed();
        },
        this);
  if (ButtonExtended* b = SceneRefs::Need(cloudBtn, *this, "cloudBtn"))
    b->onPress().addListener([this] { Pressed(); }, this);
}

void Joe10::Sprayed() {
  TriggerEmitter* can = sprey.get();
  if (!can) return;
  // There is no flag for having been sprayed; switching the emitter off is the guard against a
  // second contact restarting the tweens.
  can->setEnabled(false);
  StorySound::Play(*this, sprayAudio);
  if (auto* drag = can->gameObject().getComponent<DraggableItem>()) drag->Disable();
  if (engine::Image* mist = SceneRefs::Need(sprayFX, *this, "sprayFX")) {
    mist->gameObject().setActive(true);
    mist->transform().setLocalScale({0, 0, 0});
    engine::tween::scale(mist->transform(), 1, 0.5f);
    // The mist is full size after 0.5 s and fades until 1.5 s. The cloud's tween lasts as long, so
    // the can starts to shrink about when the button opens.
    engine::tween::color(*mist, engine::Color{1, 1, 1, 0}, kSpraySeconds).onComplete([this] {
      if (TriggerEmitter* gone = sprey.get()) engine::tween::scale(gone->transform(), 0, 0.75f);
    });
  }
  if (engine::Image* c = SceneRefs::Need(cloud, *this, "cloud"))
    engine::tween::color(*c, cloudPink, kSpraySeconds).onComplete([this] {
      if (ButtonExtended* b = cloudBtn.get()) b->interactable = true;
    });
}

void Joe10::Pressed() {
  engine::Image* c = cloud.get();
  if (!c) return;
  // Both bounces would drive the same scale, so the earlier one is ended before the next begins.
  engine::tween::TweenSystem::of(context()).kill(kBounce, true);
  StorySound::Play(*this, bounceAudio);
  engine::tween::scale(c->transform(), 1.15f, 0.25f).setLoops(2, engine::tween::LoopType::Yoyo).setId(kBounce);
  // Presses 1 and 2 stop here after their bounce and press 3 goes on. The test is for equality, so
  // a later count could not start the rain again.
  if (++pressCount != kPressesToRain) return;
  if (ButtonExtended* b = cloudBtn.get()) b->interactable = false;
  StorySound::Play(*this, rainAudio);
  engine::Image* r = SceneRefs::Need(rain, *this, "rain");
  if (!r) return;
  r->setFillAmount(0);
  engine::tween::to<float>([r] { return r->fillAmount(); }, [r](const float& f) { r->setFillAmount(f); }, 1.f, 1)
      .setTarget(r)
      .onComplete([this] { Rained(); });
}

void Joe10::Rained() {
  // The full count is set before any tween starts, and incomplete pairs are taken off in the loop.
  // With 3 zombies and 2 humans it goes from 3 to 2, and the second human to finish wins.
  turning_ = static_cast<int>(zombies.size());
  for (size_t i = 0; i < zombies.size(); ++i) {
    engine::GameObject* z = zombies[i].get();
    engine::GameObject* h = i < humans.size() ? humans[i].get() : nullptr;
    if (!z || !h) {
      --turning_;
      continue;
    }
    engine::tween::scale(z->transform(), 0, 0.5f)
        .setDelay(context().random().range(0.f, 1.f))
        .onComplete([this, h] {
          engine::tween::scale(h->transform(), 1, 0.5f).onComplete([this] {
            // The random delays let the pairs finish in any order, so the counter, not the last
            // index, tells which human is the last.
            if (--turning_ != 0) return;
            GameManager::WinGame(transform(), kWinAfter);
            if (engine::Image* face = SceneRefs::Need(joeFace, *this, "joeFace")) face->setSprite(joeHappy.name);
          });
        });
  }
}

void register_joe10(engine::TypeRegistry& r) {
  r.type<Joe10>("Joe10")
      .field("sprayAudio", &Joe10::sprayAudio)
      .field("bounceAudio", &Joe10::bounceAudio)
      .field("rainAudio", &Joe10::rainAudio)
      .field("sprey", &Joe10::sprey)
      .field("cloud", &Joe10::cloud)
      .field("cloudPink", &Joe10::cloudPink)
      .field("cloudBtn", &Joe10::cloudBtn)
      .field("rain", &Joe10::rain)
      .field("zombies", &Joe10::zombies)
      .field("humans", &Joe10::humans)
      .field("joeFace", &Joe10::joeFace)
      .field("joeHappy", &Joe10::joeHappy)
      .field("sprayFX", &Joe10::sprayFX)
      .field("pressCount", &Joe10::pressCount);
}
