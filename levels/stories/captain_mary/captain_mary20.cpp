/*
 * Runs a shooting and dressing scene in which one button fires along a swinging arm. Bullets and
 * drops arrive as trigger events: Dress puts a piece on or lets ShotDown drop it, and Opened
 * judges the outfit once a bullet reaches the chest. A worn piece is marked by its inactive
 * object, which is what Opened looks at. The flag over, set on a failed outfit, also keeps the gun
 * from reloading.
 */
#include "levels/stories/captain_mary/captain_mary20.h"

#include "core/audio_manager/audio_manager.h"
#include "core/components/button_extended.h"
#include "core/components/draggable_item.h"
#include "core/components/trigger_emitter.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/type_registry.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "levels/stories/captain_mary/shared/captain_mary_pieces.h"
#include "levels/stories/shared/story_names.h"
#include "levels/stories/shared/story_sound.h"

void CaptainMary20::Start() {
  // Yoyo without end: the arm takes armMoveDur to reach armZMax and as long to return, so the aim
  // depends on the moment of the press.
  if (engine::GameObject* a = SceneRefs::Need(arm, *this, "arm"))
    engine::tween::rotate(a->transform(), {0, 0, armZMax}, armMoveDur)
        .setLoops(-1, engine::tween::LoopType::Yoyo)
        .setEase(engine::tween::Ease::InOutSine)
        .setTarget(this);
  if (ButtonExtended* b = SceneRefs::Need(button, *this, "button")) b->onPress().addListener([this] { Fire(); }, this);
  // The last argument says whether a bullet may knock the piece down; the eye patch can only be
  // dropped on its slot.
  if (TriggerEmitter* e = SceneRefs::Need(eyePatch, *this, "eyePatch"))
    e->OnTriggerEnter2d.addListener([this, e](engine::Collider2D& c) { Dress(*e, c, "eyePatchSnapped", false); }, this);
  if (TriggerEmitter* h = SceneRefs::Need(hat, *this, "hat"))
    h->OnTriggerEnter2d.addListener([this, h](engine::Collider2D& c) { Dress(*h, c, "hatSnapped", true); }, this);
  if (TriggerEmitter* n = SceneRefs::Need(neck, *this, "neck"))
    n->OnTriggerEnter2d.addListener([this, n](engine::Collider2D& c) { Dress(*n, c, "neckSnapped", true); }, this);
  if (TriggerEmitter* c = SceneRefs::Need(chestClosed, *this, "chestClosed"))
    c->OnTriggerEnter2d.addListener([this](engine::Collider2D& o) { Opened(o); }, this);
}

void CaptainMary20::Fire() {
  ButtonExtended* b = button.get();
  engine::GameObject* muzzle = SceneRefs::Need(bulletPos, *this, "bulletPos");
  // Checked before the button is locked, since a missing muzzle would otherwise leave it locked
  // with no reload to come.
  if (!b || !muzzle) return;
  b->interactable = false;
  StorySound::Play(*this, bulletAudio);
  engine::Transform& m = muzzle->transform();
  if (engine::GameObject* bullet = CaptainMaryPieces::Make(*this, bulletPrefab, m.position())) {
    // The direction is taken at the moment of firing, so the arm's later swing doesn't bend the
    // shot. At the default speed of 250 the 5000 units take 20 seconds.
    const engine::Vec3 d = m.right();
    engine::tween::anchorPos(bullet->transform(), engine::Vec2{d.x, d.y} * kRange, bulletSpeed)
        .setRelative()
        .setSpeedBased();
  }
  // One shot a second at most.
  ExtensionMethods::WaitAndDo(this, kReload, [this] {
    // Once over is set the button stays locked.
    if (ButtonExtended* f = button.get(); f && !over) f->interactable = true;
  });
}

// Handles both kinds of touch for one piece: its own slot puts it on, a bullet knocks it down if
// shootable is true. Other colliders are ignored.
void CaptainMary20::Dress(TriggerEmitter& piece, engine::Collider2D& other, const char* slot, bool shootable) {
  if (StoryNames::Is(other, slot)) {
    // This also marks the piece as worn for Opened.
    piece.gameObject().setActive(false);
    AudioManager::PlaySnap();
    if (auto* worn = other.gameObject().getComponent<engine::Image>()) worn->setEnabled(true);
  } else if (shootable && StoryNames::Has(other, "Bullet")) {
    ShotDown(piece);
  }
}

