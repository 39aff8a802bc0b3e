/*
 * Sends five buttons through one gate, canClick, so that a single answer runs at a time. Wire
 * closes the gate before calling the answer, and the callback in Lose opens it again, so a wrong
 * answer has to reach Lose: Gift2 and GiftBox get there by a timer, Gift1 and Gift3 through their
 * animations. GiftText wins and leaves the gate closed. Meanwhile LateUpdate keeps the invisible
 * link between the question's text layout and the word's button up to date.
 */
#include "levels/main/2xx/level212.h"

#include "core/components/button_extended.h"
#include "core/extension_methods/extension_methods.h"
#include "core/level_base/scene_refs.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "levels/main/shared/level_effects.h"
#include "levels/main/shared/level_sound.h"

void Level212::Start() {
  Wire(btnGiftText, "btnGiftText", &Level212::GiftText);
  Wire(btn1, "btn1", &Level212::Gift1);
  Wire(btn2, "btn2", &Level212::Gift2);
  Wire(btn3, "btn3", &Level212::Gift3);
  Wire(btnGiftBox, "btnGiftBox", &Level212::GiftBox);
  // Places the word's button at once instead of leaving it at its scene position until the first
  // late update.
  LateUpdate();
}

void Level212::Wire(const engine::Handle<ButtonExtended>& button, const char* field, void (Level212::*answer)()) {
  if (ButtonExtended* b = SceneRefs::Need(button, *this, field))
    b->onPress().addListener(
        [this, answer] {
          // One answer at a time.
          if (!canClick) return;
          // Closed before the answer runs. An answer that never leads to Lose leaves all five
          // buttons dead, which is what a win wants.
          canClick = false;
          (this->*answer)();
        },
        this);
}

void Level212::LateUpdate() {
  ButtonExtended* word = btnGiftText.get();
  engine::GameObject* question = word ? word->gameObject().parent() : nullptr;
  auto* label = question ? question->getComponent<engine::Label>() : nullptr;
  if (!label) return;
  for (const engine::LinkInfo& link : label->layout().links) {
    // The first matching link with a rectangle is used, and of that link the first rectangle, so a
    // word broken over two lines is covered on its first part.
    if (link.id != kGiftLink || link.rects.empty()) continue;
    const engine::Rect& r = link.rects.front();
    engine::Transform& t = word->transform();
    engine::Vec2 c = r.center();
    // The layout's rectangle is in the label's own space, so its centre is turned into a world
    // position before the button is moved there.
    t.setPosition(label->transform().transformPoint({c.x, c.y, 0}));
    // The margin is added on both sides: a word 100 wide gets a button 124 wide, with the height
    // unchanged.
    t.setSizeDelta({r.width + 2 * kWordMargin, r.height});
    return;
  }
}

void Level212::GiftText() {
  engine::GameObject* parent = SceneRefs::Need(canvas2, *this, "canvas2");
  if (ButtonExtended* word = btnGiftText.get(); word && parent)
    LevelEffects::Win(LevelEffects::correctPrefab(), word->gameObject(), *parent);
}

void Level212::PlayOwn(const char* state) {
  if (auto* animator = gameObject().getComponent<engine::Animator>()) animator->play(state);
}

void Level212::Gift1() {
  PlayLevelClip(*this, slideSound);
  PlayOwn("anim1");
}

void Level212::Gift3() {
  PlayLevelClip(*this, slideSound);
  PlayLevelClip(*this, bounceSound);
  PlayOwn("anim3");
}

// Hides both pictures of the box for the length of the explosion, then shows them again before
// Lose, so the next try starts from a whole gift.
void Level212::Gift2() {
  for (auto* h : {&box2, &box2Lit})
    if (engine::GameObject* g = h->get()) g->setActive(false);
  PlayExp();
  PlayLevelClip(*this, bottomGiftSound);
  ExtensionMethods::WaitAndDo(this, kExplosionSeconds, [this] {
    for (auto* h : {&box2, &box2Lit})
      if (engine::GameObject* g = h->get()) g->setActive(true);
    if (engine::GameObject* g = giftBoxExp.get()) g->setActive(false);
    Lose();
  });
}

void Level212::GiftBox() {
  PlayLevelClip(*this, bottomGiftSound);
  Anim4();
}

// Registered by name as well, so it can run without passing the gate in Wire; GiftBox only adds
// the sound.
void Level212::Anim4() {
  engine::GameObject* box = SceneRefs::Need(giftBox, *this, "giftBox");
  engine::GameObject* boom = SceneRefs::Need(giftBoxExp, *this, "giftBoxExp");
  if (box) box->setActive(false);
  if (boom) {
    boom->setActive(true);
    // The explosion's animator is looked for on the first child. Without a child the object is
    // still shown, just not animated.
    engine::Transform* first = boom->transform().childCount() > 0 ? boom->transform().child(0) : nullptr;
    if (auto* animator = first ? first->gameObject().getComponent<engine::Animator>() : nullptr)
      animator->play("explosion");
  }
  // Started whether or not the box and the explosion were found, because Lose has to come for the
  // buttons to work again.
  ExtensionMethods::WaitAndDo(this, kExplosionSeconds, [this] {
    if (engine::GameObject* g = giftBox.get()) g->setActive(true);
    if (engine::GameObject* g = giftBoxExp.get()) g->setActive(false);
    Lose();
  });
}

void Level212::Lose() {
  // The gate opens inside the callback, not right away, so taps made before it runs are dropped.
  LevelEffects::WrongThen(gameObject(), gameObject(), [this] {
    canClick = true;
    PlayOwn("idle");
  });
}

void Level212::PlayExp() {
  if (engine::Animator* a = SceneRefs::Need(btn2Exp, *this, "btn2Exp")) a->play("explosion");
}

void Level212_yay::Start() { rt = &transform(); }

void Level212_yay::Update() {
  engine::GameObject* to = target.get();
  if (!to || !rt) return;
  // Only the height changes. With its own y at 40 and the target's at 100 the height becomes 60,
  // and it follows the target each frame.
  rt->setSizeDelta({rt->sizeDelta().x, to->transform().anchoredPosition().y - rt->anchoredPosition().y});
}

void register_level212(engine::TypeRegistry& r) {
  r.type<Level212>("Level212")
      .field("canvas2", &Level212::canvas2)
      .field("slideSound", &Level212::slideSound)
      .field("bounceSound", &Level212::bounceSound)
      .field("bottomGiftSound", &Level212::bottomGiftSound)
      .field("btnGiftText", &Level212::btnGiftText)
      .field("btn1", &Level212::btn1)
      .field("btn2", &Level212::btn2)
      .field("btn3", &Level212::btn3)
      .field("btnGiftBox", &Level212::btnGiftBox)
      .field("giftBox", &Level212::giftBox)
      .field("giftBoxExp", &Level212::giftBoxExp)
      .field("btn2Exp", &Level212::btn2Exp)
      .field("box2", &Level212::box2)
      .field("box2Lit", &Level212::box2Lit)
      .field("canClick", &Level212::canClick)
      .method("Anim4", &Level212::Anim4)
      .method("Lose", &Level212::Lose)
      .method("PlayExp", &Level212::PlayExp);
  r.type<Level212_yay>("Level212_yay").field("target", &Level212_yay::target);
}
