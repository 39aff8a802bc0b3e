/*
 * Four waves are chained by kills. Update only times the first; after that Touched counts the
 * kills and calls StartWave whenever a wave is used up. Spawn makes each creature, sends it across
 * and hooks it to Touched, while Kick and Fire supply the leg colliders and bullets that Touched
 * looks for. The wave sizes in StartWave, the totals in Touched and kKills must agree, or the
 * chain stops.
 */
#include "levels/stories/captain_mary/captain_mary17.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/explosion_fx.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/context/context.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tween_system.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary17::Start() {
  if (TriggerEmitter* g = SceneRefs::Need(gun, *this, "gun")) {
    // Taken before any drag, as this is the place Fire returns the gun to.
    gunPos = g->transform().anchoredPosition();
    g->OnTriggerEnter2d.addListener([this](engine::Collider2D& c) { Fire(c); }, this);
  }
  if (ButtonExtended* l = SceneRefs::Need(legL, *this, "legL"))
    l->onPress().addListener([this, l] { Kick(*l, -65); }, this);
  if (ButtonExtended* r = SceneRefs::Need(legR, *this, "legR"))
    r->onPress().addListener([this, r] { Kick(*r, 65); }, this);
}

void CaptainMary17::Update() {
  // b shuts this clock off after the first wave; the later ones depend on kills alone.
  if (over || b) return;
  timer += context().time().deltaTime;
  if (timer <= kFirstWave) return;
  timer = 0;
  b = true;
  StartWave();
}

// The waves hold 2, 2, 3 and 3 creatures, ten in all. The first sends a spider from the left and a
// bat from the right; the others send both from the left. The extra one is a spider in the third
// wave and a bat in the fourth.
void CaptainMary17::StartWave() {
  // wave already names the next wave when creatures of this one are hit, so Touched sees 1 during
  // the first.
  const int w = wave++;
  if (w > 3) return;
  Spawn(false, true);
  Spawn(true, w != 0);
  if (w < 2) return;
  // The last two waves send one more, from the right, a moment later.
  const bool bat = w == 3;
  ExtensionMethods::WaitAndDo(this, kLater, [this, bat] { Spawn(bat, false); });
}

void CaptainMary17::Spawn(bool bat, bool fromLeft) {
  engine::GameObject* c = CaptainMaryPieces::Make(*this, bat ? batPrefab : spiderPrefab, transform().position());
  if (!c) return;
  engine::Transform& t = c->transform();
  // Starts at one edge and heads for the other: from the left, x runs from -1022 to 3978. The
  // tween is speed based, so a spider at 50 units a second would need 100 seconds for the 5000.
  t.setAnchoredPosition({fromLeft ? -maxX : maxX, bat ? batY : spiderY});
  // The level's id stops every creature at once; each tween still dies with its creature.
  engine::tween::anchorPosX(t, fromLeft ? kRange : -kRange, bat ? batSpeed : spiderSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear)
      .setId(this);
  engine::Handle<engine::GameObject> creature(c);
  if (auto* e = c->getComponent<TriggerEmitter>())
    e->OnTriggerEnter2d.addListener([this, creature](engine::Collider2D& o) { Touched(creature, o); }, this);
}

void CaptainMary17::Kick(ButtonExtended& leg, float z) {
  if (over) return;
  StorySound::Play(*this, legAudio);
  // The leg takes no new tap until the swing ends. Its collider is on only for that time: half a
  // second out and half a second back.
  leg.interactable = false;
  engine::Handle<engine::Collider2D> box(leg.gameObject().getComponent<engine::Collider2D>());
  if (engine::Collider2D* c = box.get()) c->setEnabled(true);
  engine::Handle<ButtonExtended> l(&leg);
  engine::tween::localRotate(leg.transform(), {0, 0, z}, 0.5f)
      .setLoops(2, engine::tween::LoopType::Yoyo)
      .setTarget(this)
      .onComplete([box, l] {
        if (engine::Collider2D* c = box.get()) c->setEnabled(false);
        if (ButtonExtended* kicked = l.get()) kicked->interactable = true;
      });
}

