/*
 * Parks a popup's card outside the screen and slides it in and out along one axis. Start works out
 * the parked coordinate from the parent's size, and later jumps and slides reuse it. Every
 * movement goes through jumpTo or slideTo, which first kill the slide held in popTween.
 */
#include "menus/level_ui/popup_panel.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/shortcuts.h"
#include "menus/menu_support.h"

namespace {

using menu_support::playSound;

constexpr float kOvershoot = 1.05f;

void show(const engine::Handle<engine::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

}  // namespace

void PopupPanel::Start() {
  // The flag belongs to the class, not to this object, so it may still hold a value from an
  // earlier popup.
  setOpened(false);
  engine::Transform* parent = transform().parent();
  engine::Rect area = parent ? parent->rect() : engine::Rect{};
  float cardHeight = popUp ? popUp->transform().rect().height : 0;
  float along = 0;
  // Coordinates count from the middle, hence the halves. Right with a width of 1080 and margin 100
  // gives 640; BelowByCard with a height of 1920 and a card of 600 gives -1260.
  switch (style_.park) {
    case PopupStyle::Park::Right: along = area.width / 2 + style_.margin; break;
    case PopupStyle::Park::Left: along = -area.width / 2 - style_.margin; break;
    case PopupStyle::Park::Above: along = area.height / 2 + style_.margin; break;
    case PopupStyle::Park::Below: along = -area.height / 2 - style_.margin; break;
    case PopupStyle::Park::BelowByCard: along = -area.height / 2 - cardHeight / 2; break;
  }
  (slidesAlongX() ? hiddenX : hiddenY) = along;
  jumpTo(along);
  engine::Transform& rt = transform();
  rt.setAnchorMin({0, 0});
  rt.setAnchorMax({1, 1});
  rt.setOffsetMin({0, 0});
  rt.setOffsetMax({1, 1});
  if (!popUp) engine::logError("popup '{}' has no card (popUp)", name());
}

void PopupPanel::LateUpdate() {
  if (style_.backKeyCloses && opened() && engine::Input::of(context()).backKeyDown()) Close();
}

void PopupPanel::jumpTo(float along) {
  // A slide still running would otherwise pull the card away from where it is put.
  popTween.kill();
  if (!popUp) return;
  engine::Transform& card = popUp->transform();
  card.setAnchoredPosition(slidesAlongX() ? engine::Vec2{along, 0} : engine::Vec2{0, along});
}

void PopupPanel::jumpOut() {
  jumpTo(slidesAlongX() ? hiddenX : hiddenY);
  show(bg, false);
}

void PopupPanel::slideTo(float along, float seconds, engine::tween::Ease ease) {
  popTween.kill();
  if (!popUp) return;
  engine::Transform& card = popUp->transform();
  auto& t = slidesAlongX() ? engine::tween::anchorPosX(card, along, seconds) : engine::tween::anchorPosY(card, along, seconds);
  t.setEase(ease, kOvershoot);
  // Kept so that the next jump or slide can kill this one, even halfway.
  popTween = t;
}

void PopupPanel::slideIn() {
  slideTo(0, style_.openSeconds, engine::tween::Ease::OutBack);
  show(bg, true);
  playSound(SoundType::swish);
}

void PopupPanel::slideOut() {
  slideTo(slidesAlongX() ? hiddenX : hiddenY, style_.closeSeconds, style_.closeEase);
  show(bg, false);
  using S = PopupStyle::CloseSounds;
  if (style_.closeSounds == S::ClickThenSwish) playSound(SoundType::buttonClick);
  playSound(SoundType::swish);
  if (style_.closeSounds == S::SwishThenClick) playSound(SoundType::buttonClick);
}