void CaptainMary20::ShotDown(TriggerEmitter& piece) {
  // The emitter is off during the one-second fall and comes back together with dragging, so a
  // piece shot down can be carried to its slot only after it lands.
  piece.setEnabled(false);
  StorySound::Play(*this, fallAudio);
  // The piece may be gone by the time it lands, so the callback keeps a handle and checks it.
  engine::Handle<TriggerEmitter> p(&piece);
  engine::tween::anchorPosY(piece.transform(), floorY, 1).setTarget(this).onComplete([p] {
    TriggerEmitter* e = p.get();
    if (!e) return;
    e->setEnabled(true);
    if (auto* drag = e->gameObject().getComponent<DraggableItem>()) drag->Enable();
  });
}

void CaptainMary20::Opened(engine::Collider2D& other) {
  if (!StoryNames::Has(other, "Bullet")) return;
  StorySound::Play(*this, ghostAudio);
  engine::GameObject* g = SceneRefs::Need(ghost, *this, "ghost");
  if (g) g->setActive(true);
  StorySound::Play(*this, openAudio);
  if (TriggerEmitter* c = chestClosed.get(); c && chestOpen) ExtensionMethods::ReplaceWith(c->gameObject(), *chestOpen);
  // A piece still active in the scene has not been put on. With hat and neck worn but the eye
  // patch still lying about, dressed turns false. A handle that resolves to nothing doesn't count
  // against her.
  bool dressed = true;
  for (TriggerEmitter* piece : {neck.get(), hat.get(), eyePatch.get()})
    if (piece && piece->gameObject().activeSelf()) dressed = false;
  if (!dressed) {
    if (face1 && face2) ExtensionMethods::ReplaceWith(*face1, *face2);
    over = true;
    engine::GameObject* body = SceneRefs::Need(maryBody, *this, "maryBody");
    if (!g || !body) return;
    // The restart hangs on this tween's end, so the ghost reaches Mary before the level starts
    // over.
    engine::tween::anchorPos(g->transform(), body->transform().anchoredPosition(), 1)
        .setEase(engine::tween::Ease::InQuad)
        .setTarget(this)
        .onComplete([this] { Res(0); });
    return;
  }
  // Speed-based, so 200 is units per second and not a duration; the win doesn't wait for the
  // flight to end.
  if (g) engine::tween::anchorPos(g->transform(), {-5000, 5000}, 200).setSpeedBased().setTarget(this);
  if (face1 && face3) ExtensionMethods::ReplaceWith(*face1, *face3);
  Win(nullptr, 2.5f);
}

// The reload time and the bullet's range are constants and can't be set from a scene.
void register_captain_mary20(engine::TypeRegistry& r) {
  r.type<CaptainMary20>("CaptainMary20")
      .base<LevelBase>()
      .field("ghostAudio", &CaptainMary20::ghostAudio)
      .field("openAudio", &CaptainMary20::openAudio)
      .field("fallAudio", &CaptainMary20::fallAudio)
      .field("bulletAudio", &CaptainMary20::bulletAudio)
      .field("bulletPrefab", &CaptainMary20::bulletPrefab)
      .field("bulletSpeed", &CaptainMary20::bulletSpeed)
      .field("arm", &CaptainMary20::arm)
      .field("armZMax", &CaptainMary20::armZMax)
      .field("floorY", &CaptainMary20::floorY)
      .field("hat", &CaptainMary20::hat)
      .field("eyePatch", &CaptainMary20::eyePatch)
      .field("neck", &CaptainMary20::neck)
      .field("chestClosed", &CaptainMary20::chestClosed)
      .field("chestOpen", &CaptainMary20::chestOpen)
      .field("ghost", &CaptainMary20::ghost)
      .field("maryBody", &CaptainMary20::maryBody)
      .field("armMoveDur", &CaptainMary20::armMoveDur)
      .field("button", &CaptainMary20::button)
      .field("face1", &CaptainMary20::face1)
      .field("face2", &CaptainMary20::face2)
      .field("face3", &CaptainMary20::face3)
      .field("bulletPos", &CaptainMary20::bulletPos);
}
