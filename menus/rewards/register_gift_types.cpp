/*
 * Makes the three gift popups known to the type registry by name, together with the handles and
 * asset references that can be set on them and their Open and Close methods. The strings are the
 * lookup keys, so renaming a member in C++ leaves the key as it is, while changing a string breaks
 * whatever refers to the old one.
 */
#include "menus/rewards/register_gift_types.h"

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type_registry.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/rewards/gift_panels.h"

void registerGiftTypes(engine::TypeRegistry& r) {
  // GiftPanel declares Open and Close itself, so plain member pointers already have the right
  // class. The private Take is not reachable by name.
  r.type<GiftPanel>("GiftPanel")
      .field("comeBackTomorrow", &GiftPanel::comeBackTomorrow)
      .field("bgImage", &GiftPanel::bgImage)
      .field("spriteOpened", &GiftPanel::spriteOpened)
      .field("spriteNormal", &GiftPanel::spriteNormal)
      .field("particles", &GiftPanel::particles)
      .field("anim", &GiftPanel::anim)
      .field("bg", &GiftPanel::bg)
      .field("popUp", &GiftPanel::popUp)
      .field("skipButton", &GiftPanel::skipButton)
      .field("content", &GiftPanel::content)
      .field("giftUp", &GiftPanel::giftUp)
      .field("giftDown", &GiftPanel::giftDown)
      .field("costTextField", &GiftPanel::costTextField)
      .method("Open", &GiftPanel::Open)
      .method("Close", &GiftPanel::Close);

  // Its bg and popUp, like those of the other popups, are inherited; they are listed per popup
  // because the shared base is a template with a separate instance for each.
  r.type<DailyGiftPanel>("DailyGiftPanel")
      .field("coinPopPopAudio", &DailyGiftPanel::coinPopPopAudio)
      .field("particles", &DailyGiftPanel::particles)
      .field("bg", &DailyGiftPanel::bg)
      .field("popUp", &DailyGiftPanel::popUp)
      .field("claimButton", &DailyGiftPanel::claimButton)
      .field("adButton", &DailyGiftPanel::adButton)
      .field("costTextField", &DailyGiftPanel::costTextField)
      .field("claimButtonImage", &DailyGiftPanel::claimButtonImage)
      .field("claimButtonText", &DailyGiftPanel::claimButtonText)
      .field("claimButtonText2", &DailyGiftPanel::claimButtonText2)
      .field("pack", &DailyGiftPanel::pack)
      .field("coinPop", &DailyGiftPanel::coinPop)
      .method("Open", [](DailyGiftPanel& p) { p.Open(); })
      .method("Close", [](DailyGiftPanel& p) { p.Close(); });

  // Open is declared in the OfferedGiftPanel base, so a pointer to it would carry the base's
  // class; the lambda takes the concrete popup instead. Close is virtual, so the call reaches this
  // popup's own override.
  r.type<NotificationBulbGiftPanel>("NotificationBulbGiftPanel")
      .field("particles", &NotificationBulbGiftPanel::particles)
      .field("bg", &NotificationBulbGiftPanel::bg)
      .field("popUp", &NotificationBulbGiftPanel::popUp)
      .field("claimButton", &NotificationBulbGiftPanel::claimButton)
      .field("adButton", &NotificationBulbGiftPanel::adButton)
      .field("box", &NotificationBulbGiftPanel::box)
      .field("giftUp", &NotificationBulbGiftPanel::giftUp)
      .field("giftDown", &NotificationBulbGiftPanel::giftDown)
      .field("costTextField", &NotificationBulbGiftPanel::costTextField)
      .field("titleField", &NotificationBulbGiftPanel::titleField)
      .method("Open", [](NotificationBulbGiftPanel& p) { p.Open(); })
      .method("Close", [](NotificationBulbGiftPanel& p) { p.Close(); });
}