void CaptainMary17::Touched(const engine::Handle<engine::GameObject>& creature, engine::Collider2D& other) {
  engine::GameObject* c = creature.get();
  // A creature may meet a leg and a bullet before its destruction is carried out; the pending
  // check keeps it from counting twice.
  if (over || !c || c->destroyPending()) return;
  if (StoryNames::Has(other, "leg") || StoryNames::Has(other, "Bullet")) {
    StorySound::Play(*this, expAudio);
    if (engine::GameObject* blast = CaptainMaryPieces::Make(*this, expPrefab, c->transform().position()))
      if (auto* fx = blast->getComponent<ExplosionFX>()) {
        engine::Handle<engine::GameObject> h(blast);
        fx->OnExploded.addListener([h] {
          if (engine::GameObject* g = h.get(); g && !g->destroyPending()) g->context().destroy(*g);
        });
      }
    context().destroy(*c);
    ++count;
    // The totals are cumulative: 2, then 2 + 2 = 4, then 4 + 3 = 7. StartWave raises wave, but the
    // next line also wants a higher count, so one kill cannot start two waves.
    if (wave == 1 && count == 2) StartWave();
    if (wave == 2 && count == 4) StartWave();
    if (wave == 3 && count == 7) StartWave();
    if (count == kKills) Win(nullptr, 1.5f);
  } else if (StoryNames::Has(other, "mary")) {
    over = true;
    // Matches the id set in Spawn, so the creatures stop where they are.
    engine::tween::TweenSystem::of(context()).kill(this);
    Res(0.5f);
  }
}

void CaptainMary17::Fire(engine::Collider2D& other) {
  TriggerEmitter* g = gun.get();
  engine::GameObject* m = SceneRefs::Need(mary, *this, "mary");
  if (over || !g || !m || !StoryNames::Is(other, "handTrig")) return;
  if (auto* drag = g->gameObject().getComponent<DraggableItem>()) {
    // Back in its place at once, ready for the next shot.
    drag->autoResetPosOnRelease = false;
    // The automatic return is off while the drag is ended and the gun is placed by hand, then on
    // again for ordinary releases.
    drag->Disable();
    g->transform().setAnchoredPosition(gunPos);
    drag->autoResetPosOnRelease = true;
    drag->Enable();
  }
  AudioManager::PlaySnap();
  engine::Transform& mt = m->transform();
  const engine::Vec3 s = mt.localScale();
  // She turns with each shot. s still holds the scale from before, so -s.x below is her new
  // facing: from 1 she turns to -1 and the bullet travels 5000 units to the left.
  mt.setLocalScale({-s.x, s.y, s.z});
  // Its position is read after the turn, so the bullet starts where the muzzle is now.
  engine::GameObject* muzzle = SceneRefs::Need(bulletPos, *this, "bulletPos");
  if (!muzzle) return;
  engine::GameObject* bullet = CaptainMaryPieces::Make(*this, bulletPrefab, muzzle->transform().position());
  StorySound::Play(*this, bulletAudio);
  if (!bullet) return;
  engine::tween::anchorPosX(bullet->transform(), -s.x * kRange, bulletSpeed)
      .setRelative()
      .setSpeedBased()
      .setEase(engine::tween::Ease::Linear);
}

// The running state is registered too. wave and count belong together, since Touched compares them
// as a pair.
void register_captain_mary17(engine::TypeRegistry& r) {
  r.type<CaptainMary17>("CaptainMary17")
      .base<LevelBase>()
      .field("legAudio", &CaptainMary17::legAudio)
      .field("expAudio", &CaptainMary17::expAudio)
      .field("bulletAudio", &CaptainMary17::bulletAudio)
      .field("expPrefab", &CaptainMary17::expPrefab)
      .field("batPrefab", &CaptainMary17::batPrefab)
      .field("spiderPrefab", &CaptainMary17::spiderPrefab)
      .field("bulletPrefab", &CaptainMary17::bulletPrefab)
      .field("bulletPos", &CaptainMary17::bulletPos)
      .field("maxX", &CaptainMary17::maxX)
      .field("batY", &CaptainMary17::batY)
      .field("spiderY", &CaptainMary17::spiderY)
      .field("legL", &CaptainMary17::legL)
      .field("legR", &CaptainMary17::legR)
      .field("timer", &CaptainMary17::timer)
      .field("wave", &CaptainMary17::wave)
      .field("spiderSpeed", &CaptainMary17::spiderSpeed)
      .field("batSpeed", &CaptainMary17::batSpeed)
      .field("bulletSpeed", &CaptainMary17::bulletSpeed)
      .field("gun", &CaptainMary17::gun)
      .field("gunPos", &CaptainMary17::gunPos)
      .field("mary", &CaptainMary17::mary)
      .field("count", &CaptainMary17::count)
      .field("b", &CaptainMary17::b);
}
