/*
 * Steps through a puzzle whose state lives partly in what is on screen. Cloud taps count up to the
 * rain, Update watches the rain pass rainRef and changes the boy's sprite, and LamaTapped reads
 * that sprite through BoyShows to choose between a miss and a hit. The spit's active flag marks a
 * flight in progress, so the spit has to be inactive when the level starts.
 */
#include "levels/main/2xx/level225.h"

#include "core/components/button_extended.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level225::Start() {
  if (engine::GameObject* s = SceneRefs::Need(spit, *this, "spit")) spitStartPos = s->transform().position();
  if (ButtonExtended* c = SceneRefs::Need(cloud, *this, "cloud"))
    c->onPress().addListener([this] { CloudTapped(); }, this);
  if (ButtonExtended* l = SceneRefs::Need(lama, *this, "lama"))
    l->onPress().addListener([this] { LamaTapped(); }, this);
}

// The count is raised first, so tap 1 shows element 0, and tap 5 shows element 4 and starts the
// rain. From tap 6 on only the sound plays. Too short a cloudSprites logs an error but does not
// hold back the rain.
void Level225::CloudTapped() {
  ++cloudSpriteIndex;
  if (cloudSpriteIndex <= kRainAt) {
    auto i = static_cast<std::size_t>(cloudSpriteIndex - 1);
    if (engine::Image* img = SceneRefs::Need(cloudImage, *this, "cloudImage")) {
      if (i < cloudSprites.size())
        img->setSprite(cloudSprites[i].name);
      else
        engine::logError("{}: cloudSprites has no element {}", name(), i);
    }
    if (cloudSpriteIndex == kRainAt)
      if (engine::GameObject* r = SceneRefs::Need(rain, *this, "rain")) r->setActive(true);
  }
  PlayLevelClip(*this, cloudSound);
}

// Polls until the rain is active and its x is strictly greater than rainRef's. isRainingOnBoy then
// ends the polling, even if the boy's image is missing, so the sound is played once.
void Level225::Update() {
  if (isRainingOnBoy) return;
  engine::GameObject* r = rain.get();
  engine::GameObject* ref = rainRef.get();
  if (!r || !ref || !r->activeInHierarchy()) return;
  if (r->transform().position().x <= ref->transform().position().x) return;
  PlayLevelClip(*this, umbrellaUpSound);
  if (engine::Image* boy = SceneRefs::Need(boyImage, *this, "boyImage"); boy && !boySprites.empty())
    boy->setSprite(boySprites[0].name);
  isRainingOnBoy = true;
}

// Compares sprite names, so the entries in boySprites need different names to be told apart. A
// missing image or element gives false.
bool Level225::BoyShows(std::size_t sprite) const {
  engine::Image* boy = boyImage.get();
  return boy && sprite < boySprites.size() && boy->sprite() == boySprites[sprite].name;
}

void Level225::LamaTapped() {
  engine::GameObject* s = SceneRefs::Need(spit, *this, "spit");
  // A spit already on its way takes no second one: two hits would pass the level twice.
  if (BoyShows(1) || !s || s->activeSelf()) return;
  // Fixed at launch: an umbrella raised during the 0.7 s flight does not turn a miss into a hit.
  bool raised = BoyShows(0);
  engine::GameObject* target = SceneRefs::Need(raised ? spitTarget2 : spitTarget1, *this, "spitTarget");
  if (!target) return;
  s->setActive(true);
  PlayLevelClip(*this, lamaSpitSound);
  // The callback goes through a handle, so it can stop if the level is gone when the flight ends.
  engine::Handle<Level225> self(this);
  auto& flight = engine::tween::sequence();
  flight.setTarget(s);
  flight.append(engine::tween::move(s->transform(), target->transform().position(), kSpitSeconds)
                    .setEase(engine::tween::Ease::OutSine));
  flight.onComplete([self, raised] {
    Level225* level = self.get();
    if (!level) return;
    if (raised) {
      if (engine::Image* boy = level->boyImage.get(); boy && level->boySprites.size() > 1)
        boy->setSprite(level->boySprites[1].name);
      if (engine::Image* l = SceneRefs::Need(level->lamaImage, *level, "lamaImage"))
        l->setSprite(level->lamaHappySprite.name);
      level->Success();
      return;
    }
    // A miss hides the spit and puts it back, ready for the next tap; after a hit it stays active,
    // which keeps further taps out.
    if (engine::GameObject* back = level->spit.get()) {
      back->setActive(false);
      back->transform().setPosition(level->spitStartPos);
    }
  });
}

void Level225::Success() {
  PlayLevelClip(*this, angryBoySound);
  LevelEffects::WinAfter(*this, kWinAfter);
}

void register_level225(engine::TypeRegistry& r) {
  r.type<Level225>("Level225")
      .field("lamaSpitSound", &Level225::lamaSpitSound)
      .field("umbrellaUpSound", &Level225::umbrellaUpSound)
      .field("cloudSound", &Level225::cloudSound)
      .field("angryBoySound", &Level225::angryBoySound)
      .field("cloud", &Level225::cloud)
      .field("cloudImage", &Level225::cloudImage)
      .field("cloudSprites", &Level225::cloudSprites)
      .field("rain", &Level225::rain)
      .field("lama", &Level225::lama)
      .field("lamaImage", &Level225::lamaImage)
      .field("lamaHappySprite", &Level225::lamaHappySprite)
      .field("spit", &Level225::spit)
      .field("spitTarget1", &Level225::spitTarget1)
      .field("spitTarget2", &Level225::spitTarget2)
      .field("boyImage", &Level225::boyImage)
      .field("boySprites", &Level225::boySprites)
      .field("rainRef", &Level225::rainRef);
}
